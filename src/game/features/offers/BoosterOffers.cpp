/*
 * Decides, when a race is about to start, whether a booster popup comes up instead. The
 * introductory offers are tested first and pass over the limits on regular ones; ShowBooster then
 * records the offer in the user data that later decisions read.
 */
#include "game/features/offers/BoosterOffers.h"

#include "engine/data/PreferenceStore.h"
#include "game/core/AudioManager.h"
#include "game/core/DataInitManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/offers/BoosterPopup.h"
#include "game/features/specialdeals/DataSpecialDealManager.h"
#include "game/raceflow/GameManager.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

/// Races without an offer after which the next may come.
constexpr int kRacesBetweenOffers = 3;

void ShowBooster(TypeBooster type) {
    DataUserManager& user = DataUserManager::Instance();
    user.isShowBooster = true;
    user.lastTypeShow = type;
    // Starts the count of races again, which holds back the next regular offer.
    user.currentGameShowBooster = 0;
    AudioManager::Instance().Click();
    if (type == TypeBooster::Nitro) {
        Hub().Get<BoostsNitroUI>().Appear();
    } else {
        Hub().Get<UIBoosterShield>().Show();
    }
}

} // namespace

bool OfferBoosterBeforeRace() {
    const int level = DataLevelManager::Instance().level;
    const DataUserManager& user = DataUserManager::Instance();
    const LevelUnlock& unlock = user.levelUnlock;
    if (level == unlock.levelUnlockNitroSuggest && Prefs().GetInt(DataInitManager::nameGetNitro) == 0) {
        ShowBooster(TypeBooster::Nitro);
        return true;
    }
    if (level == unlock.levelUnlockShieldSuggest && Prefs().GetInt(DataInitManager::nameGetShield) == 0) {
        ShowBooster(TypeBooster::Shield);
        return true;
    }
    // The booster level itself is still too early: with 8 as that level, regular offers begin at
    // 9. A count of 2 races refuses, 3 lets the offer through.
    if (DataSpecialDealManager::Instance().isShowDeal || user.isShowBooster || level <= unlock.levelUnlockBooster ||
        user.currentGameShowBooster < kRacesBetweenOffers) {
        return false;
    }
    const DataUser& wallet = user.data;
    // Only a single empty stock decides here. With both at zero, or both in hand, the last branch
    // alternates; it reads lastTypeShow before ShowBooster overwrites it.
    if (wallet.shield == 0 && wallet.nitro != 0) {
        ShowBooster(TypeBooster::Shield);
    } else if (wallet.nitro == 0 && wallet.shield != 0) {
        ShowBooster(TypeBooster::Nitro);
    } else {
        ShowBooster(user.lastTypeShow == TypeBooster::Nitro ? TypeBooster::Shield : TypeBooster::Nitro);
    }
    return true;
}

void ConnectBoosterOffers(GameManager& race) {
    race.boosterOffer = [] { return OfferBoosterBeforeRace(); };
}

} // namespace ribbon
