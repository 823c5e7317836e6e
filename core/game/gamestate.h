#pragma once
// The single-player game: its state, what the main window shows of it, and the board rules.
#include <array>
#include <cstdint>
#include <string>

#include "core/text.h"

namespace vexmoor {

constexpr int CellCount = 25;

// The six cell pictures.
enum class Picture : std::uint8_t { Smile, Mark, Victim, Dragon, VictimHit, DragonHit };

// Font colour of the balance label: the panel's white for a balance of zero, green for a gain,
// maroon for a loss.
enum class BalanceColour : std::uint8_t { Design, Green, Maroon };

// The three kinds of game; the number is the one a savegame stores.
enum class GameType : std::uint8_t { Endless = 1, To100DeadVictims = 2, To200DeadVictims = 3 };

// What each kind of game (1 endless, 2 to 100 dead Victims, 3 to 200) shows and starts with.
struct GameTypeRow {
    const char* caption;      // the main window's caption of the game ("Endless game", ...)
    const char* slotCaption;  // the slot windows' caption of a saved game of this kind
    int deadVictimsAtStart;   // a goal counts up from below zero
    const char* goal;         // the number in the win message; none for an endless game
};
// The row of game type 1 to 3, or of its decimal text "1" to "3"; nullptr for anything else.
const GameTypeRow* FindGameType(int type);
const GameTypeRow* FindGameType(const std::string& typeText);

struct GameState {
    std::int64_t PlayerMoney = 0;
    std::uint8_t GameType = 0; // 0 no game yet, 1 endless, 2 to 100 dead Victims, 3 to 200
    std::int32_t DeadVictims = 0;
    std::int32_t DeadDragons = 0;
    std::array<bool, CellCount> MarkedCells{};
    std::int32_t MarkCount = 0;
    std::int64_t GainPerVictim = 0;
    std::int64_t LossPerDragon = 0;
    std::int64_t SavePrice = 0;
    bool SaveIsFree = true;
    std::int8_t RoundDoubleKills = 0;
    std::int8_t RoundTripleKills = 0;
    std::int8_t RoundMasterKills = 0;
    std::int8_t RoundUltraKills = 0;
    std::int32_t LastVictimHits = 0;
    std::int32_t LastDragonHits = 0;
    std::int64_t RoundGain = 0;
    std::int64_t RoundLoss = 0;
    std::int64_t RoundBonus = 0;
    std::int64_t RoundBalance = 0;
};

// Everything the main window shows of the game, named after its elements.
// The rules set it; the window only copies it into its widgets.
struct GameView {
    std::string Money = "1000";
    Text GameCaption = "game type";
    std::string DeadVictims = "0";
    std::string DeadDragons = "0";
    std::string GainPerVictim = "0";
    std::string LossPerDragon = "0";
    std::string Balance = "$0";
    BalanceColour BalanceShade = BalanceColour::Design;
    std::string Hits = "0";
    std::string Misses = "0";
    Text BombedVictims = "Bombed Victims:";
    Text BombedDragons = "Bombed Dragons:";
    Text Kill;
    std::string KillBonus;
    Text Status; // empty: the window keeps its own start-up text
    bool BombEnabled = false;
    bool NextRoundEnabled = false;
    std::array<Picture, CellCount> Cells{};
    std::array<bool, CellCount> CellEnabled = AllCells(true);
    bool NoGameYet = true;
    bool SaveEnabled = false;
    Text SaveCaption = "Save game";

    static std::array<bool, CellCount> AllCells(bool value)
    {
        std::array<bool, CellCount> cells{};
        cells.fill(value);
        return cells;
    }
};

// Decimal text of a number, with a minus sign and no grouping.
std::string Decimal(std::int64_t value);

// The start-up values of the game state and its view (the window centring is the window's).
void ResetGameState(GameState& state, GameView& view);

// All cells plain, unmarked and enabled; no marks counted.
void ClearBoard(GameState& state, GameView& view);
// Gain per Victim and loss per Dragon from the current money, and their labels.
void UpdateRates(GameState& state, GameView& view);
// The save price from the current money (free while SaveIsFree) and the save item's caption.
void UpdateSavePrice(GameState& state, GameView& view);
void ComputeSavePrice(GameState& state);
void ShowSavePrice(const GameState& state, GameView& view);
// The save window's line: "Price for saving: $<price>".
Text SavePriceLineOf(const GameState& state);
// A saved game's figures as its file holds them.
struct SavedGameTexts {
    std::string Money;
    std::string DeadVictims;
    std::string DeadDragons;
    std::string GameTypeText;  // "1" to "3"; any other text leaves the game type's caption as it was
};
// What the main window shows of a loaded game: the figures as stored, the type's caption, no kill.
void ShowLoadedGame(const SavedGameTexts& saved, GameView& view);

// What the status line says of the marks: how many fields are left to mark, too many, or ready.
Text MarkCountText(int markCount);

// Marks or unmarks cell n (1..25); a cell the board has closed stays as it is.
void MarkCell(GameState& state, GameView& view, int n);

} // namespace vexmoor
