// Racing: a bot that drives the player's car by touch until it finishes.

#include "playtest/Command.h"
#include "playtest/DriveBot.h"
#include "playtest/Session.h"
// After the tool's own headers, which need Qt's keywords, and before the game's, which they would break.
#include "playtest/NoQtKeywords.h"

#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"

namespace ribbon::playtest {
namespace {

/// Seconds that `drive` allows unless told otherwise: far longer than any race.
constexpr double kDriveLimit = 180;

Answer Drive(Session& session, Arguments& arguments) {
    const double limit = arguments.Amount(kDriveLimit);
    session.Launch();
    DriveBot bot(session);
    const double start = session.Time();
    for (;;) {
        const GameManager* race = GameManager::Find();
        if (race && race->Player().isWin) break;
        if (session.Time() - start >= limit) {
            session.Release();
            if (!race) throw Failure("no race after {} s", limit);
            const CarController& car = race->Player();
            throw Failure("the player's car has not finished after {} s: lap {}, {:.0f} m, {} deaths", limit,
                          car.CurLap, car.distanceFromStart, session.Race().Deaths(car));
        }
        bot.Play();
    }
    session.Release();
    const CarController& car = GameManager::Instance().Player();
    return {{"place", car.pos + 1},
            {"time", std::round(double{Hub().Get<UIMainGameplay>().RaceTime()} * 100) / 100},
            {"deaths", session.Race().Deaths(car)}};
}

} // namespace

std::vector<Command> RaceCommands() {
    return {{"drive", "[SECONDS]", Drive}};
}

} // namespace ribbon::playtest
