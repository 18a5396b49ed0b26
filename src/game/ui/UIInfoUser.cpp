/*
 * Shows the player's cash, car experience and energy in the top bar, and animates goods flying to
 * or from it. Text is read from the user data and the energy system, at construction and again on
 * their signals. A flight books its whole amount on a counter at launch, `Land` takes off each
 * icon's share, and once no flight is left the counter is read afresh from the stored data. These
 * animations change only what is displayed, never the stored amounts.
 */
#include "game/ui/UIInfoUser.h"

#include <fmt/format.h>

#include "game/core/AudioManager.h"
#include "game/data/DataUserManager.h"
#include "game/features/energy/EnergySystem.h"
#include "game/ui/GoodsFX.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr int kSpendIcons = 10;
constexpr int kCashIcons = 10;
constexpr float kPulseScale = 1.2f;
constexpr float kPulseGrow = 0.2f;   ///< seconds
constexpr float kPulseShrink = 0.1f; ///< seconds

/// How many icons show a grant: ten for cash, one for minutes of energy, else one for each unit up to ten and one
/// for each ten beyond.
int IconCount(int value, Goods goods) {
    if (goods == Goods::cash) return kCashIcons;
    if (goods == Goods::energy_time) return 1;
    // Whole-number division: 7 gives 7 icons, 11 gives 1 and 25 gives 2. The lower bound of 1
    // keeps a zero amount from yielding no icon, so the flight still ends by a landing.
    return std::max(1, value <= 10 ? value : value / 10);
}

/// Where icon `i` of a handful starts around its source, in units: scattered round a small circle, the same way every
/// time.
Vec2 Jitter(int i) {
    const float angle = static_cast<float>(i) * 2.39996f; // the golden angle, in radians
    // The radius cycles through 30, 50 and 70 units, so icon 4 starts 50 units out.
    const float radius = 30.f + 20.f * static_cast<float>(i % 3);
    return radius * Vec2(std::cos(angle), std::sin(angle));
}

} // namespace

UIInfoUser::UIInfoUser() : AnimatedScreen("UIInfoUser") {
    if (EnergySystem* energy = EnergySystem::Find()) {
        energy->onEnergyChanged.Connect(*this, [this](int, int) { UpdateEnergyText(); });
        energy->onUnlimitedPassStarted.Connect(*this, [this] { UpdateEnergyText(); });
        energy->onUnlimitedPassEnded.Connect(*this, [this] { UpdateEnergyText(); });
    }
    if (DataUserManager* user = DataUserManager::Find()) {
        user->refreshWanted.Connect(*this, [this](Goods kind) {
            if (kind == Goods::cash) UpdateCashText();
            if (kind == Goods::exp_car) UpdateExpCarText();
        });
    }
    Init();
}

void UIInfoUser::Init() {
    UpdateCashText();
    UpdateExpCarText();
    UpdateEnergyText();
}

void UIInfoUser::Show() {
    // A screen on its way out does not count as open, so it is brought back in; one that is
    // already open does not replay its entrance.
    if (!IsOpen()) PlayIn();
}

void UIInfoUser::Hide() {
    PlayOut();
}

void UIInfoUser::UpdateCashText() {
    const DataUserManager* user = DataUserManager::Find();
    cash.temp = user ? user->data.cash : 0;
    cash.Show();
}

void UIInfoUser::UpdateExpCarText() {
    const DataUserManager* user = DataUserManager::Find();
    expCar.temp = user ? user->data.expCar : 0;
    expCar.Show();
}

void UIInfoUser::UpdateEnergyText() {
    const EnergySystem* energy = EnergySystem::Find();
    if (!energy) return;
    // Overflow is added to the current energy, so the first number can exceed the second: 5
    // current, 2 overflow and a maximum of 5 read "7/5".
    txtEnergy.SetText(
        energy->IsUnlimitedPassActive()
            ? energy->GetUnlimitedPassTimeRemaining()
            : fmt::format("{}/{}", energy->CurrentEnergy() + energy->OverflowEnergy(), energy->MaxEnergy()));
}

Widget& UIInfoUser::GetRect(Goods goods) {
    if (goods == Goods::exp_car) return rectExpCar;
    if (goods == Goods::energy || goods == Goods::energy_time) return rectEnergy;
    return rectCash;
}

// Null for every kind but cash and car experience; callers must check, since energy has only a
// text.
UIInfoUser::Counter* UIInfoUser::CounterOf(Goods goods) {
    return goods == Goods::cash ? &cash : goods == Goods::exp_car ? &expCar : nullptr;
}

void UIInfoUser::AnimationAddItem(int value, Widget& from, Goods goods, float scale, int countItem, Action onDone) {
    // A `countItem` of -1 derives the number of icons from the value; any other number is taken as
    // it is, and 0 ends the animation at once.
    const int icons = countItem == -1 ? IconCount(value, goods) : countItem;
    Fly(value, icons, from, GetRect(goods), goods, scale, false, std::move(onDone), {});
}

void UIInfoUser::AnimationUseItem(int count, Widget& to, Goods goods, float scale, Action onDone) {
    AnimationUseItemActionDone(count, to, goods, scale, std::move(onDone), {});
}

void UIInfoUser::AnimationUseItemActionDone(int count, Widget& to, Goods goods, float scale, Action onDone,
                                            Action onItemMoveDone) {
    // Every kind but car experience is spent as cash, energy included.
    const Goods counted = goods == Goods::exp_car ? Goods::exp_car : Goods::cash;
    Fly(count, kSpendIcons, GetRect(counted), to, counted, scale, true, std::move(onDone), std::move(onItemMoveDone));
}

void UIInfoUser::Fly(int amount, int icons, Widget& from, Widget& to, Goods goods, float scale, bool spends,
                     Action onDone, Action onItemMoveDone) {
    Counter* counter = CounterOf(goods);
    // The widget that pulses on each landing is the counter's parent, also for a spend, where the
    // icons land elsewhere.
    Widget& trans = *GetRect(goods).Parent();
    const bool isEnergy = goods == Goods::energy || goods == Goods::energy_time;
    if (icons <= 0) {
        // Nothing will land, so nothing would ever end the animation: the counter catches up and it ends now.
        if (counter && counter->flights == 0) counter == &cash ? UpdateCashText() : UpdateExpCarText();
        if (isEnergy) UpdateEnergyText();
        if (onDone) onDone();
        return;
    }

    // `amount` comes in positive for gains and spends alike. The steps below add up to exactly
    // `delta`, which brings `pending` back to where it was: 25 over ten icons is nine steps of 2
    // and a last one of 7.
    const int delta = spends ? -amount : amount;
    if (counter) {
        counter->temp += delta;
        counter->pending += delta;
        // Counts whole flights, not icons, so that overlapping flights on one counter can tell
        // which of them ends last.
        ++counter->flights;
    }
    UIGoodsFX& layer = UIManager::Instance().Get<UIGoodsFX>();
    for (int i = 0; i < icons; ++i) {
        // The last icon brings what the whole-number shares left over.
        const int step = i < icons - 1 ? delta / icons : delta - (icons - 1) * (delta / icons);
        // The icon runs this before `onDone`. `Land` only starts a pulse that counts the share
        // after growing for 0.2 s, so `onDone` does not wait for the last share to be counted.
        const auto arrived = [=, this, &trans] {
            if (onItemMoveDone) onItemMoveDone();
            Land(counter, trans, step, i == icons - 1, isEnergy);
        };
        GoodsFX& icon = layer.Take();
        icon.SetImageGoods(goods);
        icon.MoveTrs(i, from, Jitter(i), to, icons, scale, onDone, arrived);
    }
}

void UIInfoUser::Land(Counter* counter, Widget& trans, int step, bool isLast, bool isEnergy) {
    const auto count = [=, this] {
        if (!counter) return;
        counter->pending -= step;
        // Only a last icon lowers `flights`. If another flight is still under way, the counter is
        // merely redrawn; reading the stored total is left to the flight that ends last, and
        // clears any drift.
        if (isLast && --counter->flights == 0) {
            counter == &cash ? UpdateCashText() : UpdateExpCarText();
        } else {
            counter->Show();
        }
    };
    Animate(ScaleTo(trans, kPulseScale, kPulseGrow))
        .Then(Call(count))
        .Then(ScaleTo(trans, 1, kPulseShrink))
        .OnComplete([=, this] {
            // Energy has no counter to step, so its text is refreshed once, after the last icon's
            // pulse.
            if (isEnergy && isLast) UpdateEnergyText();
        });
}

void UIInfoUser::OnClickOpenShop() {
    const MenuLinks& links = UIManager::Instance().links;
    // Checked before the click sound, so a tap while the shop is showing is silent and does not
    // open it again.
    if (links.isShopShowing()) return;
    AudioManager::Instance().Click();
    links.openShopFromUserInfo();
}

} // namespace ribbon
