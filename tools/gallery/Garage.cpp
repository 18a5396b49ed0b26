// The game's headers come before Qt's, whose keywords would clash with their names.
#include "engine/ui/Canvas.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataLevelManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataUserManager.h"
#include "game/data/DataWheelManager.h"
#include "game/home/garage/GaraUIManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

// Then Qt's.
#include <QDir>

#include "gallery/Gallery.h"
#include "playtest/Interpreter.h"
#include "playtest/Session.h"

namespace ribbon::gallery {
namespace {

constexpr const char* kGarage = "GaraUIManager";

/// A player some way in: a second car, a few paints and wheels, cash, experience and cards.
void SeedPlayer() {
    // The managers are written to directly, so this must run once the game has started, and before
    // a screen is opened that shows these values.
    DataLevelManager::Instance().level = 6;
    DataUserManager& user = DataUserManager::Instance();
    // The whole record is replaced, so whatever is not named here goes back to its default. The
    // cards are added afterwards for that reason.
    user.data = {.cash = 6450, .nitro = 3, .shield = 2, .expCar = 180};
    user.SaveDataUser();
    user.AddCard(Goods::leaf_spring, 3);
    user.AddCard(Goods::clutch, 1);
    CarDataBaseManager& cars = CarDataBaseManager::Instance();
    cars.Unlock(5);
    cars.StateOf(0).valueLevelUpgrade = {4, 3, 2};
    cars.SaveData();
    for (const int skin : {1, 4, 13}) CarSkinDatabaseManager::Instance().Unlock(skin);
    DataWheelManager::Instance().Unlock(1);
    DataNeonManager::Instance().Unlock(1);
    UIManager::Instance().Get<UIInfoUser>().Init();
}

// One running game on one device, driven by script lines and photographed into one folder. The
// constructor returns only when the game is past its start and the player is seeded, so a tour can
// open the garage at once.
class Shoot {
public:
    Shoot(const Device& device, const QString& folder) : folder(folder) {
        // The size is written as width, "x", height: "540x960" splits into 540 and 960.
        const QStringList size = QString(device.size).split('x');
        session.emplace(playtest::SessionSettings{.size = {size[0].toInt(), size[1].toInt()},
                                                  .notch = QString(device.notch).toDouble()});
        play.emplace(*session, true);
        Do("set FirstOpen 1");
        // First the screen must appear, then go. Waiting only for it to be hidden could succeed
        // before it was ever shown.
        Do("until SPLManager");
        Do("until hidden SPLManager");
        SeedPlayer();
    }

    void Do(const std::string& line) { play->Require(line); }
    void Wait(double seconds) { session->Wait(seconds); }
    // The files' times matter as well as their names: the contact sheet shows shots in the order
    // in which they were written.
    void Shot(const QString& name) {
        if (!session->Window().Grab().save(folder + "/" + name + ".png", "PNG", 80)) {
            throw std::runtime_error("cannot write " + name.toStdString());
        }
    }
    /// Waits until the garage takes taps again.
    void Settle() { Do(fmt::format("until {}/topGaraUI/btnBack", kGarage)); }

private:
    QString folder;
    // The interpreter refers to the session, so the session is declared first: it is built before
    // the interpreter and destroyed after it. Both are optional because the constructor has to
    // take the size apart before it can build them.
    std::optional<playtest::Session> session;
    std::optional<playtest::Interpreter> play;
};

// The steps build on each other: a tap finds its button only on the page that the steps before it
// left open. The waits before the shots give movement time to end, except where a shot is meant to
// catch it.
void TourTheGarage(Shoot& shoot) {
    UIManager& hub = UIManager::Instance();
    // The garage's name is put in front of the path, so what lies outside the garage, such as
    // NoCardUI, is tapped through Do with its full path.
    const auto tap = [&](const std::string& path) { shoot.Do(fmt::format("tap-when-ready {}/{}", kGarage, path)); };

    hub.OpenGara();
    shoot.Settle();
    shoot.Wait(0.8);
    shoot.Shot("garage-cars");
    DataUserManager::Instance().AddCash(100, false, true);
    hub.Get<UIInfoUser>().AnimationAddItem(100, *Ui().Find("GaraUIManager/topGaraUI/btnMoreCoin"), Goods::cash);
    // Short on purpose: the shot catches the cash on its way. The longer wait after the shot lets
    // it arrive before the next tap.
    shoot.Wait(0.72);
    shoot.Shot("garage-cash-flies-in");
    shoot.Wait(1.5);
    tap("canvasGara/carCollection/parRare[0]");
    shoot.Wait(0.8);
    shoot.Shot("garage-preview");
    tap("btnReset");
    tap("slideButtonGarage/btnSkin");
    tap("canvasGara/carSkinUI/parCommon[4]");
    shoot.Wait(0.8);
    shoot.Shot("garage-paint");
    tap("slideButtonGarage/btnWheel");
    tap("canvasGara/carWheelUI/parCommon[1]");
    shoot.Wait(0.8);
    shoot.Shot("garage-wheels");
    tap("slideButtonGarage/btnNeon");
    tap("canvasGara/neonUI/par[1]");
    shoot.Wait(0.8);
    shoot.Shot("garage-neon");

    tap("objUpgrade/btnUpgrade");
    shoot.Wait(0.8);
    shoot.Shot("garage-upgrade");
    tap("upgradeUI/objUpgradeDetail/itemUpgradeCores[1]/objBtnCard");
    shoot.Wait(0.6);
    shoot.Shot("garage-no-cards");
    shoot.Do("tap-when-ready NoCardUI/btnClose");
    shoot.Wait(0.4);
    for (int step = 0; step < 6; ++step) tap("upgradeUI/objUpgradeDetail/itemUpgradeCars[2]/objButton");
    shoot.Wait(0.6);
    shoot.Shot("garage-transform");
    tap("upgradeUI/objLevelUpCar/btnLevelUp");
    // This shot is taken during the show, 5.4 seconds after the tap. The line after it waits for a
    // button of the upgrade panel, so the next shot shows the garage after the show.
    shoot.Wait(5.4);
    shoot.Shot("garage-transform-show");
    shoot.Do(fmt::format("until {}/upgradeUI/objUpgradeDetail/btnAddCash 20", kGarage));
    shoot.Wait(0.6);
    shoot.Shot("garage-transformed");
    tap("topGaraUI/btnBack");
    shoot.Wait(0.6);

    // The garage was left by its back button just above, and is now opened the other way, as
    // before a race, where the panel has a button to go on.
    hub.OpenGaragePlayGame();
    shoot.Settle();
    shoot.Wait(0.8);
    shoot.Shot("garage-before-a-race");
    tap("upgradeUI/objUpgradeDetail/btnNext");
}

/// What opens over the garage.
void TourThePopups(Shoot& shoot) {
    UIManager& hub = UIManager::Instance();
    // The tour before this one ended by leaving the garage, so it is opened anew.
    hub.OpenGara();
    shoot.Settle();
    hub.OpenUnlockCar(6);
    shoot.Do("until UIUnlockCar/btnClose");
    shoot.Wait(0.6);
    shoot.Shot("reveal-car");
    shoot.Do("tap-when-ready UIUnlockCar/btnClose");
    // The reveal of a paint uses the same UIUnlockCar as that of a car. The first one needs time
    // to close, or the next wait could find its button instead of the new one.
    shoot.Wait(0.4);
    hub.OpenUnlockSkin(28);
    shoot.Do("until UIUnlockCar/btnClose");
    shoot.Wait(0.6);
    shoot.Shot("reveal-paint");
    shoot.Do("tap-when-ready UIUnlockCar/btnClose");
    shoot.Wait(0.4);

    hub.OpenNotEnoughCash();
    shoot.Do("until UINotEnoughCash/btnClose");
    shoot.Wait(0.4);
    shoot.Shot("not-enough-cash");
    shoot.Do("tap-when-ready UINotEnoughCash/btnClose");
    shoot.Wait(0.4);
    // This too opens UINotEnoughCash, so the same pause after closing is needed here.
    hub.OpenNotEnoughExpCar();
    shoot.Do("until UINotEnoughCash/btnClose");
    shoot.Wait(0.4);
    shoot.Shot("not-enough-experience");
    shoot.Do("tap-when-ready UINotEnoughCash/btnClose");
    shoot.Wait(0.4);
}

} // namespace

// The devices take their turns within this process, and a failure on one does not keep the others
// from being photographed. If several fail, the error names the last of them.
void PhotographGarage(const QString& out, ContactSheet& overview) {
    const QString base = out + "/garage";
    // The contact sheet takes whatever PNG files it finds in the folders, so shots of an earlier
    // run must go first.
    QDir(base).removeRecursively();
    std::string failure;
    for (const Device& device : kDevices) {
        const QString folder = base + "/" + device.folder;
        QDir(folder).mkpath(".");
        try {
            // Built inside the try block, so that a failure to start is caught too, and the game
            // of one device has ended before the next begins.
            Shoot shoot(device, folder);
            TourTheGarage(shoot);
            TourThePopups(shoot);
        } catch (const std::exception& error) {
            failure = std::string("at ") + device.size + ": " + error.what();
        }
    }
    // The sheet is made before the failure is thrown, so the shots taken up to then can still be
    // looked at.
    SheetOfShots(base, overview);
    if (!failure.empty()) throw std::runtime_error(failure);
}

} // namespace ribbon::gallery
