#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon::platform {

/// A question that the phone puts to the player over the game, with one answer for each asking.
class LocalDialog : public Screen {
public:
    using Answer = std::function<void(bool accepted)>;

protected:
    LocalDialog(std::string name, int layer) : Screen(std::move(name), layer, Cover::Modal) {
        anim.AddState("appear", 0.25f);
    }

    void Open(Answer answer) {
        onAnswer = std::move(answer);
        SetActive(true);
        anim.Play("appear");
    }

    void Close(bool accepted) {
        SetActive(false);
        std::exchange(onAnswer, {})(accepted);
    }

private:
    Animator anim{*this, "anim", TimeBase::System};
    Answer onAnswer;
};

} // namespace ribbon::platform
