#pragma once

#include "engine/math/Random.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// The results' bar of star rewards: the stage's three rewards, one for each star, cash or car experience. It fills up
/// to the stars of the race while star particles fly into its end, and pays each star's reward the first time that
/// star of that stage is earned. A paid reward shows a check mark instead of its amount.
class UiWinStar : public Widget {
public:
    UiWinStar(Widget& parent, std::string name);

    /// Shows the current stage's rewards, and an empty bar.
    void Init(int pos);
    void PlayAnimAppear();
    void PlayAnimDisappear();
    /// Flies `star` particles into the bar, then fills it to `star` thirds and pays what is due; `onDone` when full.
    void MoveEffectExpStar(int star, Action onDone);

private:
    static constexpr int kStars = 3;

    void MovePath(int particle, Action onMoveDone);
    void PlayAnimReward(int star, Action onDone);
    /// Pays the reward of star `index` + 1, with `countItem` icons flying to the top bar.
    void RewardData(int index, int countItem);
    void PayDue(int star, float filled);

    Animator animator{*this, "animator"};
    Slider slider{*this, "slider"};
    List<Text> txtAmounts{*this, "txtAmounts", kStars};
    List<Image> imgRewardsChip{*this, "imgRewardsChip", kStars};
    List<Image> imgRewardsCash{*this, "imgRewardsCash", kStars};
    List<Widget> objChecks{*this, "objChecks", kStars};
    Group objStar{*this, "objStar"};
    List<Widget> parStars{*this, "parStars", kStars};
    List<Widget> rectStarts{*this, "rectStarts", kStars};
    Group rectEnd{*this, "rectEnd"};

    float timeMove = 0.2f;   ///< seconds of a particle's flight
    float timeDelay = 0.2f;  ///< seconds between two particles
    float timeScale1 = 0.2f; ///< seconds for the star to grow as a particle lands
    float timeScale2 = 0.2f; ///< seconds for it to shrink back

    int _indexMap = 0;
    bool filling = false;
    std::array<bool, kStars> sounded{};
    Random looks;
};

} // namespace ribbon
