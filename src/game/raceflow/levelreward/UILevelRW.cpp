/*
 * Runs a set of reward boxes: every box starts free, and opening one turns those still closed into
 * rewarded-ad boxes. An opening box shuts off the screen's input and has the screen pay out its
 * good; an event in the box's clip then calls MoveBox, which flies the good to its place and lets
 * input back in. The fields goods and idUnlock carry the outcome from the payment to the flight,
 * so the payment must come first. The set counts as taken from its first box.
 */
#include "game/raceflow/levelreward/UILevelRW.h"

#include "engine/math/Random.h"
#include "game/core/AudioManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/GameplayDataManager.h"
#include "game/services/AdsManager.h"
#include "game/services/FirebaseCtrl.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kBurstSeconds = 0.6f;   ///< the box's opening clip
constexpr float kBurstEvent = 0.45f;    ///< into it, where the good comes out
constexpr float kGrowSeconds = 1;       ///< the good grows to its size
constexpr float kFlightSeconds = 0.75f; ///< and meanwhile flies to its place
constexpr float kShrinkSeconds = 0.5f;  ///< a paint or neon leaves for its reveal
// Must stay shorter than kBurstEvent: the payment waits for this swap, and MoveBox, 0.45 s into
// the clip, shows what was paid.
constexpr float kSwapSeconds = 0.2f;    ///< the last good makes way for the next
/// Sets that hold the prize in the first box.
constexpr int kSetsWithFirstPrize = 2;
/// Chance in a hundred that the second box holds the prize.
constexpr int kSecondBoxChance = 30;

GameplayDataManager& Gameplay() {
    return GameplayDataManager::Instance();
}

} // namespace

ItemBoxRW::ItemBoxRW(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
    anim.AddState("boxrot", 1.2f).Loop();
    anim.AddState("idle");
    anim.AddState("boxAppear", kBurstSeconds).At(kBurstEvent, [this] { UILevelRW::Instance().MoveBox(*this); });
    anim.SetDefault("boxrot");
}

void ItemBoxRW::OpenFree() {
    OpenBox();
}

void ItemBoxRW::OpenAds() {
    if (isOpen) return;
    AudioManager::Instance().Click();
    AdsManager::Instance().ShowReward(*this, [this] {
        FirebaseCtrl::Instance().LogEventAds(Ads_type::reward, AdPosRw::open_box_prize);
        OpenBox();
    });
}

void ItemBoxRW::OpenBox() {
    UILevelRW& screen = UILevelRW::Instance();
    // Tested here as well as before the ad, because the ad's callback comes later, when the screen
    // may have closed.
    if (isOpen || !screen.IsOpen()) return;
    AudioManager::Instance().Click();
    // Must be set before the screen is called below: BoxStopRot and CheckBox pass over open boxes,
    // and this one would otherwise be stopped and given its ad button back.
    isOpen = true;
    buttonFree.SetActive(false);
    buttonAds.SetActive(false);
    claimed.SetActive(true);
    anim.Play("boxAppear");
    // Nothing else is taken until this box's good has landed.
    screen.SetInteractable(false);
    screen.BoxStopRot();
    screen.UnableImageGoods();
}

void ItemBoxRW::SetFree() {
    buttonFree.SetActive(true);
    buttonAds.SetActive(false);
    claimed.SetActive(false);
}

void ItemBoxRW::SetAds() {
    buttonFree.SetActive(false);
    buttonAds.SetActive(true);
    claimed.SetActive(false);
}

UILevelRW::UILevelRW() : SingletonAbstract("UILevelRW") {}

void UILevelRW::LateAwake() {
    MenuLinks& links = Hub().links;
    links.isLevelRewardShowing.fill = [this] { return IsActive(); };
    links.hideLevelReward.fill = [this] { HideUI(); };
}

// Sets earned less sets taken. Level 1 counts as no races, the integer division drops a
// part-finished set, and the outer max gives 0 when more sets are recorded as taken than the level
// has earned.
int UILevelRW::SetsDue() {
    const int races = std::max(0, DataLevelManager::Instance().level - 1);
    return std::max(0, races / kRacesPerSet - Gameplay().data.countLevelRW);
}

void UILevelRW::Appear() {
    // A flight left from the last visit would go on moving the good, or open its reveal, over the
    // new set.
    flight.Stop();
    objGoods.SetActive(false);
    close.SetActive(false);
    countBox = kBoxes;
    for (ItemBoxRW& box : itemBox) {
        box.SetFree();
        box.isOpen = false;
        box.PlayRot();
    }
    ChoosePrize();
    isGetGood = false;
    // The number of this set, counted from 1. It is stored only when the first box opens, so a set
    // left untouched stays due.
    number = Gameplay().data.countLevelRW + 1;
    AudioManager::Instance().Goods();
    SetInteractable(false);
    PlayIn(Mask::Held);
}

void UILevelRW::OnShowDone() {
    SetInteractable(true);
}

// The kinds take turns by sets taken: with 0 taken a skin is tried first, with 1 a neon, with 2 a
// skin again. A negative id means that kind has nothing to give, so the other is tried, and cash
// is the last resort.
void UILevelRW::ChoosePrize() {
    const auto neon = [] { return std::pair{Goods::neon, DataNeonManager::Instance().GetIDRW()}; };
    const auto skin = [] { return std::pair{Goods::skin, CarSkinDatabaseManager::Instance().GetIDRW()}; };
    const bool neonFirst = Gameplay().data.countLevelRW % 2 == 1;
    auto [kind, id] = neonFirst ? neon() : skin();
    if (id < 0) std::tie(kind, id) = neonFirst ? skin() : neon();
    if (id < 0) kind = Goods::cash;
    goodRW = kind;
    idUnlock = id;
    imgCash.SetActive(kind == Goods::cash);
    imgNeon.SetActive(kind == Goods::neon);
    imgSkin.SetActive(kind == Goods::skin);
    if (kind == Goods::neon) imgNeon.SetSource(DataNeonManager::Instance().Get(id).Picture());
    if (kind == Goods::skin) imgSkin.SetSource(CarSkinDatabaseManager::Instance().Get(id).Picture());
}

void UILevelRW::UnableImageGoods() {
    close.SetActive(true);
    // countBox still includes the box being opened. From the last two on, the previous good
    // shrinks away before the payment, which changes the picture, so the change is not seen.
    if (countBox > 2) return GetGoods();
    flight = Animate(Between(
                         objGoods.Scale(), 0.f, kSwapSeconds, [this](float scale) { objGoods.SetScale(scale); },
                         Ease::InOutBack))
                 .Unscaled()
                 .OnComplete([this] {
                     objGoods.SetActive(false);
                     GetGoods();
                 });
}

// Gives the prize to one box of a fully opened set. Sets 1 and 2 hold it in the first box; from
// set 3 the first box pays plain cash, the box opened with two left holds it on a draw of 70 or
// more, and the last box holds it if it has not come out yet.
void UILevelRW::GetGoods() {
    // The count before this box: kBoxes for the first one opened, 1 for the last.
    const int closed = countBox--;
    bool isPrize = false;
    if (closed == kBoxes) {
        isPrize = number <= kSetsWithFirstPrize;
    } else if (closed == 2) {
        isPrize = !isGetGood && Rng().Range(0, 100) >= 100 - kSecondBoxChance;
    } else {
        isPrize = !isGetGood;
    }
    Pay(isPrize);
    if (closed == kBoxes) {
        // The set is taken from here on: a restart does not offer it again.
        Gameplay().data.countLevelRW = number;
        Gameplay().SaveData();
    }
    CheckBox();
}

// Grants the good at once, before it is seen, and sets the picture for the flight. A skin or neon
// prize leaves early with the text hidden; the rest goes on as cash, kPrizeCash if the prize
// itself is cash and kCash for a box without the prize.
void UILevelRW::Pay(bool isPrize) {
    int cash = kCash;
    if (isPrize) {
        isGetGood = true;
        goods = goodRW;
        if (goodRW == Goods::skin) {
            imageGood.SetSource(CarSkinDatabaseManager::Instance().Get(idUnlock).Picture());
            CarSkinDatabaseManager::Instance().Unlock(idUnlock);
        } else if (goodRW == Goods::neon) {
            imageGood.SetSource(DataNeonManager::Instance().Get(idUnlock).Picture());
            DataNeonManager::Instance().Unlock(idUnlock);
        } else {
            cash = kPrizeCash;
        }
    }
    const bool isCash = !isPrize || goodRW == Goods::cash;
    goodsTxt.SetActive(isCash);
    objGoods.Set("prize", isPrize);
    if (!isCash) return;
    // Replaces a skin or neon left from an earlier box, which the flight would otherwise reveal a
    // second time.
    goods = Goods::cash;
    goodsTxt.SetNumber(cash);
    imageGood.SetSource(cash == kPrizeCash ? "cash_pile" : "cash");
    Hub().AddCashNoFX(cash);
}

void UILevelRW::CheckBox() {
    for (ItemBoxRW& box : itemBox) {
        if (!box.IsOpen()) box.SetAds();
    }
}

void UILevelRW::MoveBox(ItemBoxRW& box) {
    AudioManager::Instance().Goods();
    SetInteractable(false);
    objGoods.Set("fromBox", box.Index());
    objGoods.SetScale(0);
    objGoods.Set("flight", 0.f);
    objGoods.SetActive(true);
    // Growth and flight run side by side, 1 s and 0.75 s, so the good is in place before it
    // reaches full size and the completion runs.
    flight =
        Animate(Between(
                    0.f, 1.f, kGrowSeconds, [this](float scale) { objGoods.SetScale(scale); }, Ease::OutBack))
            .With(Between(
                0.f, 1.f, kFlightSeconds, [this](float along) { objGoods.Set("flight", along); }, Ease::InOutCubic))
            .Unscaled()
            .OnComplete([this] {
                BoxPlayRot();
                if (goods == Goods::skin) Hub().OpenUnlockSkin(idUnlock);
                if (goods == Goods::neon) Hub().OpenUnlockNeon(idUnlock);
                SetInteractable(true);
                // Cash stays on show until the next box's swap or the next visit; a skin or neon
                // shrinks away, as its own reveal has been opened.
                if (goods == Goods::cash) return;
                flight = Animate(Between(
                                     1.f, 0.f, kShrinkSeconds, [this](float scale) { objGoods.SetScale(scale); },
                                     Ease::InOutBack))
                             .Unscaled()
                             .OnComplete([this] { objGoods.SetActive(false); });
            });
}

void UILevelRW::BoxPlayRot() {
    for (ItemBoxRW& box : itemBox) {
        // Open boxes are passed over, so an emptied one does not start turning again.
        if (!box.IsOpen()) box.PlayRot();
    }
}

void UILevelRW::BoxStopRot() {
    for (ItemBoxRW& box : itemBox) {
        if (!box.IsOpen()) box.Stop();
    }
}

void UILevelRW::Disappear() {
    if (!IsOpen()) return;
    PlayOut();
    Hub().LeaveGift(true);
}

// The way out offered through links.hideLevelReward. Unlike Disappear it does not go through
// LeaveGift, but calls for the menu's audio and sets the map up again itself.
void UILevelRW::HideUI() {
    if (!IsOpen()) return;
    PlayOut();
    AudioManager::Instance().Menu();
    Hub().links.reInitMap();
}

} // namespace ribbon
