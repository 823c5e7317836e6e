// The hall of fame through the main window: a won game offers a place, the entry survives a
// restart of the program, and the window clears the hall only when the player says yes.
#include "core/persistence/halloffame.h"
#include "gui/app/thaupt.h"
#include "gui/persistence/thalloffame.h"
#include "support/sessiontestaccess.h"
#include "support/testprogram.h"

#include <QAction>
#include <QDate>
#include <QFile>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace vexmoor;

namespace {

QTableWidget* Table(QWidget* window, const char* name)
{
    return window->findChild<QTableWidget*>(QLatin1String(name));
}

QStringList Row(QTableWidget* table, int row)
{
    QStringList cells;
    for (int column = 0; column < table->columnCount(); ++column)
        cells.append(table->item(row, column) ? table->item(row, column)->text() : QString());
    return cells;
}

// Plays the game under way, one Victim short of its goal, until it is won; the bombings it took.
int WinFromOneVictimShort(TestProgram& t)
{
    THaupt& h = t.shell->MainWindow();
    SessionTestAccess::random(t.session).Seed(3);
    SessionTestAccess::game(t.session).DeadVictims = -1;
    int bombings = 0;
    while (t.session.Game().DeadVictims < 0 && bombings < 50) {
        if (bombings > 0)
            h.RestartButClick();
        for (int n = 1; n <= 5; ++n)
            h.ImageClick(n);
        h.BombItClick();
        ++bombings;
    }
    return bombings;
}

} // namespace

class FameWindowTest : public QObject {
    Q_OBJECT

private slots:
    void wonGameEntersTheHallAndStaysAfterRestart();
    void endlessGameOffersItsRichestBalanceWhenLeft();
};

void FameWindowTest::wonGameEntersTheHallAndStaysAfterRestart()
{
    TestProgram t;
    THaupt& h = t.shell->MainWindow();
    h.findChild<QAction*>(QStringLiteral("he100th1"))->trigger();
    t.dialogs.textAnswers = {QStringLiteral("Champion \u00e9")};
    const int bombings = WinFromOneVictimShort(t);
    const QString money = QString::number(t.session.Game().PlayerMoney);
    QCOMPARE(t.session.Game().DeadVictims, 0);

    // the win message, then the offer with the player's name from the settings
    QCOMPARE(t.dialogs.texts().size(), 1);
    QCOMPARE(t.dialogs.textRequests.size(), 1);
    const TextRequest& offer = t.dialogs.textRequests[0];
    QCOMPARE(offer.value, QStringLiteral("Tester"));
    QVERIFY(offer.name);
    QCOMPARE(offer.text, QStringLiteral("Your win has a place in the hall of fame of the game to 100 dead Victims "
                                        "(bombings: %1, money: $%2). Your name:").arg(bombings).arg(money));
    // the hall shows the new entry, selected
    THallOfFame* window = t.shell->HallOfFameWindow();
    QVERIFY(window && window->isVisible());
    QTableWidget* to100 = Table(window, "Table100");
    QCOMPARE(to100->rowCount(), 1);
    QCOMPARE(Row(to100, 0).mid(0, 4), (QStringList{"1", QStringLiteral("Champion \u00e9"), QString::number(bombings),
                                                   "$" + money}));
    QCOMPARE(to100->currentRow(), 0);
    QVERIFY(to100->isVisible());
    QCOMPARE(to100->accessibleName(), QStringLiteral("100 dead Victims: the ten best wins, fewest bombings first, then most money"));
    QCOMPARE(Table(window, "TableEndless")->rowCount(), 0);
    QTest::keyClick(window, Qt::Key_Escape);
    QVERIFY(!window->isVisible());

    // the program starts again in the same folder: the hall opens from the menu with the entry
    t.shell.reset();
    Session restarted(t.storage, QFile::encodeName(t.dir.path()).toStdString());
    t.shell = std::make_unique<Shell>(restarted, t.dialogs, QStringList{t.dir.path()});
    QVERIFY(!t.shell->HallOfFameWindow());  // made when first opened
    t.shell->MainWindow().findChild<QAction*>(QStringLiteral("Halloffame1"))->trigger();
    window = t.shell->HallOfFameWindow();
    QVERIFY(window && window->isVisible());
    to100 = Table(window, "Table100");
    QCOMPARE(to100->rowCount(), 1);
    QCOMPARE(to100->item(0, 1)->text(), QStringLiteral("Champion \u00e9"));

    // "Clear" asks, No by default: nothing changes on No, everything goes on Yes
    auto* clear = window->findChild<QPushButton*>(QStringLiteral("ClearBut"));
    QVERIFY(clear->isEnabled());
    t.dialogs.answers = {Answer::No};
    clear->click();
    QCOMPARE(t.dialogs.messages.last().defaultAnswer, Answer::No);
    QCOMPARE(t.dialogs.messages.last().text, QStringLiteral("Clear the hall of fame? All three tables are emptied for good."));
    QCOMPARE(to100->rowCount(), 1);
    t.dialogs.answers = {Answer::Yes};
    clear->click();
    QCOMPARE(to100->rowCount(), 0);
    QVERIFY(!clear->isEnabled());
    QCOMPARE(t.ReadFile(QStringLiteral("halloffame.txt")), std::string("Vexmoor hall of fame 1\n"));
    t.shell.reset();  // before the session it stands on
}

void FameWindowTest::endlessGameOffersItsRichestBalanceWhenLeft()
{
    TestProgram t;
    THaupt& h = t.shell->MainWindow();
    h.StartNewGame(GameType::Endless);
    std::int64_t richest = 0;
    for (int round = 0; round < 3; ++round) {
        if (round > 0)
            h.RestartButClick();
        for (int n = 1; n <= 5; ++n)
            h.ImageClick(n);
        h.BombItClick();
        richest = std::max(richest, t.session.Game().PlayerMoney);
    }
    QVERIFY(t.dialogs.textRequests.isEmpty());  // an endless game under way offers nothing
    // cancelled: no entry, and no hall window
    t.dialogs.textAnswers = {std::nullopt};
    h.StartNewGame(GameType::Endless);
    QCOMPARE(t.dialogs.textRequests.size(), 1);
    QCOMPARE(t.dialogs.textRequests[0].text,
             QStringLiteral("The richest balance of your endless game, $%1, has a place in the hall of fame. Your name:")
                 .arg(richest));
    QVERIFY(!t.shell->HallOfFameWindow());
    QCOMPARE(t.ReadFile(QStringLiteral("halloffame.txt")), std::string());

    // the close leaves the endless game too: a blank name is asked again, then kept
    for (int n = 1; n <= 5; ++n)
        h.ImageClick(n);
    h.BombItClick();
    const std::int64_t money = t.session.Game().PlayerMoney;
    t.dialogs.textAnswers = {QStringLiteral("  "), QStringLiteral("Zoe")};
    h.close();
    QCOMPARE(t.dialogs.textRequests.size(), 3);
    QVERIFY(t.dialogs.texts().contains(QStringLiteral("Please enter your name for the hall of fame.")));
    QCOMPARE(t.ReadFile(QStringLiteral("halloffame.txt")),
             "Vexmoor hall of fame 1\nendless\tZoe\t" + std::to_string(money) + "\t" +
                 QDate::currentDate().toString(Qt::ISODate).toStdString() + "\n");
    QVERIFY(!t.shell->HallOfFameWindow());  // the program is ending: no window opens
}

QTEST_MAIN(FameWindowTest)
#include "tst_famewindow.moc"
