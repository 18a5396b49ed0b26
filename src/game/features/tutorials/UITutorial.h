#pragma once

#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The one-time hints that point a player at a feature as it comes into sight on home: the missions, the daily quests,
/// the season pass with the player's progress in it. Each dims the screen around the feature's button; pressing the
/// hint marks it as seen for good and hands on to what the opener asked for. The daily quests and the pass can be
/// passed over instead, which marks them as seen too.
class UITutorial : public AnimatedScreen {
public:
    UITutorial();

    /// Each shows its hint over `target`, the button that it points at, and runs `onClick` (may be empty) once the
    /// hint is pressed. A later call replaces the action of an earlier one, which then never runs.
    void ShowTutMission(Widget& target, Action onClick);
    void ShowDailyQuest(Widget& target, Action onClick);
    void ShowMasterPass(Widget& target, Action onClick);

    void SetActive(bool isActive);
    void HideAllTutorial();

    static void SetDoneTutMission();
    static void SetDoneTutDailyQuest();
    static void SetDoneTutMasterPass();

    /// The season's number as two digits, its tier and the experience toward the next tier.
    void SetSliderMasterPass();

private:
    void Point(Widget& target);
    void OnClickNextFeatureDailyQuest();
    void OnClickNextFeatureMasterPass();
    /// The hint's button: marks it seen, closes the overlay and hands on.
    void Press(void (*setDone)());

    Button btnMission{*this, "btnMission", [this] { Press(&SetDoneTutMission); }};
    Group objDailyQuest{*this, "objDailyQuest"};
    Animator animatorDailyQuest{objDailyQuest, "animatorDailyQuest"};
    Button btnDailyQuest{objDailyQuest, "btnDailyQuest", [this] { Press(&SetDoneTutDailyQuest); }};
    Button btnNextFeatureDailyQuest{objDailyQuest, "btnNextFeatureDailyQuest",
                                    [this] { OnClickNextFeatureDailyQuest(); }};
    Group objMasterPass{*this, "objMasterPass"};
    Animator animatorMasterPass{objMasterPass, "animatorMasterPass"};
    Slider sliderMasterPass{objMasterPass, "sliderMasterPass"};
    Text txtSliderMasterPass{objMasterPass, "txtSliderMasterPass"};
    Text txtSeason{objMasterPass, "txtSeason"};
    Text txtCurLevel{objMasterPass, "txtCurLevel"};
    Button btnMasterPass{objMasterPass, "btnMasterPass", [this] { Press(&SetDoneTutMasterPass); }};
    Button btnNextFeatureMasterPass{objMasterPass, "btnNextFeatureMasterPass",
                                    [this] { OnClickNextFeatureMasterPass(); }};
    Action onClick;
};

} // namespace ribbon
