#pragma once
// The computer opponent's three levels. Normal plays the duel's equilibrium: it hides and bombs
// uniformly at random. Easy has habits a watching player finds: its Victims gather around a
// favoured spot and its Dragons around the opposite one, and it bombs around a favoured spot; the
// spots drift slowly. Hard learns each player (by nickname) from the positions his "[pos]" shows
// once the bombing is done: it bombs where he is expected to have more Victims than Dragons and
// hides away from where he tends to bomb, and plays at random whenever its foresight has not
// been paying, so that a player who knows the rule cannot farm it.
//
// Fair by construction: a duel's plan (hiding and bombs) is made from the history alone, before
// the player's positions for it are read (Normal's bombs come from its random source alone), and
// the duel is learned only after both results were sent.
#include "core/game/randomsource.h"
#include "core/multiplayer/protocol.h"
#include "core/opponent/learned.h"
#include "core/opponent/level.h"
#include "core/opponent/tactics.h"

#include <array>
#include <string>

namespace vexmoor {

// Where the opponent hides and what it bombs in one duel.
struct DuelPlan {
    Hiding hiding;               // own cells 26..50
    std::array<int, 5> bombs{};  // cells 1..25 of the other player's battlefield
    bool hidAway = false;        // Hard: the hiding kept away from where the player tends to bomb
};

// What a duel showed the opponent once both results were sent.
struct DuelSeen {
    std::array<int, 5> victims{};  // the player's, cells 1..25 of his battlefield, from his "[pos]"
    std::array<int, 5> dragons{};
    // How the player's bombing of the opponent's battlefield ended, for the opponent.
    DuelOutcome ownField = DuelOutcome::Draw;
};

// Hard's rule. Cells are indexed 0..24 in the arrays and numbered 1..25 in the cell lists.
// Per cell, the Victims minus Dragons that the way of foreseeing the player that has paid best
// so far expects there.
std::array<double, 25> HardBombScores(const PlayerHabits& habits);
// The five cells with the best scores (the lower cell first on a tie), ascending: what Hard aims at.
std::array<int, 5> HardAim(const PlayerHabits& habits);
// How often Hard bombs around its aim rather than at random (0 until it has seen enough).
double HardBombChance(const PlayerHabits& habits);
// How often Hard hides its Victims away from, and its Dragons into, where the player tends to bomb.
double HardHideChance(const PlayerHabits& habits);
// Takes a duel in: its plan and what it showed.
void LearnDuel(PlayerHabits& habits, const DuelPlan& plan, const DuelSeen& seen);

class OpponentMind {
public:
    explicit OpponentMind(OpponentLevel level) : level_(level) {}

    OpponentLevel Level() const { return level_; }
    // The coming duel against the player of this nickname (Windows-1252 bytes): where to hide and,
    // except at Normal, what to bomb.
    DuelPlan Plan(RandomSource& random, const std::string& nick);
    // Normal draws its bombs only when it bombs, as it always has (from the random source alone,
    // so the positions received play no part): a duel that ends before that draws none, and the
    // same seed plays the same duels as ever. The other levels have them in the plan already.
    void DrawBombs(RandomSource& random, DuelPlan& plan) const;
    // The duel is over and both results were sent; Hard learns it.
    void Learn(const std::string& nick, const DuelPlan& plan, const DuelSeen& seen);

    // Hard's memory of the players, kept in the learned file.
    const LearnedMemory& Memory() const { return memory_; }
    void SetMemory(LearnedMemory memory) { memory_ = std::move(memory); }

private:
    DuelPlan PlanEasy(RandomSource& random);
    DuelPlan PlanHard(RandomSource& random, const std::string& nick) const;

    OpponentLevel level_;
    LearnedMemory memory_;
    // Easy's favoured spots (row, column, 0..4), drifting from duel to duel.
    bool easyStarted_ = false;
    std::array<double, 2> easyHome_{};
    std::array<double, 2> easyAim_{};
};

} // namespace vexmoor
