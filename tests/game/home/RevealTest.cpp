/*
 * Checks the reveal of newly unlocked goods and the garage showroom behind it, through the live
 * UI. Hub opens a reveal for a car, skin or neon; the tests then read what it shows, where closing
 * it leads, and how the showroom camera frames and turns. The first test runs its openings one
 * after another in a single launch, so each must leave both screens closed for the next, and the
 * player's chosen car carries over from case to case.
 */
#include "engine/ui/Pointer.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/home/GarageFixture.h"
#include "game/home/garage/GarageRoom.h"
#include "game/home/garage/UIUnlockCar.h"

namespace ribbon {
namespace {

using Reveal = GarageFixture;

TEST_F(Reveal, ClosingGoesOnToWhereThePlayerCameFrom) {
    struct Case {
        const char* from;
        std::function<void(Reveal&)> open;
        int prepared;
        std::optional<GarageTypeUI> garageTab; ///< none: what was beneath stays
        int shown;                             ///< in the garage
    };
    // These two flags stand in for the level reward and suggestion screens. The link lambdas and
    // the cases hold them by reference, so they are declared ahead of both.
    bool rewardScreen = false;
    bool suggestion = false;
    MenuLinks& links = Hub().links;
    links.isLevelRewardShowing.fill = [&] { return rewardScreen; };
    links.hideLevelReward.fill = [&] { rewardScreen = false; };
    links.isSuggestionShowing.fill = [&] { return suggestion; };
    // The flag clears only when the reveal reports a purchase, so the check that `suggestion` ends
    // false also proves that `bought` arrived as true.
    links.hideSuggestion.fill = [&](bool bought) { suggestion = !bought; };
    const Case cases[] = {
        {"a car of the garage list", [](Reveal&) { Hub().OpenUnlockCar(2); }, 0, std::nullopt, 0},
        {"the reward bar", [](Reveal&) { Hub().OpenUnlockEndGame(6); }, 1, GarageTypeUI::Car, 6},
        {"the level reward boxes", [&](Reveal&) { rewardScreen = true, Hub().OpenUnlockSkin(7); }, 0,
         GarageTypeUI::Skin, 7},
        {"the suggestion", [&](Reveal&) { suggestion = true, Cars().Unlock(16), Hub().OpenUnlockCar(16, 20); }, 0,
         GarageTypeUI::Car, 16},
        {"a deal", [](Reveal&) { Hub().OpenUnlockCarOpenGarage(25, 32, 0); }, 0, GarageTypeUI::Car, 25},
    };
    for (const Case& c : cases) {
        // Reset for each case, so the expected value counts one opening alone: 1 for the reward
        // bar, 0 for the others.
        prepared = 0;
        c.open(*this);
        WaitForTaps("UIUnlockCar/btnClose");
        Tap("UIUnlockCar/btnClose");
        EXPECT_EQ(prepared, c.prepared) << c.from;
        EXPECT_EQ(Garage().IsOpen(), c.garageTab.has_value()) << c.from;
        if (c.garageTab) {
            EXPECT_EQ(Garage().CurrentType(), *c.garageTab) << c.from;
            // The tab decides which index is compared: the level reward case opens on the Skin tab
            // and expects skin 7, while the car cases compare the car index.
            EXPECT_EQ(c.garageTab == GarageTypeUI::Skin ? Garage().indexSkin : Garage().indexCar, c.shown) << c.from;
            WaitForTaps();
            Tap("GaraUIManager/topGaraUI/btnBack");
        }
        // The next case opens its own reveal in the same run, so both screens must be gone first.
        ASSERT_TRUE(RunUntil([] { return !IsShown("UIUnlockCar") && !IsShown("GaraUIManager"); })) << c.from;
    }
    EXPECT_FALSE(rewardScreen);
    EXPECT_FALSE(suggestion);
    // The deal ran after the suggestion and put car 25 in the garage, yet the choice is still 16:
    // being shown in the garage does not by itself change the player's car.
    EXPECT_EQ(Cars().data.indexSelectCar, 16) << "a suggested car that was bought becomes the player's";
}

TEST_F(Reveal, ACarStandsInItsOwnPaintOnPlainWheelsWithItsStats) {
    Hub().OpenUnlockCar(6);
    UIUnlockCar& reveal = Hub().Get<UIUnlockCar>();
    EXPECT_EQ(reveal.Kind(), Goods::car);
    EXPECT_TRUE(IsShown("UIUnlockCar/matric"));
    EXPECT_FALSE(IsShown("UIUnlockCar/objskinImage"));
    EXPECT_EQ(TextOf("UIUnlockCar/txtTitle"), "NEW CAR!");
    EXPECT_EQ(TextOf("UIUnlockCar/matric/txtNameCar"), Cars().Get(6).nameObj);
    // Opened while the car's reveal is still up, so the same screen must drop the car's stats when
    // the kind of goods changes.
    Hub().OpenUnlockNeon(2);
    EXPECT_FALSE(IsShown("UIUnlockCar/matric"));
    EXPECT_EQ(Ui().Find("UIUnlockCar/objskinImage/skinImage")->Get<std::string>("source"), "picture:neon/2");
    EXPECT_EQ(TextOf("UIUnlockCar/txtTitle"), "NEW NEON!");
}

TEST_F(Reveal, TheShowroomCameraFitsTheScreenAndADragTurnsItWithinItsLimits) {
    OpenGarage();
    DragCam& camera = Garage().Room().dragCam;
    struct Case {
        Vec2 screen;
        float distance; ///< by the framing rule, in units of the distance at 9:16
    };
    // The size is set before the reset, so that the camera is framed for the new screen. The
    // camera sits at a negative local z, hence the minus sign.
    const auto distanceAt = [&](Vec2 screen) {
        Input().SetScreenSize(screen);
        camera.ResetCam();
        return -Garage().Room().camera.GetNode().LocalPosition().z;
    };
    const float portrait = distanceAt({1080, 1920});
    // Only ratios are compared, so the room's own scale drops out. At 1090x1920, ten pixels wider
    // than 9:16, the ratio is already 6.009259 / 5.4, about 1.113: the distance jumps there
    // instead of growing gradually.
    for (const Case& c : {Case{{1080, 2340}, 6.21875f}, Case{{1440, 1920}, 6.333333f}, Case{{1090, 1920}, 6.009259f}}) {
        EXPECT_NEAR(distanceAt(c.screen) / portrait, c.distance / 5.4f, 1e-4) << c.screen.x << "x" << c.screen.y;
    }
    Input().SetScreenSize({540, 960});
    camera.ResetCam();
    const float turn = camera.XAngle();
    camera.BeginDrag({100, 100});
    // The pointer ends 300 pixels right and 900 down. The long downward pull is what brings the
    // tilt to its limit, while the turn only has to have grown.
    for (int frame = 1; frame <= 30; ++frame, Step()) camera.Drag({100 + frame * 10.f, 100 + frame * 30.f});
    camera.EndDrag();
    EXPECT_GT(camera.XAngle(), turn);
    EXPECT_EQ(camera.YAngle(), camera.yMaxLimit) << "the tilt stops at its limit";
    RunFor(1);
    // After a second the pivot must have caught up with the camera's angles. One rotation times
    // the inverse of the other leaves no turn when they agree, so the angle, in radians, is near
    // 0.
    EXPECT_NEAR(glm::angle(Garage().Room().rig.FindChild("Pivot")->LocalRotation() *
                           glm::inverse(Euler({camera.YAngle(), camera.XAngle(), 0}))),
                0, 0.02);
    Tap("GaraUIManager/topGaraUI/btnBack");
    RunFor(1);
    Hub().OpenGara();
    EXPECT_EQ(camera.XAngle(), camera.rotationDefault.y) << "every visit starts from the same view";
}

} // namespace
} // namespace ribbon
