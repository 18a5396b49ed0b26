#include "game/features/quests/NotiQuestUI.h"

namespace ribbon {
namespace {

/// Seconds: the first half waits for home to slide in, the second is the hop itself.
constexpr float kMoveSeconds = 1.2f;

} // namespace

NotiQuestUI::NotiQuestUI(Widget& parent, std::string name) : Animator(parent, std::move(name)) {
    AddState("idle");
    SetDefault("idle");
    AddState(kMove, kMoveSeconds);
}

void NotiQuestUI::PlayNotiQuest() {
    if (!IsShowing()) Play(kMove);
}

} // namespace ribbon
