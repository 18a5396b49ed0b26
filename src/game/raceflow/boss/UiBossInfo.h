#pragma once

#include "engine/data/Json.h"
#include "game/raceflow/boss/ItemAvatarBoss.h"
#include "game/ui/AnimatedScreen.h"
#include "game/ui/widgets/UIStar.h"

namespace ribbon {

/// The boss intro: the boss's car, name and rarity, and a roulette of faces that slows down and stops on the boss's.
/// It blocks input while the roulette turns, holds the boss's face a moment, and leaves.
///
/// Opened by home's arrival chain, its leaving runs the chain again; opened by Play or Retry on a boss stage, its
/// leaving readies the race HUD, for the race is what the player asked for.
class UiBossInfo : public AnimatedScreen {
public:
    /// How long the roulette takes: authored in Data/BossIntro.
    struct Timing {
        int countSpin = 6;          ///< every tile makes this many steps for each tile of the row
        float timeMove = 0.1f;      ///< seconds of a tile's first step
        float timeMoveDelay = 0.2f; ///< seconds added to each later step for every step made before it

        void Describe(Fields& fields) {
            fields("countSpin", countSpin)("timeMove", timeMove)("timeMoveDelay", timeMoveDelay);
        }
    };

    enum class Then { ArrivalChain, RaceHud };

    UiBossInfo();

    void Show(Then then);

    const List<ItemAvatarBoss>& Tiles() const { return listItemSpin; }
    /// Seconds from the end of the entrance to the boss's face at rest.
    float RouletteLength() const;

private:
    void Init();
    void OnShowDone() override { StartRandomAvatar(); }
    void StartRandomAvatar();
    void OnRandomAvatarDone();
    void OnAnimShow_2Done();
    void OnHideDone() override;

    /// Plays "Show_2", the boss's face taking the stage, beside the screen's own coming and going.
    Animator animSpin{*this, "animSpin"};
    Image imgCar{*this, "imgCar"};
    Text txtNameBoss{*this, "txtNameBoss"};
    UIStar uIStar{*this, "uIStar"};
    List<ItemAvatarBoss> listItemSpin{*this, "listItemSpin", 5};

    Timing timing;
    ItemAvatarBoss::Spin spin;
    std::vector<int> _listIndex;
    Random faces{0xB055};
    Then then = Then::ArrivalChain;
};

} // namespace ribbon
