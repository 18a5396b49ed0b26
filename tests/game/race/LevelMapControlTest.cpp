/*
 * Checks the distances, look-ahead points, pads, lap objects and coin of a track laid out by hand.
 * The constructor sets two pieces and the finish and then has the map measure them. Tests add
 * pads, lap objects or the coin and call Init, which draws what is shown, or ActiveLap, which
 * draws again for a later lap. Profile, lucky event and game mode come from objects that a test
 * adds to the scene before it calls Init.
 */
#include "game/race/LevelMapControl.h"

#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/features/luckymachine/DataLuckyMachine.h"
#include "game/race/props/InCreaseSpeedRoadBox.h"
#include "game/race/props/ItemCoinMachine.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

/// Two pieces along z, of 100 and 50 metres, with a gap of 10 between them.
class LevelMap : public EngineTest {
protected:
    LevelMap() {
        map.levelPieceDatas = {{Spline({{{0, 0, 0}}, {{0, 0, 100}}}), 6}, {Spline({{{0, 0, 110}}, {{0, 0, 160}}}), 6}};
        map.trsFinish = &map.GetNode().AddChild("Finish", {0, 0, 135});
        map.CalculateLenghtMap();
    }

    Collider& AddPad() {
        Node& node = map.GetNode().AddChild("Pad");
        auto& trigger = node.Add<Collider>(ColliderSettings{.isTrigger = true});
        map.inCreaseSpeedRoadBoxes.push_back(
            &node.Add<InCreaseSpeedRoadBox>(trigger, node.AddChild("Glow"), AddEffect(node, "PadHit")));
        return trigger;
    }

    std::string ShownPads() const {
        std::string shown;
        for (const auto* pad : map.inCreaseSpeedRoadBoxes) shown += pad->IsRunning() ? '1' : '0';
        return shown;
    }

    LevelMapControl& map = TestScene().Add<LevelMapControl>("Track");
};

TEST_F(LevelMap, DistancesCountTheGapsBetweenPieces) {
    EXPECT_NEAR(map.lenghtMap, 160, 1e-3);
    EXPECT_NEAR(map.GetCurrentLenght(1, 0), 110, 1e-3);
    EXPECT_NEAR(map.GetDistanceVsFinish(130), 5, 1e-3);
    // The gap runs from 100 to 110: up to its middle a point belongs to the piece before, past it
    // to the piece after.
    EXPECT_EQ(map.Project({0, 0, 105}).index, 0);
    EXPECT_EQ(map.Project({0, 0, 106}).index, 1);
}

TEST_F(LevelMap, TargetsAheadRunStraightOnPastTheEnd) {
    // The 20 metres are run along the pieces and skip the gap: from 100 straight to 110, and on to
    // 130. With 70, the last 20 lie past the end at 160.
    EXPECT_NEAR(map.GetLookAtTargetPointOver(20, 0, {0, 0, 100}).position.z, 130, 1e-3);
    EXPECT_NEAR(map.GetLookAtTargetPointOver(70, 0, {0, 0, 100}).position.z, 180, 1e-3);
    // Half of the first piece is 50, plus 15 ahead and 3 from the offset makes 68. From 0.95 it is
    // 95 + 15 + 3 = 113: here the first piece is extended straight on instead of jumping the gap,
    // which would give 123.
    EXPECT_LT(glm::distance(map.GetPosWithNextDistance(0, 0.5, 15, {2, 1, 3}).position, {2, 1, 68}), 1e-3);
    EXPECT_LT(glm::distance(map.GetPosWithNextDistance(0, 0.95, 15, {2, 1, 3}).position, {2, 1, 113}), 1e-3);
}

TEST_F(LevelMap, GoingBackIgnoresTheGapAndStopsAtAStart) {
    // From 113, 3 of the 10 metres reach the start of the second piece and the other 7 count from
    // 100, which gives 93. Too long a way back ends at 0.
    for (const auto [from, back, reached] : {std::array{113, 10, 93}, {113, 2, 111}, {3, 10, 0}, {113, 500, 0}}) {
        const RoadProjectData place = map.GetRoadDataBack(map.Project({0, 0, from}), float(back));
        EXPECT_NEAR(place.splineSample.position.z, reached, 1e-3);
        EXPECT_EQ(place.levelPieceData, &map.levelPieceDatas[reached > 100]);
    }
}

TEST_F(LevelMap, HalfThePadsAreDrawnButAtLeastThree) {
    // Half is rounded to the nearest whole number, and to the even one on a tie: 7 pads show 4, 9
    // also show 4, and 11 show 6. The floor of three matters below 6 pads, and with one or two all
    // are shown.
    for (const int shown : {1, 2, 3, 3, 3, 3, 4, 4, 4, 5, 6, 6, 6}) {
        AddPad();
        map.Init();
        EXPECT_EQ(std::ranges::count(ShownPads(), '1'), shown) << ShownPads();
    }
}

TEST_F(LevelMap, TheSecondLapSwapsItsObjectsAndDrawsOtherPads) {
    for (int i = 0; i < 16; ++i) AddPad();
    Node& first = *map.listObjLapOne.emplace_back(&map.GetNode().AddChild("First"));
    Node& second = *map.listObjLapTwo.emplace_back(&map.GetNode().AddChild("Second"));
    map.Init();
    EXPECT_TRUE(second.IsActive()) << "a track of one lap switches nothing";

    map.levelConfig.lapsNumber = 2;
    map.Init();
    EXPECT_TRUE(first.IsActive() && !second.IsActive());
    const std::string before = ShownPads();
    map.ActiveLap(2);
    EXPECT_TRUE(!first.IsActive() && second.IsActive());
    EXPECT_NE(ShownPads(), before);
}

TEST_F(LevelMap, TheRemoteSwitchLeavesEveryPadDark) {
    for (int i = 0; i < 5; ++i) AddPad();
    TestScene().Add<DataUserManager>("Profile").isShowMiniNitro = false;
    map.Init();
    EXPECT_EQ(ShownPads(), "00000");
    map.levelConfig.lapsNumber = 2;
    map.ActiveLap(2);
    EXPECT_EQ(ShownPads(), "00000") << "nor does a later lap draw any";
}

TEST_F(LevelMap, TheCoinShowsOnlyDuringTheLuckyEventAndNeverInTheKartMode) {
    Node& holder = map.GetNode().AddChild("CoinMachine");
    auto& trigger = holder.Add<Collider>(ColliderSettings{.shape = SphereShape{}, .isTrigger = true});
    map.itemCoinMachine = &holder.Add<ItemCoinMachine>(trigger, holder.AddChild("Coin"));
    const auto shownOf100 = [&] {
        int shown = 0;
        for (int race = 0; race < 100; ++race) {
            map.Init();
            shown += holder.IsActive();
        }
        return shown;
    };
    EXPECT_EQ(shownOf100(), 0) << "without the lucky machine there is no event";

    auto& lucky = TestScene().Add<DataLuckyMachine>("Lucky");
    auto& mode = TestScene().Add<DataModeGameController>("Mode");
    EXPECT_EQ(shownOf100(), 0) << "the event has not begun";
    lucky.isActiveEvent = true;
    int shown = 0;
    // A thousand races give about 650 with a standard deviation near 15, so 60 is four of them.
    for (int i = 0; i < 10; ++i) shown += shownOf100();
    EXPECT_NEAR(shown, 650, 60) << "about 65 races in 100 carry the coin";
    lucky.configEvent.isShow = false;
    EXPECT_EQ(shownOf100(), 0) << "the remote switch has the event off";
    // Shown again first, so that only the kart mode can hide the coin.
    lucky.configEvent.isShow = true;
    mode.modeGame = ModeGame::SuperKart;
    EXPECT_EQ(shownOf100(), 0);
}

TEST_F(LevelMap, APadIsDarkForHalfASecondAfterACar) {
    const Collider& trigger = AddPad();
    map.inCreaseSpeedRoadBoxes[0]->OnCar();
    RunFor(0.4);
    EXPECT_FALSE(trigger.IsRunning());
    RunFor(0.2);
    EXPECT_TRUE(trigger.IsRunning());
}

} // namespace
} // namespace ribbon
