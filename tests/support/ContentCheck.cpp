/*
 * Looks up what content files refer to and reports each reference that leads nowhere, with the
 * file that made it. The helpers only answer yes or no; the Expect methods turn a no into a
 * failure that lets the test go on, so one run can list many. The catalogues must be loaded before
 * any of it is called.
 */
#include "support/ContentCheck.h"

#include <filesystem>
#include <sstream>

#include "engine/data/Resources.h"
#include "engine/graphics/PictureStudio.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {
namespace {

// A kind without a case counts as missing, so every kind that IsCatalogueItem accepts needs one
// here.
bool IsInCatalogue(Goods kind, int id) {
    switch (kind) {
        case Goods::car: return CarDataBaseManager::Instance().Items().contains(id);
        case Goods::skin: return CarSkinDatabaseManager::Instance().Items().contains(id);
        case Goods::wheel: return DataWheelManager::Instance().Items().contains(id);
        case Goods::neon: return DataNeonManager::Instance().Items().contains(id);
        default: return false;
    }
}

/// Flags come from the system's package of them, as the views find it.
bool HasFlag(std::string name) {
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as unset, and both fall back on the standard folders.
    std::stringstream folders(dataDirs && *dataDirs ? dataDirs : "/usr/local/share:/usr/share");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (std::filesystem::exists(folder + "/iso-flags-svg/country-4x3/" + name + ".svg")) return true;
    }
    return false;
}

bool CanBeDrawn(const std::string& source) {
    // Without a colon, find gives npos and adding 1 wraps to 0, so the name is the whole source.
    const std::string name = source.substr(source.find(':') + 1);
    if (source.starts_with("picture:")) return Pictures().Has(name);
    if (source.starts_with("flag:")) return HasFlag(name);
    return std::filesystem::exists(Content().Folder() + "/icons/" + source + ".svg");
}

} // namespace

void ContentCheck::ExpectReward(std::string_view file, const RewardItem& reward, Supported isSupported) {
    EXPECT_TRUE(isSupported(reward.type)) << file << ": its granter cannot give " << NameOf(reward.type);
    // A car carries two ids, its own and its paint's, and both must exist.
    if (reward.type == Goods::car) {
        ExpectItem(file, Goods::car, reward.idCar);
        ExpectItem(file, Goods::skin, reward.idSkin);
    } else if (IsCatalogueItem(reward.type)) {
        // For these the amount is the id: a wheel with amount 3 is wheel 3, not three wheels.
        ExpectItem(file, reward.type, reward.amount);
    } else {
        EXPECT_GT(reward.amount, 0) << file << ": gives no " << NameOf(reward.type);
    }
}

void ContentCheck::ExpectItem(std::string_view file, Goods kind, int id) {
    EXPECT_TRUE(IsInCatalogue(kind, id)) << file << ": there is no " << NameOf(kind) << ' ' << id;
}

void ContentCheck::ExpectResource(std::string_view file, const std::string& path) {
    EXPECT_TRUE(Content().Exists(path)) << file << ": there is no " << path;
}

void ContentCheck::ExpectPicture(std::string_view file, const std::string& source) {
    EXPECT_TRUE(CanBeDrawn(source)) << file << ": there is no picture " << source;
}

} // namespace ribbon
