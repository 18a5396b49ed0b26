#pragma once

#include <functional>
#include <optional>
#include <string>

namespace ribbon {

/// The values that the game's operators may change after release. The texts are JSON documents, left to their readers.
struct RemoteValues {
    using Source = std::function<std::optional<std::string>(const std::string& key)>;

    std::string my_mediation;
    std::string ads_config;
    std::string ads_config_native;
    std::string configLuckyMachine;
    std::string configEventLuckyMachine;
    std::string configTesting;
    std::string levelUnlock;
    int countMapChangeEnvironment = 1;
    int banner_collab = 0;              ///< 0 asks for a collapsible network banner
    int banner_type = 0;                ///< 0: the mediation SDK's banner, 1: the network SDK's
    int value_impress_ads = 1;          ///< multiplies the value of "ad_impression"
    int value_super_impression_ads = 1; ///< multiplies the value of "super_impression_ads"
    // Switches: any number but 0 is on.
    int isShowMasterPass = 0;
    int isShowAdsWhenDie = 0;
    int isShowMiniNitro = 1;

    /// What holds until a fetch succeeds, from content.
    static RemoteValues Authored();

    /// A value that is missing, empty or no number where one is wanted leaves its field alone. Fractions are cut off.
    void CopyFrom(const Source& source);
};

} // namespace ribbon
