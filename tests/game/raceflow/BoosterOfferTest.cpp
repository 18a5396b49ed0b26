// The boosters offered at the start of a race: which one the rules choose, or none, and what each of the popup's forms
// pays. A race offered a booster waits for the next press; whatever is taken arrives once, what is declined or
// abandoned changes nothing, and input is free after.

#include <fmt/format.h>

#include "engine/data/PreferenceStore.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/offers/BoosterOffers.h"
#include "game/features/offers/BoosterPopup.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/RaceTest.h"

namespace ribbon {
namespace {

enum class Offered { none, nitro, shield };

class BoosterOffer : public RaceTest {
protected:
    void SetUp() override {}

    /// Launches to the start area of a race at `level`, with those free boosters taken, full energy
    /// and nothing else due.
    void LaunchAt(int level, bool isNitroTaken, bool isShieldTaken) {
        Quit();
        stored["FirstOpen"] = int64_t{1};
        stored["no_ads"] = int64_t{1};
        stored["Level"] = int64_t{level};
        stored["get_nitro"] = int64_t{isNitroTaken};
        stored["get_Shield_Free"] = int64_t{isShieldTaken};
        stored["DataMapSave"] = R"({"Data": {"City_Building": {"CurrentMapIndex": 1, "OpenedMapIndex": 1}}})";
        // Today's login reward is taken.
        stored["data_daily_reward_new2"] = fmt::format(R"({{"FirstTime": {0}, "LastTime": {0}, "IsCollect": true}})",
                                                       DateTime(2030, 1, 15, 12).Ticks());
        stored["energy.current"] = int64_t{10};
        Launch();
        WaitForTaps("UIMainGameplay/btnStart");
    }

    static Offered Showing() {
        if (Hub().IsShowing<BoostsNitroUI>()) return Offered::nitro;
        if (Hub().IsShowing<UIBoosterShield>()) return Offered::shield;
        return Offered::none;
    }
};

TEST_F(BoosterOffer, TheRulesOfferTheFreeBoostersAtTheirLevelsAndThenTakeTurns) {
    struct Case {
        const char* name;
        int level;
        bool isNitroTaken, isShieldTaken;
        int nitro, shield;  ///< in the wallet
        int races;          ///< since the last offer
        bool isShowBooster; ///< one was offered before this race
        TypeBooster last;   ///< offered last
        bool isShowDeal;    ///< a deal that home opened by itself is up
        Offered offered;
    };
    const TypeBooster N = TypeBooster::Nitro, S = TypeBooster::Shield;
    const Case cases[] = {
        {"the free nitro", 2, false, false, 0, 0, 0, false, S, false, Offered::nitro},
        {"the free nitro over a deal", 2, false, false, 0, 0, 0, false, S, true, Offered::nitro},
        {"the free nitro taken", 2, true, false, 0, 0, 5, false, S, false, Offered::none},
        {"the free shield", 3, true, false, 0, 0, 0, false, S, false, Offered::shield},
        {"the free shield taken, at the booster level", 3, true, true, 0, 0, 5, false, S, false, Offered::none},
        {"two races since the last", 5, true, true, 0, 0, 2, false, S, false, Offered::none},
        {"no shield left", 5, true, true, 3, 0, 3, false, S, false, Offered::shield},
        {"no nitro left", 5, true, true, 0, 3, 3, false, N, false, Offered::nitro},
        {"neither, after a shield", 5, true, true, 0, 0, 3, false, S, false, Offered::nitro},
        {"both, after a nitro", 5, true, true, 2, 2, 4, false, N, false, Offered::shield},
        {"offered before this race", 5, true, true, 0, 0, 3, true, S, false, Offered::none},
        {"a deal up", 5, true, true, 0, 0, 3, false, S, true, Offered::none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaunchAt(c.level, c.isNitroTaken, c.isShieldTaken);
        DataUserManager& user = DataUserManager::Instance();
        user.data.nitro = c.nitro;
        user.data.shield = c.shield;
        user.currentGameShowBooster = c.races;
        user.isShowBooster = c.isShowBooster;
        user.lastTypeShow = c.last;
        DataSpecialDealManager::Instance().isShowDeal = c.isShowDeal;
        Tap("UIMainGameplay/btnStart");
        RunFor(0.5);
        EXPECT_EQ(Showing(), c.offered);
        if (c.offered == Offered::none) {
            EXPECT_EQ(Race().GetGameState(), GameState::gameplay);
            continue;
        }
        EXPECT_EQ(Race().GetGameState(), GameState::menu) << "the race waits";
        EXPECT_TRUE(user.isShowBooster);
        EXPECT_EQ(user.currentGameShowBooster, 0);
        EXPECT_EQ(user.lastTypeShow, c.offered == Offered::nitro ? N : S);
    }
}

// Each form of each popup: the free booster, two for an ad watched or abandoned, thirty for the store's offer taken or
// declined, or no thanks. The next press starts the race.
TEST_F(BoosterOffer, EachFormPaysWhatItShowsOnceAndNothingOtherwise) {
    enum class Form { free, adWatched, adAbandoned, offerTaken, offerDeclined, closed };
    struct Case {
        Form form;
        int added;
    };
    const Case forms[] = {{Form::free, 1},        {Form::adWatched, 2},     {Form::adAbandoned, 0},
                          {Form::offerTaken, 30}, {Form::offerDeclined, 0}, {Form::closed, 0}};
    for (const char* popup : {"BoostsNitroUI", "UIBoosterShield"}) {
        const bool isNitro = std::string_view(popup) == "BoostsNitroUI";
        const char* flag = isNitro ? "get_nitro" : "get_Shield_Free";
        for (const Case& c : forms) {
            SCOPED_TRACE(fmt::format("{} {}", popup, static_cast<int>(c.form)));
            const bool isFree = c.form == Form::free;
            // At its level while it is free, and else in the turns of the later offers.
            LaunchAt(isFree ? (isNitro ? 2 : 3) : 5, !isFree || !isNitro, !isFree);
            DataUserManager& user = DataUserManager::Instance();
            user.currentGameShowBooster = 3;
            // With neither in the wallet the turn goes to the other than the last.
            user.data.nitro = user.data.shield = 0;
            user.lastTypeShow = isNitro ? TypeBooster::Shield : TypeBooster::Nitro;
            const int before = isNitro ? user.data.nitro : user.data.shield;
            Tap("UIMainGameplay/btnStart");
            const auto button = [popup](const char* name) { return fmt::format("{}/{}", popup, name); };
            WaitForTaps(button(isFree ? "btnFree" : "btnClose"));
            EXPECT_EQ(IsShown(button("btnFree")), isFree);
            EXPECT_EQ(IsShown(button("btnAds")), !isFree);
            EXPECT_EQ(IsShown(button("btnIap")), !isFree);
            EXPECT_EQ(IsShown(button("btnClose")), !isFree);
            if (!isFree) {
                EXPECT_EQ(TextOf(button("btnIap/txtPriceIap")), "x30  $3.99") << "the shop's price for thirty";
            }
            switch (c.form) {
                case Form::free: DoubleTap(button("btnFree")); break;
                case Form::adWatched:
                    Tap(button("btnAds"));
                    WatchAd();
                    break;
                case Form::adAbandoned:
                    Tap(button("btnAds"));
                    RunFor(1);
                    Tap("LocalAd/btnClose");
                    break;
                case Form::offerTaken:
                    Tap(button("btnIap"));
                    Tap("LocalOffer/btnTake");
                    break;
                case Form::offerDeclined:
                    Tap(button("btnIap"));
                    Tap("LocalOffer/btnDecline");
                    break;
                case Form::closed: Tap(button("btnClose")); break;
            }
            RunFor(1);
            const bool isPaid = c.added > 0;
            EXPECT_EQ((isNitro ? user.data.nitro : user.data.shield) - before, c.added);
            EXPECT_EQ(Prefs().GetInt(flag), 1) << "taken, or taken before";
            // An offer that was not taken leaves the popup open, to be closed.
            if (!isPaid && c.form != Form::closed) {
                EXPECT_TRUE(IsShown(popup));
                Tap(button("btnClose"));
                RunFor(1);
            }
            EXPECT_FALSE(IsShown(popup));
            EXPECT_FALSE(Hub().IsMasked());
            EXPECT_EQ(Race().GetGameState(), GameState::menu);
            Tap("UIMainGameplay/btnStart");
            EXPECT_EQ(Race().GetGameState(), GameState::gameplay) << "the next press starts the race";
        }
    }
}

} // namespace
} // namespace ribbon
