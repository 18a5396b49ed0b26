/*
 * Keeps the season's record and its rules: when a season ends and the next begins, how experience
 * turns into tiers, and which rewards can still be taken. Init has to finish first, since prices
 * and rewards are looked up in dataConfig. A claim is stored as the tier's number in its track's
 * list, so a new season with empty lists makes the rewards claimable again. The methods that
 * change the record save it themselves.
 */
#include "game/features/masterpass/DataMasterPass.h"

#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "game/data/Counting.h"
#include "game/data/DataUserManager.h"
#include "game/data/Rewards.h"
#include "game/services/AdsManager.h"

namespace ribbon {
namespace {

constexpr const char* kKey = "DataMasterPass";

// Two dates are in the same month exactly when this gives the same result for both: May 3 and May
// 28 both give May 1.
DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

// The record's type is left open so that one helper serves both IsClaimed, which reads a const
// record, and Claim, which appends to the list.
auto& ClaimedOf(auto& season, PassTrack track) {
    return track == PassTrack::Free ? season.listItemFreeRewarded : season.listItemPurChaseRewarded;
}

} // namespace

void DataUserMasterPass::Describe(Fields& fields) {
    fields("Season", season)("CurrentLevel", currentLevel)("CurrentXP", currentXP)("IsPurchase", isPurchase);
    fields("StartDate", startDate)("EndDate", endDate)("IsCycleActive", isCycleActive);
    fields("IsFristOpenedSeason", isFristOpenedSeason)("CanShowReward", canShowReward);
    fields("ListItemFreeRewarded", listItemFreeRewarded)("ListItemPurChaseRewarded", listItemPurChaseRewarded);
}

Routine DataMasterPass::Init() {
    dataConfig.clear();
    for (int index = 0; index < countItem; ++index) {
        const Json file = Content().Read("Data/MasterPass/" + std::to_string(index));
        dataConfig.push_back(file.As<MasterPassData>());
        // Claim and XPNeeded find a tier by its position, so file 0 must hold level 1 and file 29
        // level 30.
        if (dataConfig.back().level != index + 1) file["level"].Fail("must be one more than the file's number");
    }
    co_await Seconds(0.05f);

    dataUser = LoadRecord<DataUserMasterPass>(kKey);
    KeepAtLeast(dataUser.season, 1);
    KeepWithin(dataUser.currentLevel, 0, countItem);
    KeepAtLeast(dataUser.currentXP, 0);
    SaveData(); // or an end date that was unusable would be 30 days away at every start
    co_await Seconds(0.05f);
}

bool DataMasterPass::HasTimeMasterPass() {
    const DateTime now = GetDateNow();
    if (dataUser.isCycleActive) {
        if (now < dataUser.endDate) return true;
        // Ending and starting take two calls: this one answers false even if a new month has
        // begun, and the next may start a season.
        dataUser.isCycleActive = false;
        SaveData();
        return false;
    }
    // A season that ends within its own month leaves a gap. One started on May 1 ends as May 31
    // begins, so nothing runs that day and June 1 brings the next. A first season from May 20 ends
    // on June 19, and the next can follow at once, dated June 1.
    if (FirstOfMonth(now) == FirstOfMonth(dataUser.startDate)) return false;
    // ResetNewSeason puts the level back to 0, which would put the rewards still owed out of
    // reach.
    if (isRewardPopupOpen || AreSeasonRewardsDue()) return false;
    ResetNewSeason();
    return true;
}

bool DataMasterPass::AreSeasonRewardsDue() const {
    return DataUserManager::Instance().isShowMasterPass && dataUser.canShowReward && CanClaimAny();
}

void DataMasterPass::ResetNewSeason() {
    DataUserMasterPass next;
    // A fresh record starts at season 1, so adding the old number gives the next: 1 + 4 = 5 after
    // season 4. Besides that only the purchase carries over; level, experience and claims start
    // empty.
    AddSaturating(next.season, dataUser.season);
    next.isPurchase = dataUser.isPurchase;
    next.startDate = FirstOfMonth(GetDateNow());
    next.endDate = next.startDate.AddDays(DataUserMasterPass::kSeasonDays);
    dataUser = next;
    SaveData();
}

int DataMasterPass::AddExperience(int amount) {
    if (amount <= 0) return 0;
    int reached = 0;
    AddSaturating(dataUser.currentXP, amount);
    // The need is paid before the level rises, and the next pass reads the new tier's need. From
    // level 0, with needs of 100, 150 and 200, 300 points raise two tiers and leave 50. On the
    // last tier the loop still ends, because Describe demands an xPUnlock above 0.
    while (dataUser.currentXP >= XPNeeded()) {
        dataUser.currentXP -= XPNeeded();
        if (dataUser.currentLevel < countItem) {
            ++dataUser.currentLevel;
            ++reached;
        }
    }
    if (reached > 0) SetNextLevelEndGame();
    SaveData();
    return reached;
}

bool DataMasterPass::BuyNextTier() {
    DataUserManager& user = DataUserManager::Instance();
    if (dataUser.currentLevel >= countItem || user.data.cash < NextTierPrice()) return false;
    // The top bar counts the cash down as it flies out.
    user.UseCash(NextTierPrice(), false, true);
    ++dataUser.currentLevel;
    // The progress made so far has already lowered the price, so it is not kept as well: with 80
    // of 200 points the tier costs 120, and the next one starts from 0.
    dataUser.currentXP = 0;
    SaveData();
    return true;
}

void DataMasterPass::OpenPremium() {
    dataUser.isPurchase = true;
    SaveData();
}

void DataMasterPass::TakePremiumOffer() {
    OpenPremium();
    AdsManager::Instance().RemoveAds(true);
}

bool DataMasterPass::IsClaimed(int tier, PassTrack track) const {
    return std::ranges::count(ClaimedOf(dataUser, track), tier) > 0;
}

bool DataMasterPass::CanClaim(int tier, PassTrack track) const {
    const bool isOpen = track == PassTrack::Free || dataUser.isPurchase;
    // The range check also protects Claim, which uses tier - 1 as an index into dataConfig.
    return isOpen && tier >= 1 && tier <= std::min(dataUser.currentLevel, countItem) && !IsClaimed(tier, track);
}

bool DataMasterPass::Claim(int tier, PassTrack track) {
    if (!CanClaim(tier, track)) return false;
    // Noted before the reward is granted, so that a claim for the same tier made during the grant
    // is refused.
    ClaimedOf(dataUser, track).push_back(tier);
    GrantReward(dataConfig[tier - 1].Item(track).ToReward());
    SaveData();
    return true;
}

void DataMasterPass::ClaimAll(PassTrack track) {
    for (const MasterPassData& tier : dataConfig) Claim(tier.level, track);
}

bool DataMasterPass::CanClaimAny() const {
    return std::ranges::any_of(dataConfig, [this](const MasterPassData& tier) {
        return CanClaim(tier.level, PassTrack::Free) || CanClaim(tier.level, PassTrack::Purchase);
    });
}

std::vector<MasterPassData> DataMasterPass::Unclaimed(PassTrack track) const {
    std::vector<MasterPassData> tiers;
    for (const MasterPassData& tier : dataConfig) {
        if (tier.level <= dataUser.currentLevel && !IsClaimed(tier.level, track)) tiers.push_back(tier);
    }
    return tiers;
}

void DataMasterPass::SaveData() {
    dataUser.currentLevel = std::min(dataUser.currentLevel, countItem);
    SaveRecord(kKey, dataUser);
}

void DataMasterPass::ResetData() {
    dataUser = {};
    SaveData();
}

} // namespace ribbon
