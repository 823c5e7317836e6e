// The data files when the disk lets them down: a full disk, a write-protected file, a file that
// vanished after it was seen, one that cannot be read, one too large to be ours.
#include "core/persistence/slots.h"
#include "core/persistence/statistics.h"
#include "support/recordingprompts.h"
#include "core/settings/tinifile.h"
#include "support/memorystorage.h"

#include <QtTest>

using namespace vexmoor;

namespace {
// Ends with a slash, so file names can be appended directly.
const std::string Dir = "/game/";
const std::string SlotFile1 = Dir + "Slot1.save";
const std::string StatFile = Dir + "Vexmoor.stat";
// Lies outside Dir, so messages name this file with its whole path, whereas files in Dir appear by
// their bare name.
const std::string ExportFile = "/elsewhere/friend.stat";
const std::string IniFile = Dir + "setup.ini";
// Both sections have a key Name, so reading the right value depends on the section as well.
const std::string Ini = "[Einstellungen]\r\nName=Mr. Victim\r\nSplash=ja\r\nFade=ja\r\nDisclaimer=ja\r\n"
                        "[Multiplayer]\r\nName=Remote Victim\r\nServer=Server of sadism\r\n";

// Money and victims tell one saved state from another; the other fields are fixed.
GameState Game(std::int64_t money, std::int32_t victims)
{
    GameState state;
    state.PlayerMoney = money;
    state.DeadVictims = victims;
    state.DeadDragons = 2;
    state.GameType = 1;
    return state;
}

// Twelve equal counters, so a single number shows which record was loaded.
StatRecord Stats(std::int32_t all)
{
    StatRecord record;
    record.SetCounters({all, all, all, all, all, all, all, all, all, all, all, all});
    return record;
}

// A program folder with a slot, the statistic and setup.ini, and an exported statistic elsewhere.
struct Disk {
    MemoryStorage storage;
    // The fixed seed makes each Disk hold the same files. Tests go on drawing from this source for
    // their own saves.
    RandomSource random{7};

    Disk()
    {
        // Setting up the files is none of the dialogs a test wants to count, so these prompts are
        // kept apart from the recording ones.
        const Prompts quiet;
        SaveSlot(storage, Dir, 1, "Old", Game(1000, 5), random, quiet);
        SaveStatistic(storage, Dir, StatisticFileName, Stats(3), random, quiet);
        SaveStatistic(storage, Dir, ExportFile, Stats(4), random, quiet);
        // The settings are put in as raw text, so that later comparisons can rely on their exact
        // bytes.
        storage.files[IniFile] = Ini;
    }
};

// content lengthened by a last line of "0" to exactly size bytes
std::string PaddedTo(const std::string& content, std::size_t size)
{
    // Two bytes are set aside for the line end: content of 100 bytes brought to 1000 gets 898
    // zeros and CR LF. The content must be at least two bytes shorter than size, since the
    // unsigned subtraction would wrap otherwise.
    return content + std::string(size - content.size() - 2, '0') + "\r\n";
}
} // namespace

// Each test prepares a fresh Disk, switches on one fault in its storage, runs one operation and
// then compares both the dialogs and the stored files.
class FileFailuresTest : public QObject {
    Q_OBJECT

private slots:
    void failedSaveKeepsTheOldSlot_data();
    void failedSaveKeepsTheOldSlot();
    void failedWriteKeepsTheOldStatistic_data();
    void failedWriteKeepsTheOldStatistic();
    void settingsKeepTheOldFileOrMakeItWritable();
    void fileGoneOrUnreadable_data();
    void fileGoneOrUnreadable();
    void oversizedFileIsDamaged_data();
    void oversizedFileIsDamaged();
};

namespace {
// The write of path fails: the disk is full, or the file is write-protected.
void FailWrites(Disk& disk, const std::string& path, bool fullDisk)
{
    // A full disk hits every path, write protection just the one given. Call this after the Disk
    // is built, since its constructor has to write.
    if (fullDisk)
        disk.storage.fullDisk = true;
    else
        disk.storage.readOnly.insert(path);
}
} // namespace

void FileFailuresTest::failedSaveKeepsTheOldSlot_data()
{
    QTest::addColumn<bool>("fullDisk");  // else write-protected
    QTest::newRow("full disk") << true;
    QTest::newRow("write-protected") << false;
}

void FileFailuresTest::failedSaveKeepsTheOldSlot()
{
    QFETCH(bool, fullDisk);
    Disk disk;
    // A copy of all the files, not just the slot, so a stray temporary or half-written file shows
    // up in the last comparison.
    const auto before = disk.storage.files;
    FailWrites(disk, SlotFile1, fullDisk);
    RecordingPrompts asked;
    // The overwrite question is answered with yes; a no would end the save before the write that
    // has to fail.
    asked.answers = {true};
    QVERIFY(!SaveSlot(disk.storage, Dir, 1, "New", Game(1, 2), disk.random, asked.prompts()));
    QCOMPARE(asked.questions, std::vector<std::string>{"Savegame already exists. Overwrite?"});
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not save game to \"Slot1.save\"!"});
    QVERIFY(disk.storage.files == before);  // nothing else written, the old file as it was
}

void FileFailuresTest::failedWriteKeepsTheOldStatistic_data()
{
    // An exported statistic is saved by its full path, the program's own by its name within Dir.
    QTest::addColumn<bool>("exported");
    QTest::addColumn<bool>("fullDisk");  // else write-protected
    QTest::newRow("statistic, full disk") << false << true;
    QTest::newRow("statistic, write-protected") << false << false;
    QTest::newRow("export, full disk") << true << true;
    QTest::newRow("export, write-protected") << true << false;
}

void FileFailuresTest::failedWriteKeepsTheOldStatistic()
{
    QFETCH(bool, exported);
    QFETCH(bool, fullDisk);
    Disk disk;
    const auto before = disk.storage.files;
    FailWrites(disk, exported ? ExportFile : StatFile, fullDisk);
    RecordingPrompts asked;
    // Stats(9) matches neither stored record (3 and 4), so a write that got through would change
    // the files.
    QVERIFY(!SaveStatistic(disk.storage, Dir, exported ? ExportFile : StatisticFileName, Stats(9), disk.random,
                           asked.prompts()));
    // Exactly one message, and it names the file the way the caller gave it.
    QCOMPARE(asked.messages, std::vector<std::string>{exported ? "Could not save statistic to \"/elsewhere/friend.stat\"!"
                                                               : "Could not save statistic to \"Vexmoor.stat\"!"});
    QVERIFY(disk.storage.files == before);  // nothing else written, the old file as it was
}

void FileFailuresTest::settingsKeepTheOldFileOrMakeItWritable()
{
    // The settings store never reports: on a full disk the old setup.ini stays as it was; a
    // write-protected one is made writable first and then written.
    for (const bool fullDisk : {true, false}) {
        // Each round needs its own Disk, as a fault stays switched on.
        Disk disk;
        const auto before = disk.storage.files;
        FailWrites(disk, IniFile, fullDisk);
        TIniFile ini(disk.storage, IniFile);
        ini.WriteString("Einstellungen", "Name", "New");
        // The store answers with the new value even when the disk refused it, so a setting holds
        // for as long as the store lives.
        QCOMPARE(ini.ReadString("Einstellungen", "Name", "0"), std::string("New"));  // kept in the store
        auto after = disk.storage.files;
        if (!fullDisk) {
            std::string renamed = Ini;
            // Replaces the 10 characters of "Mr. Victim", leaving the other lines and their order
            // as they were; the file written must match this byte for byte.
            renamed.replace(renamed.find("Mr. Victim"), 10, "New");
            QCOMPARE(after.at(IniFile), renamed);
            QVERIFY(!disk.storage.readOnly.count(IniFile));
            // The changed settings have been checked, so the old text is put back into the copy
            // and the comparison below covers the other files.
            after[IniFile] = before.at(IniFile);
        }
        QVERIFY(after == before);  // nothing else written
    }
}

void FileFailuresTest::fileGoneOrUnreadable_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("fault"); // "vanished", "unreadable" (no permission) or "not a file" (a pipe, a device)
    QTest::addColumn<QStringList>("texts"); // questions and messages, in order
    QTest::addColumn<QString>("kept");      // where the file is afterwards, beside its own name
    // A vanished file is one that the storage still reports as there although opening it finds
    // nothing.
    QTest::newRow("load slot, vanished")
        << "load slot" << "vanished" << QStringList{"Could not load from file \"Slot1.save\". File not found."} << "";
    // An unusable slot stays under its own name, so the last column is empty; the statistic
    // further down is moved aside instead.
    QTest::newRow("load slot, unreadable")
        << "load slot" << "unreadable"
        << QStringList{"Could not load from file \"Slot1.save\". The file cannot be read; nothing was loaded."} << "";
    QTest::newRow("load slot, not a file")
        << "load slot" << "not a file"
        << QStringList{"Could not load from file \"Slot1.save\". It is not a file; nothing was loaded."} << "";
    QTest::newRow("delete slot, vanished")
        << "delete slot" << "vanished"
        << QStringList{"Delete savegame in Slot1?",
                       "Could not delete file \"Slot1.save\". File not found or write protected"} << "";
    // The question is the one text expected: the write then creates the file anew and succeeds.
    QTest::newRow("save slot, vanished after the question")
        << "save slot" << "vanished" << QStringList{"Savegame already exists. Overwrite?"} << "";
    // Agreeing to overwrite does not help, because the write itself is refused and the thing at
    // that path is left alone.
    QTest::newRow("save slot, not a file")
        << "save slot" << "not a file"
        << QStringList{"Savegame already exists. Overwrite?", "Could not save game to \"Slot1.save\"!"} << "";
    QTest::newRow("load statistic, vanished")
        << "load statistic" << "vanished" << QStringList{"Could not load \"Vexmoor.stat\"! Starting new statistic."}
        << "";
    // An unreadable statistic is set aside under another ending than one that is not a file, and
    // the message names the new place.
    QTest::newRow("load statistic, unreadable")
        << "load statistic" << "unreadable"
        << QStringList{"Could not load \"Vexmoor.stat\"! The file cannot be read; it was kept as "
                       "\"Vexmoor.stat.unreadable\". Starting new statistic."}
        << ".unreadable";
    QTest::newRow("load statistic, not a file")
        << "load statistic" << "not a file"
        << QStringList{"Could not load \"Vexmoor.stat\"! It is not a file; it was kept as "
                       "\"Vexmoor.stat.damaged\". Starting new statistic."}
        << ".damaged";
    // the store alone tells nothing (the start does, and keeps the file aside) and writes nothing back
    QTest::newRow("settings, unreadable") << "settings" << "unreadable" << QStringList{} << "";
    // No texts are expected, although the test also writes a setting through the store.
    QTest::newRow("settings, not a file") << "settings" << "not a file" << QStringList{} << "";
}

void FileFailuresTest::fileGoneOrUnreadable()
{
    QFETCH(QString, action);
    QFETCH(QString, fault);
    QFETCH(QStringList, texts);
    QFETCH(QString, kept);
    Disk disk;
    const std::string path = action.endsWith("slot") ? SlotFile1 : action.endsWith("statistic") ? StatFile : IniFile;
    // Read before the fault is set, so the kept file can be compared with what it held while it
    // was intact.
    const std::string before = disk.storage.at(path);
    if (fault == "vanished") {
        disk.storage.files.erase(path);
        // Erasing removes the content, and the entry in vanished keeps the file visible to a check
        // for its existence. Both are needed to act out a file that goes away in between.
        disk.storage.vanished.insert(path);
    } else if (fault == "unreadable") {
        disk.storage.unreadable.insert(path);
    } else {
        disk.storage.notFiles.insert(path);
    }

    std::vector<std::string> said;
    Prompts prompts;
    // Questions and messages go into one list, so their order is tested too; RecordingPrompts
    // keeps them apart. Each question is answered with yes, which carries the action on to the
    // fault.
    prompts.Confirm = [&said](const Text& q) { said.push_back(q.English()); return true; };
    prompts.Inform = [&said](const Text& m) { said.push_back(m.English()); };
    GameState state = Game(77, 7);
    StatRecord record = Stats(1);
    if (action == "load slot") {
        // A failed load must leave the running game alone: the money and victims set above are
        // still there.
        QVERIFY(!LoadSlot(disk.storage, Dir, 1, state, prompts).loaded);
        QCOMPARE(state.PlayerMoney, 77);
        QCOMPARE(state.DeadVictims, 7);
    } else if (action == "delete slot") {
        QVERIFY(!DeleteSlot(disk.storage, Dir, 1, prompts));
    } else if (action == "save slot") {
        // Saving works for the vanished file and fails for the path that is not a file.
        QCOMPARE(SaveSlot(disk.storage, Dir, 1, "New", Game(1, 2), disk.random, prompts), fault == "vanished");
        if (fault == "vanished")
            QCOMPARE(ReadSlotFile(disk.storage, Dir, 1).contents.PlayerName, std::string("New"));
    } else if (action == "load statistic") {
        QVERIFY(!LoadStatistic(disk.storage, Dir, record, prompts));
        // A failed load does not touch the record it was given, so the counters are still those of
        // Stats(1).
        QCOMPARE(record.Counters(), Stats(1).Counters());
    } else {
        TIniFile ini(disk.storage, IniFile);
        // The caller's default "0" comes back, because nothing could be read.
        QCOMPARE(ini.ReadString("Einstellungen", "Name", "0"), std::string("0"));
        // This write must not reach the disk; the check at the end finds the old settings
        // unchanged.
        ini.WriteString("Einstellungen", "Name", "New");
    }
    QStringList shown;
    for (const std::string& text : said)
        shown.append(QString::fromStdString(text));
    QCOMPARE(shown, texts);
    if (fault != "vanished") { // a file that could not be used is kept, under its name or beside it
        QCOMPARE(disk.storage.at(path + kept.toStdString()), before);
        // The file is still under its own name exactly when the row gives no ending for a kept
        // copy.
        QCOMPARE(disk.storage.Exists(path), kept.isEmpty());
    }
}

void FileFailuresTest::oversizedFileIsDamaged_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("read");
    // 262144 bytes for slots and statistics, 1048576 for the settings. Each kind is tried at its
    // limit, which must still be read, and one byte above.
    const int dataLimit = 256 * 1024;
    const int iniLimit = 1024 * 1024;
    QTest::newRow("slot at the limit") << "slot" << dataLimit << true;
    QTest::newRow("slot beyond the limit") << "slot" << dataLimit + 1 << false;
    QTest::newRow("statistic at the limit") << "statistic" << dataLimit << true;
    QTest::newRow("statistic beyond the limit") << "statistic" << dataLimit + 1 << false;
    QTest::newRow("viewed statistic at the limit") << "viewed statistic" << dataLimit << true;
    QTest::newRow("viewed statistic beyond the limit") << "viewed statistic" << dataLimit + 1 << false;
    QTest::newRow("settings at the limit") << "settings" << iniLimit << true;
    QTest::newRow("settings beyond the limit") << "settings" << iniLimit + 1 << false;
}

void FileFailuresTest::oversizedFileIsDamaged()
{
    QFETCH(QString, file);
    QFETCH(int, size);
    QFETCH(bool, read);
    Disk disk;
    // Both statistic cases start from the exported file, which holds Stats(4).
    const std::string path = file == "slot" ? SlotFile1 : file == "settings" ? IniFile : ExportFile;
    // The padding is one more line at the end, which readers skip, so size alone decides between
    // read and damaged.
    const std::string content = PaddedTo(disk.storage.at(path), static_cast<std::size_t>(size));
    disk.storage.files[path] = content;
    RecordingPrompts asked;
    if (file == "slot") {
        GameState state = Game(77, 7);
        QCOMPARE(LoadSlot(disk.storage, Dir, 1, state, asked.prompts()).loaded, read);
        // 1000 is the money in the stored slot, 77 what the running game had before the refused
        // load.
        QCOMPARE(state.PlayerMoney, read ? 1000 : 77);
        QCOMPARE(asked.messages, read ? std::vector<std::string>{}
                                      : std::vector<std::string>{"Could not load from file \"Slot1.save\". The "
                                                                 "file is damaged; nothing was loaded."});
    } else if (file == "statistic") {
        // Overwrites the program's own Stats(3), so a successful load is recognised by fours.
        disk.storage.files[StatFile] = content;
        StatRecord record;
        QCOMPARE(LoadStatistic(disk.storage, Dir, record, asked.prompts()), read);
        // When the file is refused, the record keeps its initial counters.
        QCOMPARE(record.Counters(), (read ? Stats(4) : StatRecord()).Counters());
        if (!read) {
            QCOMPARE(asked.messages, std::vector<std::string>{"Could not load \"Vexmoor.stat\"! The file is damaged; "
                                                              "it was kept as \"Vexmoor.stat.damaged\". Starting "
                                                              "new statistic."});
            // The refused statistic is kept in full, not cut to the limit.
            QCOMPARE(disk.storage.at(StatFile + ".damaged"), content);
        }
    } else if (file == "viewed statistic") {
        const DataFileValues shown = ReadStatisticFile(disk.storage, ExportFile);
        // Viewing reports through a status and takes no prompts, so the caller has to tell the
        // user.
        QCOMPARE(shown.status, read ? DataFileStatus::Read : DataFileStatus::Damaged);
    } else {
        {
            // The inner block destroys the store before the file is compared, so a write from its
            // destructor would be noticed too.
            TIniFile ini(disk.storage, IniFile);
            // Server is the last key of the second section, so reading it shows that the file was
            // read through to its end.
            QCOMPARE(ini.ReadString("Multiplayer", "Server", "0"), read ? std::string("Server of sadism") : "0");
        }
        // a store that could not read its file does not write it back empty
        if (!read)
            QCOMPARE(disk.storage.at(IniFile), content);
    }
}

// Runs under a QCoreApplication without a display; the dialogs are stood in for by the prompts.
QTEST_GUILESS_MAIN(FileFailuresTest)
#include "tst_filefailures.moc"
