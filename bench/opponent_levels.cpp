// The computer opponent's levels against scripted players, through the rules alone (no sockets):
// for each level and each kind of player, many players each duel the level WarmUp times while it
// learns, then Measured times more, which are counted. Every duel has two results: the level's
// bombing of the player's battlefield, and the player's bombing of the level's. The table gives
// won / drawn / lost in per cent, from the level's side, for each direction and for both.
//   opponent_levels [PLAYERS]   (default 400 players per pair)
#include "core/opponent/levels.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

using namespace vexmoor;

namespace {

constexpr int WarmUp = 30;
constexpr int Measured = 50;

using Five = std::array<int, 5>;

// What one side showed the other in a duel: its pieces as cells 1..25 of the other's bombing grid.
struct Layout {
    Five victims{};
    Five dragons{};
};

Layout LayoutOf(const Hiding& hiding)
{
    Layout layout;
    for (std::size_t i = 0; i < 5; ++i) {
        layout.victims[i] = hiding.victims[i] - 25;
        layout.dragons[i] = hiding.dragons[i] - 25;
    }
    return layout;
}

DuelOutcome Bombing(const Five& bombs, const Layout& target)
{
    int victims = 0;
    int dragons = 0;
    for (const int cell : bombs) {
        victims += int(std::count(target.victims.begin(), target.victims.end(), cell));
        dragons += int(std::count(target.dragons.begin(), target.dragons.end(), cell));
    }
    return OutcomeOf(victims, dragons);
}

DuelOutcome Turned(DuelOutcome outcome)
{
    return outcome == DuelOutcome::Won ? DuelOutcome::Lost : outcome == DuelOutcome::Lost ? DuelOutcome::Won : outcome;
}

int Row(int cell) { return (cell - 1) / 5; }
int Column(int cell) { return (cell - 1) % 5; }
bool OnBorder(int cell) { return Row(cell) == 0 || Row(cell) == 4 || Column(cell) == 0 || Column(cell) == 4; }

// Count distinct cells 1..25 not yet taken, each with a chance in proportion to its weight.
template <std::size_t Count>
std::array<int, Count> Draw(RandomSource& random, const std::array<int, 25>& weights, std::array<bool, 26>& taken)
{
    std::array<int, Count> chosen{};
    for (std::size_t n = 0; n < Count; ++n) {
        int total = 0;
        for (int c = 1; c <= 25; ++c)
            total += taken[std::size_t(c)] ? 0 : weights[std::size_t(c - 1)];
        int pick = random.Below(total);
        int cell = 1;
        for (;; ++cell) {
            const int w = taken[std::size_t(cell)] ? 0 : weights[std::size_t(cell - 1)];
            if (pick < w)
                break;
            pick -= w;
        }
        taken[std::size_t(cell)] = true;
        chosen[n] = cell;
    }
    return chosen;
}

std::array<int, 25> Even()
{
    std::array<int, 25> weights;
    weights.fill(1);
    return weights;
}

DuelPlan PlanOf(const Five& victims, const Five& dragons, const Five& bombs)
{
    DuelPlan plan;
    for (std::size_t i = 0; i < 5; ++i) {
        plan.hiding.victims[i] = victims[i] + 25;
        plan.hiding.dragons[i] = dragons[i] + 25;
    }
    plan.bombs = bombs;
    return plan;
}

// One side of a duel.
class Side {
public:
    virtual ~Side() = default;
    virtual DuelPlan Plan(RandomSource& random) = 0;
    // After the duel: what the other side showed and how its bombing of this side went, for this side.
    virtual void Learn(const DuelPlan& mine, const DuelPlan& theirs, DuelOutcome myField) = 0;
};

class LevelSide final : public Side {
public:
    explicit LevelSide(OpponentLevel level) : mind_(level) {}
    DuelPlan Plan(RandomSource& random) override
    {
        DuelPlan plan = mind_.Plan(random, "Player");
        mind_.DrawBombs(random, plan);
        return plan;
    }
    void Learn(const DuelPlan& mine, const DuelPlan& theirs, DuelOutcome myField) override
    {
        const Layout layout = LayoutOf(theirs.hiding);
        mind_.Learn("Player", mine, DuelSeen{layout.victims, layout.dragons, myField});
    }

private:
    OpponentMind mind_;
};

class Uniform final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        DuelPlan plan;
        plan.hiding = ChooseHiding(random);
        plan.bombs = ChooseBombCells(random);
        return plan;
    }
    void Learn(const DuelPlan&, const DuelPlan&, DuelOutcome) override {}
};

// Victims on the border twice as often as inside, and bombs too.
class BorderLover final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        std::array<int, 25> border{};
        for (int c = 1; c <= 25; ++c)
            border[std::size_t(c - 1)] = OnBorder(c) ? 2 : 1;
        std::array<bool, 26> taken{};
        const Five victims = Draw<5>(random, border, taken);
        const Five dragons = Draw<5>(random, Even(), taken);
        std::array<bool, 26> none{};
        return PlanOf(victims, dragons, Draw<5>(random, border, none));
    }
    void Learn(const DuelPlan&, const DuelPlan&, DuelOutcome) override {}
};

// Keeps most of last duel's cells: each piece and each bomb stays where it was four times in five.
class CreatureOfHabit final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        if (!last_) {
            last_ = Uniform().Plan(random);
            return *last_;
        }
        std::array<bool, 26> taken{};
        Five victims{};
        Five dragons{};
        const Layout before = LayoutOf(last_->hiding);
        for (std::size_t i = 0; i < 5; ++i) {
            taken[std::size_t(before.victims[i])] = true;
            taken[std::size_t(before.dragons[i])] = true;
        }
        std::array<bool, 26> kept{};
        for (std::size_t i = 0; i < 5; ++i) {
            if (random.Below(5) != 0)
                kept[std::size_t(before.victims[i])] = true, victims[i] = before.victims[i];
            if (random.Below(5) != 0)
                kept[std::size_t(before.dragons[i])] = true, dragons[i] = before.dragons[i];
        }
        for (std::size_t i = 0; i < 5; ++i) {
            if (victims[i] == 0)
                victims[i] = Draw<1>(random, Even(), taken)[0];
            if (dragons[i] == 0)
                dragons[i] = Draw<1>(random, Even(), taken)[0];
        }
        Five bombs{};
        std::array<bool, 26> marked{};
        for (const int cell : last_->bombs)
            marked[std::size_t(cell)] = true;
        for (std::size_t i = 0; i < 5; ++i)
            bombs[i] = random.Below(5) != 0 ? last_->bombs[i] : Draw<1>(random, Even(), marked)[0];
        last_ = PlanOf(victims, dragons, bombs);
        return *last_;
    }
    void Learn(const DuelPlan&, const DuelPlan&, DuelOutcome) override {}

private:
    std::optional<DuelPlan> last_;
};

// Reflects last duel from left to right, pieces and bombs, now and then with one cell anywhere.
class Mirror final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        if (!last_) {
            last_ = Uniform().Plan(random);
            return *last_;
        }
        const auto reflect = [](int cell) { return Row(cell) * 5 + (4 - Column(cell)) + 1; };
        Layout layout = LayoutOf(last_->hiding);
        Five bombs = last_->bombs;
        for (std::size_t i = 0; i < 5; ++i) {
            layout.victims[i] = reflect(layout.victims[i]);
            layout.dragons[i] = reflect(layout.dragons[i]);
            bombs[i] = reflect(bombs[i]);
        }
        if (random.Below(4) == 0) {
            // one Victim swaps with a free cell
            std::array<bool, 26> taken{};
            for (std::size_t i = 0; i < 5; ++i)
                taken[std::size_t(layout.victims[i])] = taken[std::size_t(layout.dragons[i])] = true;
            layout.victims[std::size_t(random.Below(5))] = Draw<1>(random, Even(), taken)[0];
        }
        last_ = PlanOf(layout.victims, layout.dragons, bombs);
        return *last_;
    }
    void Learn(const DuelPlan&, const DuelPlan&, DuelOutcome) override {}

private:
    std::optional<DuelPlan> last_;
};

// Victims together in a block (five cells of a 2 x 3 or 3 x 2 rectangle anywhere), Dragons
// anywhere else; bombs in a block too.
class Cluster final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        std::array<bool, 26> taken{};
        const Five victims = block(random, taken);
        const Five dragons = Draw<5>(random, Even(), taken);
        std::array<bool, 26> none{};
        return PlanOf(victims, dragons, block(random, none));
    }
    void Learn(const DuelPlan&, const DuelPlan&, DuelOutcome) override {}

private:
    static Five block(RandomSource& random, std::array<bool, 26>& taken)
    {
        const bool wide = random.Below(2) == 0;
        const int rows = wide ? 2 : 3;
        const int columns = wide ? 3 : 2;
        const int top = random.Below(6 - rows);
        const int left = random.Below(6 - columns);
        std::vector<int> cells;
        for (int r = top; r < top + rows; ++r)
            for (int c = left; c < left + columns; ++c)
                cells.push_back(r * 5 + c + 1);
        cells.erase(cells.begin() + random.Below(6));
        Five five{};
        for (std::size_t i = 0; i < 5; ++i) {
            five[i] = cells[i];
            taken[std::size_t(cells[i])] = true;
        }
        return five;
    }
};

// The cells with the lowest (or highest) values, ties broken at random.
Five Extremes(RandomSource& random, const std::array<double, 25>& values, bool lowest, const std::array<bool, 26>& taken)
{
    std::array<std::pair<double, int>, 25> order{};
    for (int c = 1; c <= 25; ++c)
        order[std::size_t(c - 1)] = {(lowest ? 1 : -1) * values[std::size_t(c - 1)] + random.Below(1000) * 1e-9, c};
    std::sort(order.begin(), order.end());
    Five five{};
    std::size_t n = 0;
    for (const auto& [value, cell] : order)
        if (n < 5 && !taken[std::size_t(cell)])
            five[n++] = cell;
    return five;
}

// Knows Hard's rule and what it has learned of him: hides his Victims where it will not bomb and
// his Dragons where it aims, and bombs where it hides its Victims.
class Adapter final : public Side {
public:
    DuelPlan Plan(RandomSource& random) override
    {
        const std::array<double, 25> scores = HardBombScores(shadow_);
        std::array<bool, 26> taken{};
        const Five dragons = Extremes(random, scores, false, taken);
        for (const int cell : dragons)
            taken[std::size_t(cell)] = true;
        const Five victims = Extremes(random, scores, true, taken);
        std::array<bool, 26> none{};
        return PlanOf(victims, dragons, Extremes(random, shadow_.bombs, true, none));
    }
    void Learn(const DuelPlan& mine, const DuelPlan& theirs, DuelOutcome) override
    {
        // what the level learns of him: his pieces, and its hiding with how his bombing went for it
        const Layout layout = LayoutOf(mine.hiding);
        const DuelOutcome levelField = Turned(Bombing(mine.bombs, LayoutOf(theirs.hiding)));
        LearnDuel(shadow_, theirs, DuelSeen{layout.victims, layout.dragons, levelField});
    }

private:
    PlayerHabits shadow_;
};

struct Tally {
    long won = 0, drawn = 0, lost = 0;
    void add(DuelOutcome outcome)
    {
        (outcome == DuelOutcome::Won ? won : outcome == DuelOutcome::Lost ? lost : drawn) += 1;
    }
    long total() const { return won + drawn + lost; }
    double pct(long n) const { return 100.0 * double(n) / double(std::max(1L, total())); }
    std::string text() const
    {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%4.1f %4.1f %4.1f  %+5.1f", pct(won), pct(drawn), pct(lost), pct(won) - pct(lost));
        return buffer;
    }
};

struct Model {
    const char* name;
    std::unique_ptr<Side> (*make)();
};

const Model Models[] = {
    {"uniform", [] { return std::unique_ptr<Side>(new Uniform); }},
    {"border lover", [] { return std::unique_ptr<Side>(new BorderLover); }},
    {"creature of habit", [] { return std::unique_ptr<Side>(new CreatureOfHabit); }},
    {"mirror", [] { return std::unique_ptr<Side>(new Mirror); }},
    {"cluster", [] { return std::unique_ptr<Side>(new Cluster); }},
    {"adapter", [] { return std::unique_ptr<Side>(new Adapter); }},
    {"Hard's rule", [] { return std::unique_ptr<Side>(new LevelSide(OpponentLevel::Hard)); }},
};

} // namespace

int main(int argc, char* argv[])
{
    const int players = argc > 1 ? std::max(1, std::atoi(argv[1])) : 400;
    std::printf("%d players per pair, each %d duels of learning, then %d counted (%d duels per pair)\n", players,
                WarmUp, Measured, players * Measured);
    std::printf("per cent won / drawn / lost and won - lost, from the level's side\n\n");
    std::printf("%-7s %-18s | %-22s | %-22s | %-22s\n", "level", "player", "its bombing", "the player's bombing",
                "both");
    for (const OpponentLevel level : {OpponentLevel::Easy, OpponentLevel::Normal, OpponentLevel::Hard}) {
        for (const Model& model : Models) {
            Tally ownBombing;
            Tally playerBombing;
            Tally both;
            for (int p = 0; p < players; ++p) {
                RandomSource levelRandom(1000003ull * std::uint64_t(p) + 17);
                RandomSource playerRandom(7777777ull * std::uint64_t(p) + 5);
                LevelSide opponent(level);
                const std::unique_ptr<Side> player = model.make();
                for (int duel = 0; duel < WarmUp + Measured; ++duel) {
                    // both plans are made before either side sees anything of this duel
                    const DuelPlan theirs = opponent.Plan(levelRandom);
                    const DuelPlan his = player->Plan(playerRandom);
                    const DuelOutcome levelBombs = Bombing(theirs.bombs, LayoutOf(his.hiding));
                    const DuelOutcome levelField = Turned(Bombing(his.bombs, LayoutOf(theirs.hiding)));
                    opponent.Learn(theirs, his, levelField);
                    player->Learn(his, theirs, Turned(levelBombs));
                    if (duel >= WarmUp) {
                        ownBombing.add(levelBombs);
                        playerBombing.add(levelField);
                        both.add(levelBombs);
                        both.add(levelField);
                    }
                }
            }
            std::printf("%-7s %-18s | %s | %s | %s\n", LevelName(level), model.name, ownBombing.text().c_str(),
                        playerBombing.text().c_str(), both.text().c_str());
        }
    }
    return 0;
}
