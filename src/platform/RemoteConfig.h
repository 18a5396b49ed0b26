#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ribbon::platform {

/// Named values that the game's operators can change after release.
class RemoteConfig {
public:
    using Done = std::function<void(bool succeeded)>;

    virtual ~RemoteConfig() = default;

    /// Whether the phone has what the service needs.
    virtual void CheckDependencies(Done done) = 0;
    /// Always asks the server, never a cache.
    virtual void Fetch(Done done) = 0;
    /// Puts what was fetched last in force.
    virtual void Activate() = 0;
    /// Nothing for a key that the server does not define.
    virtual std::optional<std::string> GetValue(const std::string& key) const = 0;
};

} // namespace ribbon::platform
