/*
 * Runs tweens, delays and coroutine routines on an owner component and compares the log they leave
 * with the expected order. Note makes the actions that write to it. Time moves through RunFor, or
 * through Tick where the length of one frame matters.
 */
#include <gmock/gmock.h>

#include "support/Harness.h"

namespace ribbon {
namespace {

using testing::ElementsAre;

class TasksTest : public EngineTest {
protected:
    Component& owner = TestScene().Add<Component>("Owner");
    std::vector<std::string> log;

    // The action keeps its own copy of the text, because it runs long after Note has returned.
    Action Note(std::string text) {
        return [this, text] { log.push_back(text); };
    }

    Routine Inner() {
        co_await Seconds(0.5f);
        log.push_back("inner");
    }

    // Inner ends at 0.5 s and the pause at 1.0 s, so checks at 0.9 and 1.1 s fall on either side
    // of the end.
    Routine Outer() {
        log.push_back("begun");
        co_await Inner();
        co_await owner.Animate(Pause(0.5f));
        log.push_back("ended");
    }
};

TEST_F(TasksTest, ASequenceRunsInOrderAndEndsOnItsTargetEvenInOneLongFrame) {
    float value = 0;
    // The whole chain takes 0.04 s, less than one tick of 0.1. OutBack overshoots its target on
    // the way, so the exact 7 shows that the last value is set to the target itself.
    owner
        .Animate(Between(
            0.f, 7.f, 0.02f, [&](float v) { value = v; }, Ease::OutBack))
        .Then(Call(Note("first")))
        .Then(Pause(0.02f))
        .Then(Call(Note("second")))
        .OnComplete(Note("done"));
    engine.Tick(0.1);
    engine.Tick(0.1);
    EXPECT_EQ(value, 7);
    EXPECT_THAT(log, ElementsAre("first", "second", "done"));
}

TEST_F(TasksTest, APauseStopsGameTimeAndAHoldStopsUnscaledTimeToo) {
    owner.After(0.5f, Note("game"));
    owner.AfterUnscaled(0.5f, Note("unscaled"));
    owner.After(0.5f, Note("system")).In(TimeBase::System);
    Clock().SetScale(0);
    Clock().SetHeld(true);
    // Only system time advances here. The other delays keep their full half second until their own
    // clock runs again.
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("system"));
    Clock().SetHeld(false);
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("system", "unscaled"));
    Clock().SetScale(1);
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("system", "unscaled", "game"));
}

TEST_F(TasksTest, ARoutineBeginsAtOnceAndWaitsForRoutinesAndTweens) {
    const TaskHandle routine = owner.Run(Outer());
    EXPECT_THAT(log, ElementsAre("begun"));
    RunFor(0.9);
    EXPECT_THAT(log, ElementsAre("begun", "inner"));
    RunFor(0.2);
    EXPECT_THAT(log, ElementsAre("begun", "inner", "ended"));
    EXPECT_FALSE(routine.IsActive());
}

TEST_F(TasksTest, TasksAndReferencesEndWithTheirOwner) {
    const Ref<Component> reference = owner;
    owner.Run(Outer());
    owner.After(0.2f, Note("late"));
    const Action guarded = owner.Guard(Note("guarded"));
    owner.GetNode().Destroy();
    RunFor(2);
    // Called after the owner is gone, the guarded action must do nothing.
    guarded();
    EXPECT_FALSE(reference);
    EXPECT_THAT(log, ElementsAre("begun"));
}

TEST_F(TasksTest, AYoyoComesBackToWhereItBegan) {
    Node& node = owner.GetNode();
    // Two runs of 0.5 s, one out and one back, so the node is near 4 at 0.5 s and exactly at 0
    // after 1.
    owner.Animate(MoveTo(node, {4, 0, 0}, 0.5f)).Loop(2, Tween::Repeat::Yoyo);
    RunFor(0.5);
    EXPECT_NEAR(node.LocalPosition().x, 4, 0.02);
    RunFor(1);
    EXPECT_EQ(node.LocalPosition().x, 0);
}

} // namespace
} // namespace ribbon
