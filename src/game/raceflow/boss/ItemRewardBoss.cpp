#include "game/raceflow/boss/ItemRewardBoss.h"

#include "game/data/Rewards.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kFlight = 0.5f; ///< seconds from the chest to its place
constexpr float kGrow = 0.3f;   ///< seconds to its full size

} // namespace

void ItemRewardBoss::Init(const RewardItem& data) {
    _data = data;
    itemMove.SetScale(0);
    txtAmount.SetText(RewardAmountText(data));
    ShowImage();
}

void ItemRewardBoss::ShowImage() {
    const Goods type = _data.type;
    txtAmount.SetActive(type == Goods::cash || type == Goods::exp_car);
    objCash.SetActive(type == Goods::cash);
    objExpCar.SetActive(type == Goods::exp_car);
    imgSkin.SetActive(type == Goods::skin);
    imgNeon.SetActive(type == Goods::neon);
    imgWheel.SetActive(type == Goods::wheel);
    Image& picture = type == Goods::skin ? imgSkin : type == Goods::neon ? imgNeon : imgWheel;
    if (IsCatalogueItem(type)) picture.SetSource(RewardPicture(_data));
}

void ItemRewardBoss::FlyOut(Widget& chest) {
    // The view puts the content at the chest while `flight` is 1 and at its own place at 0.
    itemMove.Set("from", Ref<Widget>(chest));
    itemMove.Set("flight", 1.f);
    const Ref<Widget> moving = itemMove;
    Animate(Between(
                1.f, 0.f, kFlight,
                [moving](float flight) {
                    if (moving) moving->Set("flight", flight);
                },
                Ease::InSine))
        .With(ScaleTo(itemMove, 1, kGrow))
        .Unscaled();
}

void ItemRewardBoss::PlayAnimClaim() {
    const RewardItem granted = GrantReward(_data);
    if (IsCatalogueItem(granted.type)) return;
    Hub().Get<UIInfoUser>().AnimationAddItem(granted.amount, *this, granted.type);
}

} // namespace ribbon
