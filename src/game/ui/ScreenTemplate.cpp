/*
 * Turns a screen's JSON description into the layer, cover and two animation clips that
 * `AnimatedScreen` is built from. `Load` fetches it by screen name, and `FromJson` checks every
 * name against a fixed table, so that a misspelt layer or cover is reported rather than replaced
 * by a default.
 */
#include "game/ui/ScreenTemplate.h"

#include "engine/data/Resources.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {
namespace {

template <class T>
T ReadChoice(const Json& json, const std::map<std::string, T>& choices) {
    const auto found = choices.find(json.As<std::string>());
    // `Fail` must not return, as the next line dereferences `found`.
    if (found == choices.end()) json.Fail("is none of the known names");
    return found->second;
}

ScreenTemplate::Clip ReadClip(const Json& json) {
    const std::vector<Json> items = json.Items();
    if (items.size() != 2) json.Fail("must be [state, seconds]");
    return {items[0].As<std::string>(), items[1].As<float>()};
}

} // namespace

// `AnimatedScreen` keeps this reference, so the template has to outlive the screens built from it.
const ScreenTemplate& ScreenTemplate::Load(const std::string& screen) {
    return Content().Load<ScreenTemplate>("UI/" + screen);
}

ScreenTemplate ScreenTemplate::FromJson(const Json& json) {
    using namespace ScreenLayer;
    // Goods, Mask, Ads, Loading and Logo are left out, so a template that names one of them is
    // refused.
    static const std::map<std::string, int> layers{
        {"Hud", Hud},       {"Menu", Menu},     {"Page", Page},         {"Popup1", Popup1},
        {"Popup2", Popup2}, {"Popup3", Popup3}, {"Popup4", Popup4},     {"Popup5", Popup5},
        {"Shop", Shop},     {"TopBar", TopBar}, {"Tutorial", Tutorial}, {"FirstLaunch", FirstLaunch}};
    static const std::map<std::string, Cover> covers{
        {"None", Cover::None}, {"Modal", Cover::Modal}, {"Solid", Cover::Solid}, {"Opaque", Cover::Opaque}};

    json.AllowOnly({"layer", "cover", "enter", "leave"});
    return {ReadChoice(json["layer"], layers), ReadChoice(json["cover"], covers), ReadClip(json["enter"]),
            ReadClip(json["leave"])};
}

} // namespace ribbon
