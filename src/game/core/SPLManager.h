#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

class DataInitManager;

/// The loading screen: a bar that follows the loader at a steady pace, and tips to read meanwhile. It stays over the
/// game scene until the bar is full, then fades and removes itself.
class SPLManager : public Screen {
public:
    explicit SPLManager(const DataInitManager& loader);

private:
    void Start() override;
    void Update() override;

    Routine RotateTips();
    void ShowProgress();
    void Finish();

    Slider sliderCustom{*this, "sliderCustom"};
    Text txtLoading{*this, "txtLoading"};
    Text txtNotiLoading{*this, "txtNotiLoading"};

    const DataInitManager& dataInitManager;
    std::vector<std::string> listTextNoti;
    float curerntValue = 0; ///< what the bar shows, 0 to 100
    bool isInit = false;    ///< the ending has begun
};

} // namespace ribbon
