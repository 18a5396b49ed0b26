// Racing: a bot that drives the player's car by touch.

#include "playtest/Command.h"
#include "playtest/DriveBot.h"
#include "playtest/RaceLog.h"
#include "playtest/Session.h"
// After the tool's own headers, which need Qt's keywords, and before the game's, which they would break.
#include "playtest/NoQtKeywords.h"

#include "game/data/DataModeGameController.h"
#include "game/features/chests/UIOpenChest.h"
#include "game/home/HomeUI.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"

namespace ribbon::playtest {
namespace {

/// Seconds that `drive` allows unless told otherwise: far longer than any race.
constexpr double kDriveLimit = 180;

bool PlayerHasFinished() {
    const GameManager* race = GameManager::Find();
    return race && race->Player().isWin;
}

/// Where the player's car is, as far as the bot has got.
Answer Standing(Session& session) {
    const CarController& car = GameManager::Instance().Player();
    return {{"finished", car.isWin},
            {"place", car.isWin ? car.pos + 1 : PlaceOf(car)},
            {"time", std::round(double{Hub().Get<UIMainGameplay>().RaceTime()} * 100) / 100},
            {"deaths", session.Race().Deaths(car)}};
}

/// Races until the player's car finishes, or fails after the time allowed.
Answer Drive(Session& session, Arguments& arguments) {
    const double limit = arguments.Amount(kDriveLimit);
    session.Launch();
    DriveBot bot(session);
    for (const double start = session.Time(); !PlayerHasFinished();) {
        if (session.Time() - start >= limit) {
            session.Release();
            const GameManager* race = GameManager::Find();
            if (!race) throw Failure("no race after {} s", limit);
            const CarController& car = race->Player();
            throw Failure("the player's car has not finished after {} s: lap {}, {:.0f} m, {} deaths", limit,
                          car.CurLap, car.distanceFromStart, session.Race().Deaths(car));
        }
        bot.Play();
    }
    session.Release();
    return Standing(session);
}

/// Races for that long, or until the finish, and leaves the finger down: for pictures of a race on its way.
Answer DriveFor(Session& session, Arguments& arguments) {
    const double seconds = arguments.Amount();
    session.Launch();
    DriveBot bot(session);
    for (const double start = session.Time(); session.Time() - start < seconds && !PlayerHasFinished();) bot.Play();
    if (!GameManager::Find()) throw Failure("there is no race");
    return Standing(session);
}

/// The end of a won special run, from home: that mode's chests open, as they do after its run.
Answer OpenChests(Session& session, Arguments& arguments) {
    const std::string mode = arguments.Word();
    if (mode != "kart" && mode != "tank") throw UsageError("the mode is kart or tank");
    session.Launch();
    const HomeUI* home = HomeUI::Find();
    if (!home || !home->IsOpen() || Hub().IsMasked()) throw Failure("home is not there to take the run's end");
    Hub().Get<UIOpenChest>().Show(mode == "tank" ? ModeGame::DestroyTank : ModeGame::SuperKart);
    return {};
}

/// What the start button of a special mode's card does: the mode set, its run prepared behind home, and home in its
/// special-mode layout, from which Play starts the run.
Answer StartMode(Session& session, Arguments& arguments) {
    const std::string name = arguments.Word();
    if (name != "tank" && name != "kart") throw UsageError("no such mode: " + name + "; there are tank and kart");
    session.Launch();
    GameManager& race = GameManager::Instance();
    if (name == "tank") {
        DataModeGameController::Instance().SetModeGame(ModeGame::DestroyTank);
        race.InitMapDestroyTank();
    } else {
        DataModeGameController::Instance().SetModeGame(ModeGame::SuperKart);
        race.InitMapSuperKart();
    }
    Hub().links.homeAppearModeGame();
    return {};
}

} // namespace

std::vector<Command> RaceCommands() {
    return {{"drive", "[SECONDS]", Drive},
            {"drive-for", "SECONDS", DriveFor},
            {"start-mode", "tank|kart", StartMode},
            {"open-chests", "kart|tank", OpenChests}};
}

} // namespace ribbon::playtest
