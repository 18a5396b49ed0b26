// How hard the campaign is: a fair player races the 36 stages in order against their rivals, over several seeds, once
// in the starter car as it comes and once spending what the campaign's own stars pay on speed upgrades; no ad and no
// offer. A win is first place.

#include <fmt/format.h>

#include <map>

#include "bench/Bench.h"
#include "game/core/App.h"
#include "game/data/MapType.h"
#include "proving/Campaign.h"

namespace ribbon::bench {
namespace {

constexpr int kSeeds = 5;
constexpr int kEarlyStages = 3; ///< the stages that a starter car must win, counted from the first
const Budget kEarlyWins{80, "% won", Budget::Kind::AtLeast};
const Budget kLastMapWins{40, "% won", Budget::Kind::AtMost};
const Budget kEarnedWins{60, "% won", Budget::Kind::AtLeast};

struct Tally {
    int races = 0;
    int wins = 0;
    void Add(const proving::CampaignRace& race) {
        ++races;
        wins += race.place == 0;
    }
    double Percent() const { return races ? 100.0 * wins / races : 0; }
};

std::vector<proving::CampaignRace> Play(uint64_t seed, bool spend, bool onlyEnds) {
    App app({.seed = seed});
    proving::LoadGameData(app);
    std::vector<proving::CampaignStage> stages = proving::CampaignStages();
    if (onlyEnds) {
        const int lastMap = stages.back().map;
        std::erase_if(stages, [&](const proving::CampaignStage& stage) {
            return stage.number > kEarlyStages && stage.map != lastMap;
        });
    }
    return proving::PlayCampaign(stages, spend);
}

} // namespace

RIBBON_BENCH(CampaignDifficulty, 0, 1) {
    for ([[maybe_unused]] auto turn : state) {
        Tally early, lastMap;
        std::map<int, Tally> earned;
        std::map<int, std::pair<double, double>> budgets; ///< by map: mean cash and speed level before its first race
        int maps = 0;
        for (uint64_t seed = 1; seed <= kSeeds; ++seed) {
            for (const proving::CampaignRace& race : Play(seed, false, true)) {
                if (race.stage.number <= kEarlyStages) early.Add(race);
                maps = std::max(maps, race.stage.map + 1);
                if (race.stage.map == maps - 1 && race.stage.number > kEarlyStages) lastMap.Add(race);
            }
            for (const proving::CampaignRace& race : Play(seed, true, false)) {
                earned[race.stage.map].Add(race);
                if (race.stage.index == 0) {
                    budgets[race.stage.map].first += double(race.cash) / kSeeds;
                    budgets[race.stage.map].second += double(race.speedLevel) / kSeeds;
                }
            }
        }
        Report("starter car as it comes: stages 1-3", early.Percent(), kEarlyWins);
        Report(fmt::format("starter car as it comes: map {}", maps), lastMap.Percent(), kLastMapWins);
        for (const auto& [map, tally] : earned) {
            const auto [cash, level] = budgets[map];
            Report(fmt::format("with the stars' rewards: map {} (from {:.0f} cash, speed level {:.1f})", map + 1, cash,
                               level),
                   tally.Percent(), kEarnedWins);
        }
    }
}

} // namespace ribbon::bench
