/*
 * Lays out a list of rewards, and grants them when the popup is closed. A tap on the close button
 * starts one chain: RewardData grants each reward and waits for the pictures to land in the top
 * bar, a short pause follows, and the popup plays out. OnHideDone then runs the callback that Show
 * was given.
 */
#include "game/features/dailydiscount/UIPopupReward.h"

#include "game/core/AudioManager.h"
#include "game/data/Rewards.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {
namespace {

constexpr float kAfterLanding = 0.5f; ///< seconds of real time from the last landing to the popup leaving

} // namespace

void UIPopupReward::Reward::Init(const RewardItem& reward) {
    imageIcon.Init(reward);
    txtName.SetText(RewardName(reward));
}

void UIPopupReward::Init(const std::vector<RewardItem>& rewards) {
    data = rewards;
    rectIcon.Resize(static_cast<int>(data.size()));
    for (size_t i = 0; i < data.size(); ++i) rectIcon[static_cast<int>(i)].Init(data[i]);
}

void UIPopupReward::Show(Action hideDone) {
    onHideDone = std::move(hideDone);
    isClosing = false;
    AudioManager::Instance().Goods();
    PlayIn(Mask::Held);
}

void UIPopupReward::OnClickClose() {
    if (!IsOpen() || isClosing) return;
    isClosing = true;
    AudioManager::Instance().Click();
    Hub().ShowMaskBlock();
    RewardData([this] {
        AfterUnscaled(kAfterLanding, [this] {
            Hub().HideMaskBlock();
            PlayOut(Mask::Held);
        });
    });
}

void UIPopupReward::RewardData(Action onDone) {
    // Starts at one so that a flight landing inside the loop can't end the wait early; the call
    // after the loop gives that one back. With no pictures to fly, that call alone reaches 0 and
    // onDone runs at once.
    auto landing = std::make_shared<int>(1);
    const auto landed = [landing, onDone = std::move(onDone)] {
        if (--*landing == 0 && onDone) onDone();
    };
    UIInfoUser& bar = Hub().Get<UIInfoUser>();
    for (size_t i = 0; i < data.size(); ++i) {
        const RewardItem given = GrantReward(data[i]);
        if (IconOf(given.type).empty()) continue;
        ++*landing;
        bar.AnimationAddItem(given.amount, rectIcon[static_cast<int>(i)].imageIcon, given.type, 1, -1, landed);
    }
    landed();
}

void UIPopupReward::OnHideDone() {
    // Emptied before it runs, so a callback that shows the popup again keeps its new one.
    if (Action done = std::exchange(onHideDone, {})) done();
}

} // namespace ribbon
