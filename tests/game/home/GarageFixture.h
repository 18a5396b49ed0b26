#pragma once

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/GarageRoom.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {

/// The whole game with the garage reached straight through the hub, since no screen leads there by taps yet. What
/// the garage asks of the race manager and the home screen is counted, and the home screen is a flag.
class GarageFixture : public GameTest {
protected:
    void SetUp() override { Start(); }

    /// Launches, or launches again on what is stored, and joins the links up.
    void Start();
    void Restart() {
        Quit();
        Start();
    }

    GaraUIManager& Garage() { return Hub().Get<GaraUIManager>(); }
    static CarDataBaseManager& Cars() { return CarDataBaseManager::Instance(); }
    static DataUserManager& User() { return DataUserManager::Instance(); }

    /// Opens it from the home screen and waits until it takes taps.
    void OpenGarage();
    /// Until the garage, or the widget, takes taps.
    void WaitForTaps(std::string_view path = "GaraUIManager/topGaraUI/btnBack") { FrameTest::WaitForTaps(path); }
    void SetCash(int cash);

    /// The path of a car's cell in the car list.
    static std::string CarCell(int id);
    /// The path of an item's cell in a list of skins, wheels or neon.
    static std::string AccessoryCell(const char* list, int id);

    bool homeShowing = true;
    int homeShown = 0, homeHidden = 0, rebuilds = 0, prepared = 0, raceStarts = 0, speedChecks = 0;
};

} // namespace ribbon
