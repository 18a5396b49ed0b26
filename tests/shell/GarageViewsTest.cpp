// The garage with its real views, touched through real hit testing. No screen leads there by taps yet, so each test
// opens it through the hub and plays on from there as a player would.

#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataUserManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/home/garage/GarageRoom.h"
#include "game/ui/UIManager.h"
#include "playtest/Headless.h"
#include "playtest/Inspection.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"
#include "shell/items/WidgetItem.h"
#include "shell/items/WorldCover.h"

namespace ribbon {
namespace {

class GarageViews : public testing::Test {
protected:
    void SetUp() override {
        playtest::StartHeadless();
        session.emplace();
        Do("set FirstOpen 1");
        Do("until SPLManager");
        Do("until hidden SPLManager");
        DataUserManager& user = DataUserManager::Instance();
        user.data.cash = 5000;
        user.SaveDataUser();
        UIManager::Instance().links.changeCarPlayer.fill = [this] { ++rebuilds; };
    }

    /// Fails on a warning of a view, a shown widget without an item, and a tap that does not reach its button.
    void Do(const std::string& line) { playtest::Interpreter(*session, true).Require(line); }

    static GaraUIManager& Garage() { return UIManager::Instance().Get<GaraUIManager>(); }

    std::optional<playtest::Session> session;
    int rebuilds = 0;
};

TEST_F(GarageViews, EveryTabIsReachedAndItsCardsTakeTheirTaps) {
    UIManager::Instance().OpenGara();
    Do("tap-when-ready GaraUIManager/canvasGara/carCollection/parCommon[2]");
    Do("expect shown GaraUIManager/btnReset");
    Do("tap GaraUIManager/canvasGara/carCollection/parCommon[2]/buttonCoin");
    Do("until UIUnlockCar/btnClose 3");
    Do("expect text UIUnlockCar/txtTitle NEW CAR!");
    Do("tap UIUnlockCar/btnClose");
    for (const char* tab : {"btnSkin", "btnWheel", "btnNeon", "btnCar"}) {
        Do(fmt::format("tap-when-ready GaraUIManager/slideButtonGarage/{}", tab));
    }
    // The last card of a long list is scrolled to before it is touched.
    Do("tap-when-ready GaraUIManager/canvasGara/carCollection/parEpic[8]");
    EXPECT_EQ(Garage().indexCar, 28);
    Do("expect hidden GaraUIManager/objUpgrade/btnUpgrade");
    Do("tap-when-ready GaraUIManager/btnReset");
    Do("tap-when-ready GaraUIManager/objUpgrade/btnUpgrade");
    Do("tap-when-ready GaraUIManager/upgradeUI/objUpgradeDetail/itemUpgradeCars[0]/objButton");
    EXPECT_EQ(CarDataBaseManager::Instance().StateOf(2).valueLevelUpgrade[0], 1);
    Do("tap-when-ready GaraUIManager/btnGarage");
    Do("tap-when-ready GaraUIManager/topGaraUI/btnBack");
    Do("until hidden GaraUIManager");
    EXPECT_EQ(rebuilds, 1) << "the car bought is the one to race";
}

TEST_F(GarageViews, ADragOverTheShowroomTurnsTheCameraAndOneOverTheListDoesNot) {
    UIManager::Instance().OpenGara();
    Do("until GaraUIManager/topGaraUI/btnBack");
    const DragCam& camera = Garage().Room().dragCam;
    const float turn = camera.XAngle();
    Do("press 270 330");
    for (int x = 280; x <= 420; x += 20) Do(fmt::format("move {} 330", x));
    Do("release");
    EXPECT_GT(camera.XAngle(), turn + 10);

    const float turned = camera.XAngle();
    Do("press 270 800");
    for (int x = 280; x <= 420; x += 20) Do(fmt::format("move {} 800", x));
    Do("release");
    EXPECT_EQ(camera.XAngle(), turned);
}

TEST_F(GarageViews, EveryOpeningShowsTheCarAtItsShowroomAngle) {
    GarageRoom& room = Garage().Room();
    const Node& pivot = room.dragCam.GetNode();
    const Quat showroom = Euler(room.dragCam.rotationDefault);
    const auto square = [](const Quat& seen, const Quat& wanted) { return std::abs(glm::dot(seen, wanted)) > 0.9999f; };
    for (int opening = 0; opening < 2; ++opening) {
        UIManager::Instance().OpenGara();
        Do("wait 0.05");
        EXPECT_TRUE(square(room.turntable.LocalRotation(), kNoRotation)) << "opening " << opening;
        EXPECT_TRUE(square(pivot.LocalRotation(), showroom)) << "opening " << opening;
        // The turntable spins while the garage is open, and a drag swings the camera away.
        Do("until GaraUIManager/topGaraUI/btnBack");
        Do("wait 3");
        Do("press 270 330");
        for (int x = 280; x <= 480; x += 20) Do(fmt::format("move {} 330", x));
        Do("release");
        Do("wait 0.5");
        ASSERT_FALSE(square(room.turntable.LocalRotation(), kNoRotation));
        ASSERT_FALSE(square(pivot.LocalRotation(), showroom));
        Do("tap GaraUIManager/topGaraUI/btnBack");
        Do("until hidden GaraUIManager");
    }
}

// Its view and its car cards are made while the loading screen covers all, so that the first opening does not have to;
// until then nothing of it shows, and the showroom's world is drawn whole only where the panel below leaves it.
TEST_F(GarageViews, ItIsMadeUnderTheLoadingScreenAndShownOnlyWhenOpened) {
    UIManager& hub = UIManager::Instance();
    ASSERT_FALSE(hub.IsShowing<GaraUIManager>());
    ASSERT_FALSE(Garage().Cars().IsBuilt()) << "the cards are filled in again at the first opening";
    const Widget& firstCard = *Ui().Find("GaraUIManager/canvasGara/carCollection/parCommon[0]");
    EXPECT_FALSE(shell::WidgetItem::Showing(firstCard).empty());
    EXPECT_FALSE(playtest::IsShown(firstCard));

    const QQuickWindow& window = *session->Window().GetPresenter().Stage().window();
    const QRect area(QPoint(0, 0), session->Window().Size());
    EXPECT_EQ(shell::WorldCover::SeenPart(window, area), area);
    hub.OpenGara();
    Do("until GaraUIManager/topGaraUI/btnBack");
    EXPECT_TRUE(playtest::IsShown(firstCard));
    const QRect seen = shell::WorldCover::SeenPart(window, area);
    EXPECT_EQ(seen.top(), 0);
    EXPECT_LT(seen.height(), area.height() * 2 / 3);
    EXPECT_GT(seen.height(), area.height() / 2);
    Do("tap GaraUIManager/topGaraUI/btnBack");
    Do("until hidden GaraUIManager");
    EXPECT_EQ(shell::WorldCover::SeenPart(window, area), area);
}

// A race lets the hidden view go for the memory it holds. Home has it made again a little in each frame, and a garage
// opened before that is done has it finished at once.
TEST_F(GarageViews, ARaceLetsItsViewGoAndHomeOrAnOpeningMakesItAgain) {
    const Widget& firstCard = *Ui().Find("GaraUIManager/canvasGara/carCollection/parCommon[0]");
    const auto made = [&] { return !shell::WidgetItem::Showing(firstCard).empty(); };
    ASSERT_TRUE(made());
    // The pause, through which the player leaves the race, comes from the second level, and the booster offers of the
    // first levels would stand in its way.
    DataLevelManager::Instance().level = 5;
    for (const bool openAtOnce : {false, true}) {
        Do("tap-when-ready HomeUI/btnPlay");
        Do("tap-when-ready UIMainGameplay/btnStart");
        Do("drive-for 4");
        Do("release");
        EXPECT_FALSE(made()) << "the race holds no garage view";
        Do("tap-when-ready UIMainGameplay/objPause/btnPause");
        Do("tap-when-ready UIGamePause/btnHome");
        if (openAtOnce) {
            // In the frame in which home began to have it made again.
            ASSERT_FALSE(made());
            UIManager::Instance().OpenGara();
            Do("wait 0.02");
            EXPECT_TRUE(made());
            Do("tap-if-shown LocalAd/btnClose 5");
            Do("until GaraUIManager/topGaraUI/btnBack");
            EXPECT_TRUE(playtest::IsShown(firstCard));
            Do("tap GaraUIManager/topGaraUI/btnBack");
            Do("until hidden GaraUIManager");
        } else {
            Do("tap-if-shown LocalAd/btnClose 5");
            Do("until HomeUI/btnPlay 10");
            Do("wait 5");
            EXPECT_TRUE(made()) << "made again behind home";
            EXPECT_FALSE(playtest::IsShown(firstCard));
        }
    }
}

TEST_F(GarageViews, TheRaceDisplaysBeneathAreHiddenWhileItIsOpenAndComeBackAfter) {
    Do("tap-when-ready HomeUI/btnPlay");
    Do("until UIMainGameplay/btnStart");
    UIManager::Instance().OpenGara();
    Do("wait 0.05");
    Do("expect hidden UIMainGameplay/btnStart");
    Do("expect hidden UINameTags/itemTag[0]");
    Do("until GaraUIManager/topGaraUI/btnBack");
    Do("expect hidden UIMainGameplay/btnStart");
    Do("tap GaraUIManager/topGaraUI/btnBack");
    Do("until hidden GaraUIManager");
    Do("expect shown UIMainGameplay/btnStart");
}

TEST_F(GarageViews, TheTransformShowPlaysOutAndGivesTheScreenBack) {
    CarBaseChil& car = CarDataBaseManager::Instance().StateOf(0);
    car.valueLevelUpgrade = {5, 5, 5};
    DataUserManager::Instance().data.expCar = 100;
    UIManager::Instance().LevelRWToGara();
    Do("tap-when-ready GaraUIManager/upgradeUI/objLevelUpCar/btnLevelUp");
    Do("until hidden UIInfoUser 1");
    Do("wait 4");
    EXPECT_TRUE(Garage().IsShowing());
    Do("until GaraUIManager/upgradeUI/objUpgradeDetail/itemUpgradeCars[1]/objButton 20");
    EXPECT_EQ(car.level, 1);
    Do("expect shown UIInfoUser");
    Do("expect text GaraUIManager/upgradeUI/txtTitle UPGRADE");
}

TEST_F(GarageViews, ThePopupsOverTheGarageShowAndClose) {
    UIManager& hub = UIManager::Instance();
    hub.OpenGara();
    Do("until GaraUIManager/topGaraUI/btnBack");
    for (const auto& open :
         std::vector<std::function<void()>>{[&] { hub.OpenNotEnoughCash(); }, [&] { hub.OpenNotEnoughExpCar(); },
                                            [&] { hub.OpenNotEnoughEnergy(); }}) {
        open();
        Do("tap-when-ready UINotEnoughCash/btnClose");
        Do("until hidden UINotEnoughCash");
    }
    for (const auto& open :
         std::vector<std::function<void()>>{[&] { hub.OpenUnlockSkin(13); }, [&] { hub.OpenUnlockWheel(4); },
                                            [&] { hub.OpenUnlockNeon(2); }, [&] { hub.OpenUnlockCar(19); }}) {
        open();
        Do("tap-when-ready UIUnlockCar/btnClose");
        Do("until hidden UIUnlockCar");
    }
    Do("tap-when-ready GaraUIManager/topGaraUI/btnBack");
}

} // namespace
} // namespace ribbon
