/*
 * Provides the board, the rates, the save price and the table of game types that the rounds build
 * on. Marking or clearing cells changes GameState and GameView in the same step, so the two stay
 * in line. Rates and price are stored, not worked out on reading, so they must be updated again
 * after the money changes.
 */
#include "core/game/gamestate.h"
#include "core/text.h"
#include "core/game/rounding.h"

namespace vexmoor {

std::string Decimal(std::int64_t value)
{
    return std::to_string(value);
}

// Puts the counters back and turns saving off, which NewGame turns on again. Money, rates and the
// board's pictures are left as they are.
void ResetGameState(GameState& state, GameView& view)
{
    state.SaveIsFree = true;
    state.RoundDoubleKills = state.RoundTripleKills = state.RoundMasterKills = state.RoundUltraKills = 0;
    state.MarkCount = 0;
    state.DeadVictims = 0;
    state.DeadDragons = 0;
    view.SaveEnabled = false;
    state.MarkedCells.fill(false);
}

// The count and the marks must be cleared together, since MarkCell only counts up and down from
// there. BombEnabled is left to the caller.
void ClearBoard(GameState& state, GameView& view)
{
    state.MarkCount = 0;
    view.Cells.fill(Picture::Smile);
    state.MarkedCells.fill(false);
    view.CellEnabled.fill(true);
}

void UpdateRates(GameState& state, GameView& view)
{
    // A Victim brings a ninth of the money and a Dragon costs a tenth: $1000 gives 111 and 100.
    state.GainPerVictim = RoundDiv(state.PlayerMoney, 9);
    state.LossPerDragon = RoundDiv(state.PlayerMoney, 10);
    view.GainPerVictim = "$" + Decimal(state.GainPerVictim);
    view.LossPerDragon = "$" + Decimal(state.LossPerDragon);
}

void ComputeSavePrice(GameState& state)
{
    // One twenty-fifth of the money, so $1000 makes a save cost $40.
    state.SavePrice = state.SaveIsFree ? 0 : RoundDiv(state.PlayerMoney, 25);
}

void ShowSavePrice(const GameState& state, GameView& view)
{
    view.SaveCaption = state.SaveIsFree ? Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Save game"))
                                            : Text(VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Save game [ $%1 ]"),
                                                   {Decimal(state.SavePrice)});
}

void UpdateSavePrice(GameState& state, GameView& view)
{
    ComputeSavePrice(state);
    ShowSavePrice(state, view);
}

Text SavePriceLineOf(const GameState& state)
{
    return {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Price for saving: $%1"), {Decimal(state.SavePrice)}};
}

const GameTypeRow* FindGameType(int type)
{
    static const GameTypeRow rows[] = {
        // the captions are marked for translation; the windows translate them where they show them
        {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Endless game"), VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Endless game"), 0, nullptr},
        {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "100 dead Victims"), VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "100 killed Victims"), -100, "100"},
        {VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "200 dead Victims"), VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "200 killed Victims"), -200, "200"},
    };
    // Types count from 1 but rows from 0; callers must be ready for null.
    if (type < 1 || type > 3)
        return nullptr;
    return &rows[type - 1];
}

const GameTypeRow* FindGameType(const std::string& typeText)
{
    // exactly one digit: "01" or " 1" is no game type
    if (typeText.size() != 1)
        return nullptr;
    // Other characters need no check of their own: 'a' gives 49, which has no row.
    return FindGameType(typeText[0] - '0');
}

void ShowLoadedGame(const SavedGameTexts& saved, GameView& view)
{
    view.Money = saved.Money;
    view.DeadVictims = saved.DeadVictims;
    view.DeadDragons = saved.DeadDragons;
    // An unknown type keeps the caption shown before.
    if (const GameTypeRow* type = FindGameType(saved.GameTypeText))
        view.GameCaption = type->caption;
    view.Kill = {};
    view.KillBonus.clear();
}

void MarkCell(GameState& state, GameView& view, int n)
{
    // The range is tested first, as n becomes an index; closed cells, such as those after a
    // bombing, cannot be marked.
    if (n < 1 || n > CellCount || !view.CellEnabled[n - 1])
        return;
    const int i = n - 1;
    if (!state.MarkedCells[i]) {
        state.MarkedCells[i] = true;
        view.Cells[i] = Picture::Mark;
        ++state.MarkCount;
    } else {
        state.MarkedCells[i] = false;
        view.Cells[i] = Picture::Smile;
        --state.MarkCount;
    }
    view.Status = MarkCountText(state.MarkCount);
    // More than five marks are allowed; the bomb waits until exactly five remain.
    view.BombEnabled = state.MarkCount == 5;
}

Text MarkCountText(int markCount)
{
    if (markCount == 5)
        return VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Ready to bomb!!!");
    if (markCount > 5)
        return VEXMOOR_TRANSLATE_NOOP("vexmoor::Core", "Only 5 fields max!");
    // Reached only below five, so the number is at least 1: three marks leave 2.
    return Text::Counted(VEXMOOR_TRANSLATE_N_NOOP("vexmoor::Core", "%n fields left"), 5 - markCount);
}

} // namespace vexmoor
