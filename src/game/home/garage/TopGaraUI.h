#pragma once

#include "engine/ui/Widgets.h"
#include "game/home/garage/GarageTypes.h"

namespace ribbon {

/// The garage's own top row: the way back and the cash for an ad. Its view moves it by the state it plays, and it
/// takes no tap until that state has played out.
class TopGaraUI : public Widget {
public:
    TopGaraUI(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
        for (const TypeTopGarageUiChange change : ValuesOf<TypeTopGarageUiChange>()) {
            anim.AddState(NameOf(change), kSeconds).OnEnd([this] { ActiveCanvasGroup(); });
        }
    }

    void ChangeAnim(TypeTopGarageUiChange change) {
        SetInteractable(false);
        anim.Play(NameOf(change));
    }
    void ActiveCanvasGroup() { SetInteractable(true); }

private:
    static constexpr float kSeconds = 0.3f;

    Animator anim{*this, "anim"};
};

} // namespace ribbon
