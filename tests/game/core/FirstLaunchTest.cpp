// The first-launch screen: the name, the starter car and its paint as they are kept, and the game brought up afresh.

#include "engine/data/PreferenceStore.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/cars/Render.h"
#include "game/core/UIName.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNameUserManager.h"
#include "game/home/HomeUI.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

// Starts each test on the name screen. The flag has to be set before Launch, which is why SetUp
// does both in this order.
class FirstLaunch : public GameTest {
protected:
    void SetUp() override {
        isFirstLaunch = true;
        Launch();
    }

    /// From an empty data folder.
    void LaunchAfresh() {
        Quit();
        // Cleared after Quit, so that anything the ending run still saved goes as well.
        stored.clear();
        Launch();
    }

    /// Types into the name field as its view would, once the screen takes input.
    void Type(const std::string& name) {
        ASSERT_TRUE(RunUntil([] { return Ui().Accepts(*Ui().Find("UIName/inputName")); }));
        // The edit is only posted here, and the step lets the field take it in before the caller
        // confirms.
        Ui().Post(*Ui().Find("UIName/inputName"), {ViewEvent::Kind::Edit, {}, name});
        Step();
    }
    /// Confirms, and waits until the game scene has come up again on home.
    void Confirm() {
        Tap("UIName/btnConfirm");
        // The name screen must be gone and home must be open, not merely present. Find() comes
        // before Instance() because home does not exist for part of the wait.
        ASSERT_TRUE(RunUntil([] { return !UIName::Find() && HomeUI::Find() && HomeUI::Instance().IsOpen(); }));
    }

    static CarDataBaseManager& Cars() { return CarDataBaseManager::Instance(); }
    /// How far the starter car has turned from where it was set down, in degrees.
    static float TurnedBy() {
        return glm::degrees(glm::angle(Render::Instance().Turntable().GetNode().LocalRotation()));
    }
    static CarSkinDatabaseManager& Skins() { return CarSkinDatabaseManager::Instance(); }
};

TEST_F(FirstLaunch, TheChosenCarAndItsPaintBecomeThePlayersAndTheOtherStarterIsLeftInTheShop) {
    struct Case {
        std::vector<const char*> taps;
        int car;
    };
    // No tap keeps car 0, one tap takes car 1, and going back takes car 0 again, so the last tap
    // decides.
    for (const Case& c : {Case{{}, 0}, Case{{"item_2"}, 1}, Case{{"item_2", "item_1"}, 0}}) {
        LaunchAfresh();
        ASSERT_TRUE(IsShown("UIName/btnConfirm"));
        EXPECT_FALSE(HomeUI::Find() && HomeUI::Instance().IsActive()) << "home waits for the choice";
        for (const char* tap : c.taps) Tap(std::string("UIName/") + tap);
        EXPECT_EQ(UIName::Instance().IdCar(), c.car);
        EXPECT_EQ(TextOf("UIName/txtCarName"), Cars().Get(c.car).nameObj);
        Confirm();

        // The starters are cars 0 and 1, so 1 minus the chosen number is the other one.
        const int other = 1 - c.car;
        const int skin = Cars().Get(c.car).idSkinBasic;
        EXPECT_EQ(Cars().data.indexSelectCar, c.car);
        EXPECT_TRUE(Cars().IsOwned(c.car));
        EXPECT_EQ(Cars().IsOwned(other), other == 0 && c.car == 0) << "car 1 is not given away";
        EXPECT_EQ(Skins().data.indexSelectSkin, skin);
        EXPECT_TRUE(Skins().IsOwned(skin));
        // Paint 0 must not be left with a player whose car wears another one.
        EXPECT_EQ(Skins().IsOwned(0), skin == 0);
        EXPECT_EQ(Prefs().GetInt(UIName::kFirstOpenKey), 1);
    }
}

TEST_F(FirstLaunch, AnEmptyNameIsStoredAsPlayerAndAnyOtherAsTypedToItsLength) {
    struct Case {
        std::string typed, stored, raced;
    };
    // The name that the first profile has before anything is typed. An empty entry stores "Player"
    // but leaves this one in the races.
    const std::string alone = DataNameUserManager::Instance().playerOnlineInformation[0].namePlayer;
    // Spaces at both ends are cut and tags are kept as plain text. The limit is 16 letters, not
    // bytes: of the 18 accented letters the last two go, although each takes two bytes. In the
    // last case the accent belongs to the sixteenth letter and stays, while the z is dropped.
    for (const Case& c : {Case{"", "Player", alone}, Case{"   ", "Player", alone},
                          Case{"  Zoë <b>Ñandú</b> ", "Zoë <b>Ñandú</b>", "Zoë <b>Ñandú</b>"},
                          Case{"ĀāĂăĄąĆćĈĉĊċČčĎďĐđ", "ĀāĂăĄąĆćĈĉĊċČčĎď", "ĀāĂăĄąĆćĈĉĊċČčĎď"},
                          Case{"Жёлудь Ελένη 漢😀", "Жёлудь Ελένη 漢😀", "Жёлудь Ελένη 漢😀"},
                          // An accent typed after its letter is part of it, even at the last letter that fits.
                          Case{"aaaaaaaaaaaaaaae\u0308z", "aaaaaaaaaaaaaaae\u0308", "aaaaaaaaaaaaaaae\u0308"}}) {
        LaunchAfresh();
        Type(c.typed);
        Confirm();
        EXPECT_EQ(Prefs().GetString(DataNameUserManager::kNameKey), c.stored) << c.typed;
        EXPECT_EQ(DataNameUserManager::Instance().playerOnlineInformation[0].namePlayer, c.raced)
            << "the races of this run show it, unless it was left empty";
    }
}

TEST_F(FirstLaunch, IsMetOnceAndConfirmedOnce) {
    Tap("UIName/item_2");
    // Both presses are posted before a frame is stepped, so the second is already waiting when the
    // first is handled and must do no harm.
    Ui().Post(*Ui().Find("UIName/btnConfirm"), {});
    Ui().Post(*Ui().Find("UIName/btnConfirm"), {});
    Step();
    ASSERT_TRUE(RunUntil([] { return !UIName::Find() && HomeUI::Find() && HomeUI::Instance().IsOpen(); }));
    EXPECT_EQ(Scenes().ActiveName(), "Game");
    // The stored data is kept this time, so car 1 has to come back from it.
    Quit();
    isFirstLaunch = false;
    Launch();
    EXPECT_FALSE(UIName::Find());
    EXPECT_EQ(Cars().data.indexSelectCar, 1);
}

TEST_F(FirstLaunch, EachCarIsSetDownFacingThePlayerAndTheConfirmedOneStopsTurning) {
    // Waiting for more than 10 degrees makes the checks below mean something: a tap that did not
    // set the car down anew would leave the angle far above 1.
    ASSERT_TRUE(RunUntil([] { return Render::Find() && TurnedBy() > 10; }));
    for (const char* tap : {"UIName/item_2", "UIName/item_1"}) {
        Tap(tap);
        EXPECT_LT(TurnedBy(), 1) << tap;
        ASSERT_TRUE(RunUntil([] { return TurnedBy() > 10; })) << tap;
    }
    Tap("UIName/btnConfirm");
    // Compared for exact equality after twelve frames, since even a slow turn would change the
    // value. The preview must still exist then, or there would be no turntable to read.
    const float held = TurnedBy();
    Step(12);
    ASSERT_TRUE(Render::Find()) << "the screen is still leaving";
    EXPECT_EQ(TurnedBy(), held);
}

} // namespace
} // namespace ribbon
