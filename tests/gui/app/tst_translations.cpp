// The game in German and French: every window's texts fit their places, the windows really speak
// the language, and what goes on the wire or into a file stays as an English game writes it.
#include "gui/app/shell.h"
#include "core/game/gamestate.h"
#include "gui/widgets/coretext.h"
#include "gui/widgets/lazywindow.h"
#include "gui/widgets/panels.h"
#include "net/cp1252.h"
#include "net/tsimpletcpserver.h"
#include "opponent/opponent.h"
#include "support/duelprobe.h"
#include "support/layoutcheck.h"
#include "support/testprogram.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProcess>
#include <QLocale>
#include <QTabWidget>
#include <QFontDatabase>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <algorithm>
#include <memory>
#include <optional>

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

// The game's languages: one .ts file each.
QStringList Languages()
{
    QStringList languages;
    const QStringList files = QDir(QStringLiteral(VEXMOOR_TS_DIR)).entryList({QStringLiteral("vexmoor_*.ts")}, QDir::Files);
    for (const QString& file : files)
        languages << file.mid(8, file.size() - 11);
    return languages;
}

// Every translation of a language's .ts file (each plural form on its own).
QStringList TranslationsOf(const QString& language)
{
    QFile file(QStringLiteral(VEXMOOR_TS_DIR "/vexmoor_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("numerusform") ||
            (xml.name() == QLatin1String("translation") && xml.attributes().value(QLatin1String("type")).isEmpty())) {
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (!text.trimmed().isEmpty())
                texts << text;
        }
    }
    return texts;
}

} // namespace

class tst_translations : public QObject {
    Q_OBJECT

private slots:
    // The windows name their fonts, so the desktop's own font changes nothing in them: DejaVu Sans
    // on most Debian desktops, Cantarell where GNOME lends Qt its font (here at 14 pt, GNOME's
    // "Large Text").
    void everyTextFitsItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("desktopFont");
        QTest::addColumn<int>("desktopPoints");
        const struct { const char* family; int points; } desktopFonts[] = {{"DejaVu Sans", 9}, {"Cantarell", 14}};
        for (const auto& font : desktopFonts)
            for (const QString& language : Languages())
                for (const QString& window : TestProgram::WindowClasses)
                    QTest::addRow("%s %s, desktop font %s", qPrintable(language), qPrintable(window), font.family)
                        << language << window << QString::fromLatin1(font.family) << font.points;
    }
    void everyTextFitsItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, desktopFont);
        QFETCH(int, desktopPoints);
        if (!QFontDatabase::hasFamily(desktopFont))
            QSKIP(qPrintable(desktopFont + QStringLiteral(" is not installed (fonts-cantarell)")));
        const QFont before = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(before); });
        QApplication::setFont(QFont(desktopFont, desktopPoints));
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
        // every page of a window with pages, each on its own: a duel window shows its pages only
        // once it is connected
        for (QTabWidget* pages : shown->findChildren<QTabWidget*>()) {
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                faults += probe::LayoutFaults(pages->widget(i), rolling, overlaid);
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
        QTest::newRow("fr") << "fr" << "sadisme personnel" << "Victimes bombardées\u00A0:" << "Partie sans fin";
        QTest::newRow("es") << "es" << "sadismo personal" << "Víctimas bombardeadas:" << "Partida sin fin";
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

    // Every language ships its own help and terms, under the names its translation gives them.
    void theNextRoundFaceFollowsTheLanguage()
    {
        // one process speaking one language after another, as the tests do: the word drawn on the
        // face of the next-round button is each time the language's own
        QList<QImage> faces;
        for (const QString& language : {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"), QString()}) {
            std::optional<Language> speaking;
            if (!language.isEmpty())
                speaking.emplace(language);
            TestProgram t;
            t.shell->MainWindow().StartNewGame(GameType::Endless);
            faces << t.shell->MainWindow().findChild<QPushButton*>(QStringLiteral("RestartBut"))->icon().pixmap(QSize(162, 34)).toImage();
        }
        for (int a = 0; a < faces.size(); ++a)
            for (int b = a + 1; b < faces.size(); ++b)
                QVERIFY2(faces[a] != faces[b], qPrintable(QStringLiteral("faces %1 and %2 are the same").arg(a).arg(b)));
    }

    void theHelpAndTheTermsComeInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
    }
    void theHelpAndTheTermsComeInEveryLanguage()
    {
        QFETCH(QString, language);
        const Language speaking(language);
        const QString files[] = {
            QCoreApplication::translate("vexmoor::THelp", "help.txt", "the name of the help file in this language"),
            QCoreApplication::translate("vexmoor::TDisclaimer", "license.txt", "the name of the license file in this language")};
        for (const QString& file : files) {
            QVERIFY2(file != QLatin1String("help.txt") && file != QLatin1String("license.txt"), qPrintable(file));
            QVERIFY2(QFile::exists(QStringLiteral(VEXMOOR_DATA_DIR "/") + file), qPrintable(file));
        }
    }

    // A translated help or terms file says which English it was made from (in the language's
    // terminology table): a change to help.txt or license.txt fails here until every language's
    // file has been brought in step and its checksum updated.
    void theHelpAndTheTermsAreInStep_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("english");
        for (const QString& language : Languages())
            for (const char* english : {"help.txt", "license.txt"})
                QTest::addRow("%s %s", qPrintable(language), english) << language << QString::fromLatin1(english);
    }
    void theHelpAndTheTermsAreInStep()
    {
        QFETCH(QString, language);
        QFETCH(QString, english);
        QFile source(QStringLiteral(VEXMOOR_DATA_DIR "/") + english);
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray sum = QCryptographicHash::hash(source.readAll(), QCryptographicHash::Sha256).toHex();
        QFile table(QStringLiteral(VEXMOOR_TS_DIR "/terminology_%1.md").arg(language));
        QVERIFY(table.open(QIODevice::ReadOnly));
        const QRegularExpression recorded(QRegularExpression::escape(english) + QStringLiteral(" sha256 ([0-9a-f]{64})"));
        const QRegularExpressionMatch match = recorded.match(QString::fromUtf8(table.readAll()));
        QVERIFY2(match.hasMatch(), "no checksum recorded");
        QCOMPARE(match.captured(1).toLatin1(), sum);
    }

    // A counted text takes its language's plural form for its count.
    void countedTextsTakeThePluralForm_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("fieldsLeft");
        QTest::newRow("de one") << "de" << 4 << "1 Feld übrig";
        QTest::newRow("de many") << "de" << 2 << "3 Felder übrig";
        QTest::newRow("fr one") << "fr" << 4 << "1 case restante";
        QTest::newRow("fr many") << "fr" << 0 << "5 cases restantes";
        QTest::newRow("es one") << "es" << 4 << "queda 1 casilla";
        QTest::newRow("es many") << "es" << 1 << "quedan 4 casillas";
    }
    void countedTextsTakeThePluralForm()
    {
        QFETCH(QString, language);
        QFETCH(int, marked);
        QFETCH(QString, fieldsLeft);
        const Language speaking(language);
        QCOMPARE(CoreText(MarkCountText(marked)), fieldsLeft);
    }

    // Each language's own typography, as a table of rules: a rule names what it finds wrong.
    void typographyIsTheLanguagesOwn_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("fault");  // a pattern no translation of the language may hold
        const struct {
            const char* language;
            const char* rule;
            const char16_t* fault;
        } rules[] = {
            {"de", "typewriter or English quotes, not „…“", u"[\"”]"},
            {"de", "„ and “ unpaired", u"„[^“]*(„|$)|^[^„]*“|“[^„]*“"},
            {"de", "three dots, not …", u"\\.\\.\\."},
            {"fr", "typewriter or English quotes, not « … »", u"[\"“”]"},
            {"fr", "three dots, not …", u"\\.\\.\\."},
            {"fr", "; ! ? without a narrow no-break space before it",
             u"(?<=[^\u202F!?&])[;!?](?=$|[\\s\u00A0\u202F!?»)])"},
            {"fr", ": without a no-break space before it", u"(?<=[^\u00A0]):(?=$|[\\s\u00A0\u202F])"},
            {"fr", "« without a narrow no-break space after it", u"«(?!\u202F)"},
            {"fr", "» without a narrow no-break space before it (but the log's \"[»\")", u"(?<![\u202F\\[])»"},
            {"es", "typewriter quotes, not «…»", u"\""},
            {"es", "three dots, not …", u"\\.\\.\\."},
            {"es", "! without its ¡", u"^[^¡]*!"},
            {"es", "? without its ¿ (but the menu \"&?\")", u"^[^¿]*(?<!&)\\?"},
            {"es", "a space before a closing mark", u"[\\s\u00A0\u202F][!?:;»]"},
        };
        for (const auto& rule : rules)
            QTest::addRow("%s: %s", rule.language, rule.rule)
                << QString::fromLatin1(rule.language) << QString::fromUtf16(rule.fault);
    }
    void typographyIsTheLanguagesOwn()
    {
        QFETCH(QString, language);
        QFETCH(QString, fault);
        const QRegularExpression pattern(fault);
        QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
        const QStringList texts = TranslationsOf(language);
        QVERIFY(!texts.isEmpty());
        QStringList faulty;
        for (const QString& text : texts)
            if (pattern.match(text).hasMatch())
                faulty << text;
        QVERIFY2(faulty.isEmpty(), qPrintable(faulty.join(QStringLiteral(" | "))));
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
        QTRY_VERIFY_WITH_TIMEOUT(probe::logOf(host).contains(QStringLiteral("Positionen empfangen! Schlachtfeld freigegeben!")),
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

    // "Duel the computer" in German: the computer the game starts greets in German.
    void theComputerGreetsInTheLanguage()
    {
        const Language speaking(QStringLiteral("de"));
        TestProgram t;
        t.shell->SetOpponentProgram(QStringLiteral(VEXMOOR_OPPONENT_PROGRAM));
        t.shell->SetOpponentTranslation(QStringLiteral(VEXMOOR_TRANSLATIONS "/vexmoor_de.qm"));
        Tvexmoor_host* host = &t.shell->HostWindow();
        host->SetPort(0);
        t.shell->MainWindow().findChild<QAction*>(QStringLiteral("Duelthecomputer1"))->trigger();
        QPlainTextEdit* chat = host->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        QVERIFY(chat);
        // what an English computer says first, and what a German one says instead
        const char* const greetings[] = {"Greetings. My Victims are hidden and my Dragons are hungry.",
                                         "Welcome to the moor. Let the bombing begin!",
                                         "Five Victims, five Dragons. Find them if you can."};
        const auto greeted = [&](bool translated) {
            const QString text = chat->toPlainText();
            return std::any_of(std::cbegin(greetings), std::cend(greetings), [&](const char* english) {
                return text.contains(translated ? QCoreApplication::translate("vexmoor::Opponent", english)
                                                : QString::fromLatin1(english));
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(greeted(true), 30000);
        QVERIFY2(!greeted(false), qPrintable(chat->toPlainText()));
        probe::box(host, "serverbox")->setChecked(false);
        QVERIFY(host->close());
        QTRY_COMPARE_WITH_TIMEOUT(t.shell->ComputerOpponent()->state(), QProcess::NotRunning, 30000);
    }

    // setup.ini keys and "ja"/"nein", the defaults and the names go into the file as an English game
    // writes them, whatever language the windows speak.
    void filesStayAsAnEnglishGameWritesThem_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : Languages())
            QTest::newRow(qPrintable(language)) << language;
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
