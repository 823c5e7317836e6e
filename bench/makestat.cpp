// Writes an empty statistic into a folder, so a measured start is not a first start
// (a first start greets the player with a box before the main window).
#include "core/persistence/statistics.h"
#include "platform/qtstorage.h"

#include <cstdio>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER/\n", argv[0]);
        return 2;
    }
    vexmoor::StatRecord record;
    vexmoor::RandomSource random(1);
    vexmoor::QtStorage storage;
    const bool written = vexmoor::SaveStatistic(storage, argv[1], vexmoor::StatisticFileName, record, random, {});
    return written ? 0 : 1;
}
