#pragma once

#include "platform/RemoteConfig.h"
#include "platform/local/LocalService.h"

namespace ribbon::platform {

/// Serves remote-config.json from the data folder, one member a key, read anew by every fetch.
class LocalRemoteConfig : public LocalService, public RemoteConfig {
public:
    using LocalService::LocalService;

    void CheckDependencies(Done done) override;
    void Fetch(Done done) override;
    void Activate() override { active = fetched; }
    std::optional<std::string> GetValue(const std::string& key) const override;

private:
    bool ReadFile();

    std::map<std::string, std::string> fetched, active;
};

} // namespace ribbon::platform
