#pragma once

#include <string_view>

namespace ribbon {

/// The few calls of a debug overlay drawn anew every frame: a control exists only while it is drawn, and a button
/// answers whether it was pressed since the last frame. Rectangles are in screen pixels from the top left.
class ImmediateGui {
public:
    struct Rect {
        float x, y, width, height;
        bool operator==(const Rect&) const = default;
    };
    enum class Align { Left, Centre, Right };

    virtual ~ImmediateGui() = default;
    virtual void Label(Rect rect, std::string_view text, Align align) = 0;
    virtual bool Button(Rect rect, std::string_view text) = 0;
};

} // namespace ribbon
