#pragma once

#include <QPointF>
#include <optional>
#include <vector>

#include "proving/LaneChoice.h"

namespace ribbon {
class CarController;
class Collider;
class LevelMapControl;
} // namespace ribbon

namespace ribbon::playtest {

class Session;

/// A player who races with one finger and nothing else: it holds the screen to drive, swipes to change lane, taps the
/// nitro on a clear straight, taps the start area and closes ads. It looks at the road as a player does, a second or
/// two ahead, and steers round what stands in its lane (walls, rivals) and over the speed pads. It never moves a car
/// itself: every change it makes to the race goes through a touch.
class DriveBot {
public:
    explicit DriveBot(Session& session) : session(session) {}

    /// Looks, touches, and runs one frame.
    void Play();

private:
    using Sight = proving::LaneSight;

    bool TapIfReady(const char* path);
    void Hold(float x);
    void Steer(const CarController& car);
    bool TryNitro(const CarController& car);
    /// Fires a kart skill held in the kart HUD's slots, a little after it came.
    bool TrySkill(const CarController& car);
    /// The lateral target that keeps clear of what lies ahead and takes the pads on the way.
    float ChooseOffset(const CarController& car);
    std::vector<Sight> Look(const CarController& car, bool pads);
    void FindThings(const LevelMapControl& map);
    /// Where the finger may rest without steering on its own, in pixels across the screen.
    std::pair<float, float> RestingRange() const;

    Session& session;
    std::optional<float> fingerX; ///< pixels, while the finger is down
    float chosen = 0;
    int framesToThink = 0;
    double lastNitro = -100;
    double lastSkill = -100;
    const LevelMapControl* lookedAt = nullptr;
    std::vector<const Collider*> obstacles;
    std::vector<const Collider*> pads;
};

} // namespace ribbon::playtest
