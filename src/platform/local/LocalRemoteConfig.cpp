/*
 * Serves settings from a JSON file in two stages: Fetch fills one map, while GetValue reads
 * another that changes only when Activate copies the first over it.
 */
#include "platform/local/LocalRemoteConfig.h"

#include "platform/local/DataFile.h"

namespace ribbon::platform {

void LocalRemoteConfig::CheckDependencies(Done done) {
    Later([done = std::move(done)] { done(true); });
}

void LocalRemoteConfig::Fetch(Done done) {
    Later([this, done = std::move(done)] { done(!settings.remoteConfig.fail && ReadFile()); },
          settings.remoteConfig.delay);
}

std::optional<std::string> LocalRemoteConfig::GetValue(const std::string& key) const {
    const auto found = active.find(key);
    return found == active.end() ? std::nullopt : std::optional(found->second);
}

bool LocalRemoteConfig::ReadFile() {
    const Json file = Json::TryParse(DataFile("remote-config.json").Read().value_or(""));
    // Returning before the clear keeps the values of the last good fetch.
    if (!file.IsObject()) return false;
    fetched.clear();
    for (const auto& [key, value] : file.Members()) {
        // Text is stored bare and other values as JSON, while a null counts as an absent key.
        if (!value.IsNull()) fetched[key] = value.IsText() ? value.ReadText() : value.Dump();
    }
    return true;
}

} // namespace ribbon::platform
