/*
 * Binds the JSON keys of the mediation configuration to the fields of its structs. The lists of
 * floors pass through DescribeFloors, which sorts them after reading, so the order in the text
 * does not matter.
 */
#include "game/services/ads/DataAdsMediationConfig.h"

#include "engine/data/Json.h"

namespace ribbon {
namespace {

void DescribeFloors(Fields& fields, std::string_view key, std::vector<StructID>& floors) {
    fields(key, floors);
    // Floors of 5, 1 and 3 become 1, 3 and 5, and equal floors keep the order of the text. A value
    // of -1, which IsAvalible rejects, sorts ahead of the real floors.
    std::ranges::stable_sort(floors, {}, &StructID::value);
}

} // namespace

void StructID::Describe(Fields& fields) {
    fields("Id", id)("Value", value);
}

void DataAdmobAutoFloor::Describe(Fields& fields) {
    DescribeFloors(fields, "ListManualID", listManualID);
    fields("IdHi", idHi)("IdMe", idMe);
}

void DataAdsMediationConfig::Describe(Fields& fields) {
    fields("TypeMediation", typeMediation)("MaxSDKKey", maxSDKKey)("IdBNAdmob", idBNAdmob);
    fields("IdOpenAds", idOpenAds)("IdFA", idFA)("IdRW", idRW)("IdBN", idBN);

    fields("TypeOpenAds", typeOpenAds)("IdOpenAdsAdmob", idOpenAdsAdmob)("ValueAdd", valueAdd);
    DescribeFloors(fields, "ListIDAddValueFA", listIDAddValueFA);
    DescribeFloors(fields, "ListIDAddValueRW", listIDAddValueRW);
    fields("BenchmarkFA", benchmarkFA)("BenchmarkRW", benchmarkRW);

    fields("TimeDelayLoad", timeDelayLoad)("TimeDelayReload", timeDelayReload);
    fields("DataAdmobAutoFloorFA", dataAdmobAutoFloorFA)("DataAdmobAutoFloorRW", dataAdmobAutoFloorRW);
}

} // namespace ribbon
