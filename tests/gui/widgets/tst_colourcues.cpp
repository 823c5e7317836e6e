// States that colour alone would tell apart also differ in shape, sign or word: seen as a player
// with protanopia, deuteranopia or tritanopia sees them, and in greyscale, each pair still differs
// in its light and dark pattern.
#include "core/multiplayer/protocol.h"
#include "core/session/session.h"
#include "gui/app/thaupt.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "gui/widgets/cellimage.h"
#include "gui/widgets/coretext.h"
#include "support/coloursim.h"
#include "support/sessiontestaccess.h"
#include "support/testprogram.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace vexmoor;
using namespace vexmoor::vision;

namespace {

// The share of pixels whose luminance differs clearly between two pictures of the same size,
// within the given margin from their edges.
double Differing(const QImage& a, const QImage& b, int margin)
{
    const std::vector<float> la = Luminance(a);
    const std::vector<float> lb = Luminance(b);
    int differing = 0;
    int counted = 0;
    for (int y = margin; y < a.height() - margin; ++y)
        for (int x = margin; x < a.width() - margin; ++x) {
            const std::size_t i = std::size_t(y) * std::size_t(a.width()) + std::size_t(x);
            ++counted;
            if (std::abs(la[i] - lb[i]) > 0.1f)
                ++differing;
        }
    return counted ? double(differing) / counted : 0;
}

QImage Grab(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Plays bombings with one seed after another until the balance shows a gain or a loss.
QImage BalanceOf(TestProgram& t, bool gain)
{
    THaupt& main = t.shell->MainWindow();
    for (std::uint64_t seed = 1; seed < 200; ++seed) {
        // leaving the endless game before offers its richest balance to the hall of fame: no
        t.dialogs.textAnswers = {std::nullopt};
        main.StartNewGame(GameType::Endless);
        SessionTestAccess::random(t.session).Seed(seed);
        for (int n = 1; n <= 5; ++n)
            main.ImageClick(n);
        main.BombItClick();
        const QString balance = main.findChild<QLabel*>(QStringLiteral("Bilanz"))->text();
        if (gain ? balance.startsWith(QLatin1Char('+')) : (balance.startsWith(QLatin1Char('-')) && balance != QLatin1String("-$0")))
            return Grab(main.findChild<QLabel*>(QStringLiteral("Bilanz")));
    }
    return {};
}

} // namespace

class TestColourCues : public QObject {
    Q_OBJECT

private slots:
    void pairedStatesDifferBeyondColour_data()
    {
        QTest::addColumn<QString>("pair");
        QTest::addColumn<int>("vision");
        for (const char* pair : {"plain and marked cell", "gain and loss", "kill and bonus", "next round and none",
                                 "duel won, lost and draw"})
            for (const Vision vision : AllVisions)
                QTest::addRow("%s, %s", pair, qPrintable(NameOf(vision))) << QString::fromLatin1(pair) << int(vision);
    }

    void pairedStatesDifferBeyondColour()
    {
        QFETCH(QString, pair);
        QFETCH(int, vision);
        TestProgram t;
        THaupt& main = t.shell->MainWindow();
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        QList<QImage> states;
        int margin = 0;
        if (pair == QLatin1String("plain and marked cell")) {
            main.StartNewGame(GameType::Endless);
            main.ImageClick(2);
            for (const char* name : {"Image1", "Image2"})
                states << Grab(main.findChild<CellImage*>(QLatin1String(name)));
            QCOMPARE(main.findChild<CellImage*>(QStringLiteral("Image2"))->ShownPicture(), Picture::Mark);
            // the frames aside: a mark must show inside the cell
            margin = qCeil(3 * main.devicePixelRatioF());
        } else if (pair == QLatin1String("gain and loss")) {
            states << BalanceOf(t, true) << BalanceOf(t, false);
        } else if (pair == QLatin1String("kill and bonus")) {
            QVERIFY(t.ShowBombingWithKill(GameType::Endless));
            for (const char* name : {"Kill", "KillBonus"})
                states << Grab(main.findChild<QLabel*>(QLatin1String(name)));
        } else if (pair == QLatin1String("next round and none")) {
            main.StartNewGame(GameType::Endless);
            auto* next = main.findChild<QPushButton*>(QStringLiteral("RestartBut"));
            states << Grab(next);
            QVERIFY(t.ShowBombingWithKill(GameType::Endless));
            QVERIFY(next->isEnabled());
            states << Grab(next);
        } else {
            // the result label as each outcome of the opponent's bombing leaves it
            auto* result = t.shell->HostWindow().findChild<QLabel*>(QStringLiteral("Label11"));
            for (const DuelOutcome outcome : {DuelOutcome::Won, DuelOutcome::Lost, DuelOutcome::Draw}) {
                result->setText(CoreText(OutcomeLabel(outcome)));
                states << Grab(result);
            }
        }
        for (const QImage& state : states)
            QVERIFY(!state.isNull());
        for (int a = 0; a < states.size(); ++a)
            for (int b = a + 1; b < states.size(); ++b) {
                QCOMPARE(states[a].size(), states[b].size());
                const double share = Differing(Simulate(states[a], Vision(vision)), Simulate(states[b], Vision(vision)), margin);
                QVERIFY2(share >= 0.02, qPrintable(QStringLiteral("states %1 and %2 differ in %3% of their pixels")
                                                       .arg(a).arg(b).arg(share * 100, 0, 'f', 1)));
            }
    }
};

QTEST_MAIN(TestColourCues)
#include "tst_colourcues.moc"
