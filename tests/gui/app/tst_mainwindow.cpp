// Start-up, the main window's menu and its fade effects, driven offscreen.
#include "gui/app/taboutbox.h"
#include "gui/app/thaupt.h"
#include "gui/app/thelp.h"
#include "gui/multiplayer/tvexmoor_client.h"
#include "gui/multiplayer/tvexmoor_host.h"
#include "gui/persistence/tstat.h"
#include "gui/settings/tsetup.h"
#include "support/effectprobe.h"
#include "support/testprogram.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/panels.h"
#include "support/layoutcheck.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <QWindow>

#include <algorithm>

using namespace vexmoor;

namespace {
// Builds the text of a setup.ini. A null argument leaves its key out altogether, which is a
// different case from a key with some other value; the name is written in either case. Ini("nein",
// nullptr, "ja") gives the section line, Name=Tester, Splash=nein and Fade=ja, with no Disclaimer
// line.
std::string Ini(const char* splash, const char* disclaimer, const char* fade)
{
    std::string text = "[Einstellungen]\r\nName=Tester\r\n";
    if (splash) text += std::string("Splash=") + splash + "\r\n";
    if (disclaimer) text += std::string("Disclaimer=") + disclaimer + "\r\n";
    if (fade) text += std::string("Fade=") + fade + "\r\n";
    return text;
}
// Searches all levels below w for the label. The result of findChild is used unchecked, so a
// renamed or missing label ends the test with a crash instead of a failed comparison.
QString Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(QLatin1String(name))->text(); }
} // namespace

// Each test makes its own TestProgram, so settings, windows and recorded dialogs don't carry over
// from one test to the next. Where false is passed, the test creates the shell itself, either to
// put files in place first or to look at windows before anything has built them. Fades are mostly
// stepped by hand through probe::FadeTick, so the expected opacities depend on the number of ticks
// and not on the clock.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Goes over the windows twice. The first pass expects the secondary ones unbuilt and then
    // builds them; the second expects them built, with caption, size and hidden state as they
    // were.
    void windowsAreCreatedOnceInOrder()
    {
        TestProgram t(TestProgram::QuietIni, false);
        t.shell = std::make_unique<Shell>(t.session, t.dialogs);
        // The position in this list matters: it must match the order of Shell::All(), and the main
        // window must stay at index 0, because the loop below leaves that index out of the
        // lazy-building checks.
        const QStringList order{"vexmoor::THaupt",       "vexmoor::TSetup",         "vexmoor::TAboutBox",
                                "vexmoor::TSplashScr",   "vexmoor::TSpeicherMenu",  "vexmoor::TLadenMenu",
                                "vexmoor::TDisclaimer",  "vexmoor::Tstat",          "vexmoor::TDelMenu",
                                "vexmoor::Tvexmoor_host", "vexmoor::Tvexmoor_client", "vexmoor::THelp",
                                "vexmoor::Tshowstat"};
        const auto& all = t.shell->All();
        // Guards the loop, which uses one index for both lists. QCOMPARE leaves the test on a
        // mismatch, so neither list is read past its end.
        QCOMPARE(all.size(), std::size_t(order.size()));
        // each window has its caption and size from the start (windowAsShown says which); the
        // secondary ones build their contents on first use, and building changes neither
        std::vector<std::pair<QString, QSize>> atStart;
        // Taken before the first EnsureBuilt, so that both passes compare with the state of the
        // unbuilt windows.
        for (QWidget* window : all)
            atStart.emplace_back(window->windowTitle(), window->size());
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t i = 0; i < all.size(); ++i) {
                const QByteArray cls = order[qsizetype(i)].toLatin1();
                // className() includes the namespace, hence the full names in the list. It reports
                // the nearest class that has Q_OBJECT, so a window class that lost the macro would
                // show up here under its base class's name.
                QCOMPARE(all[i]->metaObject()->className(), cls.constData());
                QCOMPARE(all[i]->windowTitle(), atStart[i].first);
                QCOMPARE(all[i]->size(), atStart[i].second);
                QVERIFY2(!all[i]->isVisible(), cls.constData());
                if (i == 0)
                    continue;
                auto* lazy = qobject_cast<LazyWindow*>(all[i]);
                QVERIFY2(lazy, cls.constData());
                // False in pass 0 and true in pass 1, because the line below has built the window
                // in between.
                QCOMPARE(lazy->IsBuilt(), pass == 1);
                lazy->EnsureBuilt();
            }
        }
    }

    // Each window as the player first sees it: its caption and client area on the screen, every
    // widget inside its parent, and every caption whole: wide enough, not written over another
    // text, not under another widget.
    void windowAsShown_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");         // the main window's below its menu bar
        QTest::addColumn<QStringList>("rolling");  // moving through the window, in and out of sight
        QTest::addColumn<QStringList>("overlaid"); // texts set on each other by design, "lower/upper"
        const QStringList none;
        // The row's tag is more than a label: windowAsShown passes it to t.Window() to find the
        // window, so it must be the class name without the namespace.
        QTest::newRow("THaupt") << "Vexmoor v2.0" << QSize(475, 250) << none
                                << QStringList{"Label8/Label5"}; // "Ashgrove" on the corner of the big title
        QTest::newRow("TSetup") << "personal sadism" << QSize(257, 225) << none << none;
        QTest::newRow("TAboutBox") << "About..." << QSize(465, 265) << QStringList{"scroller1", "scroller2"} << none;
        QTest::newRow("TSplashScr") << "Vexmoor v1.0beta" << QSize(465, 95) << none << none;
        QTest::newRow("TSpeicherMenu") << "Save game" << QSize(500, 188) << none << none;
        QTest::newRow("TLadenMenu") << "Load game" << QSize(500, 188) << none << none;
        QTest::newRow("TDisclaimer") << "Disclaimer - Please read carefully" << QSize(465, 372) << none << none;
        QTest::newRow("Tstat") << "Game statistic" << QSize(378, 184) << none << none;
        QTest::newRow("TDelMenu") << "Manage savegames" << QSize(500, 185) << none << none;
        QTest::newRow("Tvexmoor_host") << "[ Host ] Vexmoor Multiplayer - Beta2" << QSize(575, 340) << none << none;
        // Captions are compared exactly. The two blanks after the bracket belong to this one,
        // while the host's caption has a single blank there.
        QTest::newRow("Tvexmoor_client") << "[ Client ]  Vexmoor Multiplayer - Beta2" << QSize(575, 340) << none << none;
        QTest::newRow("THelp") << "Help" << QSize(456, 335) << none << none;
        QTest::newRow("Tshowstat") << "Show statistic" << QSize(378, 190) << none << none;
    }
    // Shows one window and compares three things: what the native window reports, what the widget
    // had before it was shown, and what the layout check finds once the window has settled.
    void windowAsShown()
    {
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        QFETCH(QStringList, rolling);
        QFETCH(QStringList, overlaid);
        TestProgram t(TestProgram::QuietIni, false);
        t.shell = std::make_unique<Shell>(t.session, t.dialogs);
        QWidget* window = t.Window(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(window);
        // Read before show(), since the first showing builds the contents. Reading them later
        // could not reveal a caption or size that changes during building.
        const QString titleAtStart = window->windowTitle();
        const QSize sizeAtStart = window->size();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // windowHandle() is the native window behind the widget. It is only sure to exist once the
        // widget has been shown, so these checks must follow the wait for exposure.
        QCOMPARE(window->windowHandle()->title(), caption);
        QCOMPARE(window->windowHandle()->geometry().size(), window->size());
        if (auto* main = qobject_cast<QMainWindow*>(window)) {
            // The menu bar's height depends on style and font, so it is measured and added. With a
            // bar of 22 pixels, for example, a client area of 475 x 250 needs a window of 475 x
            // 272.
            const int menu = main->menuBar()->height();
            QVERIFY(menu > 0);
            QCOMPARE(main->menuBar()->geometry(), QRect(0, 0, client.width(), menu));
            QCOMPARE(main->centralWidget()->geometry(), QRect(QPoint(0, menu), client));
            QCOMPARE(window->size(), QSize(client.width(), menu + client.height()));
        } else {
            QCOMPARE(window->size(), client);
        }
        // as the window had them from the start, before its contents were built
        QCOMPARE(titleAtStart, caption);
        QCOMPARE(sizeAtStart, window->size());

        // once a notice that passes over the window (the statistic's flash) has gone
        const QList<PassingNotice*> notices = window->findChildren<PassingNotice*>();
        // A notice still on screen would cover captions and be counted as a layout fault. none_of
        // is true for an empty list, so a window without notices goes on at once; otherwise the
        // wait lasts at most 20 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(notices.cbegin(), notices.cend(),
                                              [](QWidget* notice) { return notice->isVisible(); }),
                                 20000);

        const QStringList faults = probe::LayoutFaults(window, rolling, overlaid);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Calls the timer's slot directly instead of waiting for it. Timer3 is started first so that
    // the check that it is off afterwards proves the slot stopped it.
    void splashStartShowsTheSplash()
    {
        TestProgram t;
        probe::EffectTimer(&t.shell->MainWindow(), "Timer3")->start();
        t.shell->MainWindow().Timer3Timer();
        QVERIFY(!probe::EffectOn(&t.shell->MainWindow(), "Timer3"));
        QVERIFY(t.shell->SplashWindow().isVisible());
        QVERIFY(t.shell->SplashWindow().Timer1.isActive());
    }

    // Starts with null in place of settings text, so the setup.ini read back is the one the
    // program wrote. The comparison is byte for byte and fixes the order of the keys and the line
    // ends too.
    void firstStartWritesDefaultsAndStartsTheSplash()
    {
        TestProgram t(nullptr);
        QCOMPARE(t.ReadFile("setup.ini"),
                 std::string("[Einstellungen]\r\nName=Mr. Victim\r\nSplash=ja\r\nFade=ja\r\nDisclaimer=ja\r\n"
                             "[Multiplayer]\r\nName=Remote Victim\r\nServer=Server of sadism\r\n"));
        auto* h = &t.shell->MainWindow();
        // The written defaults have all three switches on, which is the "splash first" row of
        // startEffect_data: Timer3 runs and the window is still fully transparent.
        QVERIFY(probe::EffectOn(h, "Timer3"));
        QCOMPARE(h->Opacity(), 0);
        QCOMPARE(Label(h, "Label3"), QStringLiteral("Player \"Mr. Victim\""));
        QCOMPARE(Label(h, "provic"), QStringLiteral("$0"));
        QCOMPARE(Label(h, "prodra"), QStringLiteral("$0"));
    }

    // The rows fix a precedence: the splash comes before the disclaimer, and the disclaimer before
    // the plain fade-in. A null string leaves the key out of the file; an empty effect means that
    // none of the timers may run.
    void startEffect_data()
    {
        QTest::addColumn<QString>("splash");
        QTest::addColumn<QString>("disclaimer");
        QTest::addColumn<QString>("fade");
        QTest::addColumn<QString>("effect");
        QTest::addColumn<int>("opacity");
        QTest::newRow("splash first") << "ja" << "ja" << "ja" << "Timer3" << 0;
        QTest::newRow("disclaimer without splash") << "nein" << "ja" << "ja" << "Timer4" << 0;
        QTest::newRow("fade in") << "nein" << "nein" << "ja" << "Timer1" << 0;
        QTest::newRow("no fade: opaque at once") << "nein" << "nein" << "nein" << "" << 255;
        QTest::newRow("keys missing read as 0") << QString() << QString() << QString() << "" << 255;
        // Only the exact lower-case "ja" switches something on, so this row must end like the one
        // with the keys missing.
        QTest::newRow("capital Ja is off") << "Ja" << "Ja" << "Ja" << "" << 255;
    }
    void startEffect()
    {
        QFETCH(QString, splash);
        QFETCH(QString, disclaimer);
        QFETCH(QString, fade);
        QFETCH(QString, effect);
        QFETCH(int, opacity);
        auto bytes = [](const QString& s) { return s.isNull() ? QByteArray() : s.toLatin1(); };
        // The byte arrays have names because Ini receives bare pointers into them, which must stay
        // valid during the call. Nullness is tested on the QString below, since constData() of a
        // null QByteArray points to an empty string and would write a line such as "Splash=".
        const QByteArray a = bytes(splash), b = bytes(disclaimer), c = bytes(fade);
        // Creation is held back so that the settings file is in place before Create() starts the
        // program.
        TestProgram t(nullptr, false);
        t.WriteFile("setup.ini", Ini(splash.isNull() ? nullptr : a.constData(),
                                     disclaimer.isNull() ? nullptr : b.constData(),
                                     fade.isNull() ? nullptr : c.constData()));
        t.Create();
        auto* h = &t.shell->MainWindow();
        QCOMPARE(probe::EffectOn(h, "Timer1"), effect == "Timer1");
        QCOMPARE(probe::EffectOn(h, "Timer3"), effect == "Timer3");
        QCOMPARE(probe::EffectOn(h, "Timer4"), effect == "Timer4");
        // Timer2 drives the fade-out, which no start-up setting may set going.
        QVERIFY(!probe::EffectOn(h, "Timer2"));
        QCOMPARE(h->Opacity(), opacity);
    }

    // The name follows the rule seen for the switches in startEffect: a missing key reads as 0,
    // and the label shows that as it is.
    void missingNameShowsZero()
    {
        TestProgram t("[Einstellungen]\r\nSplash=nein\r\n");
        QCOMPARE(Label(&t.shell->MainWindow(), "Label3"), QStringLiteral("Player \"0\""));
    }

    // Each tick adds 5, so entry i of the list holds 5 * (i + 1): entry 49 is 250 and entry 50 is
    // 255. Reaching 255 doesn't stop the timer; the following tick does.
    void fadeInRunsFiftyOneStepsThenStops()
    {
        TestProgram t(Ini("nein", "nein", "ja").c_str());
        auto* h = &t.shell->MainWindow();
        QVERIFY(probe::EffectOn(h, "Timer1"));
        QList<int> seen;
        // The limit of 100 keeps a timer that never stops from hanging the test; the count below
        // fails instead.
        while (probe::EffectOn(h, "Timer1") && seen.size() < 100) {
            probe::FadeTick(h, "Timer1");
            seen.append(h->Opacity());
        }
        QCOMPARE(seen.size(), 52); // 51 steps to 255, then the tick that stops the timer
        QCOMPARE(seen.at(0), 5);
        QCOMPARE(seen.at(49), 250);
        QCOMPARE(seen.at(50), 255);
        QCOMPARE(seen.at(51), 255);
    }

    // Closes the window while the fade-in is still active. From 100, 20 ticks of 5 lead to 0, and
    // Timer1 must be off by then, or the two timers would pull the opacity in opposite directions.
    void fadeOutCutsFadeInAndEndsAtZero()
    {
        TestProgram t(Ini("nein", "nein", "ja").c_str());
        auto* h = &t.shell->MainWindow();
        h->show();
        h->SetOpacity(100);
        h->close(); // the close starts the fade-out
        for (int i = 0; i < 20; ++i)
            probe::FadeTick(h, "Timer2");
        QVERIFY(!probe::EffectOn(h, "Timer1"));
        QCOMPARE(h->Opacity(), 0);
        // At opacity 0 the timer is still on; as with the fade-in, one more tick is needed to find
        // the end reached and stop it.
        QVERIFY(probe::EffectOn(h, "Timer2"));
        probe::FadeTick(h, "Timer2");
        QVERIFY(!probe::EffectOn(h, "Timer2"));
        QCOMPARE(h->Opacity(), 0);
    }

    // With fading on, close() only begins the end of the program: the window stays visible and
    // ProgramEnding is held back until the tick after opacity 0. From 50 that makes 10 ticks down
    // and an eleventh that closes.
    void closeWaitsForTheFadeOut()
    {
        TestProgram t(Ini("nein", "nein", "ja").c_str());
        auto* h = &t.shell->MainWindow();
        h->show();
        h->SetOpacity(50); // still fading in: the fade-out takes 50 / 5 steps of 10 ms
        QSignalSpy closed(h, &THaupt::ProgramEnding);
        h->close();
        QCOMPARE(closed.count(), 0);
        QVERIFY(h->isVisible());
        QVERIFY(probe::EffectOn(h, "Timer2"));
        // a second request while it fades changes nothing
        h->close();
        for (int step = 0; step < 10; ++step)
            probe::FadeTick(h, "Timer2");
        QCOMPARE(h->Opacity(), 0);
        QCOMPARE(closed.count(), 0);
        probe::FadeTick(h, "Timer2");  // the tick that finds it transparent ends the close
        QCOMPARE(closed.count(), 1);
        QVERIFY(!h->isVisible());
        QVERIFY(!probe::EffectOn(h, "Timer1"));
        QVERIFY(!probe::EffectOn(h, "Timer2"));
        // and so does the real timer, without help
        TestProgram again(Ini("nein", "nein", "ja").c_str());
        QSignalSpy closedAgain(&again.shell->MainWindow(), &THaupt::ProgramEnding);
        again.shell->MainWindow().show();
        again.shell->MainWindow().SetOpacity(50);
        again.shell->MainWindow().close();
        // wait() runs the event loop and returns true only for a signal that arrives during the
        // wait, so this also shows that close() did not emit it at once. Eleven ticks of 10 ms
        // need about a tenth of a second; the 10 seconds leave room for a slow machine.
        QVERIFY(closedAgain.wait(10000));
    }

    // The counterpart with fading off: the signal must already have come when close() returns,
    // without an event loop, and the opacity stays untouched.
    void closeWithoutFadeDoesNotWait()
    {
        TestProgram t;
        auto* h = &t.shell->MainWindow();
        h->show();
        QSignalSpy closed(h, &THaupt::ProgramEnding);
        h->close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!probe::EffectOn(h, "Timer2"));
        QCOMPARE(h->Opacity(), 255);
    }

    // Compares captions without their ampersands, then icons, then the menu letters. Menus are
    // looked up by object name, which often differs from the caption, so renaming an object breaks
    // this test even when the menu looks the same.
    void menuHoldsEveryItem()
    {
        TestProgram t;
        auto* bar = t.shell->MainWindow().menuBar();
        // the captions' words; the menu letters are checked below
        auto words = [](QAction* a) { return QString(a->text()).remove(QLatin1Char('&')); };
        auto captions = [&words](QMenu* menu) {
            QStringList list;
            for (QAction* a : menu->actions())
                list << (a->isSeparator() ? QStringLiteral("-") : words(a));
            return list;
        };
        QStringList tops;
        for (QAction* a : bar->actions())
            tops << words(a);
        QCOMPARE(tops, (QStringList{"Game", "Singleplayer", "Multiplayer", "?"}));
        QCOMPARE(captions(bar->findChild<QMenu*>("Spiel1")), (QStringList{"Statistic", "Config", "Sound", "Exit"}));
        QCOMPARE(captions(bar->findChild<QMenu*>("Singleplayer1")),
                 (QStringList{"New game", "-", "Load game", "Save game", "-", "Delete savegame", "-", "Hall of fame"}));
        QCOMPARE(captions(bar->findChild<QMenu*>("N1Spieler1")),
                 (QStringList{"Endless game", "100 dead Victims", "200 dead Victims"}));
        QCOMPARE(captions(bar->findChild<QMenu*>("Multiplayer2")),
                 (QStringList{"Host game", "Join game", "Duel the computer", "-", "Duel record"}));
        QCOMPARE(captions(bar->findChild<QMenu*>("ComputerLevels1")),
                 (QStringList{"Easy", "Normal", "Hard", "-", "Forget what the computer learned..."}));
        // Entries 3 and 4 are covered only by the count of 7; the comparisons take entries 0 to 2
        // and 5 to 6.
        const QStringList help = captions(bar->findChild<QMenu*>("N1"));
        QCOMPARE(help.size(), 7);
        QCOMPARE(help.mid(0, 3), (QStringList{"Help", "Disclaimer / License", "-"}));
        QCOMPARE(help.mid(5), (QStringList{"-", "About..."}));
        // The menu isn't opened here, so its signal is emitted by hand. The loop below must come
        // after it, as the icons would still be missing before.
        emit bar->findChild<QMenu*>("N1")->aboutToShow(); // icons arrive when a menu first opens
        for (QAction* a : bar->findChildren<QAction*>())
            if (!a->isSeparator() && !a->menu() && !a->isCheckable() && !a->objectName().isEmpty())
                QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
        QVERIFY(!t.shell->MainWindow().findChild<QAction*>("Spielsichern1")->isEnabled());

        // every item has a menu letter of its own caption, none twice in one menu
        QList<QList<QAction*>> menus{bar->actions()};
        for (QMenu* menu : bar->findChildren<QMenu*>())
            menus << menu->actions();
        for (const QList<QAction*>& items : menus) {
            QSet<QChar> letters;
            for (QAction* a : items) {
                if (a->isSeparator())
                    continue;
                const QString text = a->text();
                const qsizetype at = text.indexOf(QLatin1Char('&'));
                // The ampersand must be there and must not be the last character, or text.at(at +
                // 1) would read past the end. The next check allows only one, which also rules out
                // "&&", Qt's way of showing a literal ampersand.
                QVERIFY2(at >= 0 && at + 1 < text.size(), qPrintable(text));
                QVERIFY2(text.indexOf(QLatin1Char('&'), at + 1) < 0, qPrintable(text));
                // Menu letters work regardless of case, so "&Save" and "&sound" in one menu would
                // clash; lowering the letter makes the set see that.
                const QChar letter = text.at(at + 1).toLower();
                QVERIFY2(!letters.contains(letter), qPrintable(text));
                letters.insert(letter);
            }
        }
    }

    // The test's dialogs object records the addresses in the order in which they were asked for,
    // so the expected list follows the order of the two triggers.
    void webLinksGoThroughTheDesktop()
    {
        TestProgram t;
        t.shell->MainWindow().findChild<QAction*>("Ashgrovecom1")->trigger();
        t.shell->MainWindow().findChild<QAction*>("VexmoorHomepage1")->trigger();
        QCOMPARE(t.dialogs.openedUrls, (QStringList{QString::fromStdString(t.session.InspirationUrl), QString::fromStdString(t.session.HomepageUrl)}));
        QVERIFY(t.dialogs.messages.isEmpty());
    }

    // The names are typed into the settings window and not saved there. The menu items must
    // therefore take them from the edit fields, not from the settings read at start-up.
    void multiplayerItemsCopyTheLiveNames()
    {
        TestProgram t;
        auto* setup = reinterpret_cast<QWidget*>(&t.shell->SettingsWindow());
        auto* host = reinterpret_cast<QWidget*>(&t.shell->HostWindow());
        auto* client = reinterpret_cast<QWidget*>(&t.shell->ClientWindow());
        setup->findChild<QLineEdit*>("Multiname")->setText("Duelist");
        setup->findChild<QLineEdit*>("Servername")->setText("Arena");
        t.shell->MainWindow().findChild<QAction*>("Spielbeitreten1")->trigger();
        QCOMPARE(host->findChild<QLineEdit*>("nick")->text(), QStringLiteral("Duelist"));
        QCOMPARE(host->findChild<QLineEdit*>("servername")->text(), QStringLiteral("Arena"));
        QVERIFY(host->isVisible());
        host->hide();
        t.shell->MainWindow().findChild<QAction*>("Joingame1")->trigger();
        QCOMPARE(client->findChild<QLineEdit*>("nick")->text(), QStringLiteral("Duelist"));
        client->hide();
    }

    // Checks several ways in which a window gets its contents: a menu item, a plain show() and a
    // timer slot. The checks for IsBuilt() being false must come before whatever opens that
    // window, and opening the host must leave the client unbuilt.
    void secondaryWindowsAreBuiltWhenFirstNeeded()
    {
        TestProgram t(TestProgram::QuietIni, false);
        t.shell = std::make_unique<Shell>(t.session, t.dialogs);
        auto* host = &t.shell->HostWindow();
        auto* client = &t.shell->ClientWindow();
        // the names come from the settings as read at start-up
        t.shell->MainWindow().findChild<QAction*>("Spielbeitreten1")->trigger();
        QVERIFY(host->IsBuilt());
        QCOMPARE(host->findChild<QLineEdit*>("nick")->text(), QStringLiteral("Remote Tester"));
        QCOMPARE(host->findChild<QLineEdit*>("servername")->text(), QStringLiteral("Test server"));
        QCOMPARE(host->size(), QSize(575, 340));
        host->close();
        QVERIFY(!client->IsBuilt());
        client->show(); // any first showing builds the contents
        QVERIFY(client->IsBuilt());
        QVERIFY(client->findChild<QLineEdit*>("adresse"));
        client->close();

        auto* about = &t.shell->AboutWindow();
        QVERIFY(!about->IsBuilt());
        t.shell->MainWindow().findChild<QAction*>("ber1")->trigger();
        QVERIFY(about->IsBuilt());
        QVERIFY(about->Timer1.isActive());
        // Read straight after opening, before the test gives the running timer a chance to tick,
        // so this is the scroller's starting position.
        QCOMPARE(about->findChild<QWidget*>("scroller1")->y(), 220);
        about->close();

        // a timer started before the first showing finds the widgets it fills
        auto* stat = &t.shell->StatisticWindow();
        QVERIFY(!stat->IsBuilt());
        // Called on a window that has never been shown. The slot must build the contents itself
        // before it touches a label.
        stat->Timer1Timer();
        QVERIFY(stat->IsBuilt());
        QVERIFY(stat->findChild<QLabel*>("DKillsL"));

        auto* help = &t.shell->HelpWindow();
        QVERIFY(!help->IsBuilt());
        t.shell->MainWindow().findChild<QAction*>("Anleitung1")->trigger();
        QVERIFY(help->IsBuilt());
        QVERIFY(help->findChild<QPlainTextEdit*>("Memo1"));
        help->close();
    }

    // Fixes the positions and texts of the main window before any game has begun, which is also
    // why both buttons must be disabled.
    void boardDesign()
    {
        TestProgram t;
        auto* h = &t.shell->MainWindow();
        for (int n = 1; n <= 25; ++n) {
            auto* cell = h->findChild<QWidget*>(QStringLiteral("Image%1").arg(n));
            // The cells run row by row, five to a row. Image7 has column 6 % 5 = 1 and row 6 / 5 =
            // 1, so it stands at (32, 40). The step of 24 is one less than the size of 25, so
            // neighbours share a line of pixels.
            QCOMPARE(cell->geometry(), QRect(8 + 24 * ((n - 1) % 5), 16 + 24 * ((n - 1) / 5), 25, 25));
            QCOMPARE(cell->parentWidget()->objectName(), QStringLiteral("GroupBox2"));
        }
        QCOMPARE(h->findChild<QWidget*>("BombIt")->geometry(), QRect(152, 8, 162, 42));
        QCOMPARE(h->findChild<QWidget*>("RestartBut")->geometry(), QRect(152, 112, 162, 34));
        QVERIFY(!h->findChild<QWidget*>("BombIt")->isEnabled());
        QVERIFY(!h->findChild<QWidget*>("RestartBut")->isEnabled());
        QCOMPARE(h->findChild<QPushButton*>("BombIt")->text(), QStringLiteral("Vexmoor!"));
        QCOMPARE(h->findChild<QWidget*>("StartPanel")->geometry(), QRect(5, 5, 466, 220));
        QCOMPARE(h->findChild<QWidget*>("GameMainPanel")->geometry(), QRect(5, 5, 466, 220));
        // Only the first 35 characters, the exact length of the expected text, are compared;
        // whatever the bar shows after them is left open.
        QCOMPARE(Label(h, "StatusBar1").left(35), QStringLiteral("Vexmoor v2.0 with Multiplayer Beta2"));
        // Reads the title through Qt's property system, so the test doesn't depend on the box's
        // class. The blanks at both ends are part of the expected text.
        QCOMPARE(h->findChild<QWidget*>("GroupBox2")->property("title").toString(), QStringLiteral(" Bomb here "));
        QCOMPARE(Label(h, "Money"), QStringLiteral("1000"));
        QCOMPARE(Label(h, "Label15"), QStringLiteral("game type"));
    }
};

// Provides main(), which creates the application object and runs the private slots in the order of
// their declaration. The .moc file is included below because a class with Q_OBJECT defined in a
// .cpp file needs its generated code in the same file.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
