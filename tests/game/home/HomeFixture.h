#pragma once

#include "engine/data/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataMapManager.h"
#include "game/home/HomeUI.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {

/// Both special deals bought, so that neither their popup nor their button stands on home for a test about
/// something else.
inline constexpr const char* kDealsBought = R"({"DicDealPurchased": {"deal1": 1, "deal2": 1}, "CurrentDeal": "deal4"})";

/// The whole game, past its first launch, launched on a store that a test may seed first, and waiting on home.
class HomeFixture : public GameTest {
protected:
    void SetUp() override;

    /// Launches, or launches again on what is stored, and waits until home takes taps.
    void Start();
    /// Launches, and closes the starter pack that a later run of the game above level 3 opens on home first.
    void Launch();
    /// Quits, stores what `Seed` was given, and launches again.
    void Restart();
    /// A value to store before the next launch.
    void Seed(const std::string& key, PreferenceStore::Value value) { seeds[key] = std::move(value); }
    /// That the campaign's first map has been won up to this stage, from 0, as of the next launch.
    void SeedOpenedStage(int index);
    /// A player at level 12 on the fourth stage, for whom the special modes are open: no ads, today's login reward
    /// taken and both deals bought, so that home opens nothing by itself.
    void StoreModesPlayer();

    static HomeUI& Home() { return HomeUI::Instance(); }
    static DataMapManager& Maps() { return DataMapManager::Instance(); }

private:
    PreferenceStore::Values seeds;
};

} // namespace ribbon
