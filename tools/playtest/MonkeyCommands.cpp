// A player with no plan, who finds the crashes and dead ends that a journey walks past.

#include "playtest/Command.h"
#include "playtest/Inspection.h"
#include "playtest/Session.h"
// After the tool's own headers, which need Qt's keywords, and before the game's, which they would break.
#include "playtest/NoQtKeywords.h"

#include "engine/core/Log.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Canvas.h"
#include "game/data/DataUserManager.h"
#include "game/race/car/CarController.h"
#include "game/raceflow/GameManager.h"

namespace ribbon::playtest {
namespace {

constexpr double kLookInterval = 0.25; // seconds
constexpr int kDragFrames = 12;
/// Longer than the race's resume countdown, which holds the game's time after the pause popup has gone.
constexpr double kLongestStop = 5;    // seconds
constexpr double kDay = 24 * 60 * 60; // seconds

/// A race in which the player's car is still on its way: the screen is the steering wheel, and may offer nothing to
/// tap.
bool IsRacing() {
    const GameManager* race = GameManager::Find();
    return race && race->IsGameplay() && !race->Player().isWin;
}

std::vector<Widget*> TappableWidgets() {
    std::vector<Widget*> widgets = ShownWidgets();
    std::erase_if(widgets, [](Widget* widget) { return !IsTappable(*widget); });
    return widgets;
}

/// Waits until there is something to tap, or a race in which there is nothing to tap.
Widget* PickTarget(Session& session) {
    for (double stuck = 0; stuck < kPatience; stuck += kLookInterval) {
        std::vector<Widget*> widgets = TappableWidgets();
        if (!widgets.empty()) return session.Dice().Pick(widgets);
        if (IsRacing()) return nullptr;
        session.Wait(kLookInterval);
    }
    throw Failure("nothing could be tapped for {} s", kPatience);
}

QPointF AnyPoint(Session& session) {
    const QSize size = session.Window().Size();
    const int x = session.Dice().Range(0, size.width());
    return QPoint(x, session.Dice().Range(0, size.height()));
}

void Drag(Session& session) {
    const QPointF from = AnyPoint(session);
    const QPointF to = AnyPoint(session);
    session.Press(from);
    for (int frame = 1; frame <= kDragFrames; ++frame) {
        session.Step();
        session.Move(from + (to - from) * frame / kDragFrames);
    }
    session.Release();
}

/// A player in a race with nothing to tap steers instead: a swipe, then a hold that drives the car on.
void Steer(Session& session) {
    Drag(session);
    session.Press(AnyPoint(session));
    session.Wait(session.Dice().Range(0.f, 2.f));
    session.Release();
}

/// What a player may do besides touching: turn the phone's clock, or leave the game for a while.
void Wander(Session& session) {
    Random& dice = session.Dice();
    if (dice.Chance(0.01f)) {
        // Mostly forward, by minutes to days, as after a night or a trip; sometimes back, as a player who cheats.
        const double jump = dice.Chance(0.2f) ? -dice.Range(60.f, 2 * kDay) : dice.Range(60.f, 3 * kDay);
        Log::Debug("The monkey moves the clock by {} s", jump);
        session.MoveWallClock(jump);
    }
    if (dice.Chance(0.01f)) {
        Log::Debug("The monkey leaves the game");
        session.Release();
        Engine::Current().SetSuspended(true);
        session.Wait(dice.Range(0.f, 2.f));
        Engine::Current().SetSuspended(false);
        session.Step();
    }
}

bool IsOpen(std::string_view screen) {
    return std::ranges::any_of(Ui().Screens(),
                               [&](const Screen* shown) { return shown->IsActive() && shown->Name() == screen; });
}

/// What no sequence of touches may bring about.
class Watch {
public:
    void Check(Session& session) {
        if (const DataUserManager* user = DataUserManager::Find()) {
            const DataUser& wallet = user->data;
            const std::array balances{wallet.cash,      wallet.nitro,     wallet.shield,   wallet.expCar,
                                      user->GetCard(0), user->GetCard(1), user->GetCard(2)};
            // A damaged save may hold a balance below zero already; play must never take one there, or lower.
            if (!atStart) atStart = balances;
            for (size_t kind = 0; kind < balances.size(); ++kind) {
                if (balances[kind] < std::min((*atStart)[kind], 0)) {
                    throw Failure("a balance went below zero: cash {}, nitro {}, shield {}, experience {}, cards {}",
                                  wallet.cash, wallet.nitro, wallet.shield, wallet.expCar,
                                  fmt::join(std::span(balances).last(3), " "));
                }
            }
        }
        const bool paused = IsOpen("UIGamePause") || IsOpen("UISetting");
        if (Clock().Scale() > 0 || paused) {
            stoppedSince = -1;
        } else if (stoppedSince < 0) {
            stoppedSince = session.Time();
        } else if (session.Time() - stoppedSince > kLongestStop) {
            throw Failure("time has stood still for {:.0f} s with no pause open", session.Time() - stoppedSince);
        }
    }

private:
    double stoppedSince = -1;                  // virtual seconds, or -1 while time runs
    std::optional<std::array<int, 7>> atStart; ///< the balances as the watch began
};

} // namespace

std::set<std::string> PlayAbout(Session& session, int taps) {
    Random& dice = session.Dice();
    std::set<std::string> screens;
    Watch watch;
    for (; taps > 0; --taps) {
        watch.Check(session);
        Wander(session);
        if (dice.Chance(0.1f)) Drag(session);
        if (dice.Chance(0.1f)) session.Tap(AnyPoint(session));

        Widget* target = PickTarget(session);
        if (!target) {
            Steer(session);
            continue;
        }
        Log::Debug("The monkey taps {}", target->Path());
        screens.insert(target->GetScreen().Name());
        const QPointF point = Reach(*target).value();
        session.Tap(point);
        if (dice.Chance(0.15f)) session.Tap(point);
        if (dice.Chance(0.5f)) session.Window().Type("Ace");
        session.Wait(dice.Range(0.f, dice.Chance(0.1f) ? 3.f : 0.5f));
    }
    return screens;
}

namespace {

Answer Monkey(Session& session, Arguments& arguments) {
    return {{"screens", PlayAbout(session, static_cast<int>(arguments.Amount()))}};
}

} // namespace

std::vector<Command> MonkeyCommands() {
    return {{"monkey", "TAPS", Monkey}};
}

} // namespace ribbon::playtest
