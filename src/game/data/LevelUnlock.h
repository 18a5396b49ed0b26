/*
 * Pairs a built-in level for each feature with the key under which a configuration text can
 * replace it.
 */
#pragma once

#include "engine/data/Json.h"

namespace ribbon {

/// The player level at which each feature opens. The remote configuration may move any of them.
struct LevelUnlock {
    int levelUnlockNitroSuggest = 2;
    int levelUnlockShieldSuggest = 3;
    int levelUnlockBooster = 3;
    int levelUnlockQuest = 3;
    int levelUnlockPackDeal = 4;
    int levelUnlockDailyReward = 5;
    int levelUnlockMasterPass = 6;
    int levelUnlockStaterPack = 7;
    int levelUnlockLuckyMachine = 9;

    // No key is marked as required, so a text may name just the levels it moves and the others
    // keep the values above.
    void Describe(Fields& fields) {
        fields("LevelUnlockNitroSuggest", levelUnlockNitroSuggest);
        fields("LevelUnlockShieldSuggest", levelUnlockShieldSuggest);
        fields("LevelUnlockBooster", levelUnlockBooster);
        fields("LevelUnlockQuest", levelUnlockQuest);
        fields("LevelUnlockPackDeal", levelUnlockPackDeal);
        fields("LevelUnlockDailyReward", levelUnlockDailyReward);
        fields("LevelUnlockMasterPass", levelUnlockMasterPass);
        // The key is matched as spelled here; renaming it would cut the field off from texts that
        // use the present name.
        fields("LevelUnlockStaterPack", levelUnlockStaterPack);
        fields("LevelUnlockLuckyMachine", levelUnlockLuckyMachine);
    }
};

} // namespace ribbon
