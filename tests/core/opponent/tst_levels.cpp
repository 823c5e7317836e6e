// The computer opponent's levels: Normal draws as it always did, Hard aims where its best way of
// foreseeing the player expects more Victims than Dragons, and the file that keeps what Hard
// learned reads back what was written and is kept aside when it is damaged.
#include "core/opponent/levels.h"
#include "support/memorystorage.h"
#include "support/recordingprompts.h"

#include <QTest>

using namespace vexmoor;

using Five = std::array<int, 5>;
using Counts = std::array<double, 25>;
using Experts = std::array<double, LearnedExpertCount>;
using Duel = std::array<int, 10>;
// The macro takes a single argument, so the comma in std::array<int, 5> would split it; the
// aliases above avoid that. The registration lets these arrays travel through QTest::addColumn and
// QFETCH.
Q_DECLARE_METATYPE(Five)
Q_DECLARE_METATYPE(Duel)
Q_DECLARE_METATYPE(Counts)
Q_DECLARE_METATYPE(Experts)

namespace {

// std::array has no addition of its own. The left operand comes by value, so the sum is built in a
// copy and neither argument changes.
Counts operator+(Counts a, const Counts& b)
{
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] += b[i];
    return a;
}

// Counts with the given cells (1..25) at value.
Counts CountsAt(std::initializer_list<int> cells, double value)
{
    // The braces set each count to 0, so cells left out of the list count nothing.
    Counts counts{};
    // Cell 1 lands at index 0 and cell 25 at index 24; a number outside 1..25 would write past the
    // array. A cell is assigned, not added to, so uneven counts are made by summing several calls.
    for (const int cell : cells)
        counts[static_cast<std::size_t>(cell - 1)] = value;
    return counts;
}

// The order of the ways of foreseeing in the file.
enum { Counting, CountingByRing, Repeating, MirroredSideways, MirroredUpsideDown, Turned, RepeatingTheOneBefore, Gathering };
// Weights in which one way of foreseeing stands out with 1.5 against 0.1 for the others. The
// enum's values serve as indices, so their order must match the array's.
Experts Leading(int expert)
{
    Experts experts{};
    experts.fill(0.1);
    experts[static_cast<std::size_t>(expert)] = 1.5;
    return experts;
}

// Habits for the file tests. Apart from the last bombs value, the numbers are sums of powers of
// two, which a double holds exactly, so their decimal text is short and predictable. The shift
// makes two players differ while leaving the dragons alike.
PlayerHabits SampleHabits(const std::string& nick, double shift)
{
    PlayerHabits p;
    p.nick = nick;
    p.duels = 31;
    p.weight = 12.5 + shift;
    for (std::size_t c = 0; c < 25; ++c) {
        p.victims[c] = 0.25 * double(c) + shift;
        // Falls from 6.125 at index 0 to 0.125 at index 24, so no Dragon count goes below zero;
        // the bombs below do take negative values.
        p.dragons[c] = 6.125 - 0.25 * double(c);
        p.bombs[c] = double(c % 7) - 3.5 + shift;
    }
    // Ten cells of one duel: the five with Victims first, then the five with Dragons. Both halves
    // must be cells from 1 to 25, or reading the file back would fail.
    p.last = {1, 2, 3, 4, 5, 21, 22, 23, 24, 25};
    p.before = {6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    p.experts = {0.5, -1.25, 2, 0, 0.0625, 3.5, -0.75, 1};
    p.rule = 0.875;
    p.hiding = -0.375;
    // Replaces the -0.5 plus shift that the loop put here (24 % 7 is 3, less 3.5). As the last of
    // the bombs it stands directly before the "last" line, where the file test looks for it.
    p.bombs[24] = 0.0001;  // never written as 1e-04
    return p;
}

// Folder must be defined before Path: within one file such constants are initialised in order of
// definition, and Path is built from Folder.
const std::string Folder = "/data/vexmoor";
const std::string Path = Folder + "/learned.txt";

} // namespace

// QTest runs the private slots in the order declared. A slot ending in _data fills a table first,
// and the slot of the same name without that ending then runs once per row.
class tst_levels : public QObject {
    Q_OBJECT

private slots:
    void levelNames();
    void normalDrawsAsItAlwaysDid();
    void hardAims_data();
    void hardAims();
    void learningEntersOnlyAfterTheDuel();
    void memoryReadsBackWhatWasWritten();
    void memoryKeepsTheNewestPlayers();
    void damagedMemoryIsKeptAside_data();
    void damagedMemoryIsKeptAside();
    void forgettingDeletesTheFile();
};

void tst_levels::levelNames()
{
    // Writing a level's name and reading it back must give the same level, so neither function can
    // change its spelling alone.
    for (const OpponentLevel level : {OpponentLevel::Easy, OpponentLevel::Normal, OpponentLevel::Hard})
        QCOMPARE(LevelFromName(LevelName(level)), level);
    // The capital letter matters: "Hard" is no level's name, and an unknown or empty name gives no
    // level instead of a default.
    QCOMPARE(LevelFromName("Hard"), std::nullopt);
    QCOMPARE(LevelFromName(""), std::nullopt);
}

void tst_levels::normalDrawsAsItAlwaysDid()
{
    // a duel's hiding, then its bombs when it bombs, from the one random source: the same seed,
    // the same duels, also when a duel ends before its bombing (every third here)
    RandomSource random(5);
    // This second source feeds the plain choosing functions directly. One draw more or less inside
    // the opponent would shift its stream against this one, and a later comparison would fail.
    RandomSource before(5);
    OpponentMind normal(OpponentLevel::Normal);
    for (int duel = 0; duel < 20; ++duel) {
        DuelPlan plan = normal.Plan(random, "Tester");
        const Hiding hiding = ChooseHiding(before);
        QCOMPARE(plan.hiding.victims, hiding.victims);
        QCOMPARE(plan.hiding.dragons, hiding.dragons);
        // Duels 2, 5, 8, 11, 14 and 17 stop here. Neither source draws bombs for them, so both
        // streams stay in step for the next hiding.
        if (duel % 3 == 2)
            continue;
        normal.DrawBombs(random, plan);
        QCOMPARE(plan.bombs, ChooseBombCells(before));
        normal.Learn("Tester", plan, DuelSeen{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}, DuelOutcome::Won});
    }
    // Learn was called after each bombed duel, yet a Normal opponent keeps no player in its
    // memory.
    QVERIFY(normal.Memory().players.empty());
}

void tst_levels::hardAims_data()
{
    // Each row describes one player's habits and what Hard should make of them. Cells run row by
    // row over a field of five by five, so 1 to 5 is the top row and 1, 6, 11, 16, 21 the left
    // column.
    QTest::addColumn<Counts>("victims");
    QTest::addColumn<Counts>("dragons");
    QTest::addColumn<Duel>("last");
    QTest::addColumn<Experts>("experts");
    QTest::addColumn<double>("rule");  // what its aims have earned a duel
    QTest::addColumn<Five>("aim");
    QTest::addColumn<bool>("bombsByAim");

    // All zeros stand for no remembered duel, since cells start at 1.
    const Duel unknown{};
    // Victims down the left column, Dragons down the middle one.
    const Duel left = {1, 6, 11, 16, 21, 3, 8, 13, 18, 23};
    // With nothing to tell cells apart, the aim falls to the lowest numbers, 1 to 5. The last
    // column is false because such an aim must not steer the bombs.
    QTest::newRow("nothing learned: no aim, at random")
        << Counts{} << Counts{} << unknown << Experts{} << 0.0 << Five{1, 2, 3, 4, 5} << false;
    QTest::newRow("Victims in the top row")
        << CountsAt({1, 2, 3, 4, 5}, 8) << Counts{} << unknown << Leading(Counting) << 1.0 << Five{1, 2, 3, 4, 5} << true;
    // Cell 3 has 8 for Victims but 9 for Dragons, so it drops out and cell 25, with 8 and no
    // Dragon, takes the fifth place.
    QTest::newRow("a Dragon spoils a Victims' cell") << CountsAt({1, 2, 3, 4, 5, 25}, 8) << CountsAt({3}, 9) << unknown
                                                     << Leading(Counting) << 1.0 << Five{1, 2, 4, 5, 25} << true;
    // No cell promises a Victim here; cells 21 to 25 win because they alone have no Dragons
    // counted.
    QTest::newRow("Dragons everywhere else: the emptiest cells")
        << Counts{} << CountsAt({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 3) << unknown
        << Leading(Counting) << 1.0 << Five{21, 22, 23, 24, 25} << true;
    // one cell inside is counted most, but the border is where he hides
    const Counts border = CountsAt({1, 2, 3, 4, 5, 6, 10, 11, 15, 16, 20, 21, 22, 23, 24, 25}, 2) + CountsAt({1, 2, 3, 4, 5}, 1) +
                          CountsAt({7}, 6);
    // Cell 7 leads with 6, and the top row follows with 2 + 1 = 3 each. Four places are left for
    // five equal cells, so the lower numbers 1 to 4 get them. The aim is listed by cell number,
    // not by rank.
    QTest::newRow("Victims on the border, cell by cell")
        << border << CountsAt({13}, 8) << unknown << Leading(Counting) << 1.0 << Five{1, 2, 3, 4, 7} << true;
    // The same counts, judged by ring: the 16 border cells hold 32 + 5 = 37 together, about 2.3
    // each, while the 8 cells inside them hold 6, or 0.75 each. Cell 7 therefore loses its lead
    // and the border's lowest cells are aimed at.
    QTest::newRow("Victims on the border, by ring")
        << border << CountsAt({13}, 8) << unknown << Leading(CountingByRing) << 1.0 << Five{1, 2, 3, 4, 5} << true;
    // The counts speak for the bottom row, but the leading way of foreseeing looks at the last
    // duel, so its first five cells are the aim.
    QTest::newRow("he repeats") << CountsAt({21, 22, 23, 24, 25}, 8) << Counts{} << left << Leading(Repeating) << 1.0
                                << Five{1, 6, 11, 16, 21} << true;
    // Mirroring sideways swaps columns within a row: 1 becomes 5, 6 becomes 10, and so on down to
    // 21, which becomes 25.
    QTest::newRow("he mirrors sideways")
        << Counts{} << Counts{} << left << Leading(MirroredSideways) << 1.0 << Five{5, 10, 15, 20, 25} << true;
    // A half turn takes cell n to 26 - n: 1 goes to 25, 6 to 20, 21 to 5. For a full column this
    // ends on the same cells as the sideways mirror.
    QTest::newRow("he turns the field") << Counts{} << Counts{} << left << Leading(Turned) << 1.0 << Five{5, 10, 15, 20, 25} << true;
    // This row needs its own last duel, because a full column mirrored upside down lands on
    // itself. The top row moves down four rows, so 1 becomes 21 and 5 becomes 25.
    QTest::newRow("he mirrors upside down") << Counts{} << Counts{} << Duel{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}
                                            << Leading(MirroredUpsideDown) << 1.0 << Five{21, 22, 23, 24, 25} << true;
    // The aim is still worked out as in the second row; the negative rule alone brings the chance
    // of bombing by it down to nothing.
    QTest::newRow("aims that have not paid: at random")
        << CountsAt({1, 2, 3, 4, 5}, 8) << Counts{} << unknown << Leading(Counting) << -0.5 << Five{1, 2, 3, 4, 5} << false;
}

void tst_levels::hardAims()
{
    QFETCH(Counts, victims);
    QFETCH(Counts, dragons);
    QFETCH(Duel, last);
    QFETCH(Experts, experts);
    QFETCH(double, rule);
    QFETCH(Five, aim);
    QFETCH(bool, bombsByAim);
    PlayerHabits habits;
    // Weights that are all zero mark the row without history, and its duels and weight then stay 0
    // as well, so that the habits agree with each other.
    const bool learned = experts != Experts{};
    habits.duels = learned ? 10 : 0;
    habits.weight = learned ? 8 : 0;
    habits.victims = victims;
    habits.dragons = dragons;
    habits.last = last;
    habits.experts = experts;
    habits.rule = rule;
    QCOMPARE(HardAim(habits), aim);
    // Tests whether the aim is used at all, not how often, so the chance itself can be tuned
    // without touching this table.
    QCOMPARE(HardBombChance(habits) > 0, bombsByAim);
}

void tst_levels::learningEntersOnlyAfterTheDuel()
{
    // two opponents with the same history and seed plan the same duel whatever the player is about to
    // show; what he shows changes only the next duel
    OpponentMind first(OpponentLevel::Hard);
    OpponentMind second(OpponentLevel::Hard);
    // Each opponent gets a source of its own with the same seed. Sharing one would let the first
    // opponent's draws change what the second receives.
    RandomSource randomFirst(11);
    RandomSource randomSecond(11);
    for (int duel = 0; duel < 12; ++duel) {
        const DuelSeen habit{{1, 2, 3, 4, 5}, {21, 22, 23, 24, 25}, DuelOutcome::Draw};
        const DuelPlan a = first.Plan(randomFirst, "Tester");
        const DuelPlan b = second.Plan(randomSecond, "Tester");
        QCOMPARE(a.bombs, b.bombs);
        QCOMPARE(a.hiding.victims, b.hiding.victims);
        // Learning comes after both plans have been compared, and each opponent is given its own
        // plan along with what the player showed.
        first.Learn("Tester", a, habit);
        second.Learn("Tester", b, habit);
    }
    // The thirteenth plans are made from equal memories and must match, although the duels learned
    // from them below differ.
    const DuelPlan a = first.Plan(randomFirst, "Tester");
    const DuelPlan b = second.Plan(randomSecond, "Tester");
    QCOMPARE(a.bombs, b.bombs);
    first.Learn("Tester", a, DuelSeen{{1, 2, 3, 4, 5}, {21, 22, 23, 24, 25}, DuelOutcome::Draw});
    // The player's Victims and Dragons are swapped against the first opponent's duel, so from here
    // the two memories must part.
    second.Learn("Tester", b, DuelSeen{{21, 22, 23, 24, 25}, {1, 2, 3, 4, 5}, DuelOutcome::Draw});
    QVERIFY(!(first.Memory() == second.Memory()));

    // a nickname the file could not hold is not learned
    for (const std::string& nick : {std::string(), std::string(MaxLearnedNickLength + 1, 'n')}) {
        // The names tried are an empty one and one a single character over the limit. The size
        // stays 1, which is Tester from the duels above.
        first.Learn(nick, a, DuelSeen{{1, 2, 3, 4, 5}, {21, 22, 23, 24, 25}, DuelOutcome::Draw});
        QCOMPARE(first.Memory().players.size(), std::size_t(1));
    }
}

void tst_levels::memoryReadsBackWhatWasWritten()
{
    LearnedMemory memory;
    // The second name carries a byte beyond ASCII, a blank, a percent sign and a control
    // character, which need escaping; the third has brackets, which must come back unchanged as
    // well.
    memory.players = {SampleHabits("Tester", 0), SampleHabits("R\xE4uber 100%\x7F", 0.5), SampleHabits("[nic]", 0)};
    memory.players[0].seen = 7;
    memory.players[1].seen = 9;
    memory.players[2].seen = 8;
    // The serial equals the highest seen number, 9, as it would after the latest player was
    // touched.
    memory.serial = 9;
    MemoryStorage storage;
    RecordingPrompts asked;
    QVERIFY(SaveLearned(storage, Path, memory));
    const std::string text = storage.at(Path);
    QVERIFY(text.starts_with("vexmoor learned 1\nplayer Tester\nseen 7\nduels 31\nweight 12.5\nvictims 0 0.25 0.5 "));
    // Bytes E4, 20, 25 and 7F are written as a percent sign and two hex digits. Escaping the
    // percent sign itself keeps the reading unambiguous.
    QVERIFY(text.find("\nplayer R%E4uber%20100%25%7F\n") != std::string::npos);
    QVERIFY(text.find("\nlast 1 2 3 4 5 21 22 23 24 25\n") != std::string::npos);
    QVERIFY(text.find(" 0.0001\nlast") != std::string::npos);
    QVERIFY(text.ends_with("\nexperts 0.5 -1.25 2 0 0.0625 3.5 -0.75 1\nrule 0.875\nhiding -0.375\nend\n"));
    // Compares the whole memory, doubles included, so the text must carry enough digits to give
    // back the same values.
    QVERIFY(LoadLearned(storage, Path, asked.prompts()) == memory);
    QVERIFY(asked.messages.empty());

    // nothing there yet: nothing learned, nothing said
    MemoryStorage empty;
    QVERIFY(LoadLearned(empty, Path, asked.prompts()).players.empty());
    QVERIFY(asked.messages.empty());
    // Loading must not create the file; it first appears when something is saved.
    QCOMPARE(empty.files.size(), std::size_t(0));
}

void tst_levels::memoryKeepsTheNewestPlayers()
{
    LearnedMemory memory;
    // Three players more than fit, so the oldest have to give way.
    for (std::size_t n = 0; n < MaxLearnedPlayers + 3; ++n)
        memory.Touch("Player " + std::to_string(n));
    memory.Touch("Player 1");  // seen again: kept
    memory.Touch("Newcomer");
    // MaxLearnedPlayers + 4 different names were touched, so four are gone. By their latest touch
    // the oldest are 0, 2, 3 and 4; Player 1 escapes through its second touch.
    QCOMPARE(memory.players.size(), MaxLearnedPlayers);
    for (const char* gone : {"Player 0", "Player 2", "Player 3", "Player 4"})
        QVERIFY2(!memory.Find(gone), gone);
    QVERIFY(memory.Find("Player 1") && memory.Find("Player 5") && memory.Find("Newcomer"));
    // Formats and parses without a storage in between. The result is empty when the text is
    // refused, so it is tested before it is compared.
    const std::optional<LearnedMemory> back = ParseLearned(FormatLearned(memory));
    QVERIFY(back && *back == memory);
}

void tst_levels::damagedMemoryIsKeptAside_data()
{
    QTest::addColumn<std::string>("content");
    QTest::addColumn<QString>("keptAs");
    LearnedMemory one;
    one.players = {SampleHabits("Tester", 0)};
    one.players[0].seen = one.serial = 1;
    const std::string good = FormatLearned(one);
    // Changes the first match in a good file, leaving one thing wrong per row. The text to replace
    // must occur, since std::string::replace throws when given the npos of a failed find.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    QTest::newRow("another file") << std::string("[Setup]\nname=x\n") << "learned.txt.damaged";
    QTest::newRow("a later version") << replaced("learned 1", "learned 2") << "learned.txt.damaged";
    QTest::newRow("cut short") << good.substr(0, good.size() / 2) << "learned.txt.damaged";
    QTest::newRow("no end") << replaced("end\n", "") << "learned.txt.damaged";
    QTest::newRow("a cell off the field") << replaced("last 1 ", "last 26 ") << "learned.txt.damaged";
    // Takes away the first of the 25 Victim counts, leaving 24.
    QTest::newRow("a count short") << replaced("victims 0 ", "victims ") << "learned.txt.damaged";
    QTest::newRow("not a number") << replaced("hiding -0.375", "hiding nan") << "learned.txt.damaged";
    QTest::newRow("a negative count") << replaced("weight 12.5", "weight -1") << "learned.txt.damaged";
    QTest::newRow("a blank in the name") << replaced("player Tester", "player Tes ter") << "learned.txt.damaged";
    // An escape needs two hex digits, and here the line ends after one.
    QTest::newRow("a broken escape") << replaced("player Tester", "player Tester%4") << "learned.txt.damaged";
    // The first line is skipped in the second copy, so the player's block itself is well formed
    // and the repeated name is what gets the file refused.
    QTest::newRow("a player twice") << good + good.substr(good.find('\n') + 1) << "learned.txt.damaged";
    // The content is good and followed by blank lines; the good text plus LearnedFileLimit more
    // bytes is bound to exceed the limit.
    QTest::newRow("far too large") << good + std::string(LearnedFileLimit, '\n') << "learned.txt.damaged";
    QTest::newRow("unreadable") << good << "learned.txt.unreadable";
}

void tst_levels::damagedMemoryIsKeptAside()
{
    QFETCH(std::string, content);
    QFETCH(QString, keptAs);
    MemoryStorage storage;
    storage.files[Path] = content;
    if (keptAs.endsWith(".unreadable"))
        storage.unreadable.insert(Path);
    RecordingPrompts asked;
    QVERIFY(LoadLearned(storage, Path, asked.prompts()).players.empty());
    const std::string kept = keptAs.toStdString();
    const std::string why = keptAs.endsWith(".unreadable") ? "The file cannot be read" : "The file is damaged";
    QCOMPARE(asked.messages, std::vector<std::string>{"Could not load \"learned.txt\"! " + why + "; it was kept as \"" + kept +
                                                      "\". The computer starts learning afresh."});
    QCOMPARE(storage.at(Folder + "/" + kept), content);
    // The storage's at gives this text for a path without a file, so the damaged file was moved
    // and not copied.
    QCOMPARE(storage.at(Path), std::string("<missing>"));

    // learning afresh writes a new file beside the kept one
    LearnedMemory fresh;
    fresh.Touch("Tester");
    QVERIFY(SaveLearned(storage, Path, fresh));
    QVERIFY(LoadLearned(storage, Path, asked.prompts()) == fresh);
    // Still the one message from the first load: the new file was read without complaint.
    QCOMPARE(asked.messages.size(), std::size_t(1));
}

void tst_levels::forgettingDeletesTheFile()
{
    MemoryStorage storage;
    LearnedMemory memory;
    memory.Touch("Tester");
    QVERIFY(SaveLearned(storage, LearnedPath(Folder), memory));
    // A slash at the end of the folder is not doubled.
    QCOMPARE(LearnedPath(Folder + "/"), Path);
    QVERIFY(storage.Exists(Path));
    QVERIFY(ForgetLearned(storage, Folder));
    QVERIFY(!storage.Exists(Path));
    // A missing file counts as forgotten, so a second call succeeds.
    QVERIFY(ForgetLearned(storage, Folder));  // nothing left to forget
    storage.vanished.insert(Path);            // there, but it cannot be deleted
    QVERIFY(!ForgetLearned(storage, Folder));
}

// Supplies main with a QCoreApplication, which needs no display. The .moc include after it is
// required because a class with Q_OBJECT is defined in this .cpp.
QTEST_GUILESS_MAIN(tst_levels)
#include "tst_levels.moc"
