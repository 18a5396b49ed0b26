#pragma once

#include "game/core/SingletonAbstract.h"
#include "game/features/masterpass/MasterPassData.h"

namespace ribbon {

/// The player's season, as it is stored.
struct DataUserMasterPass {
    static constexpr int kSeasonDays = 30;

    int season = 1;
    int currentLevel = 0;    ///< tiers reached
    int currentXP = 0;       ///< toward the next tier
    bool isPurchase = false; ///< the premium track is open, for good
    DateTime startDate = DateTime::Now();
    DateTime endDate = startDate.AddDays(kSeasonDays);
    bool isCycleActive = true;        ///< the season is running
    bool isFristOpenedSeason = false; ///< its screen has been opened
    bool canShowReward = true;        ///< its closing popup has not been shown
    std::vector<int> listItemFreeRewarded;
    std::vector<int> listItemPurChaseRewarded;

    void Describe(Fields& fields);
};

/// The season pass: 30 tiers, each with a free and a premium reward. The first season runs from the first start, and
/// every later one from the 1st of a month. Seasons move on only when somebody asks `HasTimeMasterPass`.
class DataMasterPass : public SingletonAbstract<DataMasterPass> {
public:
    static constexpr int countItem = 30;

    using SingletonAbstract::SingletonAbstract;

    Routine Init();
    float GetProcessLoad() const { return static_cast<float>(dataConfig.size()) / countItem; }

    // The season

    /// Whether a season is running. Asking may end one or start the next, though never over rewards still to be handed
    /// out.
    bool HasTimeMasterPass();
    /// Whether the closing popup is still to be shown and has something to give.
    bool AreSeasonRewardsDue() const;
    void ResetNewSeason();
    static DateTime GetDateNow() { return DateTime::Now(); }

    // Tiers

    /// The experience that fills the bar on a tier, the present one unless given. The last tier's bar fills against its
    /// own need.
    int XPNeeded() const { return XPNeeded(dataUser.currentLevel); }
    int XPNeeded(int tier) const { return dataConfig.at(std::clamp(tier, 0, countItem - 1)).xPUnlock; }
    /// Adds a race's experience and saves it at once, raising a tier at every threshold it passes; on the last tier the
    /// bar starts again and the tier stays. Returns the tiers reached.
    int AddExperience(int amount);
    /// One cash for each missing point of experience.
    int NextTierPrice() const { return std::max(0, XPNeeded() - dataUser.currentXP); }
    /// False, with nothing changed, on the last tier or without the cash.
    bool BuyNextTier();
    void SetNextLevelEndGame() { isNextLevelEndGame = true; }

    // The premium track

    /// Opens it for good, in this season and every later one.
    void OpenPremium();
    /// The offer of the pass's own screen, which also takes the ads away.
    void TakePremiumOffer();

    // Rewards

    bool IsClaimed(int tier, PassTrack track) const;
    bool CanClaim(int tier, PassTrack track) const;
    /// Grants one reward and saves. False, with nothing changed, when it cannot be claimed.
    bool Claim(int tier, PassTrack track);
    /// Grants every reward of a track that can be claimed.
    void ClaimAll(PassTrack track);
    /// The tiers reached whose reward is unclaimed, lowest first, whether or not the track is open.
    std::vector<MasterPassData> GetFreeCanReceive() const { return Unclaimed(PassTrack::Free); }
    std::vector<MasterPassData> GetPurchaseCanReceive() const { return Unclaimed(PassTrack::Purchase); }
    bool CanClaimAny() const;
    /// Whether the home screen's badge is lit.
    bool CheckNoti() { return HasTimeMasterPass() && CanClaimAny(); }

    void SaveData();
    void ResetData();

    std::vector<MasterPassData> dataConfig; ///< tier n is at n - 1
    DataUserMasterPass dataUser;
    bool isNextLevelEndGame = false; ///< the last race reached a tier
    bool isRewardPopupOpen = false;  ///< set by the closing popup, which the next season waits for

private:
    std::vector<MasterPassData> Unclaimed(PassTrack track) const;
};

} // namespace ribbon
