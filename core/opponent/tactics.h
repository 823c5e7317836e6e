#pragma once
// How the computer opponent plays: where it hides its pieces, which cells it bombs and what it
// says. Every choice is drawn from its own random source and from nothing else: it never sees
// the other player's positions, so it cannot cheat with them.
#include "core/game/gamestate.h"
#include "core/game/randomsource.h"
#include "core/multiplayer/protocol.h"

#include <array>
#include <string>

namespace vexmoor {

// Five own cells (26..50) for the Victims and five others for the Dragons.
struct Hiding {
    std::array<int, 5> victims{};
    std::array<int, 5> dragons{};
};
Hiding ChooseHiding(RandomSource& random);

// Five distinct cells (1..25) of the other player's battlefield to bomb.
std::array<int, 5> ChooseBombCells(RandomSource& random);

// Short chat lines in the game's tone: a greeting before the first duel, a line before each
// later one, and one after each duel for how the opponent's own bombing went. They are English,
// marked in the context "vexmoor::Opponent" for an opponent that chats in the player's language.
std::string GreetingLine(RandomSource& random);
std::string NextDuelLine(RandomSource& random);
std::string AfterDuelLine(RandomSource& random, DuelOutcome ownBombing);

} // namespace vexmoor
