#pragma once

#include "engine/ui/Animator.h"
#include "engine/ui/List.h"
#include "engine/ui/Screen.h"

// The small widgets that screens are made of. Each is a typed face on one or two properties that the view reads.
namespace ribbon {

/// A line or paragraph. It may hold <color=#RRGGBB> and <size=N> tags.
class Text : public Widget {
public:
    Text(Widget& parent, std::string name, std::string text = "") : Widget(parent, std::move(name)) {
        SetText(std::move(text));
    }

    void SetText(std::string text) { Show(std::move(text), false); }
    void SetNumber(long long number) { SetText(std::to_string(number)); }
    /// For what a player typed: tags in it are shown as they stand.
    void SetPlainText(std::string text) { Show(std::move(text), true); }
    std::string GetText() const { return Get<std::string>("text"); }

private:
    void Show(std::string text, bool plain) {
        Set("text", std::move(text));
        Set("plain", plain);
    }
};

/// A picture by name: "cash" is content/icons/cash.svg, "flag:de" a flag, and "picture:car/3" is rendered from models.
class Image : public Widget {
public:
    Image(Widget& parent, std::string name, std::string source = "") : Widget(parent, std::move(name)) {
        SetSource(std::move(source));
    }

    void SetSource(std::string source) { Set("source", std::move(source)); }
    std::string Source() const { return Get<std::string>("source"); }
};

class Button : public Widget {
public:
    Button(Widget& parent, std::string name, Action onClick = {})
        : Widget(parent, std::move(name)), onClick(std::move(onClick)) {}

    void OnClick(Action action) { onClick = std::move(action); }

    void Receive(const ViewEvent& event) override {
        // Through a copy, since a handler may replace itself.
        if (event.kind == ViewEvent::Kind::Click && onClick) Action{onClick}();
    }

private:
    Action onClick;
};

/// A share from 0 to 1, shown as a bar, a ring or a needle.
class Slider : public Widget {
public:
    using Widget::Widget;

    void SetValue(float value) { Set("value", Clamp01(value)); }
    float GetValue() const { return Get<float>("value"); }
};

inline Motion SlideTo(Slider& slider, float value, float seconds, Ease ease = kDefaultEase) {
    return Toward(slider, &Slider::GetValue, &Slider::SetValue, value, seconds, ease);
}

/// A line that the player types.
class TextField : public Widget {
public:
    /// `maxLength` counts characters, not bytes.
    TextField(Widget& parent, std::string name, int maxLength) : Widget(parent, std::move(name)) {
        Set("maxLength", maxLength);
        Set("text", std::string());
    }

    std::string GetText() const { return Get<std::string>("text"); }

    void Receive(const ViewEvent& event) override {
        if (event.kind == ViewEvent::Kind::Edit) Set("text", event.text);
    }
};

/// An area that reports a finger moving over it, in pixels from the top left of the screen.
class DragArea : public Widget {
public:
    using Widget::Widget;

    std::function<void(Vec2)> onBegin, onMove, onEnd;

    void Receive(const ViewEvent& event) override {
        if (event.kind == ViewEvent::Kind::DragBegin && onBegin) onBegin(event.position);
        if (event.kind == ViewEvent::Kind::DragMove && onMove) onMove(event.position);
        if (event.kind == ViewEvent::Kind::DragEnd && onEnd) onEnd(event.position);
    }
};

} // namespace ribbon
