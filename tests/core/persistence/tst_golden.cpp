// Hand-made files, one per format, built from the formats with fixed keys and known values
// (tests/data/golden/make_golden.py): the game must read back every value.
#include "core/persistence/slots.h"
#include "core/persistence/statistics.h"
#include "core/settings/tinifile.h"
#include "support/memorystorage.h"

#include <QFile>
#include <QtTest>

using namespace vexmoor;

namespace {
// Loads three stored files into a memory storage and checks that slot, statistics and settings
// code reads the expected values from them. Every test builds its own copy of the folder, so what
// one writes never reaches another or the disk. The slot and statistics tests hand the loaders
// prompts that fail the test on any message. The settings test also goes the other way, writing
// the values anew and comparing the bytes.
const std::string Dir = "/golden/";

// The golden files as the game finds them in its folder.
MemoryStorage GoldenFolder()
{
    MemoryStorage storage;
    for (const char* name : {"Slot1.save", "Vexmoor.stat", "setup.ini"}) {
        QFile file(QStringLiteral(VEXMOOR_TEST_DATA "/golden/") + QLatin1String(name));
        // A file that cannot be opened is left out of the storage without a word; the test that
        // needs it then fails at its own checks.
        if (file.open(QIODevice::ReadOnly))
            storage.files[Dir + name] = file.readAll().toStdString();
    }
    return storage;
}
} // namespace

class GoldenTest : public QObject {
    Q_OBJECT

private slots:
    void slot();
    void statistic();
    void settings();
};

void GoldenTest::slot()
{
    MemoryStorage storage = GoldenFolder();
    GameState state;
    GameView view;
    Prompts unexpected;
    // QFAIL returns from this lambda alone, so the test function runs on to its checks, already
    // marked as failed.
    unexpected.Inform = [](const Text& text) { QFAIL(text.English().c_str()); };
    const SlotLoad load = LoadSlot(storage, Dir, 1, state, unexpected);
    ShowLoadedGame(SavedTextsOf(load.contents), view);
    QVERIFY(load.loaded);
    QCOMPARE(load.PlayerName, std::string("J\xF6rg \x80 the golden Victim"));
    // Past 2147483647, so the value comes back whole only if money stays 64 bits wide all the way.
    QCOMPARE(state.PlayerMoney, 3000000000LL);
    QCOMPARE(state.DeadVictims, -37);
    QCOMPARE(state.DeadDragons, 12);
    QCOMPARE(int(state.GameType), 2);
    QCOMPARE(view.Money, std::string("3000000000"));
    QCOMPARE(view.DeadVictims, std::string("-37"));
    QCOMPARE(view.DeadDragons, std::string("12"));
    QCOMPARE(view.GameCaption, std::string("100 dead Victims"));
}

void GoldenTest::statistic()
{
    MemoryStorage storage = GoldenFolder();
    // The last two are the limits of a signed 32-bit counter. The lowest is written as a
    // subtraction because 2147483648 itself does not fit an int.
    const std::array<std::int32_t, 12> expected{12, 5, 2, 1, 4711, 2345, 1500, 7056, 443, 1499, 2147483647,
                                                -2147483647 - 1};
    StatRecord record;
    Prompts unexpected;
    unexpected.Inform = [](const Text& text) { QFAIL(text.English().c_str()); };
    QVERIFY(LoadStatistic(storage, Dir, record, unexpected));
    QCOMPARE(record.Counters(), expected);

    // the viewer of statistics files shows the texts as stored
    const DataFileValues viewed = ReadStatisticFile(storage, Dir + "Vexmoor.stat");
    QCOMPARE(viewed.status, DataFileStatus::Read);
    QCOMPARE(viewed.values, (std::vector<std::string>{"12", "5", "2", "1", "4711", "2345", "1500", "7056", "443",
                                                      "1499", "2147483647", "-2147483648"}));
}

void GoldenTest::settings()
{
    MemoryStorage storage = GoldenFolder();
    // Copied before the TIniFile opens, since its release writes to the same path and would
    // otherwise change both sides of the comparison.
    const std::string golden = storage.at(Dir + "setup.ini");
    {
        TIniFile ini(storage, Dir + "setup.ini");
        // The fallback "0" differs from every expected value, so a missing key cannot pass for a
        // stored one.
        QCOMPARE(ini.ReadString("Einstellungen", "Name", "0"), std::string("Mr. Victim"));
        QCOMPARE(ini.ReadString("Einstellungen", "Splash", "0"), std::string("ja"));
        QCOMPARE(ini.ReadString("Einstellungen", "Fade", "0"), std::string("ja"));
        QCOMPARE(ini.ReadString("Einstellungen", "Disclaimer", "0"), std::string("ja"));
        QCOMPARE(ini.ReadString("Multiplayer", "Name", "0"), std::string("Remote Victim"));
        QCOMPARE(ini.ReadString("Multiplayer", "Server", "0"), std::string("Server of sadism"));
    }
    QCOMPARE(storage.at(Dir + "setup.ini"), golden); // released, it is written back byte for byte

    // the six defaults written into a new file give exactly these bytes
    {
        TIniFile ini(storage, Dir + "new.ini");
        ini.WriteString("Einstellungen", "Name", "Mr. Victim");
        ini.WriteString("Einstellungen", "Splash", "ja");
        ini.WriteString("Einstellungen", "Fade", "ja");
        ini.WriteString("Einstellungen", "Disclaimer", "ja");
        ini.WriteString("Multiplayer", "Name", "Remote Victim");
        ini.WriteString("Multiplayer", "Server", "Server of sadism");
    }
    QCOMPARE(storage.at(Dir + "new.ini"), golden);
}

QTEST_GUILESS_MAIN(GoldenTest)
#include "tst_golden.moc"
