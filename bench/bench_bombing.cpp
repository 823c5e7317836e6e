// Bombings per second through the rules alone: a fixed seed, a fixed marked set, one million rounds.
#include "core/game/bombing.h"

#include <chrono>
#include <cstdio>

using namespace vexmoor;

int main()
{
    constexpr int Rounds = 1'000'000;
    GameState state;
    GameView view;
    StatRecord stats;
    RandomSource random(12345);
    ResetGameState(state, view);
    NewGame(state, view, GameType::Endless);
    for (int n : {1, 7, 13, 19, 25})
        MarkCell(state, view, n);

    // the bombing alone; the money goes back to 1000 so that every round is an ordinary one
    std::int64_t checksum = 0;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < Rounds; ++i) {
        state.PlayerMoney = 1000;
        Bomb(state, view, stats, DrawPieces(random));
        checksum += state.PlayerMoney;
    }
    const double bombSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    // whole rounds: five marks, the bombing, the restart
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < Rounds; ++i) {
        state.PlayerMoney = 1000;
        for (int n : {1, 7, 13, 19, 25})
            MarkCell(state, view, n);
        Bomb(state, view, stats, DrawPieces(random));
        NextRound(state, view);
        checksum += state.PlayerMoney;
    }
    const double roundSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    std::printf("bombings:     %d in %.3f s = %.2f million/s (%.0f ns each)\n", Rounds, bombSeconds,
                Rounds / bombSeconds / 1e6, bombSeconds / Rounds * 1e9);
    std::printf("whole rounds: %d in %.3f s = %.2f million/s (%.0f ns each; marks, bombing, restart)\n", Rounds,
                roundSeconds, Rounds / roundSeconds / 1e6, roundSeconds / Rounds * 1e9);
    std::printf("(checksum %lld, bombings counted %d)\n", static_cast<long long>(checksum), stats.Bombings);
    return 0;
}
