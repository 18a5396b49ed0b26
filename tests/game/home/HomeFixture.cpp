/*
 * Brings the game to a home screen that takes taps, from a chosen stored state. Values go into the
 * store before a launch, and Launch closes the starter pack if it comes up. Start then waits for
 * the play button.
 */
#include "game/home/HomeFixture.h"

#include <fmt/format.h>

#include "game/core/UIName.h"
#include "game/features/offers/UIStarterPack.h"

namespace ribbon {

void HomeFixture::SetUp() {
    stored[UIName::kFirstOpenKey] = int64_t{1};
    stored["data_special_deal"] = kDealsBought;
    Start();
}

void HomeFixture::Start() {
    Launch();
    WaitForTaps("HomeUI/btnPlay");
}

void HomeFixture::Launch() {
    GameTest::Launch();
    const auto isPack = [] { return Hub().IsShowing<UIStarterPack>(); };
    // Whichever comes first ends the wait; home without the pack, or neither within three seconds,
    // leaves nothing to close.
    if (!RunUntil([&] { return isPack() || Home().IsOpen(); }, 3) || !isPack()) return;
    // The ad that may greet a returning player comes over it.
    RunFor(1);
    if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
    Tap("UIStarterPack/btnClose");
    ASSERT_TRUE(RunUntil([&] { return !isPack(); }));
}

void HomeFixture::Restart() {
    Quit();
    // Laid down between Quit and the next launch. The exchange empties the list, so a later
    // Restart does not write them again.
    for (auto& [key, value] : std::exchange(seeds, {})) stored[key] = std::move(value);
    Start();
}

void HomeFixture::StoreModesPlayer() {
    stored["FirstOpen"] = int64_t{1};
    stored["data_special_deal"] = kDealsBought;
    stored["no_ads"] = int64_t{1};
    stored["Level"] = int64_t{12};
    stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
    stored["data_daily_reward_new2"] =
        R"({"FirstTime": 640302984000000000, "LastTime": 640302984000000000, "IsCollect": true})";
}

void HomeFixture::SeedOpenedStage(int index) {
    Seed("DataMapSave",
         fmt::format(R"({{"Data": {{"City_Building": {{"CurrentMapIndex": {0}, "OpenedMapIndex": {0}}}}}}})", index));
}

} // namespace ribbon
