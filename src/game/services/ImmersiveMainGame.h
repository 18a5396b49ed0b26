#pragma once

#include "game/services/NativeAdSlot.h"

namespace ribbon {

/// The panel that slides the race's native ad in and out, again and again until it is told to hide. Its timers go on
/// in a pause. The kit's NativeAdPanel draws it.
class ImmersiveMainGame : public Widget {
public:
    ImmersiveMainGame(Widget& parent, std::string name);

    void Init();
    void Show();
    void Hide();

private:
    void OnHideDone();

    Animator animator{*this, "animator"};
    NativeAdSlot nativeAd{*this, "nativeAd", NativePlace::gamePlay};

    Tween slideOut, rest, comeBack;
    bool isLoop = false;
};

} // namespace ribbon
