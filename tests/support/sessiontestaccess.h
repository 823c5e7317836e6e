#pragma once
// Tests set a game, its view or the statistic up directly, without playing their way to it.
#include "core/session/session.h"

namespace vexmoor {

struct SessionTestAccess {
    static GameState& game(Session& session) { return session.game_; }
    static GameView& view(Session& session) { return session.view_; }
    static StatRecord& stats(Session& session) { return session.stats_; }
    static RandomSource& random(Session& session) { return session.random_; }
};

} // namespace vexmoor
