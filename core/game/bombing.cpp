/*
 * Plays the single-player rounds: pieces are drawn, the marked cells are bombed, and money, kill
 * counters and statistic follow. Bomb first lets BombRound change GameState and StatRecord, then
 * has ShowBombing copy the outcome into GameView, so the rule can run without a window. Both read
 * the marks, which must stay in the state until they are done. NewGame or NextRound has to come
 * before each bombing, as they zero the kill counters and fix the rates that BombRound uses.
 */
#include "core/game/bombing.h"
#include "core/text.h"
#include "core/game/rounding.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace vexmoor {

namespace {

struct KillRow {
    const char* text;
    std::int64_t hundredths; // of the money, and the same number of thousands on top
    std::int8_t GameState::*counter;
};

// By Victims hit, 2 to 5. The double kill takes one hundredth and 1000, not two.
const KillRow killRows[] = {
    {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Double kill"), 1, &GameState::RoundDoubleKills},
    {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Triple kill!"), 3, &GameState::RoundTripleKills},
    {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Master kill!"), 4, &GameState::RoundMasterKills},
    {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Ultra sadistic kill!"), 5, &GameState::RoundUltraKills},
};

// Subtracts without wrapping: a result outside 64 bits stops at the nearest limit.
std::int64_t SubMoney(std::int64_t a, std::int64_t b)
{
    std::int64_t difference;
    // The sign of b alone tells the side: subtracting a negative b can only run past the top, a
    // positive b only past the bottom.
    if (__builtin_sub_overflow(a, b, &difference))
        return b < 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return difference;
}

// The amount without its sign; the lowest 64-bit value has no positive counterpart.
std::string Magnitude(std::int64_t value)
{
    // Negating as unsigned is defined for every value: -250 gives 250, and the lowest value gives
    // 9223372036854775808, which a signed negation could not hold.
    const std::uint64_t m = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return std::to_string(m);
}

bool IsPiece(const std::array<int, 5>& cells, int count, int cell)
{
    return std::find(cells.begin(), cells.begin() + count, cell) != cells.begin() + count;
}

// Sets a label's text from parts, reusing the text's storage: a bombing sets a dozen texts.
void SetText(std::string& target, std::initializer_list<std::string_view> parts)
{
    target.clear();
    for (std::string_view part : parts)
        target.append(part);
}

bool ValidCell(int cell)
{
    return cell >= 1 && cell <= CellCount;
}

} // namespace

Pieces DrawPieces(RandomSource& random)
{
    Pieces pieces;
    for (int i = 0; i < 5; ++i) {
        int cell;
        // At most four cells are taken here and nine in the Dragons' loop, so free cells remain
        // for the redrawing to find.
        do
            cell = random.Below(CellCount) + 1;
        while (IsPiece(pieces.VictimCells, i, cell));
        pieces.VictimCells[i] = cell;
    }
    for (int i = 0; i < 5; ++i) {
        int cell;
        do
            cell = random.Below(CellCount) + 1;
        while (IsPiece(pieces.DragonCells, i, cell) || IsPiece(pieces.VictimCells, 5, cell));
        pieces.DragonCells[i] = cell;
    }
    return pieces;
}

// Reads what BombRound left in the state, so it must run once per bombing, after RoundBalance is
// set. The kill counters are added whole, not as a difference, which is why they have to be zeroed
// before the next bombing.
void AddRoundToStats(const GameState& state, StatRecord& stats)
{
    const std::int64_t hits = std::int64_t{state.LastVictimHits} + state.LastDragonHits;
    stats.DoubleKills = AddCount(stats.DoubleKills, state.RoundDoubleKills);
    stats.TripleKills = AddCount(stats.TripleKills, state.RoundTripleKills);
    stats.MasterKills = AddCount(stats.MasterKills, state.RoundMasterKills);
    stats.UltraKills = AddCount(stats.UltraKills, state.RoundUltraKills);
    stats.KilledVictims = AddCount(stats.KilledVictims, state.LastVictimHits);
    stats.KilledDragons = AddCount(stats.KilledDragons, state.LastDragonHits);
    stats.Rounds = AddCount(stats.Rounds, 1);
    stats.Bombings = AddCount(stats.Bombings, 1);
    stats.TotalHits = AddCount(stats.TotalHits, hits);
    stats.TotalMisses = AddCount(stats.TotalMisses, 5 - hits);
    // losses are collected as a negative sum; a balance of 0 counts as a loss
    if (state.RoundBalance > 0)
        stats.MoneyWon = AddCount(stats.MoneyWon, state.RoundBalance);
    else
        stats.MoneyLost = AddCount(stats.MoneyLost, state.RoundBalance);
}

// Expects five marked cells and the rates set by UpdateRates at the round's start. Example at
// $1000 with rates 111 and 100, two Victims and one Dragon hit: bonus 1010, gain 222, loss 100,
// balance 1132, and the money ends at 1000 + 1010 + 1132 = 3142.
BombResult BombRound(GameState& state, StatRecord& stats, const Pieces& pieces)
{
    BombResult result;
    result.pieces = pieces;
    // the price follows the money held before this bombing
    state.SaveIsFree = false;
    // SaveIsFree has to be off by now, or the price would come out as 0.
    ComputeSavePrice(state);

    // what lies under the marks
    state.LastVictimHits = 0;
    state.LastDragonHits = 0;
    for (int cell : pieces.VictimCells)
        state.LastVictimHits += ValidCell(cell) && state.MarkedCells[cell - 1];
    for (int cell : pieces.DragonCells)
        state.LastDragonHits += ValidCell(cell) && state.MarkedCells[cell - 1];
    result.victimHits = state.LastVictimHits;
    result.dragonHits = state.LastDragonHits;

    // the kill bonus goes into the money at once ...
    state.RoundBonus = 0;
    // One Victim or none earns no bonus, and the bounds also keep the index into the four rows
    // valid.
    if (state.LastVictimHits >= 2 && state.LastVictimHits <= 5) {
        const KillRow& row = killRows[state.LastVictimHits - 2];
        result.kill = state.LastVictimHits;
        result.killText = row.text;
        const std::int64_t scaled = MulMoney(row.hundredths, state.PlayerMoney);
        // Each hundredth brings 1 per cent of the money plus 1000; both are summed before the
        // division so that rounding happens once. A triple kill at $1000 gives (3 * 1000 + 300000)
        // / 100 = 3030.
        state.RoundBonus = RoundDiv(AddMoney(scaled, row.hundredths * 100000), 100);
        state.PlayerMoney = AddMoney(state.PlayerMoney, state.RoundBonus);
        state.*row.counter += 1;
    }

    // with the rates of the round's start
    state.RoundGain = MulMoney(state.GainPerVictim, state.LastVictimHits);
    state.RoundLoss = MulMoney(state.LossPerDragon, state.LastDragonHits);
    state.RoundBalance = AddMoney(SubMoney(state.RoundGain, state.RoundLoss), state.RoundBonus);
    result.bonus = state.RoundBonus;
    result.gain = state.RoundGain;
    result.loss = state.RoundLoss;
    result.balance = state.RoundBalance;

    AddRoundToStats(state, stats);

    // ... and once more with the balance, which holds it as well. The players' money
    // has always grown by twice the bonus while the balance shows it once; keep it so.
    state.PlayerMoney = AddMoney(state.PlayerMoney, state.RoundBalance);

    // the end of the round by game type; an unknown type counts nothing and opens nothing
    if (const GameTypeRow* type = FindGameType(state.GameType)) {
        // With a goal the count starts below zero and climbs: from -2, three hits give 1, which is
        // no longer negative and wins the game.
        state.DeadVictims = AddCount(state.DeadVictims, state.LastVictimHits);
        state.DeadDragons = AddCount(state.DeadDragons, state.LastDragonHits);
        if (!type->goal || state.DeadVictims < 0) {
            result.roundOver = true;
        } else {
            // Hits beyond the goal are dropped, so the count ends at 0. roundOver stays false,
            // which keeps the next round closed after a win.
            state.DeadVictims = 0;
            result.winMessage = {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core",
                                                        "Congratulation! You won! Your Money after killing %1 Victims is $%2!"),
                                 {std::string(type->goal), Decimal(state.PlayerMoney)}};
        }
    }
    return result;
}

// Needs the state as BombRound left it, with the marks still set, so it must run before
// ClearBoard.
void ShowBombing(const GameState& state, const BombResult& result, GameView& view)
{
    view.CellEnabled.fill(false);
    ShowSavePrice(state, view);
    view.BombEnabled = false;

    // Only cells with a piece get a new picture; a mark that hit nothing keeps the one MarkCell
    // gave it.
    for (int cell : result.pieces.VictimCells) {
        if (ValidCell(cell))
            view.Cells[cell - 1] = state.MarkedCells[cell - 1] ? Picture::VictimHit : Picture::Victim;
    }
    for (int cell : result.pieces.DragonCells) {
        if (ValidCell(cell))
            view.Cells[cell - 1] = state.MarkedCells[cell - 1] ? Picture::DragonHit : Picture::Dragon;
    }
    if (result.kill) {
        view.Kill = result.killText;
        SetText(view.KillBonus, {"+$", Decimal(result.bonus)});
    }
    view.Money = Decimal(state.PlayerMoney);

    const std::int64_t hits = result.Hits();
    const std::int64_t misses = 5 - hits;
    view.BombedVictims = {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Victims: %1"), {Decimal(result.victimHits)}};
    view.BombedDragons = {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Dragons: %1"), {Decimal(result.dragonHits)}};
    const bool gained = result.balance > 0;
    const std::string amount = Magnitude(result.balance);
    const std::string_view sign = gained ? "+$" : "-$";
    // a balance of zero keeps the panel's white: the window-text colour would be black on black
    view.BalanceShade = gained ? BalanceColour::Green
                        : result.balance != 0 ? BalanceColour::Maroon
                                              : BalanceColour::Design;
    SetText(view.Balance, {sign, amount});
    view.Hits = Decimal(hits);
    view.Misses = Decimal(misses);
    // Reuses view.Balance, so that label must be filled first.
    view.Status = {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Victims Bombed! %1 hits, %2 miss -- %3"),
                   {Decimal(hits), Decimal(misses), view.Balance}};
    if (result.roundOver)
        view.NextRoundEnabled = true;
}

void ShowDeadCounts(const GameState& state, GameView& view)
{
    view.DeadVictims = Decimal(state.DeadVictims);
    view.DeadDragons = Decimal(state.DeadDragons);
}

BombResult Bomb(GameState& state, GameView& view, StatRecord& stats, const Pieces& pieces)
{
    const BombResult result = BombRound(state, stats, pieces);
    ShowBombing(state, result, view);
    return result;
}

// The type must have a row in FindGameType, as the row is used directly.
void NewGame(GameState& state, GameView& view, GameType type)
{
    const GameTypeRow* row = FindGameType(static_cast<int>(type));
    view.SaveEnabled = true;
    view.NoGameYet = false;
    state.SaveIsFree = true;
    state.GameType = static_cast<std::uint8_t>(type);
    view.Kill = {};
    view.KillBonus.clear();
    state.RoundDoubleKills = state.RoundTripleKills = state.RoundMasterKills = state.RoundUltraKills = 0;
    // Minus the goal, or 0 for an endless game, so that reaching zero means the goal is met.
    state.DeadVictims = row->deadVictimsAtStart;
    state.DeadDragons = 0;
    view.DeadVictims = Decimal(state.DeadVictims);
    view.DeadDragons = Decimal(0);
    view.Money = "1000";
    view.GameCaption = row->caption;
    state.PlayerMoney = 1000;
    view.BombEnabled = false;
    view.NextRoundEnabled = false;
    ClearBoard(state, view);
    UpdateRates(state, view);
    // The price comes out as 0 because SaveIsFree was set above; saving stays free until the first
    // bombing.
    UpdateSavePrice(state, view);
}

// Money and dead counters carry over. SaveIsFree is left as BombRound set it, so saving now costs
// a share of the new money.
void NextRound(GameState& state, GameView& view)
{
    state.RoundDoubleKills = state.RoundTripleKills = state.RoundMasterKills = state.RoundUltraKills = 0;
    view.Kill = {};
    view.KillBonus.clear();
    view.Balance = "$0";
    view.BalanceShade = BalanceColour::Design;
    view.Hits = Decimal(0);
    view.Misses = Decimal(0);
    UpdateSavePrice(state, view);
    // Fixes the rates for the whole round: the bombing pays by these even though its bonus raises
    // the money first.
    UpdateRates(state, view);
    view.BombedVictims = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Victims:");
    view.BombedDragons = VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Bombed Dragons:");
    ClearBoard(state, view);
    view.NextRoundEnabled = false;
}

} // namespace vexmoor
