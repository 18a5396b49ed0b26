// The shop by taps, from home: every offer tile, special pack and daily-deal bundle, and the special deal's tile,
// declined (or its ad abandoned) and then taken (or watched). Taken, what it shows arrives once and the ads are off
// for the offers that say so; declined, nothing changes; either way the shop takes taps again.

#include <fmt/format.h>

#include "engine/audio/AudioSystem.h"
#include "engine/data/StoredRecord.h"
#include "game/core/UIName.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/shop/ShopCatalogue.h"
#include "game/features/shop/UIShop.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/home/HomeFixture.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/services/AdsManager.h"

namespace ribbon {
namespace {

/// What the player holds that any offer of the shop may give, by kind; minutes of unlimited energy as `energy_time`.
using Holdings = std::map<Goods, int>;

Holdings Hold() {
    const DataUserManager& user = DataUserManager::Instance();
    const EnergySystem& energy = *EnergySystem::Find();
    Holdings held{{Goods::cash, user.data.cash},
                  {Goods::nitro, user.data.nitro},
                  {Goods::shield, user.data.shield},
                  {Goods::exp_car, user.data.expCar},
                  {Goods::energy, energy.CurrentEnergy() + energy.OverflowEnergy()}};
    for (int i = 0; i < 3; ++i) held[kCardKinds[i]] = user.GetCard(i);
    const double until = std::stod(Prefs().GetString("energy.unlimited_until", "0"));
    held[Goods::energy_time] =
        static_cast<int>(std::lround(std::max(0.0, until - DateTime::Now().ToUtcSeconds()) / 60));
    return held;
}

/// What `held` comes to with `goods`, by the energy store's rules: while unlimited energy runs, energy is not
/// counted, and minutes of it do not add up but run for the longer of the two.
Holdings Plus(Holdings held, const std::vector<RewardItem>& goods) {
    for (const RewardItem& item : goods) {
        if (item.type == Goods::energy_time) {
            held[item.type] = std::max(held[item.type], item.amount);
        } else if (item.type != Goods::energy || held[Goods::energy_time] == 0) {
            held[item.type] += item.amount;
        }
    }
    return held;
}

/// One thing of the shop to take: its button, what it gives, and whether it is paid with an ad rather than bought.
struct Offer {
    std::string button;
    std::vector<RewardItem> goods;
    bool isAd = false;
};

std::vector<Offer> EveryOffer() {
    std::vector<Offer> offers;
    const ShopCatalogue& catalogue = ShopCatalogue::Get();
    std::map<Goods, int> cellOf;
    const std::map<Goods, std::string> sections{{Goods::cash, "trsCash"},
                                                {Goods::nitro, "trsNitro"},
                                                {Goods::shield, "trsShield"},
                                                {Goods::energy, "trsEnergy"}};
    for (const ShopTile& tile : catalogue.tiles) {
        offers.push_back(
            {fmt::format("UIShop/scroll/{}/itemShop[{}]/btnBuy", sections.at(tile.goods), cellOf[tile.goods]++),
             {{.type = tile.goods, .amount = tile.value}}});
    }
    for (int i = 0; i < std::ssize(catalogue.packs); ++i) {
        offers.push_back({fmt::format("UIShop/scroll/specialPackShop/dataReward[{}]/btnSpecialPack", i),
                          catalogue.packs[i].rewards});
    }
    const DailyDealManager& deal = DailyDealManager::Instance();
    for (int i = 0; i < DailyDealManager::kFreeBundle; ++i) {
        offers.push_back(
            {fmt::format("UIShop/scroll/dailyDealUI/bundles[{}]/btnCollect", i), deal.dataSupply[i], true});
    }
    return offers;
}

class Shop : public HomeFixture {
protected:
    void SetUp() override {
        stored[UIName::kFirstOpenKey] = int64_t{1};
        stored["Level"] = int64_t{8};
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 3, "OpenedMapIndex": 3}}})";
        // Today's login reward is taken and the deal's popup was seen a moment ago, so that home stays free.
        const int64_t today = DateTime(2030, 1, 15).Ticks();
        stored["data_daily_reward_new2"] =
            fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})", today);
        stored["data_special_deal"] = fmt::format(
            R"({{"DicDealPurchased": {{"deal1": 0, "deal2": 0}}, "LastDate": {0}, "CurrentDeal": "deal1",
                "LastPurchaseTime": {0}, "LastShowTime": {1}}})",
            today, DateTime(2030, 1, 15, 11, 59).Ticks());
        Launch();
        RunFor(1);
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
        WaitForTaps("HomeUI/btnPlay");
    }

    void OpenFromHome() {
        Tap("HomeUI/objBottom/btnShop");
        RunFor(0.5);
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
        ExpectShopFree();
    }

    /// The shop on screen and taking taps, with nothing over it.
    void ExpectShopFree() {
        ASSERT_TRUE(RunUntil([] { return Hub().Get<UIShop>().IsOpen() && !Hub().IsMasked(); }));
        EXPECT_FALSE(IsShown("LocalOffer"));
        EXPECT_FALSE(IsShown("LocalAd"));
        WaitForTaps("UIShop/btnBack");
    }

    /// Taps an offer's button and says no to the store, or closes its ad at once.
    void Decline(const Offer& offer) {
        Tap(offer.button);
        if (offer.isAd) {
            ASSERT_TRUE(RunUntil([] { return IsShown("LocalAd/btnClose"); }));
            Tap("LocalAd/btnClose");
        } else {
            Tap("LocalOffer/btnDecline");
        }
        RunFor(2);
    }

    /// Taps it and takes the offer, or watches its ad through.
    void Take(const Offer& offer) {
        Tap(offer.button);
        if (offer.isAd) {
            WatchAd();
        } else {
            Tap("LocalOffer/btnTake");
        }
        RunFor(2);
    }
};

TEST_F(Shop, EveryOfferGivesWhatItShowsOnceWhenTakenAndNothingWhenDeclined) {
    OpenFromHome();
    for (const Offer& offer : EveryOffer()) {
        SCOPED_TRACE(offer.button);
        const Holdings before = Hold();
        const bool wasAdFree = AdsManager::IsAdFree();
        Decline(offer);
        EXPECT_EQ(Hold(), before);
        EXPECT_EQ(AdsManager::IsAdFree(), wasAdFree);
        ExpectShopFree();

        Take(offer);
        EXPECT_EQ(Hold(), Plus(before, offer.goods));
        // What is bought ends the ads, and what an ad pays for leaves them as they were.
        EXPECT_EQ(AdsManager::IsAdFree(), wasAdFree || !offer.isAd);
        ExpectShopFree();
        // A bundle of the daily deal is taken once a day.
        if (offer.isAd) {
            EXPECT_FALSE(IsShown(offer.button));
        }
    }

    // The three bundles for ads open the free one, which is taken once, and the shop's badge stays out.
    const std::string free = "UIShop/scroll/dailyDealUI/bundles[3]/";
    const Holdings before = Hold();
    Tap(free + "btnClaimActive");
    RunFor(2);
    EXPECT_EQ(Hold(), Plus(before, DailyDealManager::Instance().dataSupply[3]));
    EXPECT_FALSE(IsShown(free + "btnClaimActive"));
    EXPECT_FALSE(IsShown(free + "btnClaimDisable"));
    EXPECT_TRUE(IsShown(free + "objCollected"));
    ExpectShopFree();

    // With all of it taken, the day's deal goes to the end of the page at the next opening.
    Tap("UIShop/btnBack");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIShop>(); }));
    if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
    WaitForTaps("HomeUI/objBottom/btnShop");
    EXPECT_FALSE(IsShown("HomeUI/objBottom/btnShop/objNotiShop"));
    OpenFromHome();
    UIShop& shop = Hub().Get<UIShop>();
    EXPECT_EQ(shop.PlaceOf(*Ui().Find("UIShop/scroll/dailyDealUI")), UIShop::kSections - 1);
    EXPECT_EQ(shop.PlaceOf(*Ui().Find("UIShop/scroll/trsCash")), 0);
}

TEST_F(Shop, TheFreeBundleWaitsForTheThreeOthers) {
    OpenFromHome();
    const std::string free = "UIShop/scroll/dailyDealUI/bundles[3]/";
    EXPECT_FALSE(IsShown(free + "btnClaimActive"));
    const Holdings before = Hold();
    Tap(free + "btnClaimDisable");
    RunFor(1);
    EXPECT_EQ(Hold(), before);
    EXPECT_EQ(DailyDealManager::Instance().data.listCollect, (std::array{0, 0, 0, 0}));
    EXPECT_EQ(Hub().Get<UIShop>().PlaceOf(*Ui().Find("UIShop/scroll/dailyDealUI")), 0);
}

TEST_F(Shop, TheSpecialDealsTileGivesItsCarOnceAndLeadsThroughTheRevealToTheGarage) {
    const SpecialDeal& deal = SpecialDeal::Of(SpecialDealName::deal1);
    const std::string tile = "UIShop/scroll/trsDeal1/btnBuy";
    OpenFromHome();
    EXPECT_FALSE(IsShown("UIShop/scroll/trsDeal2"));
    const Holdings before = Hold();
    Tap(tile);
    Tap("LocalOffer/btnDecline");
    RunFor(2);
    EXPECT_EQ(Hold(), before);
    EXPECT_FALSE(CarDataBaseManager::Instance().IsOwned(deal.idCar));
    ExpectShopFree();

    Tap(tile);
    Tap("LocalOffer/btnTake");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIUnlockCar/btnClose"); }));
    EXPECT_EQ(Hold(), Plus(before, {{.type = Goods::cash, .amount = deal.cash}}));
    EXPECT_TRUE(CarDataBaseManager::Instance().IsOwned(deal.idCar));
    EXPECT_TRUE(CarSkinDatabaseManager::Instance().IsOwned(deal.idSkin));
    EXPECT_TRUE(DataWheelManager::Instance().IsOwned(deal.idWheel));
    EXPECT_TRUE(AdsManager::IsAdFree());
    EXPECT_EQ(DataSpecialDealManager::Instance().GetSpecialDealName(), SpecialDealName::deal4);

    Tap("UIUnlockCar/btnClose");
    ASSERT_TRUE(RunUntil([] { return Hub().IsShowing<GaraUIManager>() && !Hub().IsMasked(); }));
    EXPECT_TRUE(RunUntil([] { return !Hub().IsShowing<UIShop>(); }));
    EXPECT_FALSE(Home().IsActive());
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
}

// Home's badge of the shop is lit while something of the daily deal is left, from the first arrival on.
TEST_F(Shop, TheBadgeShowsWhileSomethingOfTheDailyDealIsLeft) {
    const std::string badge = "HomeUI/objBottom/btnShop/objNotiShop";
    EXPECT_TRUE(IsShown(badge));
    Seed("no_ads", int64_t{1});
    Seed("data_daily_deal",
         fmt::format(R"({{"LastDate": {}, "ListCollect": [1, 1, 1, 1]}})", DateTime(2030, 1, 15).Ticks()));
    Restart();
    RunFor(1);
    EXPECT_FALSE(IsShown(badge));
    Seed("data_daily_deal",
         fmt::format(R"({{"LastDate": {}, "ListCollect": [1, 1, 1, 0]}})", DateTime(2030, 1, 15).Ticks()));
    Restart();
    RunFor(1);
    EXPECT_TRUE(IsShown(badge));
}

// The reveal of a deal's car bought in the shop leads out of the shop, even with the garage's car suggestion beneath.
TEST_F(Shop, ADealsRevealClosesTheShopOverTheCarSuggestion) {
    Hub().ShowBuyNewCar();
    ASSERT_TRUE(RunUntil([] { return Hub().links.isSuggestionShowing(); }));
    Tap("UIInfoUser/transCash/btnAddCash");
    ExpectShopFree();
    Tap("UIShop/scroll/trsDeal1/btnBuy");
    Tap("LocalOffer/btnTake");
    ASSERT_TRUE(RunUntil([] { return IsShown("UIUnlockCar/btnClose"); }));
    Tap("UIUnlockCar/btnClose");
    ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIShop>() && !Hub().IsMasked(); }));
    EXPECT_TRUE(Hub().IsShowing<GaraUIManager>());
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
}

// Opened from the top bar, the shop closes onto the screen beneath as it was: the race that waits behind home is heard
// again, and the garage's showroom keeps it quiet.
TEST_F(Shop, TheTopBarsShopClosesOntoWhatLiesBeneath) {
    const auto isRaceHeard = [] { return *Audio().Mixer().GetFloat("VolCar") > AudioMixer::kSilentDb; };
    const auto openAndClose = [this, &isRaceHeard] {
        Tap("UIInfoUser/transCash/btnAddCash");
        ExpectShopFree();
        EXPECT_FALSE(isRaceHeard());
        Tap("UIShop/btnBack");
        ASSERT_TRUE(RunUntil([] { return !Hub().IsShowing<UIShop>(); }));
        RunFor(0.5);
        if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
    };
    ASSERT_TRUE(isRaceHeard());
    openAndClose();
    EXPECT_TRUE(isRaceHeard());
    EXPECT_TRUE(Home().IsOpen());

    Tap("HomeUI/objBottom/btnGarage");
    RunFor(0.5);
    if (IsShown("LocalAd/btnClose")) Tap("LocalAd/btnClose");
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
    openAndClose();
    EXPECT_FALSE(isRaceHeard());
    EXPECT_FALSE(Home().IsActive());
    WaitForTaps("GaraUIManager/topGaraUI/btnBack");
}

} // namespace
} // namespace ribbon
