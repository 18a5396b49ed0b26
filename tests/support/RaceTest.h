#pragma once

#include "engine/ui/Canvas.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIEndGame.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {

/// The whole game on the start of its first race, as a new player finds it, with shortcuts to what a race is made of.
class RaceTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    /// Launches, and goes from home to the start of the race that waits behind it.
    void Launch() {
        GameTest::Launch();
        ToTheStart();
    }

    /// From home, past the ad that may open the game, to the start of the race that waits behind it.
    void ToTheStart() {
        while (IsShown("LocalAd")) Tap("LocalAd/btnClose");
        const auto canPlay = [] {
            Widget* play = Ui().Find("HomeUI/btnPlay");
            return play && Ui().Accepts(*play);
        };
        ASSERT_TRUE(RunUntil([&] { return canPlay() || IsShown("UIMainGameplay/btnStart"); }));
        if (canPlay()) Tap("HomeUI/btnPlay");
    }

    static GameManager& Race() { return GameManager::Instance(); }
    static CarController& Player() { return Race().Player(); }
    static CarController& Rival(int index) { return *Race().Enemies().at(index); }
    static UIMainGameplay& Hud() { return Hub().Get<UIMainGameplay>(); }
    static UIEndGame& Results() { return Hub().Get<UIEndGame>(); }

    /// Starts the race as the start area does, once the ad that may open the game has been closed. A booster offered
    /// instead is taken when it is free and declined otherwise, and start is pressed again.
    void Start() {
        ToTheStart();
        Tap("UIMainGameplay/btnStart");
        for (const char* popup : {"BoostsNitroUI", "UIBoosterShield"}) {
            if (!IsShown(popup)) continue;
            const std::string free = std::string(popup) + "/btnFree";
            Tap(IsShown(free) ? free : std::string(popup) + "/btnClose");
            ASSERT_TRUE(RunUntil([popup] { return !IsShown(popup); }));
            Tap("UIMainGameplay/btnStart");
        }
    }

    /// `place` rivals cross the line one second apart, the player's car last of them after `seconds`, and 3 s later
    /// the player's win step runs, as a finish has them do.
    void Finish(int place, float seconds) {
        for (int rival = 0; rival < place; ++rival) Cross(Rival(rival), seconds - static_cast<float>(place - rival));
        Cross(Player(), seconds);
        RunFor(3);
        Player().CallWin();
    }

    static void Cross(CarController& car, float seconds) {
        car.isWin = true;
        car.pos = Race().GetPosEndGame();
        Hub().AddDataFinishGame(car.pos, car.indexInfo, seconds);
    }
};

} // namespace ribbon
