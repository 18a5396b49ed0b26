/*
 * Sets the tags' screen up on the Hud layer, covering nothing.
 */
#include "game/race/rivals/UINameTags.h"

#include "game/ui/ScreenLayer.h"

namespace ribbon {

UINameTags::UINameTags() : Screen("UINameTags", ScreenLayer::Hud, Cover::None) {
    SetInteractable(false);
}

} // namespace ribbon
