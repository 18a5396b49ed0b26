/*
 * Starts the game, points the garage's calls to the race and the home screen at counters, and
 * turns item ids into the paths of their list cells. Tests tap those paths and read the counters.
 * The hooks sit on the hub's links, so they are filled after each launch.
 */
#include "game/home/GarageFixture.h"

#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {
namespace {

template <class Item>
int RarityOf(const Item& item) {
    if constexpr (requires { item.Rarity(); }) {
        return item.Rarity();
    } else if constexpr (requires { item.countStar; }) {
        return static_cast<int>(item.countStar);
    } else {
        return 0;
    }
}

/// Cells go into the group of their rarity in the order of their ids; neon has one group, after the "none" cell.
template <class Manager>
std::string CellIn(const char* list, int id, bool hasNone) {
    const auto& items = Manager::Instance().Items();
    const int rarity = id == 0 && hasNone ? 0 : RarityOf(items.at(id));
    int index = hasNone && id != 0 ? 1 : 0;
    // Counting the smaller ids of equal rarity gives the place in whatever order the table is
    // walked. With ids 1 and 2 of rarity 0 behind a none cell, id 2 starts at 1, adds one for id 1
    // and gets par[2].
    for (const auto& [other, entry] : items) index += other < id && RarityOf(entry) == rarity ? 1 : 0;
    const char* group = rarity == 0 ? "par" : rarity == 1 ? "parCommon" : rarity == 2 ? "parRare" : "parEpic";
    return fmt::format("GaraUIManager/canvasGara/{}/{}[{}]", list, group, index);
}

} // namespace

void GarageFixture::Start() {
    Launch();
    MenuLinks& links = Hub().links;
    // None of the counters is reset here, so after a Restart they go on from their earlier values.
    links.homeAppear.fill = [this] { homeShowing = true, ++homeShown; };
    links.homeDisappear.fill = [this] { homeShowing = false, ++homeHidden; };
    links.isHomeShowing.fill = [this] { return homeShowing; };
    links.changeCarPlayer.fill = [this] { ++rebuilds; };
    links.reInitMap.fill = [this] { ++prepared; };
    links.getSpeedKmPerHourAgain.fill = [this] { ++speedChecks; };
    links.openUiGamePlay.fill = [this](bool isFromGara) {
        ++raceStarts;
        if (isFromGara) Garage().Close(false);
    };
}

void GarageFixture::OpenGarage() {
    Hub().OpenGara();
    WaitForTaps();
}

void GarageFixture::SetCash(int cash) {
    User().data.cash = cash;
    // Saved as well as set, so that a Restart finds the amount.
    User().SaveDataUser();
    Hub().Get<UIInfoUser>().UpdateCashText();
}

std::string GarageFixture::CarCell(int id) {
    return CellIn<CarDataBaseManager>("carCollection", id, false);
}

std::string GarageFixture::AccessoryCell(const char* list, int id) {
    if (std::string_view(list) == "neonUI") return CellIn<DataNeonManager>(list, id, true);
    if (std::string_view(list) == "carWheelUI") return CellIn<DataWheelManager>(list, id, false);
    return CellIn<CarSkinDatabaseManager>(list, id, false);
}

} // namespace ribbon
