// The settings dialog: reading setup.ini, the three checks of "close", what is
// written and when, and the live names that "cancel" keeps.
#include "gui/app/thaupt.h"
#include "gui/settings/tsetup.h"
#include "support/testprogram.h"
#include "gui/widgets/look.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vexmoor;

namespace {

// Looks the field up afresh on each call. The fields belong to the settings window, so a pointer
// kept across Restart() would dangle.
QLineEdit* Field(TestProgram& t, const char* name)
{
    return t.shell->SettingsWindow().findChild<QLineEdit*>(QLatin1String(name));
}

QCheckBox* Box(TestProgram& t, const char* name)
{
    return t.shell->SettingsWindow().findChild<QCheckBox*>(QLatin1String(name));
}

// The main window's line with the player's name. It shows which name the program has taken over,
// which can differ from the text now in the settings field.
QString Label3(TestProgram& t)
{
    return t.shell->MainWindow().findChild<QLabel*>(QStringLiteral("Label3"))->text();
}

// Starts the program again in the same folder, as the next start would.
void Restart(TestProgram& t)
{
    // The old windows go first, so that Create() builds new ones and their fields are filled from
    // setup.ini again instead of keeping live edits.
    t.shell.reset();
    t.Create();
}

} // namespace

class TestSetup : public QObject {
    Q_OBJECT

private slots:
    void creationReadsTheFile_data();
    void creationReadsTheFile();
    void closeRefusesBlankOrUnstorableNames_data();
    void closeRefusesBlankOrUnstorableNames();
    void closeWritesUntrimmedAndNextStartTrims();
    void cancelAndCloseBoxKeepLiveEditsButWriteNothing_data();
    void cancelAndCloseBoxKeepLiveEditsButWriteNothing();
    void defaultRefillsWithoutWriting_data();
    void defaultRefillsWithoutWriting();
    void nameFieldsRefuseWhatCannotBeStored_data();
    void nameFieldsRefuseWhatCannotBeStored();
    void keyboardOrder();
    void closingTheHostStoresTheServerName();
};

// Names are listed as player, multiplayer, server, the order in which creationReadsTheFile()
// compares them. The column "told" holds only what is said in addition to the message about the
// missing statistic.
void TestSetup::creationReadsTheFile_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<bool>("splash");
    QTest::addColumn<bool>("fade");
    QTest::addColumn<QStringList>("told"); // at the start

    QTest::newRow("quiet") << QByteArray(TestProgram::QuietIni)
                           << QStringList{"Tester", "Remote Tester", "Test server"} << false << false << QStringList{};
    // The comparison is case-sensitive: "Ja" leaves the splash box off while "ja" ticks the fade
    // box. With no Multiplayer section, both of its names read as "0".
    QTest::newRow("only exact ja checks")
        << QByteArray("[Einstellungen]\r\nName=Ann\r\nSplash=Ja\r\nFade=ja\r\nDisclaimer=nein\r\n")
        << QStringList{"Ann", "0", "0"} << false << true << QStringList{};
    // A missing key gives the name "0", not a blank one, so nothing is told.
    QTest::newRow("empty file") << QByteArray("") << QStringList{"0", "0", "0"} << false << false << QStringList{};
    // a name the rule for names refuses is taken as a blank one, said once: it never reaches the
    // wire or a savegame unnoticed
    const QStringList blanked{"A name in \"setup.ini\" cannot be used and is left blank: a name has at most 31 "
                              "characters, all of Windows-1252, none a control character and none \"ÿ\". Please "
                              "enter another one in the settings."};
    // Each name breaks the rule in its own way: control characters, 40 characters where 31 are
    // allowed, and "ÿ" written as the UTF-8 bytes C3 BF. All three are blanked, yet the message
    // comes once.
    QTest::newRow("names that break the rule")
        << QByteArray("[Einstellungen]\r\nName=Ann\x1b]0;x\x07\r\nSplash=ja\r\n[Multiplayer]\r\nName=") +
               QByteArray(40, 'N') + QByteArray("\r\nServer=J\xc3\xbfrgen's\r\n")
        << QStringList{"", "", ""} << true << false << blanked;
    // The Greek capital omega is valid UTF-8 but has no place in Windows-1252. Only the server
    // name is blanked; the other two stay.
    QTest::newRow("a server name that breaks the rule")
        << QByteArray("[Einstellungen]\r\nName=Ann\r\n[Multiplayer]\r\nName=Bob\r\nServer=\xce\xa9mega\r\n")
        << QStringList{"Ann", "Bob", ""} << false << false << blanked;
    // A lone F6 is "ö" in Windows-1252 but not valid UTF-8, and C0 AF is an overlong form that
    // UTF-8 forbids. The literal is split before "Bob" because the B would otherwise be read as
    // another hex digit of the escape.
    QTest::newRow("a name that is not UTF-8")
        << QByteArray("[Einstellungen]\r\nName=J\xf6rg\r\n[Multiplayer]\r\nName=\xc0\xaf" "Bob\r\nServer=Srv\r\n")
        << QStringList{"", "", "Srv"} << false << false << blanked;
    // Length is counted in characters, not bytes: "é" takes two bytes and "€" three. The server
    // name has exactly 31 characters, the longest allowed. The player name is "0" because its
    // section is absent.
    QTest::newRow("names the rule allows") << QByteArray("[Multiplayer]\r\nName=Jos\xc3\xa9 \xe2\x82\xac\r\nServer=") +
                                                  QByteArray(31, 'S')
                                           << QStringList{"0", "José €", QString(31, 'S')} << false << false
                                           << QStringList{};
}

void TestSetup::creationReadsTheFile()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, names);
    QFETCH(bool, splash);
    QFETCH(bool, fade);
    QFETCH(QStringList, told);

    // The text is passed as a C string, so a row's file content would end at a NUL byte.
    TestProgram t(ini.constData());
    // after the statistic's (this program has none yet)
    QCOMPARE(t.startupMessages, QStringList{"Could not load \"Vexmoor.stat\"! Starting new statistic."} + told);
    QCOMPARE(Field(t, "Spielername")->text(), names[0]);
    QCOMPARE(Field(t, "Multiname")->text(), names[1]);
    QCOMPARE(Field(t, "Servername")->text(), names[2]);
    QCOMPARE(Box(t, "CheckBox1")->isChecked(), splash);
    QCOMPARE(Box(t, "CheckBox2")->isChecked(), fade);
    QCOMPARE(Label3(t), QStringLiteral("Player \"%1\"").arg(names[0]));
}

// The rows fix the order of the checks: the names are taken from player to server, and only the
// first complaint is told. With "Ann", " " and "" the multiplayer name is reported and the empty
// server name is not mentioned.
void TestSetup::closeRefusesBlankOrUnstorableNames_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("message");

    const QString single = QStringLiteral("Please enter your name for singleplayer games");
    const QString multi = QStringLiteral("Please enter your name for multiplayer games");
    const QString server = QStringLiteral("Please enter your servername for multiplayer games");
    QTest::newRow("all empty: only the first") << QStringList{"", "", ""} << single;
    QTest::newRow("blank player name") << QStringList{"   ", "Bob", "Srv"} << single;
    QTest::newRow("blank multiplayer name") << QStringList{"Ann", " ", ""} << multi;
    QTest::newRow("empty server name") << QStringList{"Ann", "Bob", ""} << server;

    // names that came in past the fields' own check, as from setup.ini or a duel window
    const QString rule = QStringLiteral("cannot be stored: a name has at most 31 characters, all of Windows-1252, "
                                        "none a control character and none \"ÿ\".");
    QTest::newRow("player name with a tab")
        << QStringList{"Ann\tBob", "Bob", "Srv"} << QStringLiteral("Your name for singleplayer games ") + rule;
    QTest::newRow("a blank field before it is told first") << QStringList{"", "Bob\n", "Srv"} << single;
    // Written out as it is, this name would add a line "Fade=nein" of its own to setup.ini and so
    // change another setting.
    QTest::newRow("multiplayer name with CR LF")
        << QStringList{"Ann", "Bob\r\nFade=nein", "Srv"} << QStringLiteral("Your name for multiplayer games ") + rule;
    // The NUL stands in the middle with an "x" after it, so a check that stopped at the NUL would
    // see only "Srv".
    QTest::newRow("server name with NUL")
        << QStringList{"Ann", "Bob", QStringLiteral("Srv") + QChar(0) + QStringLiteral("x")}
        << QStringLiteral("Your servername ") + rule;
    QTest::newRow("server name outside Windows-1252")
        << QStringList{"Ann", "Bob", QStringLiteral("\u03a9mega")} << QStringLiteral("Your servername ") + rule;
}

void TestSetup::closeRefusesBlankOrUnstorableNames()
{
    QFETCH(QStringList, names);
    QFETCH(QString, message);

    TestProgram t;
    const std::string before = t.ReadFile(QStringLiteral("setup.ini"));
    ShowModal(&t.shell->SettingsWindow());
    // setText() does not consult a field's validator, which is how these names get in. Typing or
    // pasting is checked, as nameFieldsRefuseWhatCannotBeStored() shows.
    Field(t, "Spielername")->setText(names[0]);
    Field(t, "Multiname")->setText(names[1]);
    Field(t, "Servername")->setText(names[2]);
    // The starting file has the splash off, so ticking the box makes sure that a write would
    // change the file and fail the comparison below.
    Box(t, "CheckBox1")->setChecked(true);

    t.shell->SettingsWindow().findChild<QPushButton*>(QStringLiteral("SpeedButton1"))->click();

    QCOMPARE(t.dialogs.texts(), QStringList{message});
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Information);
    // A refusal leaves the dialog open for correction, the file byte for byte as it was, and the
    // old name in the main window.
    QVERIFY(t.shell->SettingsWindow().isVisible());
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), before);
    QCOMPARE(Label3(t), QStringLiteral("Player \"Tester\""));
}

void TestSetup::closeWritesUntrimmedAndNextStartTrims()
{
    // no Multiplayer section: "close" adds it with both keys
    TestProgram t("[Einstellungen]\r\nName=Old\r\nSplash=nein\r\nFade=ja\r\nDisclaimer=nein\r\n");
    ShowModal(&t.shell->SettingsWindow());
    QCOMPARE(Field(t, "Multiname")->text(), QStringLiteral("0"));
    Field(t, "Spielername")->setText(QStringLiteral("  Ann  "));
    Field(t, "Multiname")->setText(QStringLiteral("Bob "));
    Field(t, "Servername")->setText(QStringLiteral(" Moor"));
    Box(t, "CheckBox1")->setChecked(true);
    Box(t, "CheckBox2")->setChecked(false);

    t.shell->SettingsWindow().SpeedButton1Click();

    QVERIFY(t.dialogs.messages.isEmpty());
    QVERIFY(!t.shell->SettingsWindow().isVisible());
    // The main window takes the name over at once, with its spaces. Trimming happens only on
    // reading: "  Ann  " goes into the file with two spaces on each side and comes back as "Ann"
    // after Restart().
    QCOMPARE(Label3(t), QStringLiteral("Player \"  Ann  \""));
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")),
             std::string("[Einstellungen]\r\nName=  Ann  \r\nSplash=ja\r\nFade=nein\r\nDisclaimer=nein\r\n"
                         "[Multiplayer]\r\nName=Bob \r\nServer= Moor\r\n"));
    // the running program keeps fading; the file holds the choice for the next start
    QVERIFY(t.session.FadeOn());

    Restart(t);
    QCOMPARE(Field(t, "Spielername")->text(), QStringLiteral("Ann"));
    QCOMPARE(Field(t, "Multiname")->text(), QStringLiteral("Bob"));
    QCOMPARE(Field(t, "Servername")->text(), QStringLiteral("Moor"));
    QCOMPARE(Label3(t), QStringLiteral("Player \"Ann\""));
    QVERIFY(!t.session.FadeOn());
}

void TestSetup::cancelAndCloseBoxKeepLiveEditsButWriteNothing_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("cancel") << false;
    QTest::newRow("close box") << true;
}

// Both ways of leaving must have the same effect. The edits stay in the fields and in the
// session's names, while setup.ini and the main window's label keep the old name.
void TestSetup::cancelAndCloseBoxKeepLiveEditsButWriteNothing()
{
    QFETCH(bool, closeBox);

    TestProgram t;
    const std::string before = t.ReadFile(QStringLiteral("setup.ini"));
    ShowModal(&t.shell->SettingsWindow());
    Field(t, "Spielername")->setText(QStringLiteral("New Name"));
    Field(t, "Multiname")->setText(QStringLiteral("New Nick"));
    Box(t, "CheckBox2")->setChecked(true);

    if (closeBox)
        t.shell->SettingsWindow().close();
    else
        t.shell->SettingsWindow().SpeedButton2Click();

    QVERIFY(!t.shell->SettingsWindow().isVisible());
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), before);
    QCOMPARE(Label3(t), QStringLiteral("Player \"Tester\""));
    // the fields are the live names and keep the edit for the next showing
    QCOMPARE(t.session.Names().player, std::string("New Name"));
    QCOMPARE(t.session.Names().multiplayer, std::string("New Nick"));
    // Showing the window again must not refill it from setup.ini, which still holds the old
    // values.
    ShowModal(&t.shell->SettingsWindow());
    QCOMPARE(Field(t, "Spielername")->text(), QStringLiteral("New Name"));
    QVERIFY(Box(t, "CheckBox2")->isChecked());
}

void TestSetup::defaultRefillsWithoutWriting_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

void TestSetup::defaultRefillsWithoutWriting()
{
    QFETCH(bool, yes);

    TestProgram t;
    const std::string before = t.ReadFile(QStringLiteral("setup.ini"));
    ShowModal(&t.shell->SettingsWindow());
    // The answer has to be in the script before the click, because the question is asked within
    // it.
    t.dialogs.answers = {yes ? Answer::Yes : Answer::No};

    t.shell->SettingsWindow().SpeedButton3Click();
    // Leaving by "cancel" right after "default" shows that the defaults fill the fields without
    // being stored. "Close" would have written them.
    t.shell->SettingsWindow().SpeedButton2Click();

    QCOMPARE(t.dialogs.messages.size(), 1);
    QCOMPARE(t.dialogs.messages[0].text, QStringLiteral("restore defaults?"));
    QCOMPARE(t.dialogs.messages[0].kind, MessageKind::Confirmation);
    const QStringList expected = yes ? QStringList{"Mr. Victim", "Remote Victim", "Server of sadism"}
                                     : QStringList{"Tester", "Remote Tester", "Test server"};
    QCOMPARE(Field(t, "Spielername")->text(), expected[0]);
    QCOMPARE(Field(t, "Multiname")->text(), expected[1]);
    QCOMPARE(Field(t, "Servername")->text(), expected[2]);
    // The flag serves as the expected state too: the defaults tick both boxes, and the starting
    // file has both off.
    QCOMPARE(Box(t, "CheckBox1")->isChecked(), yes);
    QCOMPARE(Box(t, "CheckBox2")->isChecked(), yes);
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), before);
}

void TestSetup::nameFieldsRefuseWhatCannotBeStored_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    QTest::newRow("Windows-1252 letters") << QStringLiteral("Jos\u00e9 \u20ac\u00df") << QStringLiteral("Jos\u00e9 \u20ac\u00df");
    // One character that cannot be stored refuses the whole insertion: the field stays empty and
    // does not keep "mega".
    QTest::newRow("Greek letter") << QStringLiteral("\u03a9mega") << QString();
    QTest::newRow("emoji") << QStringLiteral("Ann \U0001F600") << QString();
    QTest::newRow("line break") << QStringLiteral("Ann\nBob") << QString();
    QTest::newRow("tab") << QStringLiteral("Ann\tBob") << QString();
    // Too long a text is cut, not refused: 31 of the 40 characters stay.
    QTest::newRow("40 characters") << QString(40, QLatin1Char('x')) << QString(31, QLatin1Char('x'));
    QTest::newRow("y with diaeresis, which no savegame keeps") << QStringLiteral("J\u00ffrgen") << QString();
}

void TestSetup::nameFieldsRefuseWhatCannotBeStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);

    TestProgram t;
    for (const char* name : {"Spielername", "Multiname", "Servername"}) {
        QLineEdit* edit = Field(t, name);
        // The fields start with names from the file. Without clearing, the inserted text would
        // join them and count towards the same 31 characters.
        edit->clear();
        edit->insert(typed); // as a paste
        QCOMPARE(edit->text(), kept);
    }
}

void TestSetup::keyboardOrder()
{
    TestProgram t;
    QList<QWidget*> order;
    QWidget* w = Field(t, "Spielername");
    for (int i = 0; i < 8; ++i) {
        order.append(w);
        w = w->nextInFocusChain();
        // The focus chain also links widgets that take no focus, such as plain labels; the Tab key
        // passes over them, and so does this loop.
        while (w->focusPolicy() == Qt::NoFocus)
            w = w->nextInFocusChain();
    }
    // down the window as it reads: the three names, the two boxes, then the buttons: close
    // (Return presses it), cancel, default
    const QStringList expected{"Spielername", "Multiname",    "Servername",   "CheckBox1",
                               "CheckBox2",   "SpeedButton1", "SpeedButton2", "SpeedButton3"};
    QStringList names;
    for (QWidget* widget : order)
        names.append(widget->objectName());
    QCOMPARE(names, expected);
    // After eight steps the walk must be back where it began, which proves that no ninth widget
    // takes part in the round.
    QCOMPARE(w->objectName(), QStringLiteral("Spielername"));
}

void TestSetup::closingTheHostStoresTheServerName()
{
    // the host's session name is stored as "close" stores the settings: all five, the names checked
    TestProgram t;
    ShowModal(&t.shell->SettingsWindow());
    Box(t, "CheckBox2")->setChecked(false);
    t.shell->SettingsWindow().SpeedButton2Click();  // cancelled: the box stays as the run's choice
    auto* host = static_cast<QWidget*>(&t.shell->HostWindow());
    ShowModal(host);
    host->findChild<QLineEdit*>(QStringLiteral("servername"))->setText(QStringLiteral("Arena"));
    QVERIFY(host->close());
    // The name is stored only once events are processed after the close, so the file must not be
    // read before this call.
    QCoreApplication::processEvents();
    const std::string ini = t.ReadFile(QStringLiteral("setup.ini"));
    // Including the line end in the search makes sure that the value is exactly "Arena" and not
    // merely begins with it.
    QVERIFY(ini.find("Server=Arena\r\n") != std::string::npos);
    QVERIFY(ini.find("Fade=nein\r\n") != std::string::npos);
    ShowModal(&t.shell->SettingsWindow());
    QCOMPARE(Field(t, "Servername")->text(), QStringLiteral("Arena"));

    // a blank player name is told after the close, and nothing is stored
    Field(t, "Spielername")->setText(QStringLiteral(" "));
    // Cancelling keeps the blank name as the live one, and the host's close then has to check it.
    t.shell->SettingsWindow().SpeedButton2Click();
    ShowModal(host);
    host->findChild<QLineEdit*>(QStringLiteral("servername"))->setText(QStringLiteral("Den"));
    QVERIFY(host->close());
    QVERIFY(t.dialogs.messages.isEmpty());
    // Nothing was told during the close itself; the message appears while events are processed.
    // The file must still equal the one from the first close, so "Den" is not stored although it
    // is a valid name.
    QCoreApplication::processEvents();
    QCOMPARE(t.dialogs.texts(), QStringList{QStringLiteral("Please enter your name for singleplayer games")});
    QCOMPARE(t.ReadFile(QStringLiteral("setup.ini")), ini);
}

QTEST_MAIN(TestSetup)
#include "tst_setup.moc"
