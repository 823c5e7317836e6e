// Playing without a mouse and with a screen reader: key sequences drive a single-player game and a
// duel, Escape and Return answer in every secondary window, destructive questions default to No,
// and the cells, the status line and the windows tell a screen reader what they are.
#include "gui/app/thaupt.h"
#include "net/tsimpletcpclient.h"
#include "net/tsimpletcpserver.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "support/duelprobe.h"
#include "support/testprogram.h"
#include "gui/widgets/accessibility.h"
#include "gui/widgets/cellgrid.h"
#include "gui/widgets/cellimage.h"
#include "gui/widgets/dialogs.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/look.h"
#include "support/sessiontestaccess.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <functional>

using namespace vexmoor;
using namespace vexmoor::probe;

namespace {

// Presses keys, one token each ("Space", "Right", "Ctrl+N", "Return"), on whatever has the focus.
void Press(const QString& keys)
{
    for (const QString& token : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequence = QKeySequence::fromString(token);
        QVERIFY2(sequence.count() == 1, qPrintable(token));
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = QApplication::activeWindow();
        QVERIFY2(target, qPrintable(QStringLiteral("no window takes %1").arg(token)));
        QTest::keyClick(target, sequence[0].key(), sequence[0].keyboardModifiers());
    }
}

void Activate(QWidget* window)
{
    window->show();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
}

QList<int> CellsShowing(QWidget* window, Picture picture, int first = 1)
{
    QList<int> cells;
    for (int n = first; n < first + CellCount; ++n)
        if (cell(window, n)->ShownPicture() == picture)
            cells << n;
    return cells;
}

QString AccessibleName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QStringLiteral("<none>");
}

QAccessible::Role AccessibleRole(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->role() : QAccessible::NoRole;
}

} // namespace

class tst_keyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { InstallAccessibility(); }

    void singlePlayerKeys_data();
    void singlePlayerKeys();
    void roundsToTheWinByKeys();
    void wholeDuelByKeys();
    void focusMarksOnlyForTheKeyboard();
    void cellsSayWhereTheyAreAndWhatTheyShow_data();
    void cellsSayWhereTheyAreAndWhatTheyShow();
    void controlsAndWindowsForScreenReaders();
    void escapeClosesWhereTheCloseBoxDoes_data();
    void escapeClosesWhereTheCloseBoxDoes();
    void returnPressesTheDefaultButton();
    void destructiveQuestionsDefaultToNo();
};

void tst_keyboard::singlePlayerKeys_data()
{
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("marked");
    QTest::addColumn<QString>("status");
    QTest::addColumn<int>("bombings");

    QTest::newRow("five across the top row") << "Space Right Space Right Space Right Space Right Space"
                                              << QList<int>{1, 2, 3, 4, 5} << "Ready to bomb!!!" << 0;
    QTest::newRow("left of the first column wraps to the last") << "Left Space" << QList<int>{5} << "4 fields left" << 0;
    QTest::newRow("up from the top row wraps to the bottom") << "Up Space" << QList<int>{21} << "4 fields left" << 0;
    QTest::newRow("five rows down come back; Space again unmarks")
        << "Right Space Down Down Down Down Down Space" << QList<int>{} << "5 fields left" << 0;
    QTest::newRow("the diagonal") << "Space Down Right Space Down Right Space Down Right Space"
                                  << QList<int>{1, 7, 13, 19} << "1 fields left" << 0;
    QTest::newRow("Return with four marks does not bomb") << "Space Right Space Right Space Right Space Return"
                                                           << QList<int>{1, 2, 3, 4} << "1 fields left" << 0;
    QTest::newRow("Return bombs five") << "Space Right Space Right Space Right Space Right Space Return"
                                        << QList<int>{} << QString() << 1;
    QTest::newRow("Enter on the keypad bombs too") << "Space Down Space Down Space Down Space Down Space Enter"
                                                    << QList<int>{} << QString() << 1;
}

void tst_keyboard::singlePlayerKeys()
{
    QFETCH(QString, keys);
    QFETCH(QList<int>, marked);
    QFETCH(QString, status);
    QFETCH(int, bombings);

    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    Activate(h);
    Press(QStringLiteral("Ctrl+N"));  // a new endless game; the first cell has the focus
    QCOMPARE(h->findChild<QLabel*>(QStringLiteral("Label15"))->text(), QStringLiteral("Endless game"));
    QCOMPARE(QApplication::focusWidget(), cell(h, 1));

    Press(keys);
    QCOMPARE(t.session.Stats().Bombings, bombings);
    if (bombings == 0) {
        QCOMPARE(CellsShowing(h, Picture::Mark), marked);
        QCOMPARE(h->findChild<QLabel*>(QStringLiteral("StatusBar1"))->text(), status);
        QCOMPARE(button(h, "BombIt")->isEnabled(), marked.size() == 5);
        return;
    }
    // bombed: the board is closed, the keys go on to the next round, which opens it again
    QVERIFY(!cell(h, 1)->isEnabled());
    QCOMPARE(QApplication::focusWidget(), button(h, "RestartBut"));
    QVERIFY(h->Announcements().Text().startsWith(QStringLiteral("Victims Bombed! ")));
    Press(QStringLiteral("F5"));
    QCOMPARE(CellsShowing(h, Picture::Smile).size(), CellCount);
    QVERIFY(cell(h, 1)->isEnabled());
    QVERIFY(qobject_cast<CellImage*>(QApplication::focusWidget()));
    // Return on the focused "next round" button does the same
    Press(QStringLiteral("Space Right Space Right Space Right Space Right Space Return Return"));
    QCOMPARE(t.session.Stats().Bombings, 2);
    QCOMPARE(CellsShowing(h, Picture::Smile).size(), CellCount);
}

void tst_keyboard::roundsToTheWinByKeys()
{
    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    Activate(h);
    // F10 opens the first menu
    Press(QStringLiteral("F10"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QCOMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("Spiel1"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(h->menuBar(), Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // a game of 100 dead Victims from the menu by its letters: Alt+S, N, 1
    Press(QStringLiteral("Alt+S"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_N);
    QTRY_COMPARE(QApplication::activePopupWidget()->objectName(), QStringLiteral("N1Spieler1"));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_1);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(t.session.Game().GameType, 2);
    // F10 and Escape twice: the keyboard is back on the board, on the cell it was on
    Press(QStringLiteral("Right"));
    QWidget* onBoard = QApplication::focusWidget();
    QVERIFY(qobject_cast<CellImage*>(onBoard));
    Press(QStringLiteral("F10"));
    QTRY_VERIFY(QApplication::activePopupWidget());
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTest::keyClick(h->menuBar(), Qt::Key_Escape);
    QTRY_COMPARE(h->focusWidget(), onBoard);
    // the offscreen platform leaves no window active once a popup has closed by Escape
    QApplication::setActiveWindow(h);
    QCOMPARE(QApplication::focusWidget(), onBoard);
    Press(QStringLiteral("Left"));
    SessionTestAccess::game(t.session).DeadVictims = -1;  // one Victim from the goal
    t.dialogs.textAnswers = {std::nullopt};  // the hall of fame's offer after the win is declined
    for (int round = 0; round < 60 && t.dialogs.messages.isEmpty(); ++round)
        Press(QStringLiteral("Space Right Space Right Space Right Space Right Space Return F5"));
    QCOMPARE(t.dialogs.messages.size(), 1);
    QVERIFY(t.dialogs.messages.first().text.startsWith(QStringLiteral("Congratulation! You won!")));
}

void tst_keyboard::wholeDuelByKeys()
{
    TestProgram t;
    auto* host = &t.shell->HostWindow();
    auto* client = &t.shell->ClientWindow();
    host->SetPort(0);

    // the host: nick, server name, then Space on "Server active"
    Activate(host);
    edit(host, "nick")->setFocus();
    QTest::keyClicks(edit(host, "nick"), QStringLiteral("Hosty"));
    Press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), edit(host, "servername"));
    QTest::keyClicks(edit(host, "servername"), QStringLiteral("Keys"));
    Press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), box(host, "serverbox"));
    Press(QStringLiteral("Space"));
    QVERIFY(host->server().Listen());
    client->SetPort(host->server().ListeningPort());

    Activate(client);
    edit(client, "nick")->setFocus();
    QTest::keyClicks(edit(client, "nick"), QStringLiteral("Clienty"));
    Press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), edit(client, "adresse"));
    edit(client, "adresse")->selectAll();
    QTest::keyClicks(edit(client, "adresse"), QStringLiteral("127.0.0.1"));
    Press(QStringLiteral("Tab"));
    QCOMPARE(QApplication::focusWidget(), box(client, "serverbox"));
    Press(QStringLiteral("Space"));
    QTRY_VERIFY(logOf(host).contains(QStringLiteral("[» Connected with \"Clienty\"!")));

    // each hides five Victims (V) in one row and five Dragons (D) in the next, Return sends
    const QString victimsThenDragons =
        QStringLiteral("V Right V Right V Right V Right V Down D Left D Left D Left D Left D Return");
    Activate(host);
    Press(QStringLiteral("Ctrl+1"));  // your battlefield, its first cell
    QCOMPARE(get<QTabWidget>(host, "PageControl1")->currentIndex(), 0);
    QCOMPARE(QApplication::focusWidget(), cell(host, 26));
    // a screen reader hears what was placed and taken away
    Press(QStringLiteral("V"));
    QCOMPARE(host->Announcements().Text(), QStringLiteral("Row 1, column 1: Victim"));
    Press(QStringLiteral("V"));
    QCOMPARE(host->Announcements().Text(), QStringLiteral("Row 1, column 1: plain"));
    Press(victimsThenDragons);
    QCOMPARE(CellsShowing(host, Picture::Victim, 26), (QList<int>{26, 27, 28, 29, 30}));
    QCOMPARE(CellsShowing(host, Picture::Dragon, 26), (QList<int>{31, 32, 33, 34, 35}));
    QTRY_VERIFY(logOf(client).contains(QStringLiteral("Positions received! Bombfield enabled!")));
    Activate(client);
    Press(QStringLiteral("Ctrl+1 Up Up"));
    Press(victimsThenDragons);
    QTRY_VERIFY(logOf(host).contains(QStringLiteral("Positions received! Bombfield enabled!")));

    // the host goes on from the tabs to the enemy battlefield and bombs the client's Victims
    Activate(host);
    QCOMPARE(QApplication::focusWidget(), get<QTabWidget>(host, "PageControl1")->tabBar());
    Press(QStringLiteral("Right Tab"));
    QCOMPARE(get<QTabWidget>(host, "PageControl1")->currentIndex(), 1);
    QCOMPARE(QApplication::focusWidget(), cell(host, 1));
    Press(QStringLiteral("Up Up Space Right Space Right Space Right Space Right Space Return"));
    QCOMPARE(textOf(host, "Label12"), QStringLiteral("[ You won ]"));
    QCOMPARE(host->Announcements().Text(), QStringLiteral("[ You won ]"));
    QTRY_COMPARE(textOf(client, "Label11"), QStringLiteral("[ You lost ]"));
    QCOMPARE(client->Announcements().Text(), QStringLiteral("[ You lost ]"));

    // the client bombs the host's Dragons
    Activate(client);
    Press(QStringLiteral("Ctrl+2"));
    QCOMPARE(QApplication::focusWidget(), cell(client, 1));
    Press(QStringLiteral("Down Space Right Space Right Space Right Space Right Space Return"));
    QCOMPARE(textOf(client, "Label12"), QStringLiteral("[ You lost ]"));
    QTRY_COMPARE(textOf(host, "Label11"), QStringLiteral("[ You won ]"));

    // the client cannot leave by Escape while connected, as by its close box
    Press(QStringLiteral("Escape"));
    QVERIFY(client->isVisible());
    QCOMPARE(t.dialogs.texts().last(), QStringLiteral("Can not close while client is active!"));
}

void tst_keyboard::focusMarksOnlyForTheKeyboard()
{
    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    Activate(h);
    h->N1Spieler1Click();
    // the mouse player: no focus frame on the cells, no glow on the buttons
    for (int n = 1; n <= 5; ++n)
        QTest::mouseClick(cell(h, n), Qt::LeftButton, Qt::NoModifier, QPoint(12, 12));
    QVERIFY(!KeyboardInUse());
    QTest::mouseClick(button(h, "BombIt"), Qt::LeftButton);
    QCOMPARE(t.session.Stats().Bombings, 1);
    QVERIFY(!button(h, "RestartBut")->graphicsEffect());
    // a key: the marks show
    Press(QStringLiteral("F5 Right"));
    QVERIFY(KeyboardInUse());
    QCOMPARE(QApplication::focusWidget(), cell(h, 2));
    Press(QStringLiteral("Space Right Space Right Space Right Space Right Space Return"));
    QCOMPARE(QApplication::focusWidget(), button(h, "RestartBut"));
    QVERIFY(button(h, "RestartBut")->graphicsEffect());  // it glows
}

void tst_keyboard::cellsSayWhereTheyAreAndWhatTheyShow_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Picture>("picture");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << 1 << Picture::Smile << "Row 1, column 1: plain";
    QTest::newRow("marked") << 7 << Picture::Mark << "Row 2, column 2: marked";
    QTest::newRow("Victim") << 15 << Picture::Victim << "Row 3, column 5: Victim";
    QTest::newRow("Dragon") << 21 << Picture::Dragon << "Row 5, column 1: Dragon";
    QTest::newRow("bombed Victim") << 24 << Picture::VictimHit << "Row 5, column 4: bombed Victim";
    QTest::newRow("bombed Dragon") << 25 << Picture::DragonHit << "Row 5, column 5: bombed Dragon";
}

void tst_keyboard::cellsSayWhereTheyAreAndWhatTheyShow()
{
    QFETCH(int, n);
    QFETCH(Picture, picture);
    QFETCH(QString, name);

    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    h->N1Spieler1Click();
    if (picture == Picture::Mark)
        h->ImageClick(n);
    else
        cell(h, n)->SetPicture(picture);
    QCOMPARE(AccessibleName(cell(h, n)), name);
    QCOMPARE(AccessibleRole(cell(h, n)), picture == Picture::Smile || picture == Picture::Mark
                                             ? QAccessible::CheckBox : QAccessible::Button);
    // a cell that Space marks and unmarks is a toggle: a screen reader says "checked" as it is marked
    const QAccessible::State state = QAccessible::queryAccessibleInterface(cell(h, n))->state();
    QCOMPARE(bool(state.checkable), picture == Picture::Smile || picture == Picture::Mark);
    QCOMPARE(bool(state.checked), picture == Picture::Mark);
    // the same words on both duel battlefields; the own field counts from Image26
    auto* host = &t.shell->HostWindow();
    cell(host, n + 25)->SetPicture(picture);
    QCOMPARE(AccessibleName(cell(host, n + 25)), name);
    cell(host, n)->SetPicture(picture);
    QCOMPARE(AccessibleName(cell(host, n)), name);
    // pressing the cell through the screen reader marks it, as a click does
    if (picture == Picture::Smile) {
        QAccessible::queryAccessibleInterface(cell(h, n))->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(cell(h, n)->ShownPicture(), Picture::Mark);
    }
}

void tst_keyboard::controlsAndWindowsForScreenReaders()
{
    TestProgram t;
    THaupt* h = &t.shell->MainWindow();
    QCOMPARE(AccessibleRole(h->findChild<QWidget*>(QStringLiteral("StatusBar1"))), QAccessible::StatusBar);
    QCOMPARE(AccessibleName(h->findChild<QWidget*>(QStringLiteral("StatusBar1"))),
             h->findChild<QLabel*>(QStringLiteral("StatusBar1"))->text());
    QCOMPARE(AccessibleName(button(h, "RestartBut")), QStringLiteral("Next round"));
    QCOMPARE(AccessibleName(button(h, "BombIt")), QStringLiteral("Vexmoor!"));
    // the icons beside the dead counters are pictures, not buttons
    QCOMPARE(AccessibleRole(cell(h, 26)), QAccessible::Graphic);
    QCOMPARE(AccessibleName(cell(h, 26)), QStringLiteral("Victim"));
    // picture buttons without a caption say what they do
    QCOMPARE(AccessibleName(button(&t.shell->StatisticWindow(), "SpeedButton5")), QStringLiteral("Delete statistic"));
    QCOMPARE(AccessibleName(button(&t.shell->StatisticWindow(), "SpeedButton4")), QStringLiteral("Close"));
    // the statistic's values are read with their captions
    SessionTestAccess::stats(t.session).KilledVictims = 42;
    t.shell->StatisticWindow().Timer1Timer();
    QCOMPARE(AccessibleName(t.shell->StatisticWindow().findChild<QLabel*>(QStringLiteral("VictimsL"))),
             QStringLiteral("Killed Victims: 42"));
    QCOMPARE(AccessibleName(t.shell->StatisticFileWindow().findChild<QLabel*>(QStringLiteral("LostL"))),
             QStringLiteral("Money lost: 0"));
    // the settings' text fields are named by the labels above them
    QWidget* setup = &t.shell->SettingsWindow();
    QCOMPARE(AccessibleName(edit(setup, "Spielername")), QStringLiteral("Name - Singleplayer"));
    QCOMPARE(AccessibleName(edit(setup, "Multiname")), QStringLiteral("Name - Multiplayer"));
    QCOMPARE(AccessibleName(edit(setup, "Servername")), QStringLiteral("Servername"));
    for (QWidget* window : t.shell->All()) {
        if (window == h)
            continue;
        QCOMPARE(AccessibleRole(window), QAccessible::Dialog);
        QCOMPARE(AccessibleName(window), window->windowTitle());
        // X11 names an owner (WM_TRANSIENT_FOR) only for a dialog; the splash has no frame at all
        if (window != &t.shell->SplashWindow())
            QCOMPARE(window->windowType(), Qt::Dialog);
    }
    QCOMPARE(AccessibleRole(h), QAccessible::Window);

    // a window that shows is the main window's: transient for it, and still in the middle of the screen
    h->show();
    ShowModal(&t.shell->HelpWindow());
    QVERIFY(t.shell->HelpWindow().windowHandle());
    QCOMPARE(t.shell->HelpWindow().windowHandle()->transientParent(), h->windowHandle());
    const QRect screen = t.shell->HelpWindow().screen()->geometry();
    QCOMPARE(t.shell->HelpWindow().pos(), QPoint((screen.width() - t.shell->HelpWindow().width()) / 2,
                                         (screen.height() - t.shell->HelpWindow().height()) / 2));
    QVERIFY(t.shell->HelpWindow().parent() == nullptr);
    t.shell->HelpWindow().close();

    // the outcome of a bombing is a notification
    h->N1Spieler1Click();
    for (int n = 1; n <= 5; ++n)
        h->ImageClick(n);
    h->BombItClick();
    auto* notice = h->findChild<Announcer*>();
    QCOMPARE(AccessibleRole(notice), QAccessible::Notification);
    QCOMPARE(AccessibleName(notice), h->findChild<QLabel*>(QStringLiteral("StatusBar1"))->text() + QLatin1Char(' ') +
                                         h->findChild<QLabel*>(QStringLiteral("Label1"))->text() + QLatin1Char(' ') +
                                         h->findChild<QLabel*>(QStringLiteral("Label2"))->text() +
                                         [h] {
                                             QString bonus;
                                             for (const char* name : {"Kill", "KillBonus"}) {
                                                 const QString text = h->findChild<QLabel*>(QLatin1String(name))->text();
                                                 if (!text.isEmpty())
                                                     bonus += QLatin1Char(' ') + text;
                                             }
                                             return bonus;
                                         }());
}

using WindowOf = std::function<QWidget*(TestProgram&)>;
Q_DECLARE_METATYPE(WindowOf)

void tst_keyboard::escapeClosesWhereTheCloseBoxDoes_data()
{
    QTest::addColumn<WindowOf>("windowOf");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("message");
    QTest::newRow("help") << WindowOf([](TestProgram& t) { return &t.shell->HelpWindow(); }) << true << QString();
    QTest::newRow("about") << WindowOf([](TestProgram& t) { return &t.shell->AboutWindow(); }) << true << QString();
    QTest::newRow("settings") << WindowOf([](TestProgram& t) { return &t.shell->SettingsWindow(); }) << true << QString();
    QTest::newRow("statistic") << WindowOf([](TestProgram& t) { return &t.shell->StatisticWindow(); }) << true << QString();
    QTest::newRow("load") << WindowOf([](TestProgram& t) { return &t.shell->LoadWindow(); }) << true << QString();
    QTest::newRow("delete") << WindowOf([](TestProgram& t) { return &t.shell->DeleteWindow(); }) << true << QString();
    QTest::newRow("host, not serving") << WindowOf([](TestProgram& t) { return &t.shell->HostWindow(); }) << true
                                       << QString();
    QTest::newRow("disclaimer, not yet agreed")
        << WindowOf([](TestProgram& t) { return &t.shell->DisclaimerWindow(); }) << false
        << QStringLiteral("Please use the buttons to agree or disagree");
    QTest::newRow("host, serving") << WindowOf([](TestProgram& t) {
        t.shell->HostWindow().SetPort(0);
        box(&t.shell->HostWindow(), "serverbox")->setChecked(true);
        return &t.shell->HostWindow();
    }) << false << QStringLiteral("Can not close while server is active!");
}

void tst_keyboard::escapeClosesWhereTheCloseBoxDoes()
{
    QFETCH(WindowOf, windowOf);
    QFETCH(bool, closes);
    QFETCH(QString, message);

    TestProgram t(
        "[Einstellungen]\r\nName=Tester\r\nSplash=nein\r\nFade=nein\r\nDisclaimer=ja\r\n[Multiplayer]\r\nName=R\r\n");
    QWidget* window = windowOf(t);
    ShowModal(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    t.dialogs.messages.clear();
    Press(QStringLiteral("Escape"));
    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(t.dialogs.texts(), message.isEmpty() ? QStringList() : QStringList{message});
}

void tst_keyboard::returnPressesTheDefaultButton()
{
    TestProgram t;
    // the help window: Return closes
    ShowModal(&t.shell->HelpWindow());
    QVERIFY(QTest::qWaitForWindowActive(&t.shell->HelpWindow()));
    Press(QStringLiteral("Return"));
    QVERIFY(!t.shell->HelpWindow().isVisible());

    // the load window: Return closes and loads nothing
    ShowModal(&t.shell->LoadWindow());
    QVERIFY(QTest::qWaitForWindowActive(&t.shell->LoadWindow()));
    Press(QStringLiteral("Return"));
    QVERIFY(!t.shell->LoadWindow().isVisible());
    QVERIFY(t.dialogs.messages.isEmpty());

    // the statistic, just opened: Return is "close", never the file dialog of its first button
    ShowModal(&t.shell->StatisticWindow());
    QVERIFY(QTest::qWaitForWindowActive(&t.shell->StatisticWindow()));
    Press(QStringLiteral("Return"));
    QVERIFY(!t.shell->StatisticWindow().isVisible());
    QVERIFY(t.dialogs.messages.isEmpty());
    QVERIFY(t.dialogs.fileRequests.isEmpty());

    // the statistic: Return on the button that has the focus presses that one (and asks first)
    ShowModal(&t.shell->StatisticWindow());
    QVERIFY(QTest::qWaitForWindowActive(&t.shell->StatisticWindow()));
    button(&t.shell->StatisticWindow(), "SpeedButton5")->setFocus(Qt::TabFocusReason);
    t.dialogs.answers = {Answer::No};
    Press(QStringLiteral("Return"));
    QCOMPARE(t.dialogs.texts(), QStringList{QStringLiteral("Do you really want to delete your current statistic?")});
    QVERIFY(t.shell->StatisticWindow().isVisible());
    t.shell->StatisticWindow().close();

    // the settings: Return is "close", which keeps the edited name
    ShowModal(&t.shell->SettingsWindow());
    QVERIFY(QTest::qWaitForWindowActive(&t.shell->SettingsWindow()));
    edit(&t.shell->SettingsWindow(), "Spielername")->setFocus();
    edit(&t.shell->SettingsWindow(), "Spielername")->selectAll();
    QTest::keyClicks(edit(&t.shell->SettingsWindow(), "Spielername"), QStringLiteral("Keyboard"));
    Press(QStringLiteral("Return"));
    QVERIFY(!t.shell->SettingsWindow().isVisible());
    QVERIFY(t.ReadFile(QStringLiteral("setup.ini")).find("Name=Keyboard") != std::string::npos);
}

void tst_keyboard::destructiveQuestionsDefaultToNo()
{
    TestProgram t;
    t.dialogs.answers = {Answer::No, Answer::No, Answer::No};
    button(&t.shell->StatisticWindow(), "SpeedButton5")->click();  // delete the statistic
    button(&t.shell->SettingsWindow(), "SpeedButton3")->click();  // restore the defaults
    QCOMPARE(t.dialogs.messages.size(), 2);
    for (const MessageRequest& question : t.dialogs.messages) {
        QCOMPARE(question.kind, MessageKind::Confirmation);
        QCOMPARE(question.defaultAnswer, Answer::No);
    }
    // the core's questions (overwrite, delete a slot) take the same way
    QVERIFY(!DialogPrompts(t.dialogs).Ask("Overwrite?"));
    QCOMPARE(t.dialogs.messages.last().defaultAnswer, Answer::No);

    // the real box: Return answers No
    QtDialogs real;
    QMessageBox::StandardButton byDefault = QMessageBox::NoButton;
    QTimer::singleShot(0, [&byDefault] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        byDefault = box->standardButton(box->defaultButton());
        QTest::keyClick(box, Qt::Key_Return);
    });
    QVERIFY(!real.Confirm(QStringLiteral("Do you really want to delete your current statistic?")));
    QCOMPARE(byDefault, QMessageBox::No);
}

QTEST_MAIN(tst_keyboard)
#include "tst_keyboard.moc"
