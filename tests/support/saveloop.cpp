// Saves a slot and the statistic over and over into the folder it is given, as fast as it can,
// until it is killed: the fault tests kill it at random moments and look at what is left.
#include "core/session/session.h"
#include "platform/qtstorage.h"
#include "support/sessiontestaccess.h"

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
    session.SetNames({"Looper", "", ""});
    Prompts prompts;
    prompts.Confirm = [](const Text&) { return true; };
    std::puts("saving");
    std::fflush(stdout);
    for (std::int32_t i = 1;; ++i) {
        SessionTestAccess::game(session).PlayerMoney = 1000 + i;
        SessionTestAccess::game(session).GameType = 1;
        SessionTestAccess::stats(session).Rounds = i;
        if (!session.SaveSlot(1, prompts) || !session.SaveStatisticAtClose(prompts))
            return 1;
    }
}
