/*
 * Checks how cars are put together from pooled parts, in a slot, on the turning preview and inside
 * popups. The tests ask for parts through the game's own managers, then compare node addresses,
 * meshes and materials to tell a reused part from a new one. Preview requests go through RenderCar
 * and show up under Render once its scene has come up, so those tests step some frames before they
 * look. A part is free for reuse once its own node is switched off, and most checks turn on who
 * switches it off and when.
 */
#include "art/cars/CarSkin.h"
#include "engine/ui/Canvas.h"
#include "game/cars/CarRender.h"
#include "game/cars/DataBaseObject.h"
#include "game/cars/PoolObjectManager.h"
#include "game/cars/Render.h"
#include "game/cars/RenderCar.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/features/dailyreward/UIDailyReward.h"
#include "game/features/masterpass/PopupPurchase.h"
#include "game/features/rewardprogress/DataRwProcessManager.h"
#include "game/features/rewardprogress/RwProcessUI.h"
#include "game/ui/UIManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

class CarAssemblyTest : public GameTest {
protected:
    void SetUp() override { Launch(); }

    // The nodes all share one name, so hold on to the returned reference instead of searching for
    // it.
    static Node& NewNode() { return Scenes().Kept().Root().AddChild("Stand"); }
    static DataBaseObject& Parts() { return DataBaseObject::Instance(); }
    // Compares cars by the first surface of the Shell child. The body must have that child with a
    // MeshRenderer and at least one surface, as nothing is tested on the way.
    static const Surface& PaintOf(const CarBody& body) {
        return body.GetNode().FindChild("Shell")->Find<MeshRenderer>()->surfaces[0];
    }

    // Bodies that have been switched off may still hang under Render, so they are dropped and the
    // size is the number of cars on show. The preview must be up before this is called.
    static std::vector<CarBody*> PreviewBodies() {
        std::vector<CarBody*> bodies = Render::Instance().GetNode().FindAll<CarBody>();
        std::erase_if(bodies, [](const CarBody* body) { return !body->IsRunning(); });
        return bodies;
    }
};

TEST_F(CarAssemblyTest, APartIsReusedOnlyOnceItIsSwitchedOffAndOnlyForItsOwnKey) {
    Node& stand = NewNode();
    CarBody& first = Parts().PoolCarBody(3, 1, stand);
    EXPECT_NE(&Parts().PoolCarBody(3, 1, stand), &first);

    // Switching off the part's own node is what gives it back. The key is made of both numbers, so
    // the free 3/1 body is passed over for 3/2 and then moves to the new parent for 3/1.
    first.GetNode().SetActive(false);
    EXPECT_NE(&Parts().PoolCarBody(3, 2, stand), &first);
    Node& other = NewNode();
    EXPECT_EQ(&Parts().PoolCarBody(3, 1, other), &first);
    EXPECT_EQ(first.GetNode().Parent(), &other);

    // This wheel is hidden through its parent while its own switch is still on. It still belongs
    // to that car, so the pool has to hand out another one.
    Node& wheel = Parts().PoolCarWheel(2, other);
    other.SetActive(false);
    EXPECT_NE(&Parts().PoolCarWheel(2, stand), &wheel);
    // An unknown car number such as 99 gets the body of car 0.
    EXPECT_EQ(PaintOf(Parts().PoolCarBody(99, 0, stand)).mesh, PaintOf(Parts().PoolCarBody(0, 0, stand)).mesh);
}

TEST_F(CarAssemblyTest, APoolForgetsPartsThatWereDestroyed) {
    Node& doomed = NewNode();
    // The neon is idle when its parent is destroyed, and the wheel is destroyed by itself. The
    // pool must not offer either of them again.
    Parts().PoolNeon(1, doomed).SetActive(false);
    Parts().PoolCarWheel(1, doomed).Destroy();
    doomed.Destroy();

    // Held as a Ref across a frame: had the pool returned the wheel that was just destroyed, the
    // Ref would be empty after the step.
    const Ref<Node> wheel = Parts().PoolCarWheel(1, NewNode());
    Step();
    EXPECT_TRUE(wheel);
    EXPECT_TRUE(Parts().PoolNeon(1, NewNode()).IsActiveInHierarchy());
}

TEST_F(CarAssemblyTest, ASlotShowsOneCarAtATimeAndReusesItsParts) {
    auto& slot = NewNode().Add<CarRender>();
    slot.RenderCar(1, 2, 0, 5, 3);
    const Ref<CarBody> body = slot.objBody;
    const Ref<Node> neon = slot.neonObj;
    // An unchanged number of renderers after the next call shows that no part was built a second
    // time.
    const size_t renderers = slot.GetNode().FindAll<MeshRenderer>().size();

    // Skin 999 is unknown, so the paint of skin 0 is used, and neon 0 means no neon. The old neon
    // is switched off and the slot lets go of it.
    slot.RenderCar(1, 2, 0, 999, 0);
    EXPECT_EQ(slot.objBody, body);
    EXPECT_EQ(slot.GetNode().FindAll<MeshRenderer>().size(), renderers);
    EXPECT_EQ(PaintOf(*body).material, art::LoadSkin("Art/Skins/0"));
    EXPECT_FALSE(slot.neonObj);
    EXPECT_FALSE(neon->IsActive());

    slot.RenderCar(15, 0, 2, 0, 0);
    EXPECT_FALSE(body->IsRunning());
    // Wheels are nodes apart from the body, so after a change of car they must stand at the mounts
    // of the new one.
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(slot.objWheel[i]->Position(), slot.objBody->wheelTrs[i]->Position());

    // A catalogue that has not been read yet names no paint, and the car keeps the one it has.
    const auto& unread = NewNode().Add<CarSkinDatabaseManager>();
    const auto paint = PaintOf(*slot.objBody).material;
    slot.objBody->SetSkin(unread.GetMaterialSkin(3));
    EXPECT_EQ(PaintOf(*slot.objBody).material, paint);
}

// Else each body in the pool would keep the last skin that it wore, and rivals draw from 35 of them.
TEST_F(CarAssemblyTest, ABodyBackInThePoolWearsNoSkinUntilItIsShownAgain) {
    auto& slot = NewNode().Add<CarRender>();
    slot.RenderCar(1, 2, 0, 5, 0);
    const Ref<CarBody> body = slot.objBody;
    // Without a texture here, the check for a missing one after the swap would prove nothing.
    ASSERT_TRUE(PaintOf(*body).material->texture) << "a skin";

    slot.RenderCar(15, 0, 2, 0, 0);
    ASSERT_FALSE(body->IsRunning());
    EXPECT_FALSE(PaintOf(*body).material->texture);

    // The same body comes back out of the pool, but in skin 7 and not in the skin 5 it wore
    // before.
    slot.RenderCar(1, 2, 0, 7, 0);
    EXPECT_EQ(slot.objBody, body);
    EXPECT_EQ(PaintOf(*body).material, art::LoadSkin(CarSkinDatabaseManager::Instance().GetMaterialSkin(7)));
}

TEST_F(CarAssemblyTest, AHitEffectIsReusedOnceItHasPlayed) {
    Node& car = NewNode();
    Node& hit = PoolObjectManager::Instance().PoolObjHit(car);
    EXPECT_NE(&PoolObjectManager::Instance().PoolObjHit(car), &hit);
    // The second round shows that a reused effect plays to its end and switches itself off again,
    // so it can be handed out more than once.
    for (int use = 0; use < 2; ++use) {
        ASSERT_TRUE(RunUntil([&] { return !hit.IsActive(); }, 3));
        EXPECT_EQ(&PoolObjectManager::Instance().PoolObjHit(car), &hit);
    }
}

TEST_F(CarAssemblyTest, PreviewRequestsShareOneLoadAndSurviveARemovalInTheSameFrame) {
    RenderCar& preview = RenderCar::Instance();
    // Both requests come before a frame has passed. The later one wins, and the turret tells its
    // car from the first.
    preview.CarRender(20, 0, 15, 0);
    preview.CarRender(22, 0, 4, 0);
    Step(2);
    ASSERT_EQ(PreviewBodies().size(), 1u);
    EXPECT_TRUE(PreviewBodies()[0]->turret);

    // The new request follows the removal in the same frame, so the car must appear even though
    // the old scene is on its way out.
    preview.RemoveCarRender();
    preview.CarRender(20, 0, 15, 0);
    Step(2);
    ASSERT_EQ(PreviewBodies().size(), 1u);
    EXPECT_FALSE(PreviewBodies()[0]->turret);

    // Now the removal has the last word, and the request made just before it must not bring the
    // scene back.
    preview.RemoveCarRender();
    preview.CarRender(20, 0, 15, 0);
    preview.RemoveCarRender();
    Step(2);
    EXPECT_FALSE(Scenes().Find(RenderCar::kSceneName));
}

TEST_F(CarAssemblyTest, ThePreviewKeepsTheBodyFirstMadeForACarUntilItIsRemoved) {
    RenderCar& preview = RenderCar::Instance();
    preview.CarRender(5, 0, 0, 0);
    Step(2);
    const CarBody* first = PreviewBodies().at(0);
    // Same car at another level: the body and its level 0 mesh stay, and only the paint is seen to
    // change.
    preview.CarRender(5, 1, 3, 2);
    Step();
    ASSERT_EQ(PreviewBodies().size(), 1u);
    EXPECT_EQ(PreviewBodies()[0], first);
    EXPECT_EQ(PaintOf(*first).material, art::LoadSkin("Art/Skins/3"));
    const auto levelZero = PaintOf(*first).mesh;

    preview.RemoveCarRender();
    preview.CarRender(5, 1, 3, 2);
    Step(2);
    ASSERT_EQ(PreviewBodies().size(), 1u);
    EXPECT_NE(PaintOf(*PreviewBodies()[0]).mesh, levelZero) << "a new scene makes its bodies anew";
}

TEST_F(CarAssemblyTest, TheTurntableStandsStillInAPause) {
    RenderCar::Instance().CarRender(0, 0, 0, 0);
    Step(2);
    const Node& car = PreviewBodies().at(0)->GetNode();
    // At scale 1 ten steps must turn the car by more than 0.01, and at scale 0 they must not, so
    // one comparison covers both.
    for (const float scale : {1.f, 0.f}) {
        Clock().SetScale(scale);
        const Vec3 before = car.Forward();
        Step(10);
        EXPECT_EQ(glm::distance(car.Forward(), before) > 0.01f, scale > 0);
    }
}

// The popups that show off a car put it on the turning preview in its own paint, and let the preview go with them.
TEST_F(CarAssemblyTest, APopupsCarStandsOnThePreviewUntilThePopupHasGone) {
    struct Case {
        const char* view;
        std::function<void()> open;
        std::function<void()> close;
        int car;
        int skin;
    };
    const Case cases[] = {
        {"UIDailyReward/itemDailyRewards[6]/objCarGift/imgCar", [] { Hub().Get<UIDailyReward>().Init(); },
         [] { Hub().Get<UIDailyReward>().Close(); }, DataDailyRWManager::idCarRW, 0},
        {"PopupPurchase/imgCar", [] { Hub().Get<PopupPurchase>().Show(); }, [this] { Tap("PopupPurchase/btnClose"); },
         PopupPurchase::kShowcaseCar, PopupPurchase::kShowcaseSkin},
        {"RwProcessUI/objRewardCar/imgCar", [] { Hub().Get<RwProcessUI>().Appear(); },
         [this] { Tap("RwProcessUI/objButtons/btnNoAds"); }, 2, 0}, // the bar's first reward

    };
    for (const Case& c : cases) {
        Quit();
        // Has to be in place before the launch that reads it, and after the previous run has quit.
        stored["data_rw_process"] = R"({"IndexRW": 0, "CurValue": 5})"; // a full bar on a car
        Launch();
        c.open();
        // Render::Find() is asked before PreviewBodies(), which needs the instance to exist.
        ASSERT_TRUE(RunUntil([&] { return IsShown(c.view) && Render::Find() && PreviewBodies().size() == 1; }))
            << c.view;
        RunFor(1.5);
        const auto* view = dynamic_cast<const Viewport*>(Ui().Find(c.view));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->GetCamera(), &Render::Instance().camera) << c.view;
        const CarBody& body = *PreviewBodies().at(0);
        // A pooled body of the expected car at level 0 serves as the model for the mesh, and the
        // paint is compared by itself.
        EXPECT_EQ(PaintOf(body).mesh, PaintOf(Parts().PoolCarBody(c.car, 0, NewNode())).mesh) << c.view;
        EXPECT_EQ(PaintOf(body).material, art::LoadSkin(CarSkinDatabaseManager::Instance().GetMaterialSkin(c.skin)))
            << c.view;

        c.close();
        EXPECT_TRUE(Scenes().Find(RenderCar::kSceneName)) << "the car stays while its popup leaves";
        EXPECT_TRUE(RunUntil([] { return !Scenes().Find(RenderCar::kSceneName); })) << c.view;
    }
}

} // namespace
} // namespace ribbon
