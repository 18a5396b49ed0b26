#pragma once

#include "game/data/RewardItem.h"

// Granting and showing a reward of any kind, for every feature that hands one out.
namespace ribbon {

/// Gives the player a reward and saves what it changed. It selects nothing, and leaves the top bar to the fly-in.
///
/// A car brings `idSkin` with it unless that is 0. Returns what was given, which for `random_card` names the kind
/// drawn.
RewardItem GrantReward(RewardItem reward);
void GrantRewards(const std::vector<RewardItem>& rewards);

/// The icon of something counted. Cars, skins, wheels and neon have none.
std::string IconOf(Goods goods);
/// The source for an image of the reward: its icon, a pile or a case for much cash, or a picture of the item.
std::string RewardPicture(const RewardItem& reward);
/// Such as "250", "3" or "90M" (minutes of unlimited energy). Empty for what is not counted.
std::string RewardAmountText(const RewardItem& reward);
/// Such as "Nitro", or the item's own name.
std::string RewardName(const RewardItem& reward);

} // namespace ribbon
