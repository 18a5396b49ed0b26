/*
 * Turns a reward into a picture and an amount text, then shows the text only when it is wanted and
 * not empty.
 */
#include "game/ui/widgets/ImageIcon.h"

#include "game/data/Rewards.h"

namespace ribbon {

void ImageIcon::Init(const RewardItem& reward, bool isShowAmount) {
    Init(RewardPicture(reward), RewardAmountText(reward), isShowAmount);
}

void ImageIcon::Init(std::string picture, std::string amount, bool isShowAmount) {
    // Tested before the next line moves the string away.
    txtAmount.SetActive(isShowAmount && !amount.empty());
    txtAmount.SetText(std::move(amount));
    icon.SetSource(std::move(picture));
}

} // namespace ribbon
