/*
 * Loads the race profiles, puts the player's stored name over the authored one in entry 0, and
 * draws rivals as indices into that list.
 */
#include "game/data/DataNameUserManager.h"

#include <numeric>

#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/math/Random.h"

namespace ribbon {
namespace {

constexpr size_t kRivalsDrawn = 6;

} // namespace

void DataNameUserManager::LateAwake() {
    const Json profiles = Content().Read("Data/Profiles");
    playerOnlineInformation = profiles.As<std::vector<PlayerOnlineInformation>>();
    if (playerOnlineInformation.size() <= kRivalsDrawn) profiles.Fail("must hold the player and at least six rivals");
    SetNamePlayer(Prefs().GetString(kNameKey));
}

void DataNameUserManager::SetNamePlayer(const std::string& name) {
    if (!name.empty()) playerOnlineInformation.front().namePlayer = name;
}

void DataNameUserManager::GetRandomData1(std::vector<int>& data) const {
    std::vector<int> rivals(playerOnlineInformation.size() - 1);
    std::iota(rivals.begin(), rivals.end(), 1);
    Rng().Shuffle(rivals);
    // The size of `data` on entry is the number wanted. Cutting a shuffled list that starts at 1
    // rules out repeats and the player. With 7 profiles, a request for 8 comes back with 6.
    rivals.resize(std::min(rivals.size(), data.empty() ? kRivalsDrawn : data.size()));
    data = std::move(rivals);
}

} // namespace ribbon
