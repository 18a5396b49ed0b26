#pragma once

#include "game/data/MapType.h"
#include "game/data/RewardItem.h"

// What is authored about each map of the campaign, one file of each kind under Data/Map.
namespace ribbon {

/// Which map something belongs to. Ids count from 0 in the order in which the maps open.
struct ConfigIdType {
    int idMap = 0;
    MapType mapType = MapType::City_Building;

    void Describe(Fields& fields) { fields.Required("idMap", idMap).Required("mapType", mapType); }
};

struct MapData : ConfigIdType {
    std::array<std::string, kStagesPerMap> listMap; ///< resource paths of the stages' tracks

    void Describe(Fields& fields) {
        ConfigIdType::Describe(fields);
        fields.Required("listMap", listMap);
    }
};

/// What one star of a stage pays.
struct ItemMapReward {
    int star = 1;
    std::vector<RewardItem> rewardItems;

    void Describe(Fields& fields) {
        fields.Required("star", star)("rewardItems", rewardItems).Check(!rewardItems.empty(), "must pay something");
    }
};

struct RewardInMap {
    std::vector<ItemMapReward> itemMapRewards;

    void Describe(Fields& fields) { fields.Required("itemMapRewards", itemMapRewards); }
};

struct MapRewardConfig : ConfigIdType {
    std::array<RewardInMap, kStagesPerMap> rewardInMaps;

    void Describe(Fields& fields) {
        ConfigIdType::Describe(fields);
        fields.Required("rewardInMaps", rewardInMaps);
    }
};

struct MapBossInfo : ConfigIdType {
    std::string nameBoss;
    std::string avatar; ///< picture source
    int idCar = 0;
    int idSkin = 0;
    int idWheel = 0;
    int idNeon = 0;
    int levelCar = 0;

    /// The picture source of the boss's car.
    std::string ImgCar() const;

    void Describe(Fields& fields) {
        ConfigIdType::Describe(fields);
        fields.Required("nameBoss", nameBoss).Required("avatar", avatar).Required("idCar", idCar);
        fields("idSkin", idSkin)("idWheel", idWheel)("idNeon", idNeon)("levelCar", levelCar);
    }
};

/// How the menus present a map.
struct MapUIConfig : ConfigIdType {
    std::string nameMap = "NameMap";
    int cardStage = 0; ///< the index of the stage that its card shows
    /// Picture sources of its stages. They are not authored but follow the map's tracks.
    std::array<std::string, kStagesPerMap> listSprDemoMap;

    /// The picture source of its card.
    const std::string& SprMapDefault() const { return listSprDemoMap[cardStage]; }

    void Describe(Fields& fields) {
        ConfigIdType::Describe(fields);
        fields("nameMap", nameMap)("cardStage", cardStage);
        fields.Check(cardStage >= 0 && cardStage < kStagesPerMap, "has no such stage for its card");
    }
};

} // namespace ribbon
