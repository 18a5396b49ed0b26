#include "game/ui/UIManager.h"

#include "game/ui/ScreenLayer.h"

namespace ribbon {

UIManager::UIManager(Node& node)
    : SingletonAbstract(node),
      objMaskBlock(node.GetScene().AddScreen<Screen>("MaskBlock", ScreenLayer::Mask, Cover::Modal)) {}

void UIManager::HideMaskBlock() {
    // The mask may be gone before the other screens when the scene ends.
    if (objMaskBlock) objMaskBlock->SetActive(false);
}

void UIManager::Init() {
    HideMaskBlock();
}

} // namespace ribbon
