/*
 * Decides which ad requests reach AdsControl. Interstitials and app-open ads need a rule from the
 * remote configuration, found by the placement's name, while the banner looks only at its own
 * level. The stored "no_ads" flag stops all three, but not rewarded ads. Init has to run before
 * any placement can pass, since the rules start out empty.
 */
#include "game/services/AdsManager.h"

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/core/EventManager.h"
#include "game/data/DataLevelManager.h"
#include "game/features/quests/DataDailyQuestManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/services/RemoteConfigController.h"
#include "game/services/ads/AdsControl.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {
namespace {

constexpr float kNoticeSeconds = 0.5f;

int PlayerLevel() {
    return DataLevelManager::Instance().level;
}

} // namespace

void StructInfoAds::Describe(Fields& fields) {
    fields("IsShow", isShow)("TimeShow", timeShow)("LevelUnlock", levelUnlock);
}

void StructAdsConfig::Describe(Fields& fields) {
    fields("ConfigBanner", configBanner)("StructAds", structAds);
}

AdsManager::AdsManager(Node& node)
    : DontDestroySingletonAbstract(node),
      noAds(Scenes().Kept().AddScreen<Screen>("NoAdsNotice", ScreenLayer::Ads, Cover::Modal)) {}

void AdsManager::Init() {
    // Rules that are wrong anywhere are not used at all: a mistyped interval must not put an ad after every race.
    structAds = {};
    // Without usable rules no placement gets through OpenRule, but the banner's level falls back
    // to 0 and so holds nobody back.
    ReadJson(RemoteConfigController::Instance().values.ads_config, structAds, Json::Rules::Whole);
}

void AdsManager::ShowForceAds(AddButton placement) {
    const StructInfoAds* rule = OpenRule(placement);
    // The interval is that of the asking placement, measured from the last request of any. After
    // one at 100 s, a placement with a timeShow of 30 is refused until 130 s.
    if (IsAdFree() || !rule || Clock().Now() < lasttime + rule->timeShow) return;
    FirebaseCtrl::Instance().LogEventAds(Ads_type::inter, placement);
    AdsControl::Instance().ShowFAAds();
    // Counted from the request, whether or not an ad came up.
    lasttime = Clock().Now();
}

void AdsManager::ShowOpenAds(AddButton placement) {
    // An interstitial stays away for any flag but 0, an app-open ad only for a flag of 1.
    if (Prefs().GetInt("no_ads") != 1 && OpenRule(placement)) AdsControl::Instance().ShowOpenAds();
}

void AdsManager::ShowBanner() {
    if (IsAdFree()) return HiddenBanner();
    if (PlayerLevel() >= structAds.configBanner.levelUnlock) AdsControl::Instance().ShowBanner();
}

void AdsManager::HiddenBanner() {
    AdsControl::Instance().HiddenBanner();
}

void AdsManager::RemoveAds(bool flush) {
    // The flag is set before the event goes out, so that a listener asking IsAdFree gets the new
    // answer.
    Prefs().SetInt("no_ads", 1);
    if (flush) Prefs().Flush();
    HiddenBanner();
    EventManager::Instance().Notify(EventName::AdsRemoved);
}

void AdsManager::ShowReward(const Object& owner, Action action) {
    AdsControl& ads = AdsControl::Instance();
    // A request made during another ad is dropped without a notice, and its action never runs.
    if (ads.IsShowingAds()) return;
    if (!ads.CheckRW()) return ActiveBlockAds();
    // The owner may be destroyed while the ad plays, so the callback holds its lifetime token and
    // checks it first. The daily quest counts the ad even if the owner has gone.
    ads.ShowReward([lifetime = owner.GetLifetime(), action = std::move(action)] {
        DataDailyQuestManager::Instance().AddValueQuest(Quest::RewardAds, 1);
        if (*lifetime && action) action();
    });
}

void AdsManager::ActiveBlockAds() {
    noAds.SetActive(true);
    // Unscaled, or a notice raised in a pause would block the way out of it.
    AfterUnscaled(kNoticeSeconds, [this] { noAds.SetActive(false); });
}

bool AdsManager::IsAdFree() {
    return Prefs().GetInt("no_ads") != 0;
}

void AdsManager::OnApplicationPause(bool paused) {
    if (!paused && Scenes().ActiveName() == SceneName::Game) ShowOpenAds(AddButton::openAds);
}

// The pointer leads into the rule map and holds only until Init replaces the rules, so callers use
// it at once and don't keep it.
const StructInfoAds* AdsManager::OpenRule(AddButton placement) const {
    const auto found = structAds.structAds.find(NameOf(placement));
    if (found == structAds.structAds.end()) return nullptr;
    const StructInfoAds& rule = found->second;
    return rule.isShow && PlayerLevel() >= rule.levelUnlock ? &rule : nullptr;
}

} // namespace ribbon
