// The game killed at random moments while the player buys, now and then on a disk that has run out of room: every
// time, the next launch opens the store, and what was paid matches what was bought.

#include <sys/resource.h>

#include <QProcess>
#include <csignal>
#include <cstdlib>
#include <filesystem>

// After Qt, and before the game's headers, which Qt's keywords would break.
#include "playtest/NoQtKeywords.h"

#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/DataUserManager.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

constexpr int kCash = 2000000;
constexpr int kExperience = 50000;
constexpr const char* kRows = "GaraUIManager/upgradeUI/objUpgradeDetail/itemUpgradeCars";

/// A player in the garage who buys cars, steps up the lines of the car on show and transforms it, over and over. Each
/// launch starts where the last one was killed.
std::string SpendingScript() {
    std::string script = fmt::format(
        R"(default data_special_deal {{"DicDealPurchased": {{"deal1": 1, "deal2": 1}}, "CurrentDeal": "deal4"}}
default FirstSessionGame 1
default Level 8
default DATA_USER {{"Cash": {}, "Nitro": 0, "Shield": 0, "ExpCar": {}}}
default DataMapSave {{"Data": {{"City_Building": {{"CurrentMapIndex": 3, "OpenedMapIndex": 3}}}}}}
default data_daily_reward_new2 {{"FirstTime": 640303056000000000, "LastTime": 640303056000000000, "IsCollect": true}}
default FirstOpen 1
include launch
tap-if-shown LocalAd/btnClose 3
tap-if-shown UIStarterPack/btnClose 3
tap-if-shown LocalAd/btnClose 3
tap-when-ready HomeUI/objBottom/btnGarage
until GaraUIManager/topGaraUI/btnBack
state
)",
        kCash, kExperience);
    for (int round = 0; round < 40; ++round) {
        for (int cell = 1; cell < 7; ++cell) {
            script +=
                fmt::format("tap-if-shown GaraUIManager/canvasGara/carCollection/parCommon[{}]/buttonCoin 0\n", cell);
            script += "tap-if-shown UIUnlockCar/btnClose 0\n";
        }
        script += "tap-if-shown GaraUIManager/objUpgrade/btnUpgrade 0.2\n";
        for (int line = 0; line < 3; ++line) script += fmt::format("tap-if-shown {}[{}]/objButton 0\n", kRows, line);
        script += "tap-if-shown GaraUIManager/upgradeUI/objLevelUpCar/btnLevelUp 0\n";
        script += "tap-if-shown UINotEnoughCash/btnClose 0\ntap-if-shown GaraUIManager/btnNextCar 0.1\n";
    }
    return script;
}

/// Starts the game on the folder and kills it a random while after it reached the garage. With `disk` bytes of room
/// left, a write that would make a file larger than that fails as on a full disk.
void KillWhileSpending(const std::string& folder, Random& dice, std::optional<off_t> disk) {
    QProcess game;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
    game.setProcessEnvironment(environment);
    if (disk) {
        game.setChildProcessModifier([limit = *disk] {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit full{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
            setrlimit(RLIMIT_FSIZE, &full);
        });
    }
    const auto program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "playtest";
    game.start(program.c_str(), {"--data", folder.c_str(), "--seed", QString::number(dice.Range(1, 1000))});
    game.write(SpendingScript().c_str());
    game.closeWriteChannel();
    std::string answers;
    while (answers.find("\"scene\"") == std::string::npos && game.state() != QProcess::NotRunning) {
        game.waitForReadyRead(100);
        answers += game.readAllStandardOutput().toStdString();
    }
    ASSERT_NE(answers.find("\"scene\""), std::string::npos) << answers << game.readAllStandardError().toStdString();
    game.waitForFinished(dice.Range(0, 1500));
    game.kill();
    game.waitForFinished(-1);
}

class Kills : public GameTest {
protected:
    /// What the cars and their upgrades and transforms in the store cost, in cash and in experience.
    static std::pair<int, int> PriceOf(const CarBase& cars) {
        const CarDataBaseManager& catalogue = CarDataBaseManager::Instance();
        int cash = 0, experience = 0;
        for (const auto& [id, state] : cars.data) {
            const Price& price = catalogue.Get(id).prices;
            if (state.isUnlock && id != 0 && price.currency == Currency::coin)
                cash += static_cast<int>(price.priceFloat);
            for (int level : state.valueLevelUpgrade) {
                for (int step = 0; step < level; ++step) cash += catalogue.configUpgrade.at(step).cashNeed;
            }
            for (int step = 0; step < state.level; ++step) {
                experience += catalogue.configTransformCar.at(catalogue.Get(id).Rarity()).configs.at(step).expCarNeed;
            }
        }
        return {cash, experience};
    }
};

TEST_F(Kills, AGameKilledWhileBuyingNeverPaysWithoutTheGoods) {
    // `./run kills` asks for many more.
    const char* asked = std::getenv("RIBBON_KILLS");
    const int kills = asked ? std::atoi(asked) : 6;
    const TemporaryFolder folder;
    Random dice(7);
    int spent = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const std::string file = folder.Path() + "/prefs.db";
        const bool full = kill % 4 == 3;
        std::optional<off_t> room;
        if (full) room = std::filesystem::exists(file) ? std::filesystem::file_size(file) + 8192 : 8192;
        KillWhileSpending(folder.Path(), dice, room);
        if (HasFatalFailure()) return;

        std::optional<PreferenceStore> store;
        ASSERT_NO_THROW(store.emplace(folder.Path())) << "kill " << kill;
        stored = store->All();
        store.reset();
        Boot();
        const DataUser wallet = FindRecord<DataUser>(DataUserManager::DATA_USER).value_or(DataUser{});
        const CarBase cars = FindRecord<CarBase>("data_car").value_or(CarBase{});
        Launch();
        const auto [cash, experience] = PriceOf(cars);
        ASSERT_EQ(wallet.cash + cash, kCash) << "kill " << kill << (full ? " on a full disk" : "");
        ASSERT_EQ(wallet.expCar + experience, kExperience) << "kill " << kill << (full ? " on a full disk" : "");
        spent = cash;
        Quit();
    }
    EXPECT_GT(spent, 0) << "the player bought nothing";
}

} // namespace
} // namespace ribbon
