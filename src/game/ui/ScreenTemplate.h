#pragma once

#include <string>

#include "engine/ui/Screen.h"

namespace ribbon {

class Json;

/// Where a screen lies and how it comes and goes, as content/UI/<its name>.json says:
///
///     {"layer": "Popup2", "cover": "Modal", "enter": ["appear", 0.4], "leave": ["disappear", 0.2]}
struct ScreenTemplate {
    /// One state of the screen's animator.
    struct Clip {
        std::string state;
        float seconds = 0;
    };

    int layer = 0;
    Cover cover = Cover::Modal;
    Clip enter;
    Clip leave;

    static const ScreenTemplate& Load(const std::string& screen);
    static ScreenTemplate FromJson(const Json& json);
};

} // namespace ribbon
