/*
 * Checks small building blocks by themselves: the single instance, the event bus, the number range
 * and the weighted pick.
 */
#include "game/core/EventManager.h"
#include "game/core/FloatRange.h"
#include "game/core/ItemRandom.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

using CoreTest = EngineTest;

// Runs onHear from within the delivery, so a test can change the subscriptions while an event is
// being sent.
struct Listener : Object {
    void Hear(const EventData&) {
        ++heard;
        if (onHear) onHear();
    }

    int heard = 0;
    Action onHear;
};

TEST_F(CoreTest, TheFirstSingletonWinsAndADuplicateNeverTakesOver) {
    auto& first = TestScene().Add<EventManager>("First");
    TestScene().Add<EventManager>("Second");
    EXPECT_EQ(EventManager::Find(), &first);
    first.GetNode().Destroy();
    Step();
    EXPECT_EQ(EventManager::Find(), nullptr);
}

TEST_F(CoreTest, ListenersMayComeAndGoWhileAnEventIsSent) {
    auto& bus = TestScene().Add<EventManager>("Bus");
    Listener first, removed, added;
    bus.AddEvent("topic", first, &Listener::Hear);
    // Adding the same listener again has no effect, so two events are heard twice and not four
    // times.
    bus.AddEvent("topic", first, &Listener::Hear);
    bus.AddEvent("topic", removed, &Listener::Hear);
    first.onHear = [&] {
        bus.RemoveEvent("topic", removed, &Listener::Hear);
        bus.AddEvent("topic", added, &Listener::Hear);
    };
    // In the first round `removed` is dropped before its turn and `added` has to wait. The second
    // round reaches `first` and `added`.
    bus.Notify("topic");
    bus.Notify("topic");
    EXPECT_EQ(first.heard, 2);
    EXPECT_EQ(removed.heard, 0);
    EXPECT_EQ(added.heard, 1);
}

TEST_F(CoreTest, ARangeClampsAndSurvivesEqualEnds) {
    // Both 3 and 25 lie past the upper end and are clamped. Equal ends leave a width of 0 to
    // divide by, and the answer is 0.
    EXPECT_EQ((FloatRange{10, 20}.Lerp(3)), 20);
    EXPECT_EQ((FloatRange{10, 20}.GetInverseLerpValue(25)), 1);
    EXPECT_EQ((FloatRange{2, 2}.GetInverseLerpValue(2)), 0);
}

TEST_F(CoreTest, AWeightedPickTakesTheFirstEntryWhoseSumReachesTheRoll) {
    const std::vector<ItemRandom<char>> entries{{'a', 3}, {'b', 1}};
    // The weights add up to 4, so 0.75 stands for 3, which 'a' just reaches, while 0.76 stands for
    // 3.04 and falls to 'b'.
    EXPECT_EQ(PickWeighted(entries, 0.75)->item, 'a');
    EXPECT_EQ(PickWeighted(entries, 0.76)->item, 'b');
    EXPECT_EQ(PickWeighted(std::vector<ItemRandom<char>>{}), nullptr);
}

} // namespace
} // namespace ribbon
