// The save, load and savegame manager windows over real slot files.
#include "gui/app/thaupt.h"
#include "core/game/gamestate.h"
#include "core/persistence/datafile.h"
#include "core/persistence/slots.h"
#include "gui/persistence/tdelmenu.h"
#include "gui/persistence/tladenmenu.h"
#include "gui/persistence/tspeichermenu.h"
#include "support/recordingprompts.h"
#include "gui/settings/tsetup.h"
#include "core/settings/tinifile.h"
#include "support/testprogram.h"
#include "net/cp1252.h"
#include "support/sessiontestaccess.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using namespace vexmoor;

namespace {

// The player name as the settings dialog shows it once opened.
QString NameInSettings(TestProgram& t)
{
    // The window is shown before the field is read, so the text is what a player opening the
    // settings would see, and it is hidden again so that later steps start with the window closed.
    t.shell->SettingsWindow().show();
    const QString name = t.shell->SettingsWindow().findChild<QLineEdit*>(QStringLiteral("Spielername"))->text();
    t.shell->SettingsWindow().hide();
    return name;
}
// Finds a child widget by both type and object name, at any depth. A wrong name or a wrong type
// ends the whole test program through qFatal, so callers can use the result without a null check.
template <typename T>
T* Part(QWidget* window, const QString& name)
{
    auto* found = window->findChild<T*>(name);
    if (!found)
        qFatal("no %s", qPrintable(name));
    return found;
}
QString TextOf(QWidget* window, const QString& name) { return Part<QLabel>(window, name)->text(); }
QString Title(QWidget* window, int n) { return Part<QGroupBox>(window, QStringLiteral("GroupBox%1").arg(n))->title(); }
QPushButton* Button(QWidget* window, int n) { return Part<QPushButton>(window, QStringLiteral("SpeedButton%1").arg(n)); }

// Puts the name straight into the settings field without pressing the window's store button. A
// later save picks it up from there, as the title and the file in
// savePaysOnceAndOnlyForAFileWritten show.
void SetName(TestProgram& t, const QString& name)
{
    Part<QLineEdit>(&t.shell->SettingsWindow(), QStringLiteral("Spielername"))->setText(name);
}

// A game in play: money, counts and type, and the save price after a bombing.
void Playing(TestProgram& t, std::int64_t money, std::int32_t victims, std::int32_t dragons, std::uint8_t type)
{
    // The state is written directly instead of being played into. The fields are filled before
    // UpdateSavePrice runs, because it works on the state handed to it, and ShowView comes last so
    // that the main window shows the finished values.
    GameState& g = SessionTestAccess::game(t.session);
    g.PlayerMoney = money;
    g.DeadVictims = victims;
    g.DeadDragons = dragons;
    g.GameType = type;
    g.SaveIsFree = false;
    UpdateSavePrice(g, SessionTestAccess::view(t.session));
    // The view keeps its own copy of the money as text, apart from the number in the game, so both
    // are set to the same amount.
    SessionTestAccess::view(t.session).Money = Decimal(money);
    t.shell->MainWindow().ShowView();
}

// Writes a slot through the program's own SaveSlot, without the save window and without charging
// the game in play. The name is given as Windows-1252 bytes, so "\x80" stands for the euro sign.
// The dragon count is fixed at 4, which loadShowsTheGameAndMakesTheNextSaveFree relies on.
void WriteSlot(TestProgram& t, int n, const std::string& name, std::int64_t money, std::int32_t victims,
               std::uint8_t type)
{
    GameState g;
    g.PlayerMoney = money;
    g.DeadVictims = victims;
    g.DeadDragons = 4;
    g.GameType = type;
    RandomSource random(n);
    QVERIFY(SaveSlot(t.storage, t.session.ExeDir(), n, name, g, random, Prompts{}));
}
} // namespace

// Drives the three slot windows by calling their click and timer handlers and then checks the
// widgets, the game state and the files on disk. Each test builds its own TestProgram, so no slot
// file or game carries over from one test to the next. Questions are answered from a list set
// beforehand, and the messages shown are recorded for comparison.
class SlotWindowsTest : public QObject {
    Q_OBJECT

private slots:
    void emptySlots();
    void savePaysOnceAndOnlyForAFileWritten();
    void declinedOrFailedSaveCostsNothing();
    void loadShowsTheGameAndMakesTheNextSaveFree();
    void loadedNameThatCannotBeStoredNeverReachesSetupIni_data();
    void loadedNameThatCannotBeStoredNeverReachesSetupIni();
    void deleteLeavesOtherWindowsStale();
    void damagedSlot();
};

void SlotWindowsTest::emptySlots()
{
    TestProgram t;
    QWidget* save = &t.shell->SaveWindow();
    QWidget* load = &t.shell->LoadWindow();
    QWidget* del = &t.shell->DeleteWindow();
    // The slot boxes are filled by the timer handler. Calling it directly fills them at once, so
    // the checks below need not wait for the event loop.
    t.shell->SaveWindow().Timer1Timer();
    t.shell->LoadWindow().Timer1Timer();
    t.shell->DeleteWindow().Timer1Timer();
    for (QWidget* w : {save, load, del}) {
        for (int n = 1; n <= 3; ++n) {
            QCOMPARE(TextOf(w, QStringLiteral("mode%1").arg(n)), QStringLiteral("No data present"));
            QCOMPARE(Title(w, n), QStringLiteral("Slot %1").arg(n));
            QCOMPARE(TextOf(w, QStringLiteral("geld%1").arg(n)), QStringLiteral("000"));
            QCOMPARE(TextOf(w, QStringLiteral("vc%1").arg(n)), QStringLiteral("0"));
            QCOMPARE(TextOf(w, QStringLiteral("dc%1").arg(n)), QStringLiteral("0"));
        }
    }
    // An empty slot can be saved to, but there is nothing in it to load or delete, so only the
    // save button is enabled.
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(Button(save, n)->text(), QStringLiteral("save"));
        QVERIFY(Button(save, n)->isEnabled());
        QVERIFY(!Button(load, n)->isEnabled());
        QVERIFY(!Button(del, n)->isEnabled());
    }
    QCOMPARE(save->size(), QSize(500, 188));
    QCOMPARE(del->size(), QSize(500, 185));
    QCOMPARE(Part<QLineEdit>(save, "Edit1")->text(), QStringLiteral("Price for saving: $0"));
}

// Follows the money through one visit to the save window: 1000 less the price of 40 leaves 960,
// and the second save of the same visit leaves it at 960.
void SlotWindowsTest::savePaysOnceAndOnlyForAFileWritten()
{
    TestProgram t;
    SetName(t, QStringLiteral("Jörg"));
    Playing(t, 1000, -37, 3, 2);
    QCOMPARE(t.session.Game().SavePrice, 40);
    auto* save = &t.shell->SaveWindow();
    // the menu starts the one-shot timer and shows the window
    save->Timer1.start();
    save->show();
    QCOMPARE(Part<QLineEdit>(save, "Edit1")->text(), QStringLiteral("Price for saving: $40"));

    save->BitBtn1Click();
    QCOMPARE(t.session.Game().PlayerMoney, 960);
    QCOMPARE(Part<QLabel>(&t.shell->MainWindow(), "Money")->text(), QStringLiteral("960"));
    QCOMPARE(t.session.Game().SavePrice, 0);
    QCOMPARE(Part<QLineEdit>(save, "Edit1")->text(), QStringLiteral("Price for saving: $0"));
    // The refresh after a save arrives through the event loop, so this check retries until the
    // button text changes. The plain checks after it depend on that wait.
    QTRY_COMPARE(Button(save, 1)->text(), QStringLiteral("overwrite"));
    QCOMPARE(Title(save, 1), QStringLiteral("\"Jörg\""));
    // The file holds the money after payment, 960 and not 1000, so loading it does not give the
    // price back.
    QCOMPARE(TextOf(save, "geld1"), QStringLiteral("960"));
    // The game to 100 counts upwards and is won at 0, so -37 means 37 Victims still to go, and the
    // minus sign has to survive the file and the display.
    QCOMPARE(TextOf(save, "vc1"), QStringLiteral("-37"));
    QCOMPARE(TextOf(save, "mode1"), QStringLiteral("100 killed Victims"));

    save->BitBtn3Click(); // same visit: free
    QCOMPARE(t.session.Game().PlayerMoney, 960);
    QTRY_COMPARE(Button(save, 3)->text(), QStringLiteral("overwrite"));
    QCOMPARE(ReadSlotFile(t.storage, t.session.ExeDir(), 3).contents.PlayerMoney, 960);
    // The file keeps the name in Windows-1252, where "ö" is the single byte F6; in UTF-8 it would
    // take two bytes.
    QCOMPARE(ReadSlotFile(t.storage, t.session.ExeDir(), 1).contents.PlayerName, std::string("J\xF6rg"));
    QVERIFY(t.dialogs.messages.isEmpty()); // saving asks nothing and reports nothing

    QVERIFY(!t.session.Game().SaveIsFree);
    // The flag is already false after the saves, so it is set by hand here; otherwise the check
    // after close() would pass even if closing did nothing.
    SessionTestAccess::game(t.session).SaveIsFree = true;
    save->close();
    QVERIFY(!t.session.Game().SaveIsFree);
}

// Covers the two ways a save can end without a file being written: the player refuses to
// overwrite, or the disk is full. In both the money stays at 1000, and after the refusal the price
// stays at 40 for the next attempt.
void SlotWindowsTest::declinedOrFailedSaveCostsNothing()
{
    TestProgram t;
    SetName(t, QStringLiteral("Tester"));
    // Slot 1 has to be occupied for the overwrite question to appear. Its bytes are kept so that
    // the refusal can be shown to leave the file exactly as it was.
    WriteSlot(t, 1, "Old", 5, 1, 1);
    const std::string before = t.ReadFile(QStringLiteral("Slot1.save"));
    Playing(t, 1000, 2, 3, 1);
    auto* save = &t.shell->SaveWindow();
    save->show();

    t.dialogs.clear();
    t.dialogs.answers = {Answer::No};
    save->BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), QStringList{"Savegame already exists. Overwrite?"});
    QCOMPARE(t.session.Game().PlayerMoney, 1000);
    QCOMPARE(t.session.Game().SavePrice, 40);
    QCOMPARE(Part<QLineEdit>(save, "Edit1")->text(), QStringLiteral("Price for saving: $40"));
    QCOMPARE(t.ReadFile(QStringLiteral("Slot1.save")), before);

    t.dialogs.clear();
    {
        // The full disk lasts only as long as this object, hence the inner block. Slot 2 is empty,
        // so no overwrite question comes first and the failure message is the only text recorded.
        FullDisk full;
        save->BitBtn2Click();
    }
    QCOMPARE(t.dialogs.texts(), QStringList{"Could not save game to \"Slot2.save\"!"});
    QCOMPARE(t.session.Game().PlayerMoney, 1000);
    QVERIFY(!QFile::exists(t.Path(QStringLiteral("Slot2.save"))));

    // A name of 32 characters never reaches the save window: the name field refuses it,
    // and the slot routine's own refusal is covered with the slot files.
    QCOMPARE(t.session.Game().PlayerMoney, 1000);
}

void SlotWindowsTest::loadShowsTheGameAndMakesTheNextSaveFree()
{
    TestProgram t;
    // 3000000000 is above 2147483647, the largest signed 32-bit number, so a narrower type
    // anywhere between file, game and display would change the amount.
    WriteSlot(t, 1, "Saved \x80", 3000000000LL, -37, 2);
    Playing(t, 500, 9, 9, 1);
    SessionTestAccess::view(t.session).BombEnabled = true; // five cells were marked
    t.shell->MainWindow().ShowView();
    auto* load = &t.shell->LoadWindow();
    load->Timer1.start();
    load->show();
    // Here the real timer runs instead of a direct call to its handler, so the check has to wait
    // for it to fire.
    QTRY_VERIFY(Button(load, 1)->isEnabled());
    QVERIFY(!Button(load, 2)->isEnabled());

    load->BitBtn1Click();
    QVERIFY(!load->isVisible());
    QCOMPARE(t.session.Game().PlayerMoney, 3000000000LL);
    QCOMPARE(t.session.Game().DeadVictims, -37);
    QCOMPARE(t.session.Game().DeadDragons, 4);
    QCOMPARE(int(t.session.Game().GameType), 2);
    QVERIFY(t.session.Game().SaveIsFree);
    QWidget* haupt = &t.shell->MainWindow();
    QCOMPARE(TextOf(haupt, "Money"), QStringLiteral("3000000000"));
    QCOMPARE(TextOf(haupt, "VictimCount"), QStringLiteral("-37"));
    QCOMPARE(TextOf(haupt, "DragonCount"), QStringLiteral("4"));
    QCOMPARE(TextOf(haupt, "Label15"), QStringLiteral("100 dead Victims"));
    QCOMPARE(TextOf(haupt, "Label3"), QStringLiteral("Player \"Saved €\""));
    QCOMPARE(NameInSettings(t), QStringLiteral("Saved €"));
    // BombEnabled was set to true before the load, so a disabled button shows that loading drops
    // the marks of the game it replaces.
    QVERIFY(!Part<QPushButton>(haupt, "BombIt")->isEnabled());
    QVERIFY(Part<QWidget>(haupt, "StartPanel")->isHidden());
    QVERIFY(Part<QAction>(haupt, "Spielsichern1")->isEnabled());

    // the first save after a load is free
    t.shell->SaveWindow().BitBtn2Click();
    QCOMPARE(t.session.Game().PlayerMoney, 3000000000LL);
    // The name makes the full round trip: byte 80 in slot 1, "€" on the screen, and byte 80 again
    // in slot 2.
    QCOMPARE(ReadSlotFile(t.storage, t.session.ExeDir(), 2).contents.PlayerName, std::string("Saved \x80"));
}

void SlotWindowsTest::loadedNameThatCannotBeStoredNeverReachesSetupIni_data()
{
    QTest::addColumn<QByteArray>("name");  // Windows-1252 bytes as saved
    QTest::addColumn<bool>("usable");
    // (a longer name cannot be in a slot file at all: its length line holds at most 31 characters)

    QTest::newRow("CR LF and a key") << QByteArray("Bob\r\nFade=nein") << false;
    // The length is given because the text contains a NUL: 3 letters, the NUL and 11 more
    // characters make 15. Without it the array would end after "Bob" and the row would test a
    // usable name.
    QTest::newRow("NUL") << QByteArray("Bob\0Splash=nein", 15) << false;
    QTest::newRow("tab") << QByteArray("Ann\tBob") << false;
    QTest::newRow("undefined code 0x81") << QByteArray("Ann\x81") << false;
    QTest::newRow("31 characters") << QByteArray(31, 'y') << true;
    QTest::newRow("Windows-1252 letters") << QByteArray("Jos\xe9 \x80\xdf") << true;
}

// An unusable name must not cost the player the game: the money loads in every row, and only the
// name falls back to the current one, with a message. The settings are then stored to show that
// nothing from the name has become a line or key of its own in setup.ini.
void SlotWindowsTest::loadedNameThatCannotBeStoredNeverReachesSetupIni()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, usable);

    TestProgram t;
    const std::string before = t.ReadFile(QStringLiteral("setup.ini"));
    // written past the save's own check, as a file from elsewhere would be
    RandomSource random(2);
    QCOMPARE(WriteDataFile(t.storage, SlotPath(t.session.ExeDir(), 2), {name.toStdString(), "4321", "7", "4", "1"},
                           SlotDecoys, random),
             WriteStatus::Written);
    auto* load = &t.shell->LoadWindow();
    load->Timer1Timer();
    t.dialogs.clear();
    load->BitBtn2Click();

    // the game itself loads either way
    QCOMPARE(t.session.Game().PlayerMoney, 4321);
    QCOMPARE(TextOf(&t.shell->MainWindow(), "Money"), QStringLiteral("4321"));
    const QString shown = usable ? FromCp1252(name.toStdString()) : QStringLiteral("Tester");
    QCOMPARE(NameInSettings(t), shown);
    QCOMPARE(TextOf(&t.shell->MainWindow(), "Label3"), QStringLiteral("Player \"%1\"").arg(shown));
    const QStringList told =
        usable ? QStringList{}
               : QStringList{"The player name in \"Slot2.save\" cannot be used: a name has at most 31 characters, "
                             "all of Windows-1252, none a control character and none \"ÿ\". The game is loaded "
                             "under your current name."};
    QCOMPARE(t.dialogs.texts(), told);

    // the settings stored now: the same lines and keys, only the name's value may differ
    t.shell->SettingsWindow().SpeedButton1Click();
    const QStringList beforeLines = QString::fromStdString(before).split(QStringLiteral("\r\n"));
    const QStringList afterLines =
        QString::fromStdString(t.ReadFile(QStringLiteral("setup.ini"))).split(QStringLiteral("\r\n"));
    // A name written raw with its CR LF would split into two lines, "Name=Bob" and "Fade=nein",
    // and raise the count. The count is compared first, so the loop below can index both lists
    // alike.
    QCOMPARE(afterLines.size(), beforeLines.size());
    for (qsizetype i = 0; i < beforeLines.size(); ++i)
        QCOMPARE(afterLines[i].section(QLatin1Char('='), 0, 0), beforeLines[i].section(QLatin1Char('='), 0, 0));
    QVERIFY(t.ReadFile(QStringLiteral("setup.ini")).find('\0') == std::string::npos);
    QCOMPARE(TIniFile(t.storage, t.session.IniPath()).ReadString("Einstellungen", "Name", "0"),
             shown.toStdString());
}

void SlotWindowsTest::deleteLeavesOtherWindowsStale()
{
    TestProgram t;
    WriteSlot(t, 1, "First", 700, 5, 1);
    WriteSlot(t, 3, "Third", 800, 6, 3);
    auto* save = &t.shell->SaveWindow();
    auto* load = &t.shell->LoadWindow();
    auto* del = &t.shell->DeleteWindow();
    save->Timer1Timer();
    load->Timer1Timer();
    del->Timer1Timer();
    QVERIFY(Button(del, 1)->isEnabled() && !Button(del, 2)->isEnabled() && Button(del, 3)->isEnabled());
    QCOMPARE(TextOf(del, "mode3"), QStringLiteral("200 killed Victims"));

    t.dialogs.clear();
    // The answers serve the two clicks in turn: the first is refused and leaves file and title
    // alone, the second deletes. The closing message only informs and uses no answer.
    t.dialogs.answers = {Answer::No, Answer::Yes};
    del->BitBtn1Click();
    QVERIFY(QFile::exists(t.Path("Slot1.save")));
    QCOMPARE(Title(del, 1), QStringLiteral("\"First\""));

    del->BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), (QStringList{"Delete savegame in Slot1?", "Delete savegame in Slot1?",
                                             "Savegame in Slot1 deleted!"}));
    // Right after a deletion the title reads "Slot1" without a space, while a slot found empty on
    // opening reads "Slot 1".
    QCOMPARE(Title(del, 1), QStringLiteral("Slot1"));
    QCOMPARE(TextOf(del, "geld1"), QStringLiteral("000"));
    QCOMPARE(TextOf(del, "vc1"), QStringLiteral("0"));
    QCOMPARE(TextOf(del, "dc1"), QStringLiteral("0"));
    QCOMPARE(TextOf(del, "mode1"), QStringLiteral("No data present"));
    QVERIFY(Button(del, 1)->isEnabled()); // until the next opening
    del->Timer1Timer();
    QVERIFY(!Button(del, 1)->isEnabled());

    // the other windows keep what they showed, but not the type
    save->Timer1Timer();
    load->Timer1Timer();
    // Even a fresh run of the timer handler leaves the title and money of the deleted game in
    // place, and the load button stays enabled. That is why the load further down can be clicked
    // at all and has to cope with a file that is gone.
    for (QWidget* w : {static_cast<QWidget*>(save), static_cast<QWidget*>(load)}) {
        QCOMPARE(TextOf(w, "mode1"), QStringLiteral("No data present"));
        QCOMPARE(Title(w, 1), QStringLiteral("\"First\""));
        QCOMPARE(TextOf(w, "geld1"), QStringLiteral("700"));
    }
    QCOMPARE(Button(save, 1)->text(), QStringLiteral("overwrite"));
    QVERIFY(Button(load, 1)->isEnabled());

    // The game in play gets values other than the slot's 700 and 5, so a failed load that still
    // changed something would be noticed.
    Playing(t, 1234, 1, 1, 1);
    t.dialogs.clear();
    load->BitBtn1Click();
    QCOMPARE(t.dialogs.texts(), QStringList{"Could not load from file \"Slot1.save\". File not found."});
    QCOMPARE(t.session.Game().PlayerMoney, 1234);
    QCOMPARE(t.session.Game().DeadVictims, 1);
}

void SlotWindowsTest::damagedSlot()
{
    TestProgram t;
    WriteSlot(t, 2, "Fine", 100, 1, 1);
    std::string damaged = t.ReadFile("Slot2.save");
    // Half of a valid file is kept, so the slot exists and begins correctly but is incomplete.
    damaged.resize(damaged.size() / 2);
    t.WriteFile("Slot2.save", damaged);
    WriteSlot(t, 3, "After", 300, 3, 1);
    auto* load = &t.shell->LoadWindow();
    load->Timer1Timer();
    QCOMPARE(TextOf(load, "mode2"), QStringLiteral("Damaged savegame"));
    QCOMPARE(Title(load, 2), QStringLiteral("Slot 2"));
    QCOMPARE(Title(load, 3), QStringLiteral("\"After\"")); // the slots after it are still shown
    // The button stays enabled for a damaged file; the refusal comes on the click, with a message,
    // and leaves both the game in play and the file unchanged.
    QVERIFY(Button(load, 2)->isEnabled());

    Playing(t, 1234, 1, 1, 1);
    t.dialogs.clear();
    load->BitBtn2Click();
    QCOMPARE(t.dialogs.texts(),
             QStringList{"Could not load from file \"Slot2.save\". The file is damaged; nothing was loaded."});
    QCOMPARE(t.session.Game().PlayerMoney, 1234);
    QCOMPARE(t.ReadFile("Slot2.save"), damaged);
}

QTEST_MAIN(SlotWindowsTest)
#include "tst_slotwindows.moc"
