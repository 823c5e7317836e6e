// The statistic window, the viewer of statistics files, and the statistic at start-up and close.
#include "gui/app/thaupt.h"
#include "core/persistence/codec.h"
#include "core/persistence/statistics.h"
#include "gui/persistence/tshowstat.h"
#include "gui/persistence/tstat.h"
#include "support/testprogram.h"
#include "support/sessiontestaccess.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace vexmoor;

namespace {
// Object names of the value labels, the same in the statistic window and in the viewer. Shown()
// returns the texts in this order, so PlayedTexts must keep to it as well.
const char* const ValueLabels[] = {"DKillsL", "TKillsL", "MKillsL", "UKillsL", "VictimsL", "DragonsL",
                                   "BombedL", "HitsL",   "MissesL", "WonL",    "LostL"};

// Reads the label texts whether or not a panel covers them, so figures can be checked before they
// are visible. The window must own a QLabel under each name in ValueLabels, because the result of
// findChild is used at once.
QStringList Shown(QWidget* window)
{
    QStringList values;
    for (const char* name : ValueLabels)
        values.append(window->findChild<QLabel*>(QLatin1String(name))->text());
    return values;
}

QWidget* Panel(TestProgram& t) { return t.shell->StatisticWindow().findChild<QWidget*>("Panel1"); }

// Twelve counters stand against eleven labels: 40 occurs twice here but once in PlayedTexts, so
// one counter has no label in ValueLabels. The negative last value carries a sign through the
// label and the file.
StatRecord Played()
{
    StatRecord r;
    r.SetCounters({1, 2, 3, 4, 25, 12, 40, 37, 163, 40, 5000, -300});
    return r;
}
const QStringList PlayedTexts{"1", "2", "3", "4", "25", "12", "40", "37", "163", "5000", "-300"};
} // namespace

class StatWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void firstStartAndClose();
    void windowShowsCountersAfterThePanel();
    void exportAndView();
    void viewRefusesMissingAndUnreadableFiles();
    void reload();
    void deleteStartsAfresh();
    void damagedFileAtStartUp();
};

// Two starts in a row: the first finds no statistics file, says so and begins at zero. Closing the
// main window writes the file, and a second program given a copy of it must start silently with
// equal counters.
void StatWindowsTest::firstStartAndClose()
{
    TestProgram t;
    QCOMPARE(t.startupMessages, QStringList{"Could not load \"Vexmoor.stat\"! Starting new statistic."});
    // Runs the timer's handler directly, so this check needs no event loop.
    t.shell->StatisticWindow().Timer1Timer();
    QCOMPARE(Shown(&t.shell->StatisticWindow()), QStringList(11, "0"));

    SessionTestAccess::stats(t.session) = Played();
    t.shell->MainWindow().close();
    QCOMPARE(SplitFileLines(t.ReadFile("Vexmoor.stat")).size(), std::size_t(52));

    // The false holds the start back until Create(), so the file can be put in place before the
    // program looks for it.
    TestProgram again(TestProgram::QuietIni, false);
    again.WriteFile("Vexmoor.stat", t.ReadFile("Vexmoor.stat"));
    again.Create();
    QVERIFY(again.startupMessages.isEmpty());
    QCOMPARE(again.session.Stats().Counters(), Played().Counters());
}

void StatWindowsTest::windowShowsCountersAfterThePanel()
{
    TestProgram t;
    SessionTestAccess::stats(t.session) = Played();
    Tstat* stat = &t.shell->StatisticWindow();
    QCOMPARE(stat->size(), QSize(378, 184));
    QCOMPARE(Panel(t)->y(), 3);
    QVERIFY(!Panel(t)->isHidden());
    QCOMPARE(stat->findChild<QPushButton*>("SpeedButton1")->toolTip(),
             QStringLiteral("Load a Vexmoor statistic file to view it (e.g. from a fried)"));
    // QTRY_VERIFY runs the event loop until the timer has taken the panel away. The timer must
    // have stopped by then, or it would go on firing while the window is open.
    stat->Timer1.start();
    stat->show();
    QTRY_VERIFY(Panel(t)->isHidden());
    QVERIFY(!stat->Timer1.isActive());
    QCOMPARE(Shown(stat), PlayedTexts);
    stat->close();
    QVERIFY(!Panel(t)->isHidden()); // every opening starts covered
}

void StatWindowsTest::exportAndView()
{
    TestProgram t;
    SessionTestAccess::stats(t.session) = Played();
    QTemporaryDir elsewhere;
    const QString path = elsewhere.filePath("friend.stat");
    // One path for each dialog, taken in order: the export uses the first, the viewer the second.
    t.dialogs.fileNames = {path, path};
    t.shell->StatisticWindow().SpeedButton2Click();
    QVERIFY(QFile::exists(path));
    // With the session back at its default counters, the figures in the viewer can only come from
    // the exported file.
    SessionTestAccess::stats(t.session) = StatRecord();
    t.shell->StatisticWindow().SpeedButton1Click();

    QCOMPARE(t.dialogs.fileRequests.size(), 2);
    const FileRequest& saved = t.dialogs.fileRequests[0];
    QVERIFY(saved.save);
    QCOMPARE(saved.title, QStringLiteral("Save Vexmoor Statistic file"));
    QCOMPARE(saved.filter, QStringLiteral("Vexmoor Statistic (*.stat)"));
    QCOMPARE(saved.defaultSuffix, QStringLiteral("stat"));
    const FileRequest& opened = t.dialogs.fileRequests[1];
    QVERIFY(!opened.save);
    QCOMPARE(opened.title, QStringLiteral("Open Vexmoor Statistic file"));
    QCOMPARE(opened.filter, QStringLiteral("Vexmoor Statistic file (*.stat)"));

    Tshowstat* view = &t.shell->StatisticFileWindow();
    QVERIFY(view->isVisible());
    QCOMPARE(view->size(), QSize(378, 190));
    QCOMPARE(Shown(view), PlayedTexts);
    QCOMPARE(view->findChild<QPlainTextEdit*>("Memo1")->toPlainText(), path);
    QCOMPARE(t.session.Stats().Counters(), StatRecord().Counters()); // viewing never loads

    // a file from elsewhere is shown as its texts are, never as rich text
    RandomSource random(1);
    // Twelve entries, as many as Played() has, each a text with tags in place of a number.
    std::vector<std::string> values(12, "<b>7</b>");
    t.WriteFile("odd.stat", JoinFileLines(WriteScrambledLines(values, 8, random)));
    // Emitting the signal goes past the file dialog, so no scripted file name is needed.
    emit t.shell->StatisticWindow().ShowFileRequested(t.Path("odd.stat"));
    QCOMPARE(Shown(view).first(), QStringLiteral("<b>7</b>"));
    // QLabel's default, Qt::AutoText, would take the tags for markup and show a bold 7. text()
    // returns the raw string in either case, so the comparison above could not tell the
    // difference.
    QCOMPARE(view->findChild<QLabel*>("DKillsL")->textFormat(), Qt::PlainText);
}

// The two failures come in by different ways, the button for the missing file and the signal for
// the short one, and each has its own message. Neither may open the viewer.
void StatWindowsTest::viewRefusesMissingAndUnreadableFiles()
{
    TestProgram t;
    t.dialogs.clear();
    const QString missing = t.Path("none.stat");
    t.dialogs.fileNames = {missing};
    t.shell->StatisticWindow().SpeedButton1Click();
    // Two lines, where a file written at close has 52.
    t.WriteFile("short.stat", "0101\r\n0101\r\n");
    emit t.shell->StatisticWindow().ShowFileRequested(t.Path("short.stat"));
    QCOMPARE(t.dialogs.texts(), (QStringList{"Could not load \"" + missing + "\"!",
                                             "Could not load \"" + t.Path("short.stat") +
                                                 "\"! It is not a readable Vexmoor statistic file."}));
    QVERIFY(!t.shell->StatisticFileWindow().isVisible());
}

void StatWindowsTest::reload()
{
    TestProgram t;
    SessionTestAccess::stats(t.session) = Played();
    // The start found no file, so the -300 read back from disk below shows that this click stores
    // the session's counters. The labels are compared straight after it, while the panel is given
    // time to go.
    t.shell->StatisticWindow().SpeedButton3Click();
    QCOMPARE(Shown(&t.shell->StatisticWindow()), PlayedTexts);
    QTRY_VERIFY(Panel(t)->isHidden());
    QCOMPARE(ReadStatisticFile(t.storage, t.Path("Vexmoor.stat").toStdString()).values.at(11), std::string("-300"));
    QCOMPARE(t.session.Stats().Counters(), Played().Counters());
}

void StatWindowsTest::deleteStartsAfresh()
{
    TestProgram t;
    SessionTestAccess::stats(t.session) = Played();
    t.shell->StatisticWindow().SpeedButton3Click();
    t.dialogs.clear();
    // One answer is taken per question. No leaves file and counters as they were, the first Yes
    // deletes the file, and the second Yes meets a file that is already gone and ends in the
    // "Could not delete" message.
    t.dialogs.answers = {Answer::No, Answer::Yes, Answer::Yes};
    t.shell->StatisticWindow().SpeedButton5Click();
    QVERIFY(QFile::exists(t.Path("Vexmoor.stat")));
    QCOMPARE(t.session.Stats().Counters(), Played().Counters());

    t.shell->StatisticWindow().SpeedButton5Click();
    t.shell->StatisticWindow().SpeedButton5Click();
    QCOMPARE(t.dialogs.texts(), (QStringList{"Do you really want to delete your current statistic?",
                                             "Do you really want to delete your current statistic?",
                                             "\"Vexmoor.stat\" successfully deleted!",
                                             "Do you really want to delete your current statistic?",
                                             "Could not delete \"Vexmoor.stat\"! File not found or write protected."}));
    QVERIFY(!QFile::exists(t.Path("Vexmoor.stat")));
    QCOMPARE(t.session.Stats().Counters(), StatRecord().Counters());
    QCOMPARE(Shown(&t.shell->StatisticWindow()), QStringList(11, "0"));
}

void StatWindowsTest::damagedFileAtStartUp()
{
    TestProgram t(TestProgram::QuietIni, false);
    RandomSource random(2);
    std::vector<std::string> values(12, "9");
    // One entry that is not a number is enough to refuse the whole file: the eleven nines are not
    // kept either.
    values[3] = "nine";
    const std::string damaged = JoinFileLines(WriteScrambledLines(values, 8, random));
    t.WriteFile("Vexmoor.stat", damaged);
    t.Create();
    QCOMPARE(t.startupMessages, QStringList{"Could not load \"Vexmoor.stat\"! The file is damaged; it was kept as "
                                            "\"Vexmoor.stat.damaged\". Starting new statistic."});
    QCOMPARE(t.session.Stats().Counters(), StatRecord().Counters());
    // Closing writes a new Vexmoor.stat. It must read without error, and the copy set aside must
    // still equal the damaged bytes.
    t.shell->MainWindow().close();
    QCOMPARE(t.ReadFile("Vexmoor.stat.damaged"), damaged);
    QCOMPARE(ReadStatisticFile(t.storage, t.Path("Vexmoor.stat").toStdString()).status, DataFileStatus::Read);
}

QTEST_MAIN(StatWindowsTest)
#include "tst_statwindows.moc"
