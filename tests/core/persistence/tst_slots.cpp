// Savegame slot files: writing, reading back, refusing what cannot be stored, deleting.
#include "core/persistence/codec.h"
#include "core/persistence/slots.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"

#include <QtTest>

using namespace vexmoor;

namespace {
// Saves games into slots of a memory storage and checks the file's shape, the values read back and
// the exact wording of questions and messages. SaveSlot, LoadSlot and DeleteSlot work through
// prompts, whose answers a test sets beforehand, while ReadSlotFile only reports a status and the
// contents. Storage starts empty for each test row, so a test first has to create the slot it
// wants to overwrite, damage or delete. This helper builds the state to save, leaving fields
// outside its four arguments at their defaults.
GameState Game(std::int64_t money, std::int32_t victims, std::int32_t dragons, std::uint8_t type)
{
    GameState state;
    state.PlayerMoney = money;
    state.DeadVictims = victims;
    state.DeadDragons = dragons;
    state.GameType = type;
    return state;
}
} // namespace

class SlotsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void roundTrip_data();
    void roundTrip();
    void overwriteAsksFirst();
    void nameTheFileCannotKeepIsRefused_data();
    void nameTheFileCannotKeepIsRefused();
    void unreadableSlotAppliesNothing_data();
    void unreadableSlotAppliesNothing();
    void missingSlot();
    void deleteSlot();
    void aSaveWhoseFolderIsGoneIsTold();

private:
    // Ends with a slash because file names are appended to it directly.
    const std::string exeDir_ = "/game/";
    MemoryStorage storage_;
    // Seeded once and not reset by init, so the scrambling of a file depends on which tests ran
    // before. Compare decoded values or a copy taken in the same test, not fixed bytes.
    RandomSource random_{42};
};

// QtTest calls this before each test function and each data row, so no slot is left over to cause
// an overwrite question.
void SlotsTest::init()
{
    storage_ = MemoryStorage();
}

void SlotsTest::roundTrip_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<qint64>("money");
    QTest::addColumn<int>("victims");
    QTest::addColumn<int>("dragons");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("label15");
    QTest::newRow("endless game") << QByteArray("Mr. Victim") << qint64(1000) << 12 << 3 << 1 << "Endless game";
    // 3000000000 is above the signed 32-bit limit of 2147483647, so a narrower step on the way
    // would change it.
    QTest::newRow("money past 32 bits") << QByteArray("Rich") << qint64(3000000000LL) << 0 << 0 << 1
                                        << "Endless game";
    // The name is in Windows-1252, one byte per character: F6 is ö and 80 is the euro sign. The
    // negative count is that of a game still short of its goal.
    QTest::newRow("100 game at -37") << QByteArray("J\xF6rg \x80") << qint64(-250) << -37 << 8 << 2
                                     << "100 dead Victims";
    QTest::newRow("empty name") << QByteArray() << qint64(0) << -200 << 0 << 3 << "200 dead Victims";
    // The longest name a slot takes; one character more is refused, as the test of refused names
    // shows.
    QTest::newRow("31 characters") << QByteArray(31, 'W') << qint64(1) << 1 << 1 << 1 << "Endless game";
    // Type 7 has no caption of its own: the number is still loaded as it is, and the caption
    // already on view must stay.
    QTest::newRow("unknown type keeps label") << QByteArray("x") << qint64(5) << 0 << 0 << 7 << "kept";
}

void SlotsTest::roundTrip()
{
    QFETCH(QByteArray, name);
    QFETCH(qint64, money);
    QFETCH(int, victims);
    QFETCH(int, dragons);
    QFETCH(int, type);
    QFETCH(QString, label15);
    RecordingPrompts asked;
    QVERIFY(SaveSlot(storage_, exeDir_, 2, name.toStdString(),
                     Game(money, victims, dragons, static_cast<std::uint8_t>(type)), random_, asked.prompts()));
    // A save to an empty slot asks nothing and reports nothing.
    QVERIFY(asked.questions.empty() && asked.messages.empty());

    const auto lines = SplitFileLines(storage_.at(exeDir_ + "Slot2.save"));
    // The shape is fixed: 25 lines of 288 characters for every row, so neither the empty name nor
    // the 31-character one shows in the file's size.
    QCOMPARE(lines.size(), std::size_t(25));
    for (const auto& line : lines)
        QCOMPARE(line.size(), std::size_t(288));

    GameState state;
    state.SavePrice = 77;
    GameView view;
    // Values set beforehand show what loading touches: this caption survives only with an unknown
    // type, while the kill texts must be cleared in every case.
    view.GameCaption = "kept";
    view.Kill = "Double kill";
    view.KillBonus = "+$50";
    const SlotLoad load = LoadSlot(storage_, exeDir_, 2, state, asked.prompts());
    ShowLoadedGame(SavedTextsOf(load.contents), view);
    QVERIFY(load.loaded);
    // Compared as bytes, so that no conversion of the text can hide a changed character.
    QCOMPARE(QByteArray::fromStdString(load.PlayerName), name);
    QCOMPARE(state.PlayerMoney, money);
    QCOMPARE(state.DeadVictims, victims);
    QCOMPARE(state.DeadDragons, dragons);
    QCOMPARE(int(state.GameType), type);
    QCOMPARE(state.SavePrice, 77); // not the loader's business
    QCOMPARE(view.Money, std::to_string(money));
    QCOMPARE(view.DeadVictims, std::to_string(victims));
    QCOMPARE(view.DeadDragons, std::to_string(dragons));
    QCOMPARE(QString::fromStdString(view.GameCaption.English()), label15);
    QVERIFY(view.Kill.empty() && view.KillBonus.empty());
}

void SlotsTest::overwriteAsksFirst()
{
    RecordingPrompts asked;
    QVERIFY(SaveSlot(storage_, exeDir_, 1, "First", Game(1000, 1, 2, 1), random_, asked.prompts()));
    // Scrambling draws on random numbers, so an unchanged file also shows that the refused save
    // did not write at all.
    const std::string before = storage_.at(exeDir_ + "Slot1.save");

    asked.answers = {false};
    // A declined question makes SaveSlot return false without a message, as the player chose this
    // and nothing failed.
    QVERIFY(!SaveSlot(storage_, exeDir_, 1, "Second", Game(5, 5, 5, 2), random_, asked.prompts()));
    QCOMPARE(asked.questions, std::vector<std::string>{"Savegame already exists. Overwrite?"});
    QVERIFY(asked.messages.empty());
    QCOMPARE(storage_.at(exeDir_ + "Slot1.save"), before);

    asked.answers = {true};
    QVERIFY(SaveSlot(storage_, exeDir_, 1, "Second", Game(5, 5, 5, 2), random_, asked.prompts()));
    QCOMPARE(ReadSlotFile(storage_, exeDir_, 1).contents.PlayerName, std::string("Second"));
}

void SlotsTest::nameTheFileCannotKeepIsRefused_data()
{
    QTest::addColumn<QByteArray>("name");  // Windows-1252
    QTest::addColumn<QString>("told");
    QTest::newRow("32 characters") << QByteArray(32, 'L')
                                   << "Could not save game to \"Slot3.save\"! The player name has more than 31 "
                                      "characters; please choose a shorter name in the settings.";
    // The name holds the byte FF, which is ÿ in Windows-1252, while the message shows the
    // character in UTF-8.
    QTest::newRow("code 255") << QByteArray("J\xffrg")
                              << "Could not save game to \"Slot3.save\"! The player name holds \"ÿ\", which a "
                                 "savegame cannot keep; please choose another name in the settings.";
}

void SlotsTest::nameTheFileCannotKeepIsRefused()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, told);
    RecordingPrompts asked;
    QVERIFY(!SaveSlot(storage_, exeDir_, 3, name.toStdString(), Game(1000, 0, 0, 1), random_, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{told.toStdString()});
    // The refusal comes before anything is written, so not even a partial slot appears.
    QVERIFY(!storage_.Exists(exeDir_ + "Slot3.save"));
}

void SlotsTest::unreadableSlotAppliesNothing_data()
{
    QTest::addColumn<QStringList>("values");
    // How many lines of the file to keep; -1 stands for the row that keeps them all and falsifies
    // a length instead.
    QTest::addColumn<int>("lines");
    // Values that would load, so the rows using them fail only through the damage done to the
    // file.
    const QStringList good{"Name", "1000", "-37", "4", "2"};
    QTest::newRow("too few lines") << good << 24;
    QTest::newRow("money not a number") << QStringList{"Name", "10x0", "1", "1", "1"} << 25;
    // One past the largest signed 64-bit number. The rows below do the same for victims, with
    // 2147483648, and for the type, with 256 where 8 bits end at 255.
    QTest::newRow("money past 64 bits") << QStringList{"Name", "9223372036854775808", "1", "1", "1"} << 25;
    QTest::newRow("victims past 32 bits") << QStringList{"Name", "1000", "2147483648", "1", "1"} << 25;
    QTest::newRow("empty dragons") << QStringList{"Name", "1000", "1", "", "1"} << 25;
    QTest::newRow("type past 8 bits") << QStringList{"Name", "1000", "1", "1", "256"} << 25;
    QTest::newRow("length past data line") << good << -1;
}

void SlotsTest::unreadableSlotAppliesNothing()
{
    QFETCH(QStringList, values);
    QFETCH(int, lines);
    std::vector<std::string> texts;
    for (const QString& v : values)
        texts.push_back(v.toStdString());
    // Written without SaveSlot, since a GameState could not hold values such as "10x0" or a number
    // past its own type.
    auto file = WriteScrambledLines(texts, 5, random_);
    if (lines >= 0) {
        file.resize(static_cast<std::size_t>(lines));
    } else { // the money's length line says 255 characters, its data line has 200
        file[21] = NumberTextToBits("255") + std::string(280, '0');
        file[11].resize(200);
    }
    const std::string content = JoinFileLines(file);
    storage_.files[exeDir_ + "Slot1.save"] = content;

    // Unlike any value in the rows, so a field taken over before the damage was noticed would
    // show.
    GameState state = Game(1234, 5, 6, 1);
    GameView view;
    view.Money = "1234";
    view.Kill = "Triple kill!";
    RecordingPrompts asked;
    QVERIFY(!LoadSlot(storage_, exeDir_, 1, state, asked.prompts()).loaded);
    QCOMPARE(asked.messages,
             std::vector<std::string>{"Could not load from file \"Slot1.save\". The file is damaged; nothing was loaded."});
    QCOMPARE(state.PlayerMoney, 1234);
    QCOMPARE(state.DeadVictims, 5);
    QCOMPARE(int(state.GameType), 1);
    QCOMPARE(view.Money, std::string("1234"));
    QCOMPARE(view.Kill, std::string("Triple kill!"));
    // Loading leaves a damaged slot where it is, byte for byte, neither deleting nor renaming it.
    QCOMPARE(storage_.at(exeDir_ + "Slot1.save"), content);
    QCOMPARE(ReadSlotFile(storage_, exeDir_, 1).status, DataFileStatus::Damaged);
}

void SlotsTest::missingSlot()
{
    GameState state = Game(99, 1, 2, 3);
    GameView view;
    RecordingPrompts asked;
    QVERIFY(!LoadSlot(storage_, exeDir_, 2, state, asked.prompts()).loaded);
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not load from file \"Slot2.save\". File not found."});
    QCOMPARE(state.PlayerMoney, 99);
    // A missing file has its own status, apart from Damaged, just as the two cases have different
    // messages.
    QCOMPARE(ReadSlotFile(storage_, exeDir_, 2).status, DataFileStatus::Missing);
}

void SlotsTest::deleteSlot()
{
    RecordingPrompts asked;
    QVERIFY(SaveSlot(storage_, exeDir_, 3, "Del", Game(1, 1, 1, 1), random_, asked.prompts()));
    asked.answers = {false};
    QVERIFY(!DeleteSlot(storage_, exeDir_, 3, asked.prompts()));
    QCOMPARE(asked.questions, std::vector<std::string>{"Delete savegame in Slot3?"});
    QVERIFY(asked.messages.empty());
    // After the refusal the slot must still be readable, not merely present.
    QCOMPARE(ReadSlotFile(storage_, exeDir_, 3).status, DataFileStatus::Read);

    // One answer for each of the two deletes below. The second finds no file and must return false
    // with a message of its own.
    asked.answers = {true, true};
    QVERIFY(DeleteSlot(storage_, exeDir_, 3, asked.prompts()));
    QVERIFY(!DeleteSlot(storage_, exeDir_, 3, asked.prompts()));
    QCOMPARE(asked.messages, (std::vector<std::string>{
                                 "Savegame in Slot3 deleted!",
                                 "Could not delete file \"Slot3.save\". File not found or write protected"}));
}

void SlotsTest::aSaveWhoseFolderIsGoneIsTold()
{
    // (a failed write that keeps the old file is tst_filefailures' promise)
    RecordingPrompts asked;
    // Written without the closing slash, while the folder passed to SaveSlot has one.
    storage_.closedFolders.insert("/game/missing");
    QVERIFY(!SaveSlot(storage_, exeDir_ + "missing/", 2, "New", Game(1, 2, 3, 2), random_, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not save game to \"Slot2.save\"!"});
}

// Runs the tests without a graphical application, so they need no display.
QTEST_GUILESS_MAIN(SlotsTest)
#include "tst_slots.moc"
