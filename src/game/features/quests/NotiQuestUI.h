#pragma once

#include "engine/ui/Animator.h"

namespace ribbon {

/// The hop of the home quests button when something waits there: a tier to claim, or the day's first look. It plays
/// once each time it is asked, and a hop under way is never started over, so that asking twice in a row shows one.
class NotiQuestUI : public Animator {
public:
    NotiQuestUI(Widget& parent, std::string name);

    void PlayNotiQuest();
    bool IsShowing() const { return IsPlaying(kMove); }

private:
    static constexpr const char* kMove = "quest_move";
};

} // namespace ribbon
