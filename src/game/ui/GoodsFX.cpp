/*
 * Flies goods icons between two widgets, drawing them from a pool that grows on demand. `Take`
 * hands out an inactive icon, the caller sets its picture, and `MoveTrs` activates it and runs one
 * chained animation that ends by deactivating it. The active flag alone tells free from busy, so
 * `MoveTrs` has to come before the next `Take`, or the same icon is handed out twice.
 */
#include "game/ui/GoodsFX.h"

#include "game/core/AudioManager.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {
namespace {

constexpr float kTurn = 0.1f;   ///< seconds between two icons
constexpr float kGrow = 0.2f;   ///< seconds
constexpr float kFlight = 0.5f; ///< seconds
constexpr float kShrink = 0.2f; ///< seconds
constexpr float kVolume = 0.7f;

} // namespace

void GoodsFX::SetImageGoods(Goods goods) {
    // `Type` keeps the kind that was asked for, even where the picture is borrowed; `none` leaves
    // the former picture in place.
    Type = goods;
    // Both kinds of energy look alike; the rest are drawn under their own names.
    if (goods == Goods::energy_time) goods = Goods::energy;
    if (goods != Goods::none) image.SetSource(NameOf(goods));
}

void GoodsFX::MoveTrs(int id, Widget& from, Vec2 jitter, Widget& to, int countItem, float scale, Action onDone,
                      Action onItemMoveDone) {
    Set("from", Ref<Widget>(from));
    Set("to", Ref<Widget>(to));
    Set("jitterX", jitter.x);
    Set("jitterY", jitter.y);
    Set("flight", 0.f);
    // Active at scale 0, the icon is unseen but already taken while it waits. The last of ten
    // waits 0.9 s and lands 0.7 s later.
    SetScale(0);
    SetActive(true);

    const auto arrive = [=, this] {
        if (onItemMoveDone) onItemMoveDone();
        if (id == countItem - 1 && onDone) onDone();
    };
    Animate(Pause(static_cast<float>(id) * kTurn))
        .Then(ScaleTo(*this, scale, kGrow))
        .Then(Call([] { AudioManager::Instance().SoundEffect(AudioManager::SFX::goods, kVolume); }))
        .Then(Between(
            0.f, 1.f, kFlight, [this](float t) { Set("flight", t); }, Ease::InBack))
        .Then(Call(arrive))
        .Then(ScaleTo(*this, 0, kShrink))
        .OnComplete([this] { SetActive(false); });
}

UIGoodsFX::UIGoodsFX() : Screen("UIGoodsFX", ScreenLayer::Goods, Cover::None) {}

GoodsFX& UIGoodsFX::Take() {
    SetActive(true);
    for (GoodsFX& icon : contentFx) {
        if (icon.IsFree()) return icon;
    }
    GoodsFX& icon = contentFx.Add();
    icon.SetActive(false);
    return icon;
}

int UIGoodsFX::CountInFlight() const {
    int count = 0;
    for (const GoodsFX& icon : contentFx) count += icon.IsFree() ? 0 : 1;
    return count;
}

} // namespace ribbon
