#include "game/ui/UIManager.h"

#include "game/core/AudioManager.h"
#include "game/data/DataLevelManager.h"
#include "game/ui/ScreenLayer.h"
#include "game/ui/UIInfoUser.h"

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
    Get<UIInfoUser>().Init();
    // A new player sees no wallet and hears no menu music until the first race is behind them.
    if (DataLevelManager::Instance().level < 2) return HideUIInfoUser();
    AudioManager::Instance().Menu();
}

} // namespace ribbon
