// The battlefields drawn for the screen's scale: every cell of a board has the same size in device
// pixels, its lines are equally thick, its art reaches the cell's edges and nothing is blurred.
// CTest runs this once per scale factor (QT_SCALE_FACTOR must be set before the application
// exists); it checks whatever factor it was started with.
#include "gui/app/thaupt.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "gui/widgets/cellimage.h"
#include "support/testprogram.h"

#include <QGuiApplication>
#include <QImage>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

using namespace vexmoor;

namespace {

struct Run {
    bool lit;
    int length;
};

// The window as the screen shows it, in device pixels.
QImage Screen(QWidget* window)
{
    window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return {};
    window->repaint();
    // the offscreen screen keeps its pictures at the logical size: the window's own rendering is at
    // the device's
    return window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The lit and dark runs along a line of device pixels, and how many of its pixels are neither the
// ground nor the frame colour: those would be a blurred line.
QList<Run> Runs(const QImage& image, QPoint from, QPoint step, int count, QRgb ground, QRgb frame, int* blurred)
{
    QList<Run> runs;
    QPoint at = from;
    *blurred = 0;
    for (int i = 0; i < count; ++i, at += step) {
        const QRgb pixel = image.pixel(at) & 0xffffff;
        if (pixel != (ground & 0xffffff) && pixel != (frame & 0xffffff))
            ++*blurred;
        const bool lit = qGray(pixel) * 2 >= qGray(frame) + qGray(ground);
        if (runs.isEmpty() || runs.back().lit != lit)
            runs.append({lit, 0});
        ++runs.back().length;
    }
    return runs;
}

QString Describe(const QList<Run>& runs)
{
    QStringList parts;
    for (const Run& run : runs)
        parts << (run.lit ? QStringLiteral("|%1|") : QStringLiteral("%1")).arg(run.length);
    return parts.join(QLatin1Char(' '));
}

// Checks one line across a row or down a column of five plain cells: ground, six lines with five
// cell insides between them, ground. The line thickness and the insides must be the same
// everywhere, and lines plus insides must span the board's device width.
void CheckLine(const QImage& image, QPoint from, QPoint step, int count, qreal scale, const char* where)
{
    int blurred = 0;
    const QList<Run> runs = Runs(image, from, step, count, qRgb(0, 0, 0), qRgb(0x80, 0x80, 0x80), &blurred);
    qInfo("%s at scale %g: %s, %d blurred pixels", where, scale, qPrintable(Describe(runs)), blurred);
    QCOMPARE(blurred, 0);
    QCOMPARE(runs.size(), 13);
    QList<int> lines;
    QList<int> insides;
    for (int i = 1; i < 12; ++i)
        (runs[i].lit ? lines : insides) << runs[i].length;
    QCOMPARE(lines.size(), 6);
    QVERIFY2(std::all_of(lines.begin(), lines.end(), [&](int l) { return l == lines.front(); }),
             qPrintable(QStringLiteral("%1: uneven lines %2").arg(QLatin1String(where), Describe(runs))));
    QVERIFY2(std::all_of(insides.begin(), insides.end(), [&](int l) { return l == insides.front(); }),
             qPrintable(QStringLiteral("%1: uneven cells %2").arg(QLatin1String(where), Describe(runs))));
    QVERIFY(lines.front() >= 1 && lines.front() <= qCeil(scale));
    // five cells of 25 pixels that overlap by their one-pixel line: 121 pixels, at most one device
    // pixel short of the scaled width
    const int span = 6 * lines.front() + 5 * insides.front();
    QVERIFY2(span <= qCeil(121 * scale) && span >= qFloor(121 * scale) - 1,
             qPrintable(QStringLiteral("%1: the board spans %2 device pixels").arg(QLatin1String(where)).arg(span)));
}

} // namespace

class TestSharpness : public QObject {
    Q_OBJECT

private slots:
    void boardCellsAreEven_data()
    {
        QTest::addColumn<QString>("board");
        QTest::newRow("main window") << QStringLiteral("main");
        QTest::newRow("duel, own field") << QStringLiteral("own");
        QTest::newRow("duel, enemy field") << QStringLiteral("enemy");
    }

    void boardCellsAreEven()
    {
        QFETCH(QString, board);
        TestProgram t;
        QWidget* window = nullptr;
        int first = 1;
        if (board == QLatin1String("main")) {
            t.shell->MainWindow().StartNewGame(GameType::Endless);
            window = &t.shell->MainWindow();
        } else {
            window = &t.shell->HostWindow();
            window->findChild<QTabWidget*>(QStringLiteral("PageControl1"))->setCurrentIndex(board == QLatin1String("own") ? 0 : 1);
            first = board == QLatin1String("own") ? 26 : 1;
        }
        const QImage image = Screen(window);
        QVERIFY(!image.isNull());
        const qreal scale = window->devicePixelRatioF();
        QCOMPARE(image.width(), qRound(window->width() * scale));
        const auto cell = [&](int n) { return window->findChild<CellImage*>(QStringLiteral("Image%1").arg(first + n)); };
        for (int n = 0; n < 25; ++n)
            QCOMPARE(cell(n)->ShownPicture(), Picture::Smile);

        // along each row and down each column, two logical pixels inside the cells' edge: only
        // the lines cross there, not the faces
        const QPoint topLeft = cell(0)->mapTo(window, QPoint(0, 0));
        const int start = qFloor((topLeft.x() - 3) * scale);
        const int top = qFloor((topLeft.y() - 3) * scale);
        const int length = qCeil(127 * scale);
        for (int i = 0; i < 5; ++i) {
            const QPoint origin = cell(i * 5)->mapTo(window, QPoint(0, 0));
            CheckLine(image, QPoint(start, qFloor((origin.y() + 2.5) * scale)), QPoint(1, 0), length, scale,
                      qPrintable(QStringLiteral("%1 row %2").arg(board).arg(i + 1)));
            const QPoint column = cell(i)->mapTo(window, QPoint(0, 0));
            CheckLine(image, QPoint(qFloor((column.x() + 2.5) * scale), top), QPoint(0, 1), length, scale,
                      qPrintable(QStringLiteral("%1 column %2").arg(board).arg(i + 1)));
        }
    }
};

QTEST_MAIN(TestSharpness)
#include "tst_sharpness.moc"
