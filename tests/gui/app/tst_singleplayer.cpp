// The single-player game through the main window: the menu's new games, marking,
// the bomb button, the restart button and the win message.
#include "gui/app/thaupt.h"
#include "support/testprogram.h"
#include "gui/widgets/cellimage.h"
#include "support/sessiontestaccess.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace vexmoor;

namespace {

// Answers every box and notes what the window showed while the box was open.
class WatchingDialogs final : public Dialogs {
public:
    // Answers at once, so no box holds up the game. The labels are read here, inside the call,
    // because the code that opened the box goes on to change them after it returns.
    Answer Message(const MessageRequest& request) override
    {
        if (!window)
            return Answer::Ok;  // the start-up's own boxes
        // The three lists grow together, so index i in each of them belongs to the same box.
        requests.append(request);
        victimCountShown.append(label("VictimCount"));
        moneyShown.append(label("Money"));
        return Answer::Ok;
    }
    QString FileName(const FileRequest&) override { return {}; }
    void OpenUrl(const QString&) override {}

    QList<MessageRequest> requests;
    QStringList victimCountShown;
    QStringList moneyShown;
    QWidget* window = nullptr;  // the main window whose labels are read while a box is open

private:
    // The name must be that of a QLabel inside the window: the result is used without a null
    // check, unlike in TextOf.
    QString label(const char* name) const { return window->findChild<QLabel*>(QLatin1String(name))->text(); }
};

// A missing label gives a text such as "<no Money>", so a comparison fails with the name in its
// output instead of crashing on a null pointer.
QString TextOf(QWidget* window, const char* name)
{
    auto* label = window->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Cells are numbered from 1 to CellCount, not from 0. The result is null when no cell has that
// name.
CellImage* Cell(QWidget* window, int n)
{
    return window->findChild<CellImage*>(QStringLiteral("Image%1").arg(n));
}

QPushButton* Button(QWidget* window, const char* name)
{
    return window->findChild<QPushButton*>(QLatin1String(name));
}

// Adds 1 for each cell whose picture is in the list, so a cell counts once however many pictures
// are asked for. Asking for Victim and VictimHit together finds the victims whether they were hit
// or not.
int CountPictures(QWidget* window, std::initializer_list<Picture> pictures)
{
    int count = 0;
    for (int n = 1; n <= CellCount; ++n)
        count += std::find(pictures.begin(), pictures.end(), Cell(window, n)->ShownPicture()) != pictures.end();
    return count;
}

void MarkFirstFive(QWidget* window)
{
    for (int n = 1; n <= 5; ++n)
        QTest::mouseClick(Cell(window, n), Qt::LeftButton);
}

} // namespace

class SinglePlayerTest : public QObject {
    Q_OBJECT

private slots:
    void menuStartsGame_data();
    void menuStartsGame();
    void roundFromClickToRestart();
    void wonGameShowsMessageThenCounters();
};

// Qt Test runs menuStartsGame once for each row. A game with a goal starts its counter at minus
// that goal and counts up: -100 reaches 0 with the hundredth victim.
void SinglePlayerTest::menuStartsGame_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("victimCount");
    QTest::addColumn<QString>("gameType");
    QTest::newRow("endless") << "EndlosSpiel1" << "0" << "Endless game";
    QTest::newRow("100") << "he100th1" << "-100" << "100 dead Victims";
    QTest::newRow("200") << "N10001" << "-200" << "200 dead Victims";
}

void SinglePlayerTest::menuStartsGame()
{
    QFETCH(QString, action);
    QFETCH(QString, victimCount);
    QFETCH(QString, gameType);

    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    auto* startPanel = h->findChild<QWidget*>(QStringLiteral("StartPanel"));
    auto* saveItem = h->findChild<QAction*>(QStringLiteral("Spielsichern1"));
    // isHidden() asks for the panel's own state. The window is not shown in this test, so
    // isVisible() would be false for the panel in either case.
    QVERIFY(!startPanel->isHidden());
    QVERIFY(!saveItem->isEnabled());
    // Kept for the last check: starting a game must leave the status line as it was.
    const QString status = TextOf(h, "StatusBar1");

    h->findChild<QAction*>(action)->trigger();
    QVERIFY(startPanel->isHidden());
    QVERIFY(saveItem->isEnabled());
    QCOMPARE(saveItem->text(), QStringLiteral("&Save game"));  // S is its menu letter
    QCOMPARE(TextOf(h, "VictimCount"), victimCount);
    QCOMPARE(TextOf(h, "DragonCount"), QStringLiteral("0"));
    QCOMPARE(TextOf(h, "Money"), QStringLiteral("1000"));
    QCOMPARE(TextOf(h, "Label15"), gameType);
    QCOMPARE(TextOf(h, "provic"), QStringLiteral("$111"));
    QCOMPARE(TextOf(h, "prodra"), QStringLiteral("$100"));
    QVERIFY(!Button(h, "BombIt")->isEnabled());
    QVERIFY(!Button(h, "RestartBut")->isEnabled());
    QCOMPARE(CountPictures(h, {Picture::Smile}), CellCount);
    QCOMPARE(TextOf(h, "StatusBar1"), status);
}

void SinglePlayerTest::roundFromClickToRestart()
{
    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    h->show();
    QVERIFY(QTest::qWaitForWindowExposed(h));
    h->findChild<QAction*>(QStringLiteral("EndlosSpiel1"))->trigger();

    MarkFirstFive(h);
    QCOMPARE(TextOf(h, "StatusBar1"), QStringLiteral("Ready to bomb!!!"));
    QVERIFY(Button(h, "BombIt")->isEnabled());
    QTest::mouseClick(Button(h, "BombIt"), Qt::LeftButton);

    // A reference, so later reads of PlayerMoney and RoundBalance give the session's current
    // values. The hit counts are copied for the checks below.
    const GameState& game = SessionTestAccess::game(t.session);
    const int victims = game.LastVictimHits;
    const int dragons = game.LastDragonHits;
    // No seed is set here, so the hits differ between runs and the expected texts are worked out
    // from the state. With 2 victims and 1 dragon hit, hits is 3 and the misses are 5 - 3 = 2.
    const int hits = victims + dragons;
    // the ten pieces revealed, the hits on the marked cells
    QCOMPARE(CountPictures(h, {Picture::Victim, Picture::VictimHit}), 5);
    QCOMPARE(CountPictures(h, {Picture::Dragon, Picture::DragonHit}), 5);
    QCOMPARE(CountPictures(h, {Picture::VictimHit}), victims);
    QCOMPARE(CountPictures(h, {Picture::DragonHit}), dragons);
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(!Cell(h, n)->isEnabled());
    QVERIFY(!Button(h, "BombIt")->isEnabled());
    QVERIFY(Button(h, "RestartBut")->isEnabled());

    // Only a real gain counts as one. A balance of 30 reads "+$30" and one of -30 reads "-$30",
    // negated so that the number brings no second sign. Zero takes the minus branch and reads
    // "-$0".
    const bool gained = game.RoundBalance > 0;
    const QString balance = (gained ? QStringLiteral("+$") : QStringLiteral("-$")) +
                            QString::number(gained ? game.RoundBalance : -game.RoundBalance);
    QCOMPARE(TextOf(h, "Bilanz"), balance);
    // a balance of zero in the panel's white, readable on its black
    const char* colour = gained ? "#008000" : game.RoundBalance < 0 ? "#800000" : "#ffffff";
    QCOMPARE(h->findChild<QLabel*>(QStringLiteral("Bilanz"))->palette().color(QPalette::WindowText).name(),
             QLatin1String(colour));
    QCOMPARE(TextOf(h, "Treffer"), QString::number(hits));
    QCOMPARE(TextOf(h, "Verfehlt"), QString::number(5 - hits));
    QCOMPARE(TextOf(h, "Label1"), QStringLiteral("Bombed Victims: %1").arg(victims));
    QCOMPARE(TextOf(h, "Label2"), QStringLiteral("Bombed Dragons: %1").arg(dragons));
    QCOMPARE(TextOf(h, "Money"), QString::number(game.PlayerMoney));
    // The totals equal this round's hits because an endless game starts both counters at 0 and
    // this is its first bombing.
    QCOMPARE(TextOf(h, "VictimCount"), QString::number(victims));
    QCOMPARE(TextOf(h, "DragonCount"), QString::number(dragons));
    const QString status = QStringLiteral("Victims Bombed! %1 hits, %2 miss -- %3").arg(hits).arg(5 - hits).arg(balance);
    QCOMPARE(TextOf(h, "StatusBar1"), status);
    // After a bombing the menu text carries a price; right after the start of a game it is plain
    // "&Save game".
    QCOMPARE(h->findChild<QAction*>(QStringLiteral("Spielsichern1"))->text(), QStringLiteral("&Save game [ $40 ]"));
    QCOMPARE(t.session.Stats().Bombings, 1);
    QVERIFY(t.dialogs.messages.isEmpty());

    // a closed board ignores clicks
    QTest::mouseClick(Cell(h, 20), Qt::LeftButton);
    QCOMPARE(TextOf(h, "StatusBar1"), status);

    QTest::mouseClick(Button(h, "RestartBut"), Qt::LeftButton);
    // The cleared panel shows "$0" without a sign, unlike a bombed round that balanced to zero.
    QCOMPARE(TextOf(h, "Bilanz"), QStringLiteral("$0"));
    QCOMPARE(h->findChild<QLabel*>(QStringLiteral("Bilanz"))->palette().color(QPalette::WindowText).name(),
             QStringLiteral("#ffffff"));
    QCOMPARE(TextOf(h, "Treffer"), QStringLiteral("0"));
    QCOMPARE(TextOf(h, "Verfehlt"), QStringLiteral("0"));
    QCOMPARE(TextOf(h, "Label1"), QStringLiteral("Bombed Victims:"));
    QCOMPARE(TextOf(h, "Label2"), QStringLiteral("Bombed Dragons:"));
    QCOMPARE(TextOf(h, "Kill"), QString());
    QCOMPARE(TextOf(h, "KillBonus"), QString());
    // The restart clears the round's panel but keeps the last status line and the money.
    QCOMPARE(TextOf(h, "StatusBar1"), status);
    QCOMPARE(TextOf(h, "Money"), QString::number(game.PlayerMoney));
    QCOMPARE(CountPictures(h, {Picture::Smile}), CellCount);
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(Cell(h, n)->isEnabled());
    QVERIFY(!Button(h, "RestartBut")->isEnabled());
    QVERIFY(!Button(h, "BombIt")->isEnabled());

    // The same five cells can be marked again and bring the bomb button back, so the restart has
    // also cleared the old marks.
    MarkFirstFive(h);
    QVERIFY(Button(h, "BombIt")->isEnabled());
}

void SinglePlayerTest::wonGameShowsMessageThenCounters()
{
    // Declared before t, and so destroyed after it: the shell that t owns uses these dialogs until
    // its end.
    WatchingDialogs dialogs;
    TestProgram t(TestProgram::QuietIni, false);
    t.shell = std::make_unique<Shell>(t.session, dialogs);
    THaupt* h = &t.shell->MainWindow();
    // Set only once the shell exists. From here on boxes are recorded, which lets the test count
    // exactly one.
    dialogs.window = h;
    h->findChild<QAction*>(QStringLiteral("he100th1"))->trigger();
    // Fixes the random draws made from here on.
    SessionTestAccess::random(t.session).Seed(3);
    SessionTestAccess::game(t.session).DeadVictims = -1; // one Victim to go
    // The view holds the counter as text of its own, so state and view are both changed before
    // ShowView() puts them on the labels. Otherwise the label would still read -100 from the start
    // of the game.
    SessionTestAccess::view(t.session).DeadVictims = "-1";
    h->ShowView();

    // rounds without a hit go on; the first hit wins
    for (int round = 0; round < 50 && dialogs.requests.isEmpty(); ++round) {
        if (round > 0) {
            QVERIFY(Button(h, "RestartBut")->isEnabled());
            h->RestartButClick();
        }
        MarkFirstFive(h);
        h->BombItClick();
    }
    // Also guards the reads at index 0 below, as a failed QCOMPARE leaves the test function.
    QCOMPARE(dialogs.requests.size(), 1);
    const GameState& game = SessionTestAccess::game(t.session);
    const QString money = QString::number(game.PlayerMoney);
    QCOMPARE(dialogs.requests[0].text,
             QStringLiteral("Congratulation! You won! Your Money after killing 100 Victims is $%1!").arg(money));
    QCOMPARE(dialogs.requests[0].title, QStringLiteral("Vexmoor v2.0"));
    QCOMPARE(dialogs.requests[0].kind, MessageKind::Information);
    // while the box was open the money was new and the counter still old
    QCOMPARE(dialogs.moneyShown[0], money);
    QCOMPARE(dialogs.victimCountShown[0], QStringLiteral("-1"));
    // The counter label changes only after the box has been answered.
    QCOMPARE(TextOf(h, "VictimCount"), QStringLiteral("0"));
    QCOMPARE(game.DeadVictims, 0);

    // the game is over: nothing on the board reacts
    QVERIFY(!Button(h, "RestartBut")->isEnabled());
    QVERIFY(!Button(h, "BombIt")->isEnabled());
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(!Cell(h, n)->isEnabled());
    QVERIFY(h->findChild<QAction*>(QStringLiteral("Spielsichern1"))->isEnabled());

    // until a new game
    h->findChild<QAction*>(QStringLiteral("N10001"))->trigger();
    QCOMPARE(TextOf(h, "Money"), QStringLiteral("1000"));
    QCOMPARE(TextOf(h, "VictimCount"), QStringLiteral("-200"));
    for (int n = 1; n <= CellCount; ++n)
        QVERIFY(Cell(h, n)->isEnabled());
}

// Supplies main() with an application object for the widgets. The .moc file is included after it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(SinglePlayerTest)
#include "tst_singleplayer.moc"
