// The record of duels: counting per opponent, its file read back, and what a damaged file gets;
// and the level the player last chose for the computer.
#include "core/multiplayer/duelrecord.h"
#include "core/settings/opponentchoice.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"

#include <QtTest>

using namespace vexmoor;

namespace {

// Exercises the duel record in memory, its file, and the stored choice of computer level.
// DuelRecord does the counting and converts to and from text, while DuelRecordFile loads it on
// first use and writes it back after a count. MemoryStorage stands in for the disk, where tests
// plant or inspect file contents and simulate a full disk, and RecordingPrompts collects the
// messages the player would see. A duel is written as a pair such as {W, L}: the outcome of your
// bombing, then of theirs, both seen from the player's side.
constexpr DuelOutcome W = DuelOutcome::Won;
constexpr DuelOutcome D = DuelOutcome::Draw;
constexpr DuelOutcome L = DuelOutcome::Lost;

// Ends in a slash because file names are appended to it directly.
const std::string DataDir = "/home/player/.local/share/vexmoor/";
const std::string RecordPath = DataDir + DuelRecordFileName;

} // namespace

// Slots ending in _data supply the rows for the slot of the same name, which runs once per row
// with fresh storage and prompts.
class tst_duelrecord : public QObject {
    Q_OBJECT

private slots:
    void countsPerOpponentNewestFirst();
    void theOldestOpponentGivesWay();
    void fileRoundTrip();
    void damagedFileIsKeptAsideAndTheRecordStartsAfresh_data();
    void damagedFileIsKeptAsideAndTheRecordStartsAfresh();
    void aFailedWriteIsToldAndTheCountKept();
    void theLevelChoiceIsRemembered_data();
    void theLevelChoiceIsRemembered();
};

void tst_duelrecord::countsPerOpponentNewestFirst()
{
    DuelRecord record;
    const DuelOpponent hard = DuelOpponent::Computer(OpponentLevel::Hard);
    const DuelOpponent easy = DuelOpponent::Computer(OpponentLevel::Easy);
    // a player's nickname is kept as a window shows it; a player who calls himself after the
    // computer is still a player
    const DuelOpponent bob = DuelOpponent::Player("Bob\x07");
    // Has the same text as the computer's level name in the file, so opponents must be told apart
    // by kind as well as by name.
    const DuelOpponent impostor = DuelOpponent::Player("hard");
    QCOMPARE(bob.nick, std::string("Bob?"));

    record.Count(hard, {W, L});
    record.Count(bob, {D, W});
    record.Count(hard, {W, D});
    record.Count(impostor, {L, L});
    record.Count(easy, {D, D});

    // Five duels give four entries, because the second one against hard adds to its entry and
    // moves it ahead of bob, who was met in between.
    QCOMPARE(record.Entries().size(), std::size_t(4));
    QCOMPARE(record.Entries()[0].opponent, easy);
    QCOMPARE(record.Entries()[1].opponent, impostor);
    QCOMPARE(record.Entries()[2].opponent, hard);
    QCOMPARE(record.Entries()[3].opponent, bob);
    const DuelRecordEntry& againstHard = *record.Find(hard);
    // OutcomeCounts lists won, drawn, lost. The duels {W, L} and {W, D} give two wins in your
    // bombings, and one draw and one loss in theirs.
    QCOMPARE(againstHard.yourBombings, (OutcomeCounts{2, 0, 0}));
    QCOMPARE(againstHard.theirBombings, (OutcomeCounts{0, 1, 1}));
    // "You 2 – 1 Computer (Hard), 1 draw"
    QCOMPARE(againstHard.YourWins(), 2);
    // The loss in their bombing counts as their win, so the four bombings split into 2, 1 and 1.
    QCOMPARE(againstHard.TheirWins(), 1);
    QCOMPARE(againstHard.Draws(), 1);
    QVERIFY(!record.Find(DuelOpponent::Computer(OpponentLevel::Normal)));
}

void tst_duelrecord::theOldestOpponentGivesWay()
{
    DuelRecord record;
    // The bound is inclusive, so one opponent more than the limit is counted and P0, the one met
    // longest ago, is dropped.
    for (std::size_t i = 0; i <= MaxRecordedOpponents; ++i)
        record.Count(DuelOpponent::Player("P" + std::to_string(i)), {W, W});
    QCOMPARE(record.Entries().size(), MaxRecordedOpponents);
    QVERIFY(!record.Find(DuelOpponent::Player("P0")));
    QCOMPARE(record.Entries().front().opponent, DuelOpponent::Player("P" + std::to_string(MaxRecordedOpponents)));
    // an opponent met again is the most recent once more, and nobody gives way for him
    record.Count(DuelOpponent::Player("P1"), {L, L});
    // P1 was next in line to be dropped. Its new loss joins the win from the loop, giving {1, 0,
    // 1}, which shows that the entry was moved and not created anew.
    QCOMPARE(record.Entries().size(), MaxRecordedOpponents);
    QCOMPARE(record.Entries().front().opponent, DuelOpponent::Player("P1"));
    QCOMPARE(record.Entries().front().yourBombings, (OutcomeCounts{1, 0, 1}));
}

void tst_duelrecord::fileRoundTrip()
{
    MemoryStorage storage;
    RecordingPrompts asked;
    {
        DuelRecordFile file(storage, DataDir);
        // Constructing the object reads nothing; loading waits for the first Record or Count.
        QVERIFY(!file.Loaded());
        QVERIFY(file.Record(asked.prompts()).Entries().empty());  // none yet: no message
        QVERIFY(file.Count(DuelOpponent::Computer(OpponentLevel::Hard), {W, L}, asked.prompts()));
        // Bytes such as \xe9 and \xbb must pass through the nickname and the file unchanged,
        // unlike the control character in the test above.
        QVERIFY(file.Count(DuelOpponent::Player("Ren\xe9 \xbb"), {D, W}, asked.prompts()));
    }
    // The newest opponent comes first. After kind and name come six counts separated by tabs: won,
    // drawn and lost for your bombings, then the same for theirs.
    QCOMPARE(storage.at(RecordPath), std::string("Vexmoor duel record 1\n"
                                                 "player\tRen\xe9 \xbb\t0\t1\t0\t1\t0\t0\n"
                                                 "computer\thard\t1\t0\t0\t0\t0\t1\n"));
    // A second object has nothing in memory, so what it returns must come from the stored text.
    DuelRecordFile again(storage, DataDir);
    const DuelRecord& record = again.Record(asked.prompts());
    QCOMPARE(record.Entries().size(), std::size_t(2));
    QCOMPARE(record.Find(DuelOpponent::Player("Ren\xe9 \xbb"))->theirBombings, (OutcomeCounts{1, 0, 0}));
    QCOMPARE(record.Find(DuelOpponent::Computer(OpponentLevel::Hard))->theirBombings, (OutcomeCounts{0, 0, 1}));
    QVERIFY(asked.messages.empty());

    // the largest count stays; lines ended by CR LF read the same
    std::string text = "Vexmoor duel record 1\r\ncomputer\teasy\t2147483647\t0\t0\t0\t0\t0\r\n";
    std::optional<DuelRecord> full = DuelRecord::FromFileText(text);
    QVERIFY(full);
    // Your wins already stand at the 32-bit maximum and must stay there instead of wrapping to a
    // negative number. Their wins still go from 0 to 1, and the round trip below has to keep both.
    full->Count(DuelOpponent::Computer(OpponentLevel::Easy), {W, W});
    QCOMPARE(full->Entries().front().yourBombings.won, 2147483647);
    QCOMPARE(DuelRecord::FromFileText(full->FileText()), full);
}

void tst_duelrecord::damagedFileIsKeptAsideAndTheRecordStartsAfresh_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray head = "Vexmoor duel record 1\n";
    // An existing but empty file counts as damaged, whereas a missing one is an ordinary first
    // start without a message.
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("another header") << QByteArray("Vexmoor duel record 2\n");
    QTest::newRow("a field short") << head + "computer\thard\t1\t0\t0\t0\t0\n";
    QTest::newRow("unknown level") << head + "computer\tnightmare\t1\t0\t0\t0\t0\t0\n";
    QTest::newRow("unknown kind") << head + "robot\thard\t1\t0\t0\t0\t0\t0\n";
    QTest::newRow("negative count") << head + "computer\thard\t-1\t0\t0\t0\t0\t0\n";
    // One more than the largest count that the round trip test accepts.
    QTest::newRow("count past 32 bits") << head + "computer\thard\t2147483648\t0\t0\t0\t0\t0\n";
    QTest::newRow("name too long") << head + "player\t" + QByteArray(32, 'x') + "\t1\t0\t0\t0\t0\t0\n";
    // Both lines are valid alone; together they are refused rather than merged or one of them
    // picked.
    QTest::newRow("same opponent twice") << head + "player\tBob\t1\t0\t0\t0\t0\t0\nplayer\tBob\t0\t0\t1\t0\t0\t0\n";
    QByteArray tooMany = head;
    for (std::size_t i = 0; i <= MaxRecordedOpponents; ++i)
        tooMany += "player\tP" + QByteArray::number(qulonglong(i)) + "\t1\t0\t0\t0\t0\t0\n";
    QTest::newRow("too many opponents") << tooMany;
    // The newlines alone reach the limit, so the header in front takes the content past it.
    QTest::newRow("too large") << head + QByteArray(int(DuelRecordLimit), '\n');
}

void tst_duelrecord::damagedFileIsKeptAsideAndTheRecordStartsAfresh()
{
    QFETCH(QByteArray, content);
    MemoryStorage storage;
    // Planted before the first Record call, which is when the file gets loaded and found damaged.
    storage.files[RecordPath] = content.toStdString();
    RecordingPrompts asked;
    DuelRecordFile file(storage, DataDir);
    QVERIFY(file.Record(asked.prompts()).Entries().empty());
    QCOMPARE(asked.messages, std::vector<std::string>{
        "Could not load \"duels.txt\"! The file is damaged; it was kept as \"duels.txt.damaged\". "
        "Starting a new duel record."});
    // The copy has to match byte for byte, so the player loses nothing when the new record takes
    // the old name.
    QCOMPARE(storage.at(RecordPath + ".damaged"), content.toStdString());
    // the next duel starts the new record; the damaged one stays as it was
    QVERIFY(file.Count(DuelOpponent::Computer(OpponentLevel::Normal), {D, D}, asked.prompts()));
    QCOMPARE(file.Record(asked.prompts()).Entries().size(), std::size_t(1));
    QCOMPARE(storage.at(RecordPath + ".damaged"), content.toStdString());
    // Still the one message from loading: counting and reading again must not report the damage a
    // second time.
    QCOMPARE(asked.messages.size(), std::size_t(1));
}

void tst_duelrecord::aFailedWriteIsToldAndTheCountKept()
{
    MemoryStorage storage;
    storage.fullDisk = true;
    RecordingPrompts asked;
    DuelRecordFile file(storage, DataDir);
    // False reports the failed write, but the duel stays counted in the object's memory.
    QVERIFY(!file.Count(DuelOpponent::Player("Bob"), {W, D}, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not save the duel record to \"duels.txt\"!"});
    QCOMPARE(storage.at(RecordPath), std::string("<missing>"));
    storage.fullDisk = false;
    // The next successful write carries both duels, hence two wins in the file although the first
    // write failed.
    QVERIFY(file.Count(DuelOpponent::Player("Bob"), {W, W}, asked.prompts()));
    QCOMPARE(DuelRecord::FromFileText(storage.at(RecordPath))->Find(DuelOpponent::Player("Bob"))->yourBombings,
             (OutcomeCounts{2, 0, 0}));
}

void tst_duelrecord::theLevelChoiceIsRemembered_data()
{
    QTest::addColumn<QByteArray>("content");  // of opponent.ini; "-" for none
    // The level travels as int because an enum column would need its own metatype declaration.
    QTest::addColumn<int>("level");
    QTest::newRow("no file") << QByteArray("-") << int(OpponentLevel::Normal);
    QTest::newRow("hard") << QByteArray("[Computer]\nLevel=hard\n") << int(OpponentLevel::Hard);
    // Section and key match in any case, and spaces around them and CR LF line ends are ignored.
    QTest::newRow("as a person writes it") << QByteArray("[computer]\r\n level = easy \r\n") << int(OpponentLevel::Easy);
    QTest::newRow("in another section") << QByteArray("[Other]\nLevel=hard\n") << int(OpponentLevel::Normal);
    // A value that isn't exactly a known level falls back to Normal, as a missing file does.
    QTest::newRow("unknown level") << QByteArray("[Computer]\nLevel=Hard!\n") << int(OpponentLevel::Normal);
}

void tst_duelrecord::theLevelChoiceIsRemembered()
{
    QFETCH(QByteArray, content);
    QFETCH(int, level);
    MemoryStorage storage;
    if (content != "-")
        storage.files[DataDir + OpponentChoiceFileName] = content.toStdString();
    QCOMPARE(int(ReadOpponentChoice(storage, DataDir)), level);

    // Each store must replace what the row planted and the choice before it. Normal comes last,
    // which fixes the text expected below; a foreign section such as [Other] isn't carried over.
    for (const OpponentLevel chosen : {OpponentLevel::Hard, OpponentLevel::Easy, OpponentLevel::Normal}) {
        QVERIFY(StoreOpponentChoice(storage, DataDir, chosen));
        QCOMPARE(ReadOpponentChoice(storage, DataDir), chosen);
    }
    QCOMPARE(storage.at(DataDir + OpponentChoiceFileName), std::string("[Computer]\nLevel=normal\n"));
    storage.fullDisk = true;
    QVERIFY(!StoreOpponentChoice(storage, DataDir, OpponentLevel::Hard));
}

// Creates a QCoreApplication but no GUI, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_duelrecord)
#include "tst_duelrecord.moc"
