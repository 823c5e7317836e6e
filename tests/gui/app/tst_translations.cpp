// The game in German and French: every window's texts fit their places, the windows really speak
// the language, and what goes on the wire or into a file stays as an English game writes it.
#include "gui/app/shell.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/panels.h"
#include "net/cp1252.h"
#include "net/tsimpletcpserver.h"
#include "opponent/opponent.h"
#include "support/duelprobe.h"
#include "support/layoutcheck.h"
#include "support/testprogram.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>

using namespace vexmoor;

namespace {

// The game's translation for one language, as the program installs it.
class Language {
public:
    explicit Language(const QString& name)
    {
        QLocale::setDefault(QLocale(name));
        if (translator_.load(QStringLiteral("vexmoor_") + name, QStringLiteral(VEXMOOR_TRANSLATIONS)))
            QCoreApplication::installTranslator(&translator_);
    }
    ~Language()
    {
        QCoreApplication::removeTranslator(&translator_);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    bool loaded() const { return !translator_.isEmpty(); }

private:
    QTranslator translator_;
};

} // namespace

class tst_translations : public QObject {
    Q_OBJECT

private slots:
    void everyTextFitsItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        for (const char* language : {"de", "fr"})
            for (const QString& window : TestProgram::WindowClasses)
                QTest::addRow("%s %s", language, qPrintable(window)) << QString::fromLatin1(language) << window;
    }
    void everyTextFitsItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        const Language speaking(language);
        QVERIFY(speaking.loaded());
        TestProgram t(TestProgram::QuietIni, false);
        t.shell = std::make_unique<Shell>(t.session, t.dialogs);
        QWidget* shown = t.Window(window);
        QVERIFY(shown);
        // the main window with a game under way and a bombing shown: the board, the counts of the
        // bombing, the kill and the status line the rules compose
        if (shown == &t.shell->MainWindow())
            QVERIFY(t.ShowBombingWithKill(GameType::Endless));
        shown->show();
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        // once a notice that passes over the window (the statistic's flash) has gone
        const QList<PassingNotice*> notices = shown->findChildren<PassingNotice*>();
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(notices.cbegin(), notices.cend(),
                                              [](QWidget* notice) { return notice->isVisible(); }),
                                 20000);
        // the about box rolls its credits through the window; "Ashgrove" sits on the big title
        const QStringList rolling{"scroller1", "scroller2"};
        const QStringList overlaid{"Label8/Label5"};
        QStringList faults = probe::LayoutFaults(shown, rolling, overlaid);
        // every page of a window with pages
        for (QTabWidget* pages : shown->findChildren<QTabWidget*>()) {
            for (int i = 1; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                faults += probe::LayoutFaults(shown, rolling, overlaid);
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    void windowsSpeakTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("settingsCaption");
        QTest::addColumn<QString>("bombedVictims");
        QTest::addColumn<QString>("endlessGame");  // a caption the rules make
        QTest::newRow("de") << "de" << "persönlicher Sadismus" << "Bombardierte Opfer:" << "Endlosspiel";
        QTest::newRow("fr") << "fr" << "sadisme personnel" << "Victimes bombardées :" << "Partie sans fin";
    }
    void windowsSpeakTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, settingsCaption);
        QFETCH(QString, bombedVictims);
        QFETCH(QString, endlessGame);
        const Language speaking(language);
        TestProgram t;
        QCOMPARE(t.shell->SettingsWindow().windowTitle(), settingsCaption);
        t.shell->HostWindow().EnsureBuilt();
        QCOMPARE(probe::textOf(&t.shell->HostWindow(), "Label3"), bombedVictims);
        t.shell->MainWindow().StartNewGame(GameType::Endless);
        QCOMPARE(probe::textOf(&t.shell->MainWindow(), "Label15"), endlessGame);
    }

    // A German player duels an English one: the computer opponent, whose words never change with
    // the language, joins the German host window, and each side reads the other's messages to the
    // end of the duel.
    void aGermanAndAnEnglishPlayerFinishADuel()
    {
        const Language speaking(QStringLiteral("de"));
        TestProgram t;
        Tvexmoor_host* host = &t.shell->HostWindow();
        t.ReadyDuelWindows(QStringLiteral("Arena"));
        probe::box(host, "serverbox")->setChecked(true);
        QVERIFY(host->server().Listen());
        OpponentOptions english;
        english.address = QStringLiteral("127.0.0.1");
        english.port = host->server().ListeningPort();
        english.seed = 5;
        english.games = 1;
        Opponent computer(english);
        computer.Start();
        QTRY_VERIFY_WITH_TIMEOUT(probe::logOf(host).contains(QStringLiteral("Positionen empfangen! Bombenfeld freigegeben!")),
                                 30000);
        for (const int n : {26, 27, 28, 29, 30})
            probe::click(host, n, Qt::LeftButton);
        for (const int n : {31, 32, 33, 34, 35})
            probe::click(host, n, Qt::RightButton);
        probe::button(host, "sendit")->click();
        // a message has no framing: the bombing's result waits, as a player's would, until the
        // positions have arrived as a message of their own
        QTest::qWait(OpponentOptions().gap);
        for (const int n : {1, 2, 3, 4, 5})
            probe::click(host, n);
        probe::button(host, "BombIt")->click();
        QTRY_COMPARE_WITH_TIMEOUT(computer.DuelsPlayed(), 1, 30000);
        // the host read the computer's result of its battlefield, in German
        QTRY_VERIFY(probe::textOf(host, "Label11") != QStringLiteral("[ Ergebnis ]"));
        const QStringList log = probe::logOf(host);
        QVERIFY2(std::any_of(log.cbegin(), log.cend(),
                             [](const QString& line) { return line.startsWith(QStringLiteral("[Spiel] Computer hat ")); }),
                 qPrintable(log.join(QLatin1Char('\n'))));
    }

    // setup.ini keys and "ja"/"nein", the defaults and the names go into the file as an English game
    // writes them, whatever language the windows speak.
    void filesStayAsAnEnglishGameWritesThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("de") << "de";
        QTest::newRow("fr") << "fr";
    }
    void filesStayAsAnEnglishGameWritesThem()
    {
        QFETCH(QString, language);
        const auto written = [] {
            TestProgram t(nullptr);  // a first start writes the defaults
            t.session.StoreServerName("Arena", {});
            return t.ReadFile(QStringLiteral("setup.ini"));
        };
        const std::string english = written();
        const Language speaking(language);
        QCOMPARE(written(), english);
        QVERIFY(english.find("Splash=ja\r\n") != std::string::npos);
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
