/*
 * Checks the text of the player's stored records, from a first start to a damaged store. A table
 * lists every key with the text expected after a first start, and also serves as the list of keys
 * that the damage tests walk through. Played builds a well-used store once per test; a test then
 * copies it back, spoils one or more values and calls StartAndQuit, which loads, queries and saves
 * the data. ExpectSameBut compares the other keys with the copy, so damage that spreads from one
 * record to another shows up.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <regex>

#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataMapManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/data/Rewards.h"
#include "game/features/dailyreward/DataDailyRWManager.h"
#include "game/features/energy/EnergyManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/features/masterpass/DataMasterPass.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/features/shop/DailyDealManager.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "support/DataTest.h"

namespace ribbon {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using Value = PreferenceStore::Value;

// Played and StartAndQuit both start at this one moment, so daily records see no new day between
// them and TODAY has a known value.
const DateTime kNoon(2030, 1, 15, 12);

struct KeyText {
    const char* key;
    const char* text;
};

constexpr const char* kBadge = R"({"NotiDay":0,"IsDone":false})";
constexpr const char* kModeTimes = R"({"TimeResetMode":0,"TimeDoneSuperKart":0})";

/// Every key of a first start. TODAY stands for the ticks of midnight, TIME for any ticks and ... for any text.
constexpr KeyText kFirstStart[] = {
    {"DATA_USER", R"({"Cash":0,"Nitro":0,"Shield":0,"ExpCar":0})"},
    {"specialCard0", "0"},
    {"specialCard1", "0"},
    {"specialCard2", "0"},
    {"NotiShop", kBadge},
    {"NotiGara", kBadge},
    {"NotiQuest", kBadge},
    {"NotiSuperKart", kBadge},
    {"NotiDestroyTank", kBadge},
    {"TimeSuperKart", kModeTimes},
    {"TimeDestroyTank", kModeTimes},
    {"FirstSessionGame", "1"},
    {"Level", "1"},
    {"LevelSuperKart", "1"},
    {"data_gameplay", R"({"Level":0,"CurEnviroment":0,"CurIndexLevel":0,"NextEnviroment":1,"IndexLevelReward":-1,)"
                      R"("CountLevelRW":0})"},
    {"data_car", R"({"IndexSelectCar":0,"Data":{"0":{"IsUnlock":true,"Value":0.0,"IndexSkinUnlock":[0],"IndexStar":1,)"
                 R"("ValueLevelUpgrade":[0,0,0],"Level":0,"ValuelevelSpecial":[0,0,0]},"1":{"IsUnlock":false,...)"},
    {"data_skin", R"({"IndexSelectSkin":0,"Data":{"0":{"IsUnlock":true,"Value":0.0},"1":{"IsUnlock":false,...)"},
    {"data_wheel", R"({"IndexSelectWheel":0,"Data":{"0":{"IsUnlock":true,"Value":0.0},"1":{"IsUnlock":false,...)"},
    {"data_neon", R"({"IndexSelectCarNeon":0,"Data":{"1":{"IsUnlock":false,"Value":0.0},...)"},
    {"DataMapSave", R"({"Data":{"City_Building":{"CurrentMapIndex":0,"OpenedMapIndex":0,"IsDoneBoss":false,)"
                    R"("IsRewardBoss":false,"CountPlayMapBoss":0,"ListMapDetail":[{"IndexMap":0,"Star":0,)"
                    R"("TimeDone":0.0,"IsRewardedStars":{"1":false,"2":false,"3":false}},...{"IndexMap":5,...}]}},)"
                    R"("CurrentMapType":0,"OpenedMapId":0})"},
    {"DatUserQuest", R"({"TotalPoint":0,"LastDate":TODAY,"DicData":{"Nitro":{"TypeQuest":0,"CurValue":0,)"
                     R"("IsCollected":false,"CountTargetDone":0},..."DestroyTank":{"TypeQuest":9,...}},)"
                     R"("ListPointRewarded":[]})"},
    {"data_daily_reward_new2", R"({"FirstTime":TODAY,"LastTime":TODAY,"IsCollect":false,"CountCollect":0})"},
    {"DataMasterPass", R"({"Season":1,"CurrentLevel":0,"CurrentXP":0,"IsPurchase":false,"StartDate":TIME,)"
                       R"("EndDate":TIME,"IsCycleActive":true,"IsFristOpenedSeason":false,"CanShowReward":true,)"
                       R"("ListItemFreeRewarded":[],"ListItemPurChaseRewarded":[]})"},
    {"CountLuckyMachine", "0"},
    {"NumberCoinLuckyMachine", "0"},
    {"TimeLuckyMachine", R"({"TimeCountDown":TIME,"LastDate":0})"},
    {"data_daily_deal", R"({"LastDate":TODAY,"ListCollect":[0,0,0,0],"IdCardBonus":...})"},
    {"data_special_deal", R"({"IdCard":7,"DicDealPurchased":{"deal1":0,"deal2":0},"LastDate":TODAY,)"
                          R"("CurrentDeal":"deal1","LastPurchaseTime":TODAY,"LastShowTime":TODAY})"},
    {"energy.current", "10"},
    {"energy.overflow", "0"},
    {"energy.next_regen", "0"},
    {"energy.unlimited_until", "0"},
};

// Turns a table text into a pattern for the whole record. Brackets and braces are escaped first,
// because the TIME step puts in brackets and braces that must keep their meaning in the pattern.
// So [0],... becomes \[0\],.* here.
std::string ToRegex(std::string text) {
    const std::pair<const char*, std::string> steps[] = {{R"([\[\]{}])", R"(\$&)"},
                                                         {R"(\.\.\.)", ".*"},
                                                         {"TODAY", std::to_string(kNoon.Date().Ticks())},
                                                         {"TIME", "[0-9]{18}"}};
    for (const auto& [from, to] : steps) text = std::regex_replace(text, std::regex(from), to);
    return "^" + text + "$";
}

class StoredData : public DataTest {
protected:
    std::string Stored(const char* key) const {
        // A missing key yields a text that matches no table entry, so the test fails with the
        // key's name instead of throwing.
        if (!stored.contains(key)) return "(missing)";
        // Numbers and texts come out alike, so the table can say 10 for an int.
        return std::visit([](const auto& value) { return fmt::format("{}", value); }, stored.at(key));
    }

    /// The store of somebody who has been at every feature.
    PreferenceStore::Values Played() {
        LoadAt(kNoon);
        // Nine calls take the level from 1 to 10, which the second-start test checks.
        for (int race = 0; race < 9; ++race) DataLevelManager::Instance().GetMap();
        GrantRewards(
            {{Goods::cash, 900}, {Goods::car, 0, 6, 6}, {Goods::neon, 3}, {Goods::wheel, 1}, {Goods::piston, 4}});
        DataMapManager::Instance().SetOpenedMapIndex(3);
        DataMapManager::Instance().SetRewarded(0, 2);
        DataDailyQuestManager::Instance().AddValueQuest(Quest::Race, 5);
        DataDailyQuestManager::Instance().ClaimTier(Quest::Race);
        DataDailyRWManager::Instance().Collect();
        // Buying a tier comes before claiming tier 1, since the pass starts at level 0.
        DataMasterPass::Instance().BuyNextTier();
        DataMasterPass::Instance().Claim(1, PassTrack::Free);
        DataLuckyMachine::Instance().AddCoin();
        DailyDealManager::Instance().Collect(1);
        DataSpecialDealManager::Instance().CallPurchase(SpecialDealName::deal1);
        EnergyManager::Instance().UseEnergy();
        Quit();
        // Copied after quitting, so the result is the store that a next start would find.
        return stored;
    }

    /// Starts, asks what the menus would ask, and has the records written back as they are understood.
    void StartAndQuit() {
        LoadAt(kNoon);
        auto& cars = CarDataBaseManager::Instance();
        auto& maps = DataMapManager::Instance();
        cars.CheckNotiGarage();
        // Whatever was stored, the selected car must be one that the player owns.
        EXPECT_TRUE(cars.IsOwned(cars.data.indexSelectCar));
        EXPECT_THAT(maps.GetLevelUnlockItem(), testing::AllOf(testing::Ge(1), testing::Le(36)));
        EXPECT_FALSE(maps.GetCurrentTrack().empty());
        maps.IsReward(kBossStage, 3);
        DataDailyQuestManager::Instance().CheckQuest();
        EXPECT_GT(DataMasterPass::Instance().XPNeeded(), 0);
        // Must hold for a spoiled LevelSuperKart too, such as -7 or the largest int.
        EXPECT_LT(DataLevelManager::Instance().GetIndexMapSuperKart(),
                  std::ssize(DataLevelManager::Instance().dicEnvironmentSuperKart[0].levelMapControls));
        // These saves write out what was understood, so that a comparison of the store also shows
        // a value misread on loading.
        maps.SaveData();
        DataDailyRWManager::Instance().SaveData();
        GameplayDataManager::Instance().SaveData();
        Quit();
    }

    void ExpectSameBut(const PreferenceStore::Values& before, std::string_view changedKey = "") {
        // The table supplies the keys only; the texts compared are those of the played store.
        for (const auto& [key, text] : kFirstStart) {
            // Full energy has no next unit, so a fallback to full rightly clears that time.
            if (key == changedKey || (changedKey == "energy.current" && key == std::string("energy.next_regen")))
                continue;
            EXPECT_EQ(stored[key], before.at(key)) << key;
        }
    }
};

TEST_F(StoredData, AFirstStartWritesEveryRecord) {
    Load();
    EXPECT_TRUE(DataUserManager::Instance().isFirstSessionGame);
    Quit();
    for (const auto& [key, text] : kFirstStart) EXPECT_THAT(Stored(key), ContainsRegex(ToRegex(text))) << key;
}

TEST_F(StoredData, ASecondStartReadsEverythingBackUnchanged) {
    const auto played = Played();
    StartAndQuit();
    ExpectSameBut(played);

    // A name outside ASCII has to come back byte for byte.
    stored["NamePlayer"] = "Zoë";
    Load();
    EXPECT_FALSE(DataUserManager::Instance().isFirstSessionGame);
    EXPECT_EQ(DataUserManager::Instance().GetCard(2), 4);
    EXPECT_EQ(DataLevelManager::Instance().level, 10);
    EXPECT_EQ(DataNameUserManager::Instance().playerOnlineInformation[0].namePlayer, "Zoë");
}

TEST_F(StoredData, TheOlderWalletKeysMigrateOnce) {
    stored = {{"Cash", 500}, {"Shield", 2}};
    Load();
    EXPECT_EQ(Prefs().GetString("DATA_USER"), R"({"Cash":500,"Nitro":0,"Shield":2,"ExpCar":0})");
    DataUserManager::Instance().UseCash(100, false, true);
    Load();
    EXPECT_EQ(DataUserManager::Instance().data.cash, 400);
    // The old key stays behind untouched. The 400 after the restart shows that it is not read
    // again once DATA_USER exists.
    EXPECT_EQ(Prefs().GetInt("Cash"), 500);

    Quit();
    // Old values of the wrong type count as 0, while a negative number of the right type is kept.
    stored = {{"Cash", "lots"}, {"Nitro", 2.5}, {"Shield", -4}};
    Load();
    EXPECT_EQ(Prefs().GetString("DATA_USER"), R"({"Cash":0,"Nitro":0,"Shield":-4,"ExpCar":0})");
}

TEST_F(StoredData, AnUnreadableValueHarmsNoOtherKey) {
    const auto played = Played();
    // The list mixes texts that are no record, JSON of the wrong shape and numbers where text
    // belongs, so each key meets a wrong type as well as a wrong value.
    const Value badValues[] = {"", "null", R"({"Data":)", "[[]]", -7, std::numeric_limits<int>::max()};
    for (const auto& [key, text] : kFirstStart) {
        for (size_t index = 0; index < std::size(badValues); ++index) {
            SCOPED_TRACE(fmt::format("{} holds bad value {}", key, index));
            // The whole store is put back for each value, so a failure points to the one key named
            // in the trace.
            stored = played;
            stored[key] = badValues[index];
            ASSERT_NO_THROW(StartAndQuit());
            ExpectSameBut(played, key);
        }
    }
}

TEST_F(StoredData, SurvivesNonsenseInEveryMember) {
    const auto played = Played();
    // Matches a number, true or false together with the sign before it, which keeps member names
    // out of it: they begin with a quote.
    const std::regex scalar(R"(([:,\[])(-?[0-9.]+|true|false))");
    for (const char* nonsense : {"null", "-1", "77", "2147483647", "1e40", "\"x\"", "[]", "{}"}) {
        SCOPED_TRACE(nonsense);
        stored = played;
        for (const auto& [key, text] : kFirstStart) {
            // Keys stored as plain numbers are skipped, as there is no JSON in them to rewrite.
            // The space after $1 ends the group number: with 77 right behind it, the format would
            // name group 17 instead. So "Level":3 becomes "Level": 77.
            if (auto* json = std::get_if<std::string>(&stored[key])) {
                *json = std::regex_replace(*json, scalar, std::string("$1 ") + nonsense);
            }
        }
        // No text is compared here: it is enough that the start throws nothing and that the checks
        // inside StartAndQuit hold.
        ASSERT_NO_THROW(StartAndQuit());
    }
}

TEST_F(StoredData, AnUnusableMemberGetsItsDefaultAndTheRestIsKept) {
    struct Case {
        const char* key;
        const char* text;
        // Parts that must occur in the record afterwards; the rest of that record is not compared.
        std::vector<const char*> expected;
    };
    // Each row spoils some members and keeps others usable. In the first, null and 9999999999, too
    // large for an int, both give 0 while -3 stays. In the fourth, the upgrade levels [4,50]
    // become [4,0,0]: 50 is refused and the short list is filled up to three. A selected car index
    // that cannot be used gives way to a car that is owned.
    const Case cases[] = {
        {"DATA_USER", R"({"Cash":null,"Nitro":-3,"Shield":9999999999})", {R"({"Cash":0,"Nitro":-3,"Shield":0,)"}},
        {"data_car",
         R"({"IndexSelectCar":99,"Data":{"0":null,"99":{"IsUnlock":true}}})",
         {R"("IndexSelectCar":0,"Data":{"0":{"IsUnlock":true)", R"("99":{"IsUnlock":true)", R"("28":{)"}},
        {"data_car",
         R"({"IndexSelectCar":-1,"Data":{"0":{"IsUnlock":false},"1":{"IsUnlock":true}}})",
         {R"("IndexSelectCar":1,"Data":{"0":{"IsUnlock":false)"}},
        {"data_car",
         R"({"Data":{"0":{"IsUnlock":true,"ValueLevelUpgrade":[4,50],"Level":3,"ValuelevelSpecial":[14]}}})",
         {R"("ValueLevelUpgrade":[4,0,0],"Level":0,"ValuelevelSpecial":[14,0,0])"}},
        {"data_skin",
         R"({"IndexSelectSkin":3,"Data":{"3":{"IsUnlock":true,"Value":-2}}})",
         {R"("IndexSelectSkin":3)", R"("3":{"IsUnlock":true,"Value":0.0})"}},
        {"data_wheel", R"({"Data":null})", {R"("0":{"IsUnlock":true)"}},
        {"data_neon",
         R"({"IndexSelectCarNeon":10,"Data":{"2":{"IsUnlock":true}}})",
         {R"("IndexSelectCarNeon":0)", R"("2":{"IsUnlock":true)"}},
        {"DataMapSave",
         R"({"Data":{"Moon":{},"Green_Track":{"CurrentMapIndex":6,"OpenedMapIndex":2,)"
         R"("ListMapDetail":[{"Star":3,"IsRewardedStars":{"2":true,"4":true}}]}},)"
         R"("CurrentMapType":11,"OpenedMapId":1})",
         {R"("Green_Track":{"CurrentMapIndex":0,"OpenedMapIndex":2)", R"({"1":false,"2":true,"3":false})",
          R"("CurrentMapType":0,"OpenedMapId":1)"}},
        {"DatUserQuest",
         R"({"TotalPoint":35,"DicData":{"Race":{"CurValue":4,"CountTargetDone":9}},"ListPointRewarded":null})",
         {R"("TotalPoint":35)", R"("Race":{"TypeQuest":3,"CurValue":4,"IsCollected":false,"CountTargetDone":0})",
          R"("Nitro":{)"}},
        {"data_daily_reward_new2",
         R"({"LastTime":"soon","IsCollect":true,"CountCollect":-1})",
         {R"("IsCollect":true,"CountCollect":0)"}},
        {"DataMasterPass",
         R"({"Season":4,"CurrentLevel":31,"IsPurchase":true,"ListItemFreeRewarded":null})",
         {R"({"Season":4,"CurrentLevel":0,"CurrentXP":0,"IsPurchase":true)"}},
        {"data_daily_deal", R"({"ListCollect":[1,5]})", {R"("ListCollect":[1,0,0,0])"}},
        {"data_special_deal",
         R"({"DicDealPurchased":{"deal1":1},"CurrentDeal":null})",
         {R"({"deal1":1,"deal2":0})", R"("CurrentDeal":"deal4")"}},
        {"energy.unlimited_until", "inf", {"0"}},
    };
    const auto played = Played();
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        stored = played;
        stored[test.key] = test.text;
        StartAndQuit();
        for (const char* part : test.expected) EXPECT_THAT(Stored(test.key), HasSubstr(part));
        ExpectSameBut(played, test.key);
    }
}

// Profile keys that a first start leaves alone.

TEST_F(StoredData, ANameThatIsNoTextLeavesTheProfilesOwn) {
    for (const Value& name : {Value{42}, Value{""}, Value{0.5}}) {
        Quit();
        // The store is replaced as a whole, so the name is its single key and each round is a new
        // player's first start.
        stored = {{"NamePlayer", name}};
        Load();
        EXPECT_EQ(DataNameUserManager::Instance().playerOnlineInformation[0].namePlayer, "You");
        // The unusable value is ignored, not overwritten.
        EXPECT_EQ(Prefs().All().at("NamePlayer"), name);
    }
}

} // namespace
} // namespace ribbon
