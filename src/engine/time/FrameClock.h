#pragma once

#include <array>
#include <cstdint>

namespace ribbon {

enum class TimeBase {
    Game,     ///< follows the time scale, so it stands still in a pause
    Unscaled, ///< runs on in a pause
    System,   ///< also runs while the whole game is held, as under a full-screen ad
};

/// The times of the current frame, in seconds since the engine started.
class FrameClock {
public:
    static constexpr float kFixedStep = 0.02f;
    /// A longer frame counts as this long, so that a hitch cannot demand more steps than the next frame can run.
    static constexpr double kLongestFrame = 0.1;

    /// Within a fixed step, game time is the time of that step and its delta is the step's length.
    double Now(TimeBase base = TimeBase::Game) const;
    float Delta(TimeBase base = TimeBase::Game) const;
    uint64_t Frame() const { return frame; }

    float Scale() const { return scale; }
    void SetScale(float value) { scale = value; }

    /// Stops game time and unscaled time alike, and leaves the time scale as it is.
    void SetHeld(bool value) { held = value; }
    bool IsHeld() const { return held; }

    /// How far the frame lies between the last two fixed steps, from 0 to 1.
    float StepFraction() const;

    void BeginFrame(double seconds);
    /// Enters the next fixed step that is due; false once the steps have caught up with the frame.
    bool NextFixedStep();

private:
    double FixedNow() const { return static_cast<double>(steps) * kFixedStep; }

    std::array<double, 3> now{};
    std::array<double, 3> delta{};
    uint64_t frame = 0;
    uint64_t steps = 0;
    float scale = 1;
    bool held = false;
    bool inFixedStep = false;
};

FrameClock& Clock();

} // namespace ribbon
