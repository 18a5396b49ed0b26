#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ribbon {

class Fields;

/// One ad unit of the network SDK.
struct StructID {
    std::string id;
    float value = 0; ///< its floor price, in US dollars for a thousand impressions

    bool IsAvalible() const { return !id.empty() && value != -1; }
    void Describe(Fields& fields);
};

/// The units that a waterfall walks: the floors from the highest down, then the two fallbacks.
struct DataAdmobAutoFloor {
    std::vector<StructID> listManualID; ///< by ascending floor
    std::string idHi;
    std::string idMe;

    void Describe(Fields& fields);
};

/// The remote value "my_mediation": which way ads are chosen, and from which units. FA stands for the forced
/// interstitial, RW for the rewarded ad and BN for the banner.
struct DataAdsMediationConfig {
    static constexpr int kSideBySide = 0;
    static constexpr int kFloorWaterfall = 1;

    int typeMediation = kSideBySide; ///< any other number than these two shows no ads

    // The mediation SDK
    std::string maxSDKKey;
    std::string idOpenAds, idFA, idRW, idBN;

    std::string idBNAdmob;

    // Side by side
    int typeOpenAds = 0; ///< app-open ads come from 0: the mediation SDK, 1: the network SDK, else neither
    std::string idOpenAdsAdmob;
    float valueAdd = 0; ///< how far above the mediation ad's value a network floor should lie
    std::vector<StructID> listIDAddValueFA, listIDAddValueRW; ///< by ascending floor
    StructID benchmarkFA, benchmarkRW;

    // The floor waterfall
    float timeDelayLoad = 0;   ///< seconds between two steps
    float timeDelayReload = 0; ///< seconds of rest after the last step
    DataAdmobAutoFloor dataAdmobAutoFloorFA, dataAdmobAutoFloorRW;

    void Describe(Fields& fields);
};

} // namespace ribbon
