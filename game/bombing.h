#pragma once
// The single-player rounds: new games of the three types, the bombing with its kill
// bonuses and balance, the next round, and what a bombing adds to the statistic.
#include "game/gamestate.h"
#include "game/randomsource.h"
#include "game/statrecord.h"

#include <array>
#include <string>

namespace vexmoor {

// Where the five Victims and five Dragons of one bombing hide: cell numbers 1..25,
// ten different cells in all.
struct Pieces {
    std::array<int, 5> VictimCells{};
    std::array<int, 5> DragonCells{};
};

// Draws the Victims, then the Dragons: each a uniform cell, drawn again while it
// falls on a cell already taken.
Pieces DrawPieces(RandomSource& random);

// What the window still has to do after a bombing.
struct BombOutcome {
    std::string WinMessage; // the congratulation box's text; empty unless the game was just won
};

// The bombing of the marked cells with freshly drawn pieces (steps 1 to 17), or with given pieces.
BombOutcome BombItClick(GameState& state, GameView& view, StatRecord& stats, RandomSource& random);
BombOutcome BombItClick(GameState& state, GameView& view, StatRecord& stats, const Pieces& pieces);

// The same bombing in two halves, for a window that shows the win message in between:
// BombRound does everything up to the end of the round, ShowDeadCounts then shows the counters.
BombOutcome BombRound(GameState& state, GameView& view, StatRecord& stats, const Pieces& pieces);
void ShowDeadCounts(const GameState& state, GameView& view);

// Adds the last bombing (hits, kills, balance) to the lifetime statistic.
void AddRoundToStats(const GameState& state, StatRecord& stats);

// A fresh game of type 1 (endless), 2 (100 dead Victims) or 3 (200 dead Victims) at $1000.
void StartNewGame(GameState& state, GameView& view, int type);

// The next round of the current game: the board cleared, rates and save price from the money.
void RestartButClick(GameState& state, GameView& view);

// The game type's caption ("Endless game", ...); empty for an unknown type.
std::string GameTypeText(int type);

} // namespace vexmoor
