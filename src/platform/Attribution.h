#pragma once

#include <string>

namespace ribbon::platform {

struct AdRevenue {
    std::string source;
    double revenue = 0; ///< in `currency`
    std::string currency;
    std::string placement;
};

/// Credits what a player's ads earn to the campaign that brought the player.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual void TrackAdRevenue(const AdRevenue& record) = 0;
};

} // namespace ribbon::platform
