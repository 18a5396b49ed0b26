#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon::platform {

/// The placeholder strip of one SDK's banner. It is up once it is both loaded and asked for, and the game's views then
/// keep clear of it.
class LocalBanner : public Screen {
public:
    static constexpr float kHeight = 140; ///< layout units

    explicit LocalBanner(const std::string& source);

    /// `impression` runs when this ad is first seen.
    void Fill(Action impression);
    void SetWanted(bool value);

private:
    void Refresh();

    Text txtSource{*this, "txtSource"};

    Action onImpression;
    bool isFilled = false;
    bool isWanted = false;
};

} // namespace ribbon::platform
