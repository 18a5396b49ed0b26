#pragma once

#include "engine/ui/Widgets.h"
#include "game/home/garage/GarageTypes.h"

namespace ribbon {

/// The garage's tab bar, with a marker that slides to the tab that is open. The game says at which tab the marker
/// stands, counting from the car tab, as a number that moves between them; the view knows where the tabs are.
class SlideButtonGarage : public Widget {
public:
    SlideButtonGarage(Widget& parent, std::string name) : Widget(parent, std::move(name)) {
        SetObjectSelect(GarageTypeUI::Car);
    }

    /// Puts the marker on a tab at once. The upgrade and suggestion tabs have no place in the bar.
    void SetObjectSelect(GarageTypeUI type);
    /// Slides it there.
    void OnClickCar() { SlideTo(GarageTypeUI::Car); }
    void OnClickSkin() { SlideTo(GarageTypeUI::Skin); }
    void OnClickWheel() { SlideTo(GarageTypeUI::Wheel); }
    void OnClickNeon() { SlideTo(GarageTypeUI::Neon); }

    float Marker() const { return Get<float>("marker"); }

private:
    void SlideTo(GarageTypeUI type);

    Tween _tweenMove;
};

} // namespace ribbon
