#include "core/opponent/levels.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace vexmoor {

const char* LevelName(OpponentLevel level)
{
    switch (level) {
    case OpponentLevel::Easy: return "easy";
    case OpponentLevel::Hard: return "hard";
    case OpponentLevel::Normal: break;
    }
    return "normal";
}

std::optional<OpponentLevel> LevelFromName(std::string_view name)
{
    for (const OpponentLevel level : {OpponentLevel::Easy, OpponentLevel::Normal, OpponentLevel::Hard})
        if (name == LevelName(level))
            return level;
    return std::nullopt;
}

namespace {

using Cells = std::array<double, CellCount>;

// How quickly old duels fade from the counts: a duel weighs Fade^n after n later ones.
constexpr double Fade = 0.95;
// The player's bombing shows only through its results: it is learned over more duels.
constexpr double BombsFade = 0.96;
// How quickly the records follow the latest duels: of each way of foreseeing, of the aim Hard had
// (RuleRate), and of its own hiding away from the player's bombs (HidingRate).
constexpr double ExpertRate = 0.05;
constexpr double RuleRate = 0.05;
constexpr double HidingRate = 0.12;
// A sequence (repeating, mirroring, gathering) leads only when it beats counting by this much.
constexpr double SequenceMargin = 0.5;
// Hard bombs by its aim from MinDuels on, the more the better its aims have done: not at all once
// they lose more than -Threshold Victims minus Dragons a duel (the player reads them), fully at
// Threshold + Span. Around nothing the record is mostly chance, and aiming costs nothing there.
constexpr int MinDuels = 3;
constexpr double Threshold = -0.1;
constexpr double Span = 0.05;
constexpr double MaxBombChance = 0.95;
// Around the aim, cells are drawn by their scores in their own spread: the lower, the tighter.
constexpr double BombTemperature = 0.3;
// Hard hides away from his bombs from MinHideDuels on, at HideChance to start with, more when it
// has paid (HideGain per point of its record), not at all when it has lost; a bad record is
// forgiven slowly (Forgiving per duel hidden at random).
constexpr int MinHideDuels = 20;
constexpr double HideChance = 0.7;
constexpr double HideGain = 4.0;
constexpr double MinHideChance = 0.0;
constexpr double MaxHideChance = 0.9;
constexpr double Forgiving = 0.995;
constexpr double HideTemperature = 0.7;
// How far the counts are pulled towards their ring's mean: the player's bombing, the counting by
// ring, the counting per cell.
constexpr double TendencyPull = 0.7;
constexpr double RingPull = 0.9;
constexpr double CellPull = 0.6;
// Easy: how far its habits reach (cells) and how far the spots drift per duel.
constexpr double EasySpread = 1.2;
constexpr double EasyAimSpread = 1.0;
constexpr double EasyDrift = 0.25;

int RowOf(int index) { return index / 5; }
int ColumnOf(int index) { return index % 5; }
int IndexAt(int row, int column) { return row * 5 + column; }

double Chance(RandomSource& random)
{
    return random.Below(1 << 20) / double(1 << 20);
}

// Count distinct cells (indexes 0..24) drawn one by one, each with a chance in proportion to its
// weight; cells marked taken are never drawn.
template <std::size_t Count>
std::array<int, Count> DrawWeighted(RandomSource& random, const Cells& weights, std::array<bool, CellCount>& taken)
{
    std::array<int, Count> chosen{};
    for (std::size_t n = 0; n < Count; ++n) {
        std::array<long, CellCount> scaled{};
        long total = 0;
        for (int c = 0; c < CellCount; ++c) {
            const auto i = static_cast<std::size_t>(c);
            // every free cell keeps some chance, so that nothing is certain
            scaled[i] = taken[i] ? 0 : 1 + std::lround(std::min(weights[i], 1e6) * 1000.0);
            total += scaled[i];
        }
        long pick = static_cast<long>(random.Below(static_cast<int>(total)));
        int cell = 0;
        while (pick >= scaled[static_cast<std::size_t>(cell)])
            pick -= scaled[static_cast<std::size_t>(cell++)];
        taken[static_cast<std::size_t>(cell)] = true;
        chosen[n] = cell;
    }
    return chosen;
}

// Weights that fall with the distance from a spot (row, column).
Cells Around(const std::array<double, 2>& spot, double spread)
{
    Cells weights{};
    for (int c = 0; c < CellCount; ++c) {
        const double dr = RowOf(c) - spot[0];
        const double dc = ColumnOf(c) - spot[1];
        weights[static_cast<std::size_t>(c)] = std::exp(-(dr * dr + dc * dc) / (2 * spread * spread));
    }
    return weights;
}

// Exponential weights of scores measured in their own spread: higher scores, much likelier cells,
// whatever the scale of the way of foreseeing that made them.
Cells SoftmaxSpread(const Cells& scores, double temperature)
{
    const double mean = std::accumulate(scores.begin(), scores.end(), 0.0) / double(scores.size());
    double square = 0;
    for (const double s : scores)
        square += (s - mean) * (s - mean);
    const double spread = std::sqrt(square / double(scores.size()));
    Cells weights{};
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = spread > 1e-9 ? std::exp((scores[i] - mean) / (spread * temperature)) : 1.0;
    return weights;
}

// Exponential weights of scores: higher scores, much likelier cells.
Cells Softmax(const Cells& scores, double temperature)
{
    const double top = *std::max_element(scores.begin(), scores.end());
    Cells weights{};
    for (std::size_t i = 0; i < weights.size(); ++i)
        weights[i] = std::exp((scores[i] - top) / temperature);
    return weights;
}

template <std::size_t N>
std::array<int, N> SortedCells(std::array<int, N> indexes, int first)
{
    for (int& i : indexes)
        i += first;
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

// The ways of foreseeing where the player hides next.
enum Expert {
    Counting,        // counts per cell, somewhat shared with the cells as far from the edge
    CountingByRing,  // counts shared with the cells as far from the edge: border, ring inside, centre
    Repeating,
    MirroredSideways,
    MirroredUpsideDown,
    Turned,
    RepeatingTheOneBefore,
    Gathering,
};
static_assert(LearnedExpertCount == 8);

int RingOf(int index)
{
    return std::min({RowOf(index), ColumnOf(index), 4 - RowOf(index), 4 - ColumnOf(index)});
}

// Each cell's value pulled towards the mean of its ring (by pull, 0..1): a player's taste for the
// border or the centre shows long before his taste for single cells does.
Cells ByRing(const Cells& values, double pull = 0.5)
{
    std::array<double, 3> sum{};
    std::array<int, 3> count{};
    for (int c = 0; c < CellCount; ++c) {
        sum[static_cast<std::size_t>(RingOf(c))] += values[static_cast<std::size_t>(c)];
        ++count[static_cast<std::size_t>(RingOf(c))];
    }
    Cells pulled{};
    for (int c = 0; c < CellCount; ++c) {
        const auto ring = static_cast<std::size_t>(RingOf(c));
        pulled[static_cast<std::size_t>(c)] = (1 - pull) * values[static_cast<std::size_t>(c)] + pull * sum[ring] / count[ring];
    }
    return pulled;
}

bool Known(const std::array<int, 10>& duel)
{
    return duel[0] != 0;
}

int Mirrored(int index, Expert expert)
{
    const int r = RowOf(index);
    const int c = ColumnOf(index);
    switch (expert) {
    case MirroredSideways: return IndexAt(r, 4 - c);
    case MirroredUpsideDown: return IndexAt(4 - r, c);
    case Turned: return IndexAt(4 - r, 4 - c);
    default: return index;
    }
}

bool Ready(const PlayerHabits& habits, int expert)
{
    switch (expert) {
    case Counting:
    case CountingByRing: return habits.duels > 0;
    case RepeatingTheOneBefore: return Known(habits.before);
    default: return Known(habits.last);
    }
}

// Victims minus Dragons expected per cell by one way of foreseeing.
Cells ExpertScores(const PlayerHabits& habits, int expert)
{
    Cells victims{};
    Cells dragons{};
    if (expert == Counting || expert == CountingByRing) {
        // a duel's worth of uniform guessing keeps the first duels from counting too much
        constexpr double Prior = 1.0;
        for (std::size_t c = 0; c < victims.size(); ++c) {
            victims[c] = (habits.victims[c] + 0.2 * Prior) / (habits.weight + Prior);
            dragons[c] = (habits.dragons[c] + 0.2 * Prior) / (habits.weight + Prior);
        }
        const double pull = expert == CountingByRing ? RingPull : CellPull;
        victims = ByRing(victims, pull);
        dragons = ByRing(dragons, pull);
    } else if (expert == Gathering) {
        // near last duel's pieces: a cluster that moves a little
        for (int c = 0; c < CellCount; ++c)
            for (std::size_t k = 0; k < 10; ++k) {
                const int other = habits.last[k] - 1;
                const int distance = std::max(std::abs(RowOf(c) - RowOf(other)), std::abs(ColumnOf(c) - ColumnOf(other)));
                const double near = distance == 0 ? 1.0 : distance == 1 ? 0.4 : 0.0;
                (k < 5 ? victims : dragons)[static_cast<std::size_t>(c)] += near;
            }
        for (Cells* cells : {&victims, &dragons}) {
            const double sum = std::accumulate(cells->begin(), cells->end(), 0.0);
            for (double& v : *cells)
                v = sum > 0 ? 5 * v / sum : 0.2;
        }
    } else {
        const std::array<int, 10>& duel = expert == RepeatingTheOneBefore ? habits.before : habits.last;
        victims.fill(0.075);
        dragons.fill(0.075);
        for (std::size_t k = 0; k < 10; ++k) {
            const int index = Mirrored(duel[k] - 1, static_cast<Expert>(expert));
            (k < 5 ? victims : dragons)[static_cast<std::size_t>(index)] = 0.7;
        }
    }
    Cells scores{};
    for (std::size_t c = 0; c < scores.size(); ++c)
        scores[c] = victims[c] - dragons[c];
    return scores;
}

// The five best cells (indexes), the lower index first on a tie.
std::array<int, 5> BestFive(const Cells& scores)
{
    std::array<int, CellCount> order{};
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return scores[static_cast<std::size_t>(a)] > scores[static_cast<std::size_t>(b)];
    });
    std::array<int, 5> best{};
    std::copy_n(order.begin(), 5, best.begin());
    return best;
}

// The way of foreseeing that has paid best, or -1 before there is any. A sequence (repeating,
// mirroring, gathering) aims at a few cells and its record swings widely: it leads only when it
// beats counting clearly.
int LeadingExpert(const PlayerHabits& habits)
{
    const auto standing = [&](int k) {
        return habits.experts[static_cast<std::size_t>(k)] - (k == Counting || k == CountingByRing ? 0.0 : SequenceMargin);
    };
    int lead = -1;
    for (int k = 0; k < LearnedExpertCount; ++k)
        if (Ready(habits, k) && (lead < 0 || standing(k) > standing(lead)))
            lead = k;
    return lead;
}

int Sign(DuelOutcome outcome)
{
    return outcome == DuelOutcome::Won ? 1 : outcome == DuelOutcome::Lost ? -1 : 0;
}

} // namespace

std::array<double, 25> HardBombScores(const PlayerHabits& habits)
{
    const int lead = LeadingExpert(habits);
    return lead < 0 ? Cells{} : ExpertScores(habits, lead);
}

std::array<int, 5> HardAim(const PlayerHabits& habits)
{
    return SortedCells(BestFive(HardBombScores(habits)), 1);
}

double HardBombChance(const PlayerHabits& habits)
{
    if (habits.duels < MinDuels || LeadingExpert(habits) < 0)
        return 0;
    // the record starts at nothing: early on it is scaled up to what the duels so far say
    const double record = habits.rule / (1 - std::pow(1 - RuleRate, std::min(habits.duels - 1, 1000)));
    return std::clamp((record - Threshold) / Span, 0.0, MaxBombChance);
}

double HardHideChance(const PlayerHabits& habits)
{
    if (habits.duels < MinHideDuels)
        return 0;
    return std::clamp(HideChance + HideGain * habits.hiding, MinHideChance, MaxHideChance);
}

void LearnDuel(PlayerHabits& habits, const DuelPlan& plan, const DuelSeen& seen)
{
    std::array<int, CellCount> piece{};  // +1 a Victim of the player's, -1 a Dragon
    for (const int cell : seen.victims)
        piece[static_cast<std::size_t>(cell - 1)] = 1;
    for (const int cell : seen.dragons)
        piece[static_cast<std::size_t>(cell - 1)] = -1;

    // the rule is judged by what its aim, as it stood before the duel, would have bombed
    if (LeadingExpert(habits) >= 0) {
        int value = 0;
        for (const int index : BestFive(HardBombScores(habits)))
            value += piece[static_cast<std::size_t>(index)];
        habits.rule += RuleRate * (value - habits.rule);
    }
    // and so is each way of foreseeing
    for (int k = 0; k < LearnedExpertCount; ++k) {
        if (!Ready(habits, k))
            continue;
        int value = 0;
        for (const int index : BestFive(ExpertScores(habits, k)))
            value += piece[static_cast<std::size_t>(index)];
        double& record = habits.experts[static_cast<std::size_t>(k)];
        record += ExpertRate * (value - record);
    }

    const int own = Sign(seen.ownField);
    if (plan.hidAway)
        habits.hiding += HidingRate * (own - habits.hiding);
    else
        habits.hiding *= Forgiving;  // a bad run is forgiven slowly

    // the player's bombing went well for him where the opponent's Victims were, badly where its
    // Dragons were: those cells are likelier his
    for (double& b : habits.bombs)
        b *= BombsFade;
    for (const int cell : plan.hiding.victims)
        habits.bombs[static_cast<std::size_t>(cell - 26)] -= own;
    for (const int cell : plan.hiding.dragons)
        habits.bombs[static_cast<std::size_t>(cell - 26)] += own;

    for (std::size_t c = 0; c < habits.victims.size(); ++c) {
        habits.victims[c] *= Fade;
        habits.dragons[c] *= Fade;
    }
    habits.weight = habits.weight * Fade + 1;
    for (const int cell : seen.victims)
        habits.victims[static_cast<std::size_t>(cell - 1)] += 1;
    for (const int cell : seen.dragons)
        habits.dragons[static_cast<std::size_t>(cell - 1)] += 1;

    habits.before = habits.last;
    std::copy(seen.victims.begin(), seen.victims.end(), habits.last.begin());
    std::copy(seen.dragons.begin(), seen.dragons.end(), habits.last.begin() + 5);
    habits.duels = std::min(habits.duels + 1, 1000000000);
}

DuelPlan OpponentMind::Plan(RandomSource& random, const std::string& nick)
{
    switch (level_) {
    case OpponentLevel::Easy: return PlanEasy(random);
    case OpponentLevel::Hard: return PlanHard(random, nick);
    case OpponentLevel::Normal: break;
    }
    // the equilibrium, drawn exactly as it always was: the same seed plays the same duels
    DuelPlan plan;
    plan.hiding = ChooseHiding(random);
    return plan;
}

void OpponentMind::DrawBombs(RandomSource& random, DuelPlan& plan) const
{
    if (level_ == OpponentLevel::Normal)
        plan.bombs = ChooseBombCells(random);
}

DuelPlan OpponentMind::PlanEasy(RandomSource& random)
{
    const auto spot = [&random] { return random.Between(0, 400) / 100.0; };
    const auto drift = [&](std::array<double, 2>& at) {
        for (double& x : at)
            x = std::clamp(x + (random.Between(-1, 1) * EasyDrift), 0.0, 4.0);
    };
    if (!easyStarted_) {
        easyStarted_ = true;
        easyHome_ = {spot(), spot()};
        easyAim_ = {spot(), spot()};
    } else {
        drift(easyHome_);
        drift(easyAim_);
    }
    std::array<bool, CellCount> taken{};
    const std::array<int, 5> victims = DrawWeighted<5>(random, Around(easyHome_, EasySpread), taken);
    const std::array<int, 5> dragons = DrawWeighted<5>(random, Around({4 - easyHome_[0], 4 - easyHome_[1]}, EasySpread), taken);
    std::array<bool, CellCount> none{};
    DuelPlan plan;
    plan.hiding.victims = SortedCells(victims, 26);
    plan.hiding.dragons = SortedCells(dragons, 26);
    plan.bombs = SortedCells(DrawWeighted<5>(random, Around(easyAim_, EasyAimSpread), none), 1);
    return plan;
}

DuelPlan OpponentMind::PlanHard(RandomSource& random, const std::string& nick) const
{
    const PlayerHabits* known = memory_.Find(nick);
    const PlayerHabits fresh;
    const PlayerHabits& habits = known ? *known : fresh;
    DuelPlan plan;
    if (Chance(random) < HardBombChance(habits)) {
        std::array<bool, CellCount> none{};
        plan.bombs = SortedCells(DrawWeighted<5>(random, SoftmaxSpread(HardBombScores(habits), BombTemperature), none), 1);
    } else {
        plan.bombs = ChooseBombCells(random);
    }
    if (Chance(random) < HardHideChance(habits)) {
        const Cells tendency = ByRing(habits.bombs, TendencyPull);
        Cells away{};
        Cells into{};
        for (std::size_t c = 0; c < away.size(); ++c) {
            away[c] = -tendency[c];
            into[c] = tendency[c];
        }
        std::array<bool, CellCount> taken{};
        // the Dragons first, into his favourite cells; the Victims then away from them
        const std::array<int, 5> dragons = DrawWeighted<5>(random, Softmax(into, HideTemperature), taken);
        const std::array<int, 5> victims = DrawWeighted<5>(random, Softmax(away, HideTemperature), taken);
        plan.hiding.victims = SortedCells(victims, 26);
        plan.hiding.dragons = SortedCells(dragons, 26);
        plan.hidAway = true;
    } else {
        plan.hiding = ChooseHiding(random);
    }
    return plan;
}

void OpponentMind::Learn(const std::string& nick, const DuelPlan& plan, const DuelSeen& seen)
{
    // a nickname the file cannot hold (none, or longer than any window sends) is not learned
    if (level_ != OpponentLevel::Hard || nick.empty() || nick.size() > MaxLearnedNickLength)
        return;
    LearnDuel(memory_.Touch(nick), plan, seen);
}

} // namespace vexmoor
