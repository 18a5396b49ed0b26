#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// The first thing seen: fades the logo in, has the loading scene brought up beneath it, and fades away.
class LogoLoading : public Screen {
public:
    LogoLoading();

private:
    void Start() override { Run(Present()); }
    Routine Present();

    Image imgLogo{*this, "imgLogo", "logo"};
};

} // namespace ribbon
