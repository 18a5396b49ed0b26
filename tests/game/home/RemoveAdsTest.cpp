// The end of ads from home, by the remove-ads offer or by a starter pack: the banner and home's button go at once, the
// screens close the banner's gap, and a later run keeps them away. Declined, nothing changes.

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "game/features/offers/UIRemoveAds.h"
#include "game/features/offers/UIStarterPack.h"
#include "game/home/HomeFixture.h"
#include "platform/local/LocalBanner.h"

namespace ribbon {
namespace {

class RemoveAds : public HomeFixture {
protected:
    void SetUp() override {
        stored["FirstOpen"] = int64_t{1};
        stored["data_special_deal"] = kDealsBought;
        stored["Level"] = int64_t{5};
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 4, "OpenedMapIndex": 4}}})";
        stored["data_daily_reward_new2"] = fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})",
                                                       DateTime(2030, 1, 15, 12).Ticks());
        LaunchPastTheAd();
    }

    /// Launches and closes the ad that greets a returning player.
    void LaunchPastTheAd() {
        Launch();
        RunFor(1);
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
        WaitForTaps("HomeUI/btnPlay");
    }

    static bool IsBannerUp() { return Ui().BottomInset() > 0; }
    void ExpectAdsOn() {
        EXPECT_EQ(Prefs().GetInt("no_ads"), 0);
        EXPECT_TRUE(IsBannerUp());
        EXPECT_TRUE(IsShown("HomeUI/icNoAds/btnNoAds"));
    }
    void ExpectAdsGone() {
        EXPECT_EQ(Prefs().GetInt("no_ads"), 1);
        EXPECT_FALSE(IsBannerUp()) << "the banner's gap is closed";
        EXPECT_FALSE(IsShown("LocalBanner"));
        EXPECT_FALSE(IsShown("HomeUI/icNoAds"));
    }
};

TEST_F(RemoveAds, TheOfferTakesTheBannerAndTheButtonAwayAtOnceAndForGood) {
    ExpectAdsOn();
    Tap("HomeUI/icNoAds/btnNoAds");
    Tap("UIRemoveAds/btnBuy");
    Tap("LocalOffer/btnDecline");
    RunFor(0.5);
    ExpectAdsOn();
    EXPECT_TRUE(Hub().Get<UIRemoveAds>().IsOpen());
    EXPECT_FALSE(Hub().IsMasked());

    Tap("UIRemoveAds/btnBuy");
    Tap("LocalOffer/btnTake");
    ExpectAdsGone();
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIRemoveAds>(); }));
    WaitForTaps("HomeUI/btnPlay");
    Tap("HomeUI/objBottom/btnGarage");
    RunFor(1);
    EXPECT_FALSE(IsBannerUp()) << "in the garage too";
    Quit();
    LaunchPastTheAd();
    ExpectAdsGone();
}

TEST_F(RemoveAds, AStarterPackTakesThemAwayAtOnceWhileItStaysOpen) {
    ExpectAdsOn();
    Hub().Get<UIStarterPack>().Show();
    Tap("UIStarterPack/btnPack1");
    Tap("LocalOffer/btnTake");
    ExpectAdsGone();
    EXPECT_TRUE(Hub().Get<UIStarterPack>().IsOpen());
}

} // namespace
} // namespace ribbon
