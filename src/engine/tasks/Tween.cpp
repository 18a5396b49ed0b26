/*
 * Plays a timeline of motions as a single scheduled task. A `Tween` is a handle whose methods set
 * up one shared `Player`, so copies of it steer the same timeline. In each frame `Advance` adds
 * the time gone by and `Seek` applies the motions that are due, until the last pass completes.
 */
#include "engine/tasks/Tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/tasks/Scheduler.h"

namespace ribbon {

class Tween::Player : public Task {
public:
    using Task::Task;

    // A motion of 0.2 s, one of 0.1 s added by `With` and one of 1 s added by `Then` start at 0, 0
    // and 0.2, for a length of 1.2.
    void Add(Motion motion, double start) {
        length = std::max(length, start + motion.seconds);
        steps.push_back({std::move(motion), start});
    }

    double LastStart() const { return steps.back().start; }

    void Advance() override {
        elapsed += Clock().Delta(base);
        while (IsActive()) {
            const bool passEnded = elapsed >= length - kTolerance;
            Seek(passEnded ? length : elapsed);
            if (!passEnded || !IsActive()) return;
            if (++pass == passes) return Complete();
            // `begun` stays set, so `begin` runs in the first pass only and later passes reuse the
            // start value it took.
            for (Step& step : steps) step.finished = false;
            elapsed -= length;
            // A length of 0 never uses up `elapsed`, so without this a repeating tween would loop
            // here forever; it makes one pass a frame instead.
            if (length <= 0) return;
        }
    }

    double length = 0;
    int passes = 1;
    Repeat repeat = Repeat::Restart;
    TimeBase base = TimeBase::Game;
    Action onComplete;

private:
    /// Frame times are rounded; without this a delay of exactly n frames would sometimes take n + 1.
    static constexpr double kTolerance = 1e-6;

    struct Step {
        Motion motion;
        double start;
        bool begun = false;
        bool finished = false;
    };

    void Seek(double time) {
        const bool backward = repeat == Repeat::Yoyo && pass % 2 == 1;
        for (size_t i = 0; i < steps.size() && IsActive(); ++i) {
            Step& step = steps[backward ? steps.size() - 1 - i : i];
            const Motion& motion = step.motion;
            // Backward, the timeline is mirrored: at length 1.2, a motion of 0.1 s that started at
            // 0 now begins at 1.2 - 0 - 0.1 = 1.1.
            const double into = time - (backward ? length - step.start - motion.seconds : step.start);
            // Applying a finished motion again could overwrite a later one on the same property.
            if (step.finished || into < -kTolerance) continue;
            if (!std::exchange(step.begun, true) && motion.begin) motion.begin();
            step.finished = into >= motion.seconds - kTolerance;
            // A motion of 0 seconds is finished as soon as it is due, so it never reaches the
            // division.
            const float progress = step.finished ? 1.f : static_cast<float>(into / motion.seconds);
            if (motion.apply) motion.apply(Eased(motion.ease, backward ? 1 - progress : progress));
        }
    }

    void Complete() {
        Stop();
        if (onComplete) onComplete();
    }

    std::vector<Step> steps;
    double elapsed = 0;
    int pass = 0;
};

Tween::Tween(const Object& owner, Motion first) : TaskHandle(std::make_shared<Player>(owner)) {
    GetPlayer().Add(std::move(first), 0);
    Tasks().Add(task);
}

Tween Tween::Then(Motion motion) const {
    GetPlayer().Add(std::move(motion), GetPlayer().length);
    return *this;
}

Tween Tween::With(Motion motion) const {
    GetPlayer().Add(std::move(motion), GetPlayer().LastStart());
    return *this;
}

Tween Tween::Loop(int passes, Repeat repeat) const {
    GetPlayer().passes = passes;
    GetPlayer().repeat = repeat;
    return *this;
}

Tween Tween::In(TimeBase base) const {
    GetPlayer().base = base;
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    GetPlayer().onComplete = std::move(action);
    return *this;
}

Tween::Player& Tween::GetPlayer() const {
    return static_cast<Player&>(*task);
}

} // namespace ribbon
