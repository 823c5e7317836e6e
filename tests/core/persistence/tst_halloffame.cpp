// The hall of fame: the order of each table and what gets a place, the file read back, what a
// damaged file gets, and which games the session offers.
#include "core/persistence/halloffame.h"
#include "core/session/session.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"
#include "support/sessiontestaccess.h"

#include <QtTest>

using namespace vexmoor;

// Tests the hall of fame in three layers: HallOfFame ranks entries in memory, HallOfFameFile loads
// and stores them as text, and Session decides which finished games are offered. The ranking and
// damage tests run over data tables, the rest are single scenarios. MemoryStorage stands for the
// disk and RecordingPrompts collects the messages, so both the file bytes and what the player is
// told can be compared. The session test depends on the order of its steps, as one session is
// carried from game to game. This declaration lets QtTest keep a FameTable in a data column.
Q_DECLARE_METATYPE(FameTable)

namespace {

const std::string DataDir = "/home/player/.local/share/vexmoor/";
const std::string HallPath = DataDir + HallOfFameFileName;

// "bombings:money" entries, best first, split by blanks; "full" is ten of 20:1000.
std::vector<FameEntry> EntriesOf(const QString& written)
{
    // The names P0, P1 and so on follow the written order, so a changed order shows up when
    // entries are compared. "20:5000 25:9000" gives P0 with 20 bombings and 5000 money, then P1
    // with 25 and 9000.
    std::vector<FameEntry> entries;
    if (written == QLatin1String("full")) {
        // All ten tie on bombings and money. As a tie goes behind, adding them one after the other
        // keeps P0 first and P9 last.
        for (int i = 0; i < 10; ++i)
            entries.push_back({"P" + std::to_string(i), 20, 1000, "2026-12-18"});
        return entries;
    }
    // Skipping empty parts makes an empty text give no entries, which is how a row asks for an
    // empty table.
    for (const QString& item : written.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(':'));
        entries.push_back({"P" + std::to_string(entries.size()), parts[0].toInt(), parts[1].toLongLong(), "2026-12-18"});
    }
    return entries;
}

} // namespace

class tst_halloffame : public QObject {
    Q_OBJECT

private slots:
    void orderAndPlace_data();
    void orderAndPlace();
    void fileRoundTrip();
    void damagedFileIsKeptAside_data();
    void damagedFileIsKeptAside();
    void aFailedWriteIsTold();
    void whatTheSessionOffers();
};

void tst_halloffame::orderAndPlace_data()
{
    QTest::addColumn<FameTable>("table");
    QTest::addColumn<QString>("before");   // the table, best first
    QTest::addColumn<int>("bombings");
    QTest::addColumn<qint64>("money");
    // Counted from 0, so 0 is the best place.
    QTest::addColumn<int>("place");        // -1: no place
    const FameTable to100 = FameTable::To100DeadVictims;
    const FameTable endless = FameTable::Endless;
    QTest::newRow("empty table") << to100 << "" << 30 << qint64(900) << 0;
    // 22 lies between 20 and 25, so the new entry goes second although its money is the lowest of
    // the three.
    QTest::newRow("fewer bombings win") << to100 << "20:5000 25:9000" << 22 << qint64(100) << 1;
    QTest::newRow("same bombings: more money") << to100 << "20:5000 20:3000" << 20 << qint64(4000) << 1;
    QTest::newRow("a tie goes behind") << to100 << "20:5000 20:3000" << 20 << qint64(3000) << 2;
    QTest::newRow("a table of 200") << FameTable::To200DeadVictims << "40:1" << 39 << qint64(0) << 0;
    // While the table has room, even the worst result gets a place, here with a negative balance.
    QTest::newRow("room at the end") << to100 << "20:5000" << 90 << qint64(-50) << 1;
    QTest::newRow("full: a tie with the last gets none") << to100 << "full" << 20 << qint64(1000) << -1;
    // One more than the 1000 that all ten hold, so the entry passes the whole table to place 0 and
    // the last one drops out.
    QTest::newRow("full: more money beats the last") << to100 << "full" << 20 << qint64(1001) << 0;
    QTest::newRow("full: one bombing fewer") << to100 << "full" << 19 << qint64(0) << 0;
    // Zero bombings are refused in a table of wins even when it is empty; the endless rows below
    // use zero as their normal value.
    QTest::newRow("no bombing is no win") << to100 << "" << 0 << qint64(1000) << -1;
    QTest::newRow("endless: money alone") << endless << "0:5000 0:3000" << 0 << qint64(4000) << 1;
    QTest::newRow("endless: a tie goes behind") << endless << "0:5000" << 0 << qint64(5000) << 1;
    // The ten entries carry 20 bombings here too, but only money counts in this table: 999 is
    // below their 1000.
    QTest::newRow("endless: full, less money") << endless << "full" << 0 << qint64(999) << -1;
    QTest::newRow("endless: full, richer") << endless << "full" << 0 << qint64(1000000) << 0;
}

void tst_halloffame::orderAndPlace()
{
    QFETCH(FameTable, table);
    QFETCH(QString, before);
    QFETCH(int, bombings);
    QFETCH(qint64, money);
    QFETCH(int, place);
    HallOfFame hall;
    // The entries must be written best first and be valid, as each has to be accepted and the
    // order is compared later.
    for (const FameEntry& entry : EntriesOf(before))
        QVERIFY(hall.Add(table, entry));
    // A copy, not a reference, since Add changes the table and the old order is needed afterwards.
    const std::vector<FameEntry> old = hall.Entries(table);
    // Asked before Add, while the table is still as the row describes it; both must come to the
    // same answer.
    QCOMPARE(hall.Qualifies({table, bombings, money}), place >= 0);
    const FameEntry entry{"New", bombings, money, "2026-12-19"};
    const std::optional<std::size_t> added = hall.Add(table, entry);
    QCOMPARE(added.has_value(), place >= 0);
    if (!added) {
        QCOMPARE(hall.Entries(table), old);
        return;
    }
    QCOMPARE(int(*added), place);
    const std::vector<FameEntry>& now = hall.Entries(table);
    QCOMPARE(now.size(), std::min(old.size() + 1, HallOfFameSize));
    QCOMPARE(now[*added].name, std::string("New"));
    // the others keep their order, the last of a full table dropping out
    std::vector<FameEntry> others = now;
    // Without the new entry, what is left must be the beginning of the old table. For a full table
    // that is nine entries checked against the first nine of ten.
    others.erase(others.begin() + std::ptrdiff_t(*added));
    QVERIFY(std::equal(others.begin(), others.end(), old.begin()));
    // the other tables are untouched
    for (const FameTable other : FameTables)
        if (other != table)
            QVERIFY(hall.Entries(other).empty());
}

void tst_halloffame::fileRoundTrip()
{
    MemoryStorage storage;
    RecordingPrompts asked;
    {
        // The first object's scope ends before the file is checked, and a second object reads it,
        // so nothing can come from the first one's memory.
        HallOfFameFile file(storage, DataDir);
        QVERIFY(file.Hall(asked.prompts()).Empty());  // none yet: no message
        QCOMPARE(file.Add(FameTable::To100DeadVictims, {"Ren\xe9", 31, 4500, "2026-12-18"}, asked.prompts()),
                 std::optional<std::size_t>(0));
        // Bob's 29 bombings beat the 31 already there, so he also gets place 0 and the earlier
        // entry moves to place 1, as the text below shows.
        QCOMPARE(file.Add(FameTable::To100DeadVictims, {"Bob", 29, -20, "2026-12-19"}, asked.prompts()),
                 std::optional<std::size_t>(0));
        QVERIFY(file.Add(FameTable::To200DeadVictims, {"Ann", 70, 9000000000, "2027-01-02"}, asked.prompts()));
        QVERIFY(file.Add(FameTable::Endless, {"Zoe", 0, 123456, "2026-02-28"}, asked.prompts()));
    }
    // Fields are split by tabs and each line begins with its table. Endless lines have no bombings
    // field, so they hold four fields instead of five. The name's byte E9 is stored as it is, not
    // turned into UTF-8.
    const std::string text = "Vexmoor hall of fame 1\n"
                             "100\tBob\t29\t-20\t2026-12-19\n"
                             "100\tRen\xe9\t31\t4500\t2026-12-18\n"
                             "200\tAnn\t70\t9000000000\t2027-01-02\n"
                             "endless\tZoe\t123456\t2026-02-28\n";
    QCOMPARE(storage.at(HallPath), text);
    HallOfFameFile again(storage, DataDir);
    const HallOfFame& hall = again.Hall(asked.prompts());
    QCOMPARE(hall.FileText(), text);
    QCOMPARE(hall.Entries(FameTable::To100DeadVictims)[1].name, std::string("Ren\xe9"));
    QVERIFY(asked.messages.empty());
    // cleared, the file stays and holds no entry
    QVERIFY(again.Clear(asked.prompts()));
    QCOMPARE(storage.at(HallPath), std::string("Vexmoor hall of fame 1\n"));
    // what the file could not read back is never put in
    HallOfFame hall2;
    // Add has to refuse what the reader would refuse: one bad entry written out would make the
    // whole file count as damaged at the next load. A tab in a name, for one, would split it into
    // two fields.
    QVERIFY(!hall2.Add(FameTable::Endless, {std::string(32, 'x'), 0, 10, "2026-12-18"}));
    QVERIFY(!hall2.Add(FameTable::Endless, {"Tab\tby", 0, 10, "2026-12-18"}));
    QVERIFY(!hall2.Add(FameTable::Endless, {"   ", 0, 10, "2026-12-18"}));
    QVERIFY(!hall2.Add(FameTable::Endless, {"Ann", 0, 10, "18.12.2026"}));
    QVERIFY(hall2.Empty());
    // lines ended by CR LF read the same
    QVERIFY(HallOfFame::FromFileText("Vexmoor hall of fame 1\r\nendless\tZoe\t5\t2026-02-28\r\n"));
}

void tst_halloffame::damagedFileIsKeptAside_data()
{
    QTest::addColumn<QByteArray>("content");
    const QByteArray head = "Vexmoor hall of fame 1\n";
    // The length is given because the content holds zero bytes, where a plain C string would end.
    QTest::newRow("garbage") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11);
    QTest::newRow("empty file") << QByteArray("");
    QTest::newRow("another version") << QByteArray("Vexmoor hall of fame 2\n");
    // Four of the five fields are there; the line stops within the money, before the date.
    QTest::newRow("truncated line") << head + "100\tBob\t29\t45";
    QTest::newRow("unknown table") << head + "300\tBob\t29\t4500\t2026-12-18\n";
    QTest::newRow("no bombings") << head + "100\tBob\t0\t4500\t2026-12-18\n";
    // 2147483648 is one more than a signed 32-bit number holds; the money in the next row is
    // likewise one past the 64-bit limit.
    QTest::newRow("bombings past 32 bits") << head + "100\tBob\t2147483648\t4500\t2026-12-18\n";
    QTest::newRow("money past 64 bits") << head + "endless\tBob\t9223372036854775808\t2026-12-18\n";
    QTest::newRow("not a date") << head + "endless\tBob\t10\t18.12.2026\n";
    QTest::newRow("blank name") << head + "endless\t \t10\t2026-12-18\n";
    QTest::newRow("name too long") << head + "endless\t" + QByteArray(32, 'x') + "\t10\t2026-12-18\n";
    // Each line is valid alone, but 30 bombings stand before 29, and the reader refuses this
    // rather than sorting it.
    QTest::newRow("out of order") << head + "100\tBob\t30\t1\t2026-12-18\n100\tAnn\t29\t1\t2026-12-18\n";
    QByteArray eleven = head;
    // Equal entries are in valid order, so only their number, one above the ten a table holds, can
    // make this file fail.
    for (int i = 0; i < 11; ++i)
        eleven += "endless\tP\t5\t2026-12-18\n";
    QTest::newRow("eleven in a table") << eleven;
    // The heading comes on top of HallOfFameLimit line ends, so the content is over the limit by
    // the heading's length.
    QTest::newRow("too large") << head + QByteArray(int(HallOfFameLimit), '\n');
}

void tst_halloffame::damagedFileIsKeptAside()
{
    QFETCH(QByteArray, content);
    MemoryStorage storage;
    storage.files[HallPath] = content.toStdString();
    RecordingPrompts asked;
    HallOfFameFile file(storage, DataDir);
    // The first call to Hall reads the file, sets the damaged one aside under its new name and
    // gives an empty hall, with a single message.
    QVERIFY(file.Hall(asked.prompts()).Empty());
    QCOMPARE(asked.messages, std::vector<std::string>{
        "Could not load \"halloffame.txt\"! The file is damaged; it was kept as \"halloffame.txt.damaged\". "
        "Starting a new hall of fame."});
    QCOMPARE(storage.at(HallPath + ".damaged"), content.toStdString());
    // the next entry starts the new hall; the damaged file stays as it was
    QVERIFY(file.Add(FameTable::Endless, {"Ann", 0, 10, "2026-12-18"}, asked.prompts()));
    QCOMPARE(storage.at(HallPath), std::string("Vexmoor hall of fame 1\nendless\tAnn\t10\t2026-12-18\n"));
    QCOMPARE(storage.at(HallPath + ".damaged"), content.toStdString());
    // Still the one message from loading: adding to the new hall neither reports the damage again
    // nor sets anything else aside.
    QCOMPARE(asked.messages.size(), std::size_t(1));
}

void tst_halloffame::aFailedWriteIsTold()
{
    MemoryStorage storage;
    storage.fullDisk = true;
    RecordingPrompts asked;
    HallOfFameFile file(storage, DataDir);
    // Add still returns a place when the write fails, since the entry is in the hall in memory;
    // the failure shows only in the message.
    QVERIFY(file.Add(FameTable::Endless, {"Ann", 0, 10, "2026-12-18"}, asked.prompts()));
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not save the hall of fame to \"halloffame.txt\"!"});
    // "<missing>" is what the test storage gives for a file that does not exist.
    QCOMPARE(storage.at(HallPath), std::string("<missing>"));
    // the entry is kept for the next write
    storage.fullDisk = false;
    // Each write stores the whole hall, so saving Bob also brings Ann's entry, which failed
    // before, into the file.
    QVERIFY(file.Add(FameTable::Endless, {"Bob", 0, 5, "2026-12-18"}, asked.prompts()));
    QCOMPARE(HallOfFame::FromFileText(storage.at(HallPath))->Entries(FameTable::Endless).size(), std::size_t(2));
}

void tst_halloffame::whatTheSessionOffers()
{
    MemoryStorage storage;
    Session session(storage, "/game");
    RecordingPrompts asked;
    session.Start(1, asked.prompts());
    // One bombing as a player makes it: mark five cells, bomb, reveal the counts. NextRound is
    // left to the caller, so that the balance can be read in between.
    const auto bomb = [&session] {
        for (int cell = 1; cell <= 5; ++cell)
            session.MarkCell(cell);
        session.BombMarkedCells();
        session.RevealDeadCounts();
    };

    // an endless game offers the richest balance its bombings reached, once, when it is left
    session.NewGame(GameType::Endless);
    QVERIFY(!session.TakeFameCandidate());
    std::int64_t richest = 0;
    for (int round = 0; round < 6; ++round) {
        bomb();
        // Read after the bombing and before the next round, as the offer is the highest balance
        // reached, not the one at the end.
        richest = std::max(richest, session.Game().PlayerMoney);
        session.NextRound();
    }
    QVERIFY(!session.TakeFameCandidate());  // still under way
    session.NewGame(GameType::To100DeadVictims);
    // Starting another game counts as leaving the endless one. Its bombings are given as 0, since
    // that table ranks by money alone. The extra parentheses keep the macro from splitting the
    // braces at their commas.
    QCOMPARE(session.TakeFameCandidate(), (std::optional<FameCandidate>(FameCandidate{FameTable::Endless, 0, richest})));
    QVERIFY(!session.TakeFameCandidate());

    // a game to 100 played from its start offers its win with every bombing it took
    SessionTestAccess::game(session).DeadVictims = -1;
    SessionTestAccess::random(session).Seed(3);
    int bombings = 0;
    while (session.Game().DeadVictims < 0) {
        bomb();
        ++bombings;
        session.NextRound();
    }
    const std::optional<FameCandidate> won = session.TakeFameCandidate();
    QVERIFY(won);
    QCOMPARE(won->table, FameTable::To100DeadVictims);
    QCOMPARE(won->bombings, bombings);
    QCOMPARE(won->money, session.Game().PlayerMoney);
    QVERIFY(!session.WonLoadedGame());
    session.LeaveGame();  // the close after a win adds nothing
    QVERIFY(!session.TakeFameCandidate());

    // an endless game left without a bombing, and the close of an endless game
    session.NewGame(GameType::Endless);
    // The second start leaves the first game, which had no bombing and therefore offers nothing.
    session.NewGame(GameType::Endless);
    QVERIFY(!session.TakeFameCandidate());
    bomb();
    session.LeaveGame();
    // After a single bombing the richest balance is also the current one, so the two can be
    // compared directly.
    QCOMPARE(session.TakeFameCandidate()->money, session.Game().PlayerMoney);

    // a loaded game to 200 wins without a place: its bombings before the load are not known
    session.NewGame(GameType::To200DeadVictims);
    // Set before saving, so that the slot holds a game one dead victim short of its win and the
    // loaded game ends quickly.
    SessionTestAccess::game(session).DeadVictims = -1;
    QVERIFY(session.SaveSlot(1, asked.prompts()));
    QVERIFY(session.LoadSlot(1, asked.prompts()).loaded);
    while (session.Game().DeadVictims < 0) {
        bomb();
        session.NextRound();
    }
    QVERIFY(!session.TakeFameCandidate());
    // The session tells this win apart from one without any offer, so that a caller can know why
    // there is no place.
    QVERIFY(session.WonLoadedGame());
}

QTEST_GUILESS_MAIN(tst_halloffame)
#include "tst_halloffame.moc"
