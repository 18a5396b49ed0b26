/*
 * Turns a tab into its number in the bar and keeps that number in the view's "marker" value, which
 * SetObjectSelect writes at once and SlideTo writes step by step.
 */
#include "game/home/garage/SlideButtonGarage.h"

namespace ribbon {
namespace {

constexpr float kSlideSeconds = 0.15f;

/// The tab's place in the bar, or none.
std::optional<float> PlaceOf(GarageTypeUI type) {
    switch (type) {
        case GarageTypeUI::Car: return 0.f;
        case GarageTypeUI::Skin: return 1.f;
        case GarageTypeUI::Wheel: return 2.f;
        case GarageTypeUI::Neon: return 3.f;
        default: return std::nullopt;
    }
}

} // namespace

void SlideButtonGarage::SetObjectSelect(GarageTypeUI type) {
    if (const auto place = PlaceOf(type)) Set("marker", *place);
}

void SlideButtonGarage::SlideTo(GarageTypeUI type) {
    // The old slide is stopped first so that two never write the marker together. The new one
    // starts from where it stands, and a tab with no place leaves it there.
    _tweenMove.Stop();
    const float from = Marker();
    const float to = PlaceOf(type).value_or(from);
    _tweenMove = Animate(Between(from, to, kSlideSeconds, [this](float at) { Set("marker", at); }))
                     .Unscaled()
                     .OnComplete([this, type] { SetObjectSelect(type); });
}

} // namespace ribbon
