#pragma once
// The single-player rounds: new games of the three types, the bombing with its kill
// bonuses and balance, the next round, and what a bombing adds to the statistic.
#include "core/game/gamestate.h"
#include "core/game/randomsource.h"
#include "core/game/statrecord.h"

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

// What one bombing did.
struct BombResult {
    Pieces pieces;
    std::int32_t victimHits = 0;
    std::int32_t dragonHits = 0;
    int kill = 0;              // the Victims of a kill bonus: 2 to 5, or 0 for none
    Text killText;             // "Double kill", ...; empty for none
    std::int64_t bonus = 0;
    std::int64_t gain = 0;     // the Victims' money at the round's rates
    std::int64_t loss = 0;     // the Dragons' money
    std::int64_t balance = 0;  // gain - loss + bonus
    bool roundOver = false;    // the next round may start (false once a game is won, and for unknown types)
    Text winMessage;           // the congratulation when the game was just won; empty otherwise
    std::int32_t Hits() const { return victimHits + dragonHits; }
};

// The rule of one bombing of the marked cells: money, kill bonus, counters and the statistic
// change; nothing is shown.
BombResult BombRound(GameState& state, StatRecord& stats, const Pieces& pieces);

// What the main window shows of a bombing: the board closed with the pieces revealed, the kill,
// the balance and its colour, hits and misses, the status line, the save price.
void ShowBombing(const GameState& state, const BombResult& result, GameView& view);
// The dead counters, which the window shows only once the win message is closed.
void ShowDeadCounts(const GameState& state, GameView& view);

// The bombing as the main window runs it, up to the win message: the rule, then what it shows.
BombResult Bomb(GameState& state, GameView& view, StatRecord& stats, const Pieces& pieces);

// Adds the last bombing (hits, kills, balance) to the lifetime statistic.
void AddRoundToStats(const GameState& state, StatRecord& stats);

// A fresh game of the given type at $1000.
void NewGame(GameState& state, GameView& view, GameType type);

// The next round of the current game: the board cleared, rates and save price from the money.
void NextRound(GameState& state, GameView& view);

} // namespace vexmoor
