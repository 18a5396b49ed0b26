/*
 * Checks the name tags drawn over rivals: whose profile they show, where they stand in the view,
 * and when they are hidden. The fixture freezes two cars on a straight and moves the camera
 * instead, so each change of place, size or visibility comes from the view. A Step is needed after
 * every change before a tag is read, since the tags are brought up to date by the running frame.
 */
#include "engine/graphics/Camera.h"
#include "game/data/DataNameUserManager.h"
#include "game/race/rivals/RivalFixture.h"
#include "game/race/rivals/UINameTags.h"

namespace ribbon {
namespace {

/// Two rivals on a straight, seen by the race camera from behind and above the first.
class NameTags : public RivalTest {
protected:
    void SetUp() override {
        RivalTest::SetUp();
        Track(proving::Straight());
        rival = &AddRival(0, Tuning()).carController;
        boss = &AddRival(1, Tuning(), true).carController;
        Step(2);
        Freeze();
        LookFrom(-12);
    }

    /// The camera `behind` metres behind the first rival, 3 m up, looking at the car, or away from it.
    void LookFrom(float behind, bool away = false) const {
        // The road's own axes at the car are used, so a negative `behind` puts the eye back along
        // the road: -12 is 12 m behind the car.
        const SplineSample at = track->RoadAt(track->DistanceOf(*rival));
        const Vec3 car = rival->GetNode().Position();
        const Vec3 eye = car + at.forward * behind + at.up * 3.f;
        camera->GetNode().SetPose(eye, LookRotation((car - eye) * (away ? -1.f : 1.f), at.up));
        camera->GetNode().SkipInterpolation();
    }

    static const PlayerOnlineInformation& Profile(int index) {
        return DataNameUserManager::Instance().playerOnlineInformation.at(index);
    }

    // Tags are indexed by the place given to AddRival: 0 for the rival, 1 for the boss.
    NameTag& Tag(int rival) const { return tags->itemTag[rival]; }

    CarController* rival = nullptr;
    CarController* boss = nullptr;
};

TEST_F(NameTags, ARivalsTagShowsTheProfileThatItRacesAsAndABossHasNone) {
    Step();
    // AddRival hands each car its index in the track's list as its profile. The player's car was
    // added first and has 0, so this rival has 1.
    EXPECT_EQ(Tag(0).txt.GetText(), Profile(1).namePlayer);
    EXPECT_EQ(Tag(0).sprFlag.Source(), Profile(1).flagSprite);
    EXPECT_TRUE(Tag(0).IsActive());
    EXPECT_FALSE(Tag(1).IsActive()) << "the boss";

    rival->Init(nullptr, 7, false);
    boss->Init(nullptr, 9, false);
    Step();
    EXPECT_EQ(Tag(0).txt.GetText(), Profile(7).namePlayer) << "the next race's profile";
    EXPECT_EQ(Tag(1).txt.GetText(), Profile(9).namePlayer);
    EXPECT_TRUE(Tag(1).IsActive()) << "no longer a boss";

    rival->HideEnemy();
    Step();
    EXPECT_FALSE(Tag(0).IsActive()) << "with its car";
}

TEST_F(NameTags, ATagStandsOverItsCarUprightToTheRoadWhileTheRaceCameraSeesIt) {
    Step();
    ASSERT_TRUE(Tag(0).IsActive());
    const float x = Tag(0).Get<float>("x");
    const float y = Tag(0).Get<float>("y");
    EXPECT_NEAR(x, 0.5f, 0.01f) << "straight ahead";
    // The height is a share of the view that grows downwards; the camera aims at the car, at 0.5,
    // so a smaller value is higher up.
    EXPECT_LT(y, 0.45f) << "over the car that the camera looks at";
    EXPECT_NEAR(Tag(0).Rotation(), 0, 0.5f);
    const float near = Tag(0).Scale();

    LookFrom(-60);
    Step();
    EXPECT_LT(Tag(0).Scale(), near) << "smaller farther off";
    EXPECT_GT(Tag(0).Get<float>("y"), y) << "nearer the car";
    EXPECT_LT(Tag(0).Get<float>("y"), 0.5f);

    // On a bank the road's normal leans, and the tag with it.
    rival->roadNormal = AngleAxis(20, track->RoadAt(track->DistanceOf(*rival)).forward) * kUp;
    Step();
    // Only the size of the lean is checked, not its direction, and the 3 degrees of slack allow
    // for a camera that looks down at the car.
    EXPECT_NEAR(std::abs(Tag(0).Rotation()), 20, 3);

    LookFrom(-120);
    Step();
    ASSERT_TRUE(Tag(0).IsActive());
    // The scale may not drop below 30 / 36, about 0.83, however small the distance alone would
    // make it.
    EXPECT_GE(Tag(0).Scale() * 36, 30) << "a name of 36 units in the view is still read far off";

    LookFrom(-200);
    Step();
    EXPECT_FALSE(Tag(0).IsActive()) << "too far off";
    LookFrom(-12, true);
    Step();
    EXPECT_FALSE(Tag(0).IsActive()) << "behind the camera";

    LookFrom(-12);
    Node& garage = Scenes().Kept().Root().AddChild("Garage");
    garage.Add<Camera>();
    Step();
    EXPECT_FALSE(Tag(0).IsActive()) << "another camera fills the window";
    garage.Destroy();
    Step(2);
    EXPECT_TRUE(Tag(0).IsActive());
}

} // namespace
} // namespace ribbon
