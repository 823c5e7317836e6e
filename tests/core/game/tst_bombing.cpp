// The single-player rules without a window: new games, the bombing, kill bonuses,
// the next round and what a bombing adds to the statistic.
#include "core/game/bombing.h"

#include <QtTest>
#include <algorithm>
#include <limits>
#include <set>

using namespace vexmoor;

// Lets a BalanceColour travel through a test data column and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(vexmoor::BalanceColour)

namespace {

// Money is held in 64 bits and the statistic's counters in 32, so the two stop at different
// limits.
constexpr std::int64_t MaxMoney = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinMoney = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t MaxCount = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinCount = std::numeric_limits<std::int32_t>::min();

// A game with cells 1 to 5 marked, ready to bomb.
struct Game {
    // The rules work on these three together: the state holds the numbers, the view what the
    // window would show, and the statistic outlives the rounds.
    GameState state;
    GameView view;
    StatRecord stats;

    // Type 1 is the endless game. The marks come last because a new game clears the board.
    explicit Game(int type = 1)
    {
        ResetGameState(state, view);
        NewGame(state, view, static_cast<GameType>(type));
        MarkFirstFive();
    }
    void MarkFirstFive()
    {
        // Cells are numbered from 1. Five marks enable the bombing, and they are needed again
        // after each NextRound.
        for (int n = 1; n <= 5; ++n)
            MarkCell(state, view, n);
    }
    BombResult Bomb(int victimHits, int dragonHits);
};

// Victims on the first victimHits marked cells, Dragons on the next dragonHits marked
// cells; the other pieces on unmarked cells (6 and up).
Pieces Layout(int victimHits, int dragonHits)
{
    // Layout(2, 1) puts Victims on 1, 2, 6, 7, 8 and Dragons on 3, 9, 10, 11, 12, so the marks on
    // 4 and 5 miss. The two hit counts may add up to 5 at most; beyond that the marked counter
    // would run into cell 6 and two pieces would share a cell.
    Pieces pieces;
    int marked = 1;
    int unmarked = 6;
    for (int i = 0; i < 5; ++i)
        pieces.VictimCells[i] = i < victimHits ? marked++ : unmarked++;
    for (int i = 0; i < 5; ++i)
        pieces.DragonCells[i] = i < dragonHits ? marked++ : unmarked++;
    return pieces;
}

// What the main window runs: the bombing, then (after any win message) the dead counters.
BombResult BombLikeTheWindow(GameState& state, GameView& view, StatRecord& stats, const Pieces& pieces)
{
    // The order matters to the tests: they compare the view's dead counts after the second call,
    // and the bombing's result is taken before it.
    BombResult result = vexmoor::Bomb(state, view, stats, pieces);
    ShowDeadCounts(state, view);
    return result;
}

// Defined down here because it needs Layout and BombLikeTheWindow, which are declared after the
// struct.
BombResult Game::Bomb(int victimHits, int dragonHits)
{
    return BombLikeTheWindow(state, view, stats, Layout(victimHits, dragonHits));
}

int CountPictures(const GameView& view, Picture picture)
{
    // Counts what the board shows, not what the state holds, so the tests can check one against
    // the other.
    return static_cast<int>(std::count(view.Cells.begin(), view.Cells.end(), picture));
}

} // namespace

// The tests call the rules directly and choose the hits through Layout, so chance plays no part
// except where drawing the pieces is itself the subject. Each test or data row works on games of
// its own.
class BombingTest : public QObject {
    Q_OBJECT

private slots:
    void bombingAtNewGameRates_data();
    void bombingAtNewGameRates();
    void killBonusRounding_data();
    void killBonusRounding();
    void moneyAndCountersSaturate();
    void endOfRound_data();
    void endOfRound();
    void unknownGameTypeCountsNothing();
    void drawsTenDifferentCellsUniformly();
    void addRoundToStats();
    void newGame_data();
    void newGame();
    void newGameAfterBombing();
    void restartKeepsTheGame();
};

// The rows follow from the starting money of 1000: 111 gained per Victim, 100 lost per Dragon, and
// a bonus from two Victims on. For a double kill with one Dragon the balance is 1010 + 222 - 100 =
// 1132 and the money 1000 + 1010 + 1132 = 3142.
void BombingTest::bombingAtNewGameRates_data()
{
    QTest::addColumn<int>("victims");
    QTest::addColumn<int>("dragons");
    QTest::addColumn<qint64>("bonus");
    QTest::addColumn<qint64>("gain");
    QTest::addColumn<qint64>("loss");
    QTest::addColumn<qint64>("balance");
    QTest::addColumn<qint64>("moneyAfter");
    QTest::addColumn<QString>("kill");
    QTest::addColumn<QString>("bilanz");
    QTest::addColumn<BalanceColour>("colour");

    // A balance of zero is written with a minus sign but keeps the neutral colour.
    QTest::newRow("nothing") << 0 << 0 << 0LL << 0LL << 0LL << 0LL << 1000LL << "" << "-$0"
                             << BalanceColour::Design;
    QTest::newRow("one dragon") << 0 << 1 << 0LL << 0LL << 100LL << -100LL << 900LL << "" << "-$100"
                                << BalanceColour::Maroon;
    QTest::newRow("1 victim 4 dragons") << 1 << 4 << 0LL << 111LL << 400LL << -289LL << 711LL << "" << "-$289"
                                        << BalanceColour::Maroon;
    QTest::newRow("double, 1 dragon") << 2 << 1 << 1010LL << 222LL << 100LL << 1132LL << 3142LL << "Double kill"
                                      << "+$1132" << BalanceColour::Green;
    QTest::newRow("double, 3 dragons") << 2 << 3 << 1010LL << 222LL << 300LL << 932LL << 2942LL << "Double kill"
                                       << "+$932" << BalanceColour::Green;
    QTest::newRow("triple") << 3 << 2 << 3030LL << 333LL << 200LL << 3163LL << 7193LL << "Triple kill!"
                            << "+$3163" << BalanceColour::Green;
    QTest::newRow("master") << 4 << 1 << 4040LL << 444LL << 100LL << 4384LL << 9424LL << "Master kill!"
                            << "+$4384" << BalanceColour::Green;
    QTest::newRow("ultra") << 5 << 0 << 5050LL << 555LL << 0LL << 5605LL << 11655LL << "Ultra sadistic kill!"
                           << "+$5605" << BalanceColour::Green;
}

void BombingTest::bombingAtNewGameRates()
{
    QFETCH(int, victims);
    QFETCH(int, dragons);
    QFETCH(qint64, bonus);
    QFETCH(qint64, gain);
    QFETCH(qint64, loss);
    QFETCH(qint64, balance);
    QFETCH(qint64, moneyAfter);
    QFETCH(QString, kill);
    QFETCH(QString, bilanz);
    QFETCH(BalanceColour, colour);

    Game g;
    QCOMPARE(g.state.GainPerVictim, 111);
    QCOMPARE(g.state.LossPerDragon, 100);
    QVERIFY(g.view.BombEnabled);
    const BombResult outcome = g.Bomb(victims, dragons);
    const GameState& s = g.state;
    const GameView& v = g.view;

    QCOMPARE(s.LastVictimHits, victims);
    QCOMPARE(s.LastDragonHits, dragons);
    QCOMPARE(s.RoundBonus, bonus);
    QCOMPARE(s.RoundGain, gain);
    QCOMPARE(s.RoundLoss, loss);
    QCOMPARE(s.RoundBalance, balance);
    // what happened, as the rule returns it
    QCOMPARE(outcome.victimHits, victims);
    QCOMPARE(outcome.dragonHits, dragons);
    // A single Victim is no kill; from two on the result carries the number itself.
    QCOMPARE(outcome.kill, victims >= 2 ? victims : 0);
    QCOMPARE(QString::fromStdString(outcome.killText.English()), kill);
    QCOMPARE(outcome.bonus, bonus);
    QCOMPARE(outcome.gain, gain);
    QCOMPARE(outcome.loss, loss);
    QCOMPARE(outcome.balance, balance);
    QVERIFY(outcome.roundOver);
    // the bonus goes into the money twice: once by itself and once in the balance
    QCOMPARE(s.PlayerMoney, moneyAfter);
    // The same figure from its parts, so a row with a mistaken expectation would not pass
    // unnoticed. For the triple row: 1000 + 333 - 200 + 2 * 3030 = 7193.
    QCOMPARE(s.PlayerMoney, 1000 + gain - loss + 2 * bonus);
    QCOMPARE(v.Money, std::to_string(moneyAfter));

    QCOMPARE(QString::fromStdString(v.Kill.English()), kill);
    // Without a bonus the text is empty, not "+$0".
    QCOMPARE(v.KillBonus, bonus ? "+$" + std::to_string(bonus) : std::string());
    // Added up, the four counters show that a triple kill is not also counted as a double.
    const int killCounters = s.RoundDoubleKills + s.RoundTripleKills + s.RoundMasterKills + s.RoundUltraKills;
    QCOMPARE(killCounters, victims >= 2 ? 1 : 0);
    QCOMPARE(QString::fromStdString(v.Balance), bilanz);
    QCOMPARE(v.BalanceShade, colour);
    const int hits = victims + dragons;
    // A Dragon under a mark counts as a hit as well; only marks with nothing beneath are misses.
    QCOMPARE(v.Hits, std::to_string(hits));
    QCOMPARE(v.Misses, std::to_string(5 - hits));
    QCOMPARE(QString::fromStdString(v.Status.English()),
             QStringLiteral("Victims Bombed! %1 hits, %2 miss -- %3").arg(hits).arg(5 - hits).arg(bilanz));
    QCOMPARE(v.BombedVictims, "Bombed Victims: " + std::to_string(victims));
    QCOMPARE(v.BombedDragons, "Bombed Dragons: " + std::to_string(dragons));

    // the board: revealed and closed
    QCOMPARE(CountPictures(v, Picture::VictimHit), victims);
    QCOMPARE(CountPictures(v, Picture::DragonHit), dragons);
    QCOMPARE(CountPictures(v, Picture::Victim), 5 - victims);
    QCOMPARE(CountPictures(v, Picture::Dragon), 5 - dragons);
    // A mark that hit nothing keeps its picture. With two Victims and one Dragon hit, the 25 cells
    // show 10 pieces, 2 marks and 13 smiles.
    QCOMPARE(CountPictures(v, Picture::Mark), 5 - hits);
    QCOMPARE(CountPictures(v, Picture::Smile), 25 - 10 - (5 - hits));
    QVERIFY(std::none_of(v.CellEnabled.begin(), v.CellEnabled.end(), [](bool on) { return on; }));
    QVERIFY(!v.BombEnabled);

    // the price follows the money held before the bombing; saving is no longer free
    QVERIFY(!s.SaveIsFree);
    // 1000 / 25 = 40. Taken from the money after the bombing, the price would differ from row to
    // row.
    QCOMPARE(s.SavePrice, 40);
    QCOMPARE(v.SaveCaption, "Save game [ $40 ]");
    QCOMPARE(SavePriceLineOf(s), "Price for saving: $40");
    // an endless game goes on
    QVERIFY(outcome.winMessage.empty());
    QVERIFY(v.NextRoundEnabled);
    QCOMPARE(s.DeadVictims, victims);
    QCOMPARE(s.DeadDragons, dragons);
    QCOMPARE(v.DeadVictims, std::to_string(victims));
    QCOMPARE(v.DeadDragons, std::to_string(dragons));
    // the rates stay those of the round's start
    QCOMPARE(v.GainPerVictim, "$111");
    // The money has changed, but the rate is worked out anew only by NextRound.
    QCOMPARE(s.GainPerVictim, 111);
}

// The rows fit a bonus of 1000 + money / 100 for a double kill and, for three to five Victims n, n
// * 1000 + n * money / 100, rounded to the nearest whole number with halves going to the even one.
void BombingTest::killBonusRounding_data()
{
    QTest::addColumn<qint64>("money");
    QTest::addColumn<int>("victims");
    QTest::addColumn<qint64>("bonus");

    // 1000 + 10.5 = 1010.5, halfway between two numbers, and 1010 is the even one.
    QTest::newRow("double at 1050, half to even down") << 1050LL << 2 << 1010LL;
    // 1000 + 11.5 = 1011.5 goes up to 1012, so this row and the one above together rule out always
    // rounding halves down or always up.
    QTest::newRow("double at 1150, half to even up") << 1150LL << 2 << 1012LL;
    // 3 * 1050 / 100 = 31.5 rounds to 32; rounding 10.5 first and then multiplying would give 30.
    QTest::newRow("triple at 1050, product before division") << 1050LL << 3 << 3032LL;
    // Debt lowers the bonus: 1000 - 10.5 = 989.5, and the even neighbour is 990.
    QTest::newRow("double at -1050") << -1050LL << 2 << 990LL;
    // 5000 - 50000 = -45000: a large debt turns the bonus negative, and nothing stops it at zero.
    QTest::newRow("ultra at -1000000") << -1000000LL << 5 << -45000LL;
}

void BombingTest::killBonusRounding()
{
    QFETCH(qint64, money);
    QFETCH(int, victims);
    QFETCH(qint64, bonus);

    Game g;
    // Set without NextRound, so the rates stay at those for 1000; the bonus alone follows the new
    // money.
    g.state.PlayerMoney = money;
    g.Bomb(victims, 0);
    QCOMPARE(g.state.RoundBonus, bonus);
    // The plus sign is fixed text, so the negative bonus reads "+$-45000".
    QCOMPARE(g.view.KillBonus, "+$" + std::to_string(bonus));
}

void BombingTest::moneyAndCountersSaturate()
{
    {   // a fortune at the top of the range stays there instead of wrapping
        Game g;
        g.state.PlayerMoney = MaxMoney - 10;
        // Works out the rates from the new money. Five Victims then gain about five ninths of the
        // fortune, far more than the 10 left below the limit.
        NextRound(g.state, g.view);
        g.MarkFirstFive();
        g.Bomb(5, 0);
        QCOMPARE(g.state.PlayerMoney, MaxMoney);
        QCOMPARE(g.view.Money, std::to_string(MaxMoney));
        // The balance itself still fits, at roughly six tenths of the range; only adding it to the
        // money reaches the limit.
        QVERIFY(g.state.RoundBalance > 0);
        // The won money is a 32-bit counter and stops at its own, much lower limit.
        QCOMPARE(g.stats.MoneyWon, MaxCount);
    }
    {   // and a debt at the bottom likewise
        Game g;
        // With a debt the gain per Victim is negative too, so even five Victims and no Dragon push
        // the money further down.
        g.state.PlayerMoney = MinMoney + 5;
        NextRound(g.state, g.view);
        g.MarkFirstFive();
        g.Bomb(5, 0);
        QCOMPARE(g.state.PlayerMoney, MinMoney);
        QVERIFY(g.state.RoundBalance < 0);
        // Negating is possible here because this balance lies above the lowest value; the next
        // block takes the value where it is not.
        QCOMPARE(g.view.Balance, "-$" + std::to_string(-g.state.RoundBalance));
        QCOMPARE(g.stats.MoneyLost, MinCount);
    }
    {   // the lowest balance has no positive counterpart and is still shown whole
        Game g;
        // One Victim brings no bonus and there is no Dragon, so the balance is exactly this rate.
        g.state.GainPerVictim = MinMoney;
        g.Bomb(1, 0);
        QCOMPARE(g.state.RoundBalance, MinMoney);
        QCOMPARE(g.view.Balance, "-$9223372036854775808");
    }
    {   // counters stop at their limit
        Game g;
        g.stats.Bombings = MaxCount;
        // Three Victims and one Dragon add 4 hits where there is room for 1.
        g.stats.TotalHits = MaxCount - 1;
        g.stats.KilledVictims = MaxCount;
        g.Bomb(3, 1);
        QCOMPARE(g.stats.Bombings, MaxCount);
        QCOMPARE(g.stats.TotalHits, MaxCount);
        QCOMPARE(g.stats.KilledVictims, MaxCount);
        // A counter below its limit still grows when its neighbours have stopped.
        QCOMPARE(g.stats.Rounds, 1);
    }
}

// Games to 100 or 200 start with the dead count at -100 or -200 and count up; reaching 0 wins. A
// surplus is cut off: -1 with two killed ends at 0, not 1. The endless game has no goal, so 99
// becomes 101.
void BombingTest::endOfRound_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("deadBefore");
    QTest::addColumn<int>("victims");
    QTest::addColumn<int>("deadAfter");
    QTest::addColumn<QString>("message");

    // at money 1000 a double kill without Dragons leaves 1000 + 1010 + 1232 = 3242
    QTest::newRow("100: -3, two killed") << 2 << -3 << 2 << -1 << "";
    QTest::newRow("100: -2, two killed, won") << 2 << -2 << 2 << 0
        << "Congratulation! You won! Your Money after killing 100 Victims is $3242!";
    QTest::newRow("100: -1, more than needed") << 2 << -1 << 2 << 0
        << "Congratulation! You won! Your Money after killing 100 Victims is $3242!";
    QTest::newRow("100: at 0 after a win, wins again") << 2 << 0 << 0 << 0
        << "Congratulation! You won! Your Money after killing 100 Victims is $1000!";
    QTest::newRow("200: -2, two killed, won") << 3 << -2 << 2 << 0
        << "Congratulation! You won! Your Money after killing 200 Victims is $3242!";
    QTest::newRow("200: -200, nothing") << 3 << -200 << 0 << -200 << "";
    QTest::newRow("endless never ends") << 1 << 99 << 2 << 101 << "";
}

void BombingTest::endOfRound()
{
    QFETCH(int, type);
    QFETCH(int, deadBefore);
    QFETCH(int, victims);
    QFETCH(int, deadAfter);
    QFETCH(QString, message);

    Game g(type);
    // Set after the game is made, so a row can begin just short of the goal without playing the
    // rounds before it.
    g.state.DeadVictims = deadBefore;
    g.state.DeadDragons = 7;
    const BombResult outcome = g.Bomb(victims, 0);
    QCOMPARE(QString::fromStdString(outcome.winMessage.English()), message);
    QCOMPARE(g.state.DeadVictims, deadAfter);
    QCOMPARE(g.view.DeadVictims, std::to_string(deadAfter));
    // No Dragon is hit in these rows, so the 7 must come through unchanged, win or no win.
    QCOMPARE(g.state.DeadDragons, 7);
    QCOMPARE(g.view.DeadDragons, "7");
    // a won game leaves nothing to press
    QCOMPARE(g.view.NextRoundEnabled, message.isEmpty());
    QVERIFY(!g.view.BombEnabled);
    QVERIFY(std::none_of(g.view.CellEnabled.begin(), g.view.CellEnabled.end(), [](bool on) { return on; }));
}

void BombingTest::unknownGameTypeCountsNothing()
{
    // The values on either side of the known types 1 to 3, and the largest that the 8-bit field
    // holds.
    for (int type : {0, 4, 255}) {
        Game g;
        g.state.GameType = static_cast<std::uint8_t>(type);
        // Two kills from -1 would win a game to 100 or 200, so an unchanged count shows that
        // neither rule was applied.
        g.state.DeadVictims = -1;
        g.Bomb(2, 1);
        QCOMPARE(g.state.DeadVictims, -1);
        QCOMPARE(g.state.DeadDragons, 0);
        QCOMPARE(g.view.DeadVictims, "-1");
        // The next round stays shut although no win is reported, unlike in an endless game.
        QVERIFY(!g.view.NextRoundEnabled);
        // the rest of the bombing runs as usual
        QCOMPARE(g.state.PlayerMoney, 3142);
        QCOMPARE(g.view.Balance, "+$1132");
        QCOMPARE(g.stats.Bombings, 1);
    }
}

void BombingTest::drawsTenDifferentCellsUniformly()
{
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    RandomSource random(20240611);
    constexpr int Draws = 200000;
    std::array<int, CellCount> victimsAt{};
    std::array<int, CellCount> dragonsAt{};
    for (int i = 0; i < Draws; ++i) {
        const Pieces p = DrawPieces(random);
        // A set drops repeats, so ten entries after both loops mean that no two pieces share a
        // cell, whether of the same kind or not.
        std::set<int> cells;
        for (int c : p.VictimCells) {
            QVERIFY(c >= 1 && c <= CellCount);
            cells.insert(c);
            ++victimsAt[c - 1];
        }
        for (int c : p.DragonCells) {
            QVERIFY(c >= 1 && c <= CellCount);
            cells.insert(c);
            ++dragonsAt[c - 1];
        }
        QCOMPARE(cells.size(), std::size_t{10});
    }
    // each cell holds a Victim in a fifth of the draws, likewise a Dragon; the bound
    // is some ten standard deviations wide, and the seed is fixed
    const int expected = Draws / 5;
    for (int i = 0; i < CellCount; ++i) {
        QVERIFY2(std::abs(victimsAt[i] - expected) < expected / 20, qPrintable(QString::number(i + 1)));
        QVERIFY2(std::abs(dragonsAt[i] - expected) < expected / 20, qPrintable(QString::number(i + 1)));
    }

    // the bombing with the random source reveals exactly the ten pieces
    Game g;
    RandomSource seeded(7);
    for (int round = 0; round < 200; ++round) {
        BombLikeTheWindow(g.state, g.view, g.stats, DrawPieces(seeded));
        QCOMPARE(CountPictures(g.view, Picture::Victim) + CountPictures(g.view, Picture::VictimHit), 5);
        QCOMPARE(CountPictures(g.view, Picture::Dragon) + CountPictures(g.view, Picture::DragonHit), 5);
        // Compares the count in the state with the pictures on the board, which have to tell the
        // same story.
        QCOMPARE(g.state.LastVictimHits, CountPictures(g.view, Picture::VictimHit));
        // Clears the revealed pieces and the marks; otherwise the next pass would count the
        // pictures of this one.
        NextRound(g.state, g.view);
        g.MarkFirstFive();
    }
}

void BombingTest::addRoundToStats()
{
    StatRecord stats;
    // Twelve different values, so a figure added to the wrong counter shows up in the comparison.
    stats.SetCounters({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, -12});
    GameState s;
    // Set by hand instead of bombing, so only the adding is tested. Three Victims and one Dragon
    // make 4 hits and 1 miss: hits go from 8 to 12, misses from 9 to 10.
    s.RoundTripleKills = 1;
    s.LastVictimHits = 3;
    s.LastDragonHits = 1;
    s.RoundBalance = 3263;
    AddRoundToStats(s, stats);
    //                          D  T  M  U  KV KD  B  Hits Miss R  Won         Lost
    const std::array<std::int32_t, 12> grown{1, 3, 3, 4, 8, 7, 8, 12, 10, 11, 11 + 3263, -12};
    QCOMPARE(stats.Counters(), grown);

    // a balance of 0 or less goes to the losses with its sign
    s.RoundBalance = -289;
    AddRoundToStats(s, stats);
    // The winnings stay as they were; a loss is not taken off them.
    QCOMPARE(stats.MoneyWon, 11 + 3263);
    QCOMPARE(stats.MoneyLost, -12 - 289);
    s.RoundBalance = 0;
    AddRoundToStats(s, stats);
    // Zero goes to the losses and so changes neither sum, yet the round still counts as a bombing.
    QCOMPARE(stats.MoneyLost, -12 - 289);
    // 7 at the start and one for each of the three calls.
    QCOMPARE(stats.Bombings, 10);

    // the bombing itself adds once per round
    Game g;
    g.Bomb(3, 1);
    QCOMPARE(g.stats.TripleKills, 1);
    QCOMPARE(g.stats.KilledVictims, 3);
    QCOMPARE(g.stats.TotalMisses, 1);
    // With three Victims and one Dragon that is 3030 + 333 - 100 = 3263, the balance used by hand
    // above.
    QCOMPARE(g.stats.MoneyWon, g.state.RoundBalance);
    QCOMPARE(g.stats.MoneyLost, 0);
}

// The two limited games start below zero by their goal, so the count shown is what is still to be
// killed, with a minus sign.
void BombingTest::newGame_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("dead");
    QTest::addColumn<QString>("label");
    QTest::newRow("endless") << 1 << 0 << "Endless game";
    QTest::newRow("100") << 2 << -100 << "100 dead Victims";
    QTest::newRow("200") << 3 << -200 << "200 dead Victims";
}

void BombingTest::newGame()
{
    QFETCH(int, type);
    QFETCH(int, dead);
    QFETCH(QString, label);

    GameState s;
    GameView v;
    ResetGameState(s, v);
    // An endless game with five marks is left open first, so the second NewGame has something to
    // discard.
    NewGame(s, v, GameType::Endless);
    for (int n = 1; n <= 5; ++n)
        MarkCell(s, v, n);
    // Makes sure that the round really was open; without this the checks on the cleared board
    // would prove little.
    QVERIFY(v.BombEnabled);
    NewGame(s, v, static_cast<GameType>(type)); // discards the open round at once
    QCOMPARE(int(s.GameType), type);
    QCOMPARE(s.DeadVictims, dead);
    QCOMPARE(v.DeadVictims, std::to_string(dead));
    QCOMPARE(s.DeadDragons, 0);
    QCOMPARE(v.DeadDragons, "0");
    QCOMPARE(s.PlayerMoney, 1000);
    // The money text carries no dollar sign, unlike the two rates below.
    QCOMPARE(v.Money, "1000");
    QCOMPARE(QString::fromStdString(v.GameCaption.English()), label);
    QCOMPARE(v.GainPerVictim, "$111");
    QCOMPARE(v.LossPerDragon, "$100");
    QVERIFY(v.SaveEnabled);
    // While saving is free the caption names no price.
    QCOMPARE(v.SaveCaption, "Save game");
    QVERIFY(!v.NoGameYet);
    QVERIFY(!v.BombEnabled);
    QVERIFY(!v.NextRoundEnabled);
    QCOMPARE(s.MarkCount, 0);
    QVERIFY(std::none_of(s.MarkedCells.begin(), s.MarkedCells.end(), [](bool m) { return m; }));
    QVERIFY(std::all_of(v.Cells.begin(), v.Cells.end(), [](Picture p) { return p == Picture::Smile; }));
}

void BombingTest::newGameAfterBombing()
{
    Game g;
    g.Bomb(2, 1); // a double kill; saving now costs
    QCOMPARE(g.state.SavePrice, 40);
    // A copy, because the new game changes the view in place.
    const GameView bombed = g.view;

    // a new game without pressing restart
    NewGame(g.state, g.view, GameType::To100DeadVictims);
    // The price of 40 from the bombing does not carry over: a new game makes saving free again.
    QVERIFY(g.state.SaveIsFree);
    QCOMPARE(g.state.SavePrice, 0);
    QCOMPARE(g.view.SaveCaption, "Save game");
    QCOMPARE(SavePriceLineOf(g.state), "Price for saving: $0");
    QVERIFY(g.view.Kill.empty());
    QVERIFY(g.view.KillBonus.empty());
    // Left standing, the double kill would be added to the statistic once more by the next
    // bombing.
    QCOMPARE(g.state.RoundDoubleKills, 0);
    QCOMPARE(g.state.MarkCount, 0);
    QVERIFY(std::all_of(g.view.Cells.begin(), g.view.Cells.end(), [](Picture p) { return p == Picture::Smile; }));
    QVERIFY(std::all_of(g.view.CellEnabled.begin(), g.view.CellEnabled.end(), [](bool on) { return on; }));
    QVERIFY(!g.view.NextRoundEnabled);
    // the last bombing's figures stay until the new game's first bombing or restart
    QCOMPARE(g.view.Balance, bombed.Balance);
    QCOMPARE(g.view.BalanceShade, bombed.BalanceShade);
    QCOMPARE(g.view.Hits, bombed.Hits);
    QCOMPARE(g.view.Misses, bombed.Misses);
    QCOMPARE(g.view.BombedVictims, bombed.BombedVictims);
    QCOMPARE(g.view.BombedDragons, bombed.BombedDragons);
    QCOMPARE(g.view.Status, bombed.Status);

    // a bombing without kills does not count the old double kill again
    g.MarkFirstFive();
    // One Victim is no kill, so the single double kill in the statistic is the one from the first
    // bombing.
    g.Bomb(1, 0);
    QCOMPARE(g.stats.DoubleKills, 1);
    QCOMPARE(g.stats.Bombings, 2);
}

void BombingTest::restartKeepsTheGame()
{
    Game g(2);
    g.Bomb(3, 2);
    // 1000 + 3030 + 3163 = 7193, where the balance 3163 is 3030 + 333 - 200.
    const std::int64_t money = g.state.PlayerMoney; // 7193
    // Copied before the call, since NextRound works on the same view.
    const std::string status = g.view.Status.English();
    NextRound(g.state, g.view);

    QCOMPARE(g.state.PlayerMoney, money);
    // -100 + 3: the count belongs to the game and runs on from round to round.
    QCOMPARE(g.state.DeadVictims, -97);
    QCOMPARE(g.state.DeadDragons, 2);
    QCOMPARE(int(g.state.GameType), 2);
    // rates and price from the money now held
    QCOMPARE(g.state.GainPerVictim, 799);   // 7193 / 9 = 799.2
    QCOMPARE(g.state.LossPerDragon, 719);   // 719.3
    QCOMPARE(g.view.GainPerVictim, "$799");
    QCOMPARE(g.view.LossPerDragon, "$719");
    // 7193 / 25, rounded to the nearest and not cut off.
    QCOMPARE(g.state.SavePrice, 288);       // 287.72
    QCOMPARE(g.view.SaveCaption, "Save game [ $288 ]");
    // the round's figures reset, the status text kept
    QCOMPARE(g.state.RoundTripleKills, 0);
    QVERIFY(g.view.Kill.empty());
    QVERIFY(g.view.KillBonus.empty());
    // A fresh round shows "$0" without a sign, which sets it apart from the "-$0" of a bombing
    // that hit nothing.
    QCOMPARE(g.view.Balance, "$0");
    QCOMPARE(g.view.BalanceShade, BalanceColour::Design);
    QCOMPARE(g.view.Hits, "0");
    QCOMPARE(g.view.Misses, "0");
    // The label stands without a number until the next bombing supplies one.
    QCOMPARE(g.view.BombedVictims, "Bombed Victims:");
    QCOMPARE(g.view.BombedDragons, "Bombed Dragons:");
    QCOMPARE(g.view.Status, status);
    QCOMPARE(g.state.MarkCount, 0);
    QVERIFY(std::all_of(g.view.CellEnabled.begin(), g.view.CellEnabled.end(), [](bool on) { return on; }));
    QVERIFY(!g.view.NextRoundEnabled);
    QVERIFY(!g.view.BombEnabled);
    QCOMPARE(g.view.DeadVictims, "-97");
}

// Runs without an application object: the rules need neither windows nor an event loop.
QTEST_APPLESS_MAIN(BombingTest)
#include "tst_bombing.moc"
