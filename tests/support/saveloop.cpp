// Saves a slot and the statistic over and over into the folder it is given, as fast as it can,
// until it is killed: the fault tests kill it at random moments and look at what is left.
#include "core/session/session.h"
#include "platform/qtstorage.h"

#include <cstdio>

using namespace vexmoor;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    QtStorage storage;
    Session session(storage, argv[1]);
    Prompts prompts;
    prompts.Confirm = [](const std::string&) { return true; };
    std::puts("saving");
    std::fflush(stdout);
    for (std::int32_t i = 1;; ++i) {
        session.Game.PlayerMoney = 1000 + i;
        session.Game.GameType = 1;
        session.Stats.Rounds = i;
        if (!session.SaveSlot(1, "Looper", prompts) || !session.SaveStatisticAtClose(prompts))
            return 1;
    }
}
