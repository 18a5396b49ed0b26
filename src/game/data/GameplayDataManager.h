#pragma once

#include "engine/data/Json.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

struct GameplayData {
    int level = 0; ///< results screens seen through to their end
    int curEnviroment = 0;
    int curIndexLevel = 0;
    int nextEnviroment = 1;
    int indexLevelReward = -1;
    int countLevelRW = 0; ///< sets of reward boxes opened

    void Describe(Fields& fields) {
        fields("Level", level)("CurEnviroment", curEnviroment)("CurIndexLevel", curIndexLevel);
        fields("NextEnviroment", nextEnviroment)("IndexLevelReward", indexLevelReward)("CountLevelRW", countLevelRW);
    }
};

/// A few stored counters of play. Changes stay in memory until the caller saves.
class GameplayDataManager : public SingletonAbstract<GameplayDataManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    void Init();
    void CreateNewData();
    void SaveData() const;

    void LevelUp();
    void AddlevelReward();
    void ResetlevelReward() { data.indexLevelReward = -1; }

    GameplayData data;
};

} // namespace ribbon
