/*
 * Draws the uniformly random hiding and bombing cells of a duel, and picks the opponent's chat
 * lines. Both kinds of cells come from one partial shuffle, which only differs in its first cell
 * number and in how many cells it takes. No state is kept here: results depend on the arguments
 * and the random source alone. The order and number of draws therefore matter, since one more or
 * one fewer shifts what the same seed yields afterwards.
 */
#include "core/opponent/tactics.h"
#include "core/text.h"

#include <algorithm>
#include <numeric>

namespace vexmoor {

namespace {

// The first count cells of a shuffled range first..first + 24, drawn one by one.
template <std::size_t Count>
std::array<int, Count> DrawCells(RandomSource& random, int first)
{
    std::array<int, CellCount> cells{};
    std::iota(cells.begin(), cells.end(), first);
    std::array<int, Count> chosen{};
    for (std::size_t i = 0; i < Count; ++i) {
        // Picks among the cells not yet chosen, so none comes twice: at i = 3, Below(22) gives
        // 0..21 and j lies in 3..24. The swap then moves the chosen cell out of later draws.
        const int j = static_cast<int>(i) + random.Below(CellCount - static_cast<int>(i));
        std::swap(cells[i], cells[static_cast<std::size_t>(j)]);
        chosen[i] = cells[i];
    }
    return chosen;
}

template <std::size_t N>
std::string Pick(RandomSource& random, const std::array<const char*, N>& lines)
{
    // One draw per line, even spread over the table; the text is returned as listed, without
    // translating it here.
    return lines[static_cast<std::size_t>(random.Below(static_cast<int>(N)))];
}

} // namespace

Hiding ChooseHiding(RandomSource& random)
{
    // All ten cells come from a single draw, so a Victim and a Dragon never share a cell. They
    // stay in drawn order, not sorted.
    const std::array<int, 10> cells = DrawCells<10>(random, 26);
    Hiding hiding;
    std::copy_n(cells.begin(), 5, hiding.victims.begin());
    std::copy_n(cells.begin() + 5, 5, hiding.dragons.begin());
    return hiding;
}

std::array<int, 5> ChooseBombCells(RandomSource& random)
{
    return DrawCells<5>(random, 1);
}

std::string GreetingLine(RandomSource& random)
{
    static constexpr std::array<const char*, 3> lines = {
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Greetings. My Victims are hidden and my Dragons are hungry."),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Welcome to the moor. Let the bombing begin!"),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Five Victims, five Dragons. Find them if you can."),
    };
    return Pick(random, lines);
}

std::string NextDuelLine(RandomSource& random)
{
    static constexpr std::array<const char*, 3> lines = {
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Again! My field is set."),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "New moor, new Victims."),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "My Dragons have moved. Try your luck."),
    };
    return Pick(random, lines);
}

std::string AfterDuelLine(RandomSource& random, DuelOutcome ownBombing)
{
    static constexpr std::array<const char*, 2> won = {
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Splendid carnage. Good game!"),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "My bombs found their Victims."),
    };
    static constexpr std::array<const char*, 2> lost = {
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "My bombs fed your Dragons. Well played!"),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Too many Dragons down there. Good game."),
    };
    static constexpr std::array<const char*, 2> draw = {
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "A draw. The moor stays silent."),
        VEXMOOR_TRANSLATE_NOOP("vexmoor::Opponent", "Even. Good game."),
    };
    switch (ownBombing) {
    case DuelOutcome::Won: return Pick(random, won);
    case DuelOutcome::Lost: return Pick(random, lost);
    case DuelOutcome::Draw: break;
    }
    // A draw leaves the switch and ends here, so every path returns a line.
    return Pick(random, draw);
}

} // namespace vexmoor
