/*
 * Loads a catalogue's authored items, brings the player's record in line with them, and changes
 * ownership and selection. InitData reads the items before the record, because RepairData walks
 * the items to give each its entry. StateOf and IsOwned depend on those entries, as their lookup
 * throws without one. Unlock and UnlockAll save at once, while Buy leaves that to its caller.
 */
#include "game/data/Catalogue.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "engine/data/StoredRecord.h"
#include "engine/math/Random.h"
#include "game/data/CarDataBaseManager.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/Counting.h"
#include "game/data/DataNeonManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {

template <class Item, class Save>
Catalogue<Item, Save>::Catalogue(Node& node, CatalogueLayout layout)
    : Component(node), layout(layout), count(static_cast<int>(Content().List(layout.folder).size())) {}

template <class Item, class Save>
Routine Catalogue<Item, Save>::InitData() {
    items.clear();
    for (amountLoad = 0; amountLoad < count; ++amountLoad) {
        co_await NextFrame();
        const Json file = Content().Read(fmt::format("{}/{}", layout.folder, layout.firstFile + amountLoad));
        const auto item = file.As<Item>();
        // Items are keyed by the id inside the file, not by the file's number, so two files with
        // one id have to be caught here.
        if (!items.emplace(item.id, item).second) file["id"].Fail("is taken by another item");
    }
    co_await Seconds(0.1f);
    if (const auto stored = FindRecord<Save>(layout.key)) {
        data = *stored;
        RepairData();
    } else {
        CreateNewData();
    }
    co_await Seconds(0.1f);
}

template <class Item, class Save>
void Catalogue<Item, Save>::SaveData() const {
    SaveRecord(layout.key, data);
}

template <class Item, class Save>
void Catalogue<Item, Save>::CreateNewData() {
    data = {};
    RepairData();
}

template <class Item, class Save>
void Catalogue<Item, Save>::RepairData() {
    // Comparing the record as text before and after avoids a write when the repair changed
    // nothing.
    const std::string before = ToJson(data);
    for (const auto& [id, item] : items) {
        const auto [place, isNew] = data.data.try_emplace(id);
        Entry& entry = place->second;
        // Only a new entry gets the starter, so a stored lock on item 0 survives.
        if (isNew) entry.isUnlock = layout.hasStarter && id == 0;
        KeepAtLeast(entry.value, 0.f);
        RepairEntry(item, entry);
    }
    RepairSelection();
    if (ToJson(data) != before) SaveData();
}

template <class Item, class Save>
void Catalogue<Item, Save>::RepairSelection() {
    int& selected = data.Selected();
    if (!items.contains(selected)) selected = 0;
    if (!layout.hasStarter) return;

    // Item 0 is locked for those who chose the other starter car, so they fall back on something of their own.
    const auto owned = std::ranges::find_if(items, [this](const auto& item) { return IsOwned(item.first); });
    if (owned == items.end()) {
        Buy(0);
    } else if (!IsOwned(selected) && selected == 0) {
        // The map is ordered, so this is the lowest owned id: with 3 and 7 owned and 0 locked,
        // selection 0 becomes 3.
        selected = owned->first;
    }
}

template <class Item, class Save>
void Catalogue<Item, Save>::Unlock(int id) {
    if (!items.contains(id)) return;
    StateOf(id).isUnlock = true;
    SaveData();
}

template <class Item, class Save>
void Catalogue<Item, Save>::Buy(int id) {
    // StateOf would answer an unknown id with the fallback item, which would then be unlocked
    // instead.
    if (!items.contains(id)) return;
    StateOf(id).isUnlock = true;
    data.Selected() = id;
}

template <class Item, class Save>
void Catalogue<Item, Save>::UnlockAll() {
    for (auto& [id, entry] : data.data) entry.isUnlock = true;
    SaveData();
}

template <class Item, class Save>
int Catalogue<Item, Save>::GetIDRW() const {
    std::vector<int> prizes;
    for (const auto& [id, item] : items) {
        if (item.prices.IsPrize() && !IsOwned(id)) prizes.push_back(id);
    }
    return prizes.empty() ? -1 : Rng().Pick(prizes);
}

// The bodies above are visible only here, so a catalogue type has to be instantiated in this list
// or it will not link.
template class Catalogue<CarDataObject, CarBase>;
template class Catalogue<CarSkinDataObject, CarSkinBase>;
template class Catalogue<DataWheelObject, WheelBase>;
template class Catalogue<NeonDataObject, CarNeon>;

} // namespace ribbon
