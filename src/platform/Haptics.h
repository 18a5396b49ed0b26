#pragma once

namespace ribbon::platform {

/// The phone's vibration motor.
class Haptics {
public:
    virtual ~Haptics() = default;

    /// One short, rigid knock.
    virtual void Impact() = 0;
};

} // namespace ribbon::platform
