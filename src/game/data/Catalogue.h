#pragma once

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// What the player has of one catalogue item.
struct Ownership {
    bool isUnlock = false;
    float value = 0; ///< ads watched toward it

    void Describe(Fields& fields) { fields("IsUnlock", isUnlock)("Value", value); }
};

/// Where one catalogue is authored and stored.
struct CatalogueLayout {
    const char* folder; ///< its files are numbered without a gap
    int firstFile;
    const char* key;
    int fallbackId;  ///< stands in for an id that the catalogue lacks
    bool hasStarter; ///< a new player owns item 0
};

/// What cars, skins, wheels and neon have in common: authored items by id, and a stored record of which ones the player
/// owns and which one is selected. Screens change `data` in place and then call `SaveData`.
///
/// A catalogue only grows. Items that a save lacks are added to it, and saved ids that the catalogue lacks are kept but
/// never used.
template <class Item, class Save>
class Catalogue : public Component {
public:
    using Entry = typename decltype(Save::data)::mapped_type;

    /// Reads the items, one a frame, and then the player's record.
    Routine InitData();
    float GetProcessLoad() const { return static_cast<float>(amountLoad) / static_cast<float>(Count()); }
    int Count() const { return count; }

    const std::map<int, Item>& Items() const { return items; }
    /// The item, or the fallback for an unknown id.
    const Item& Get(int id) const { return items.at(items.contains(id) ? id : layout.fallbackId); }
    /// The player's state of that same item.
    Entry& StateOf(int id) { return data.data.at(Get(id).id); }
    const Entry& StateOf(int id) const { return data.data.at(Get(id).id); }

    bool IsOwned(int id) const { return items.contains(id) && StateOf(id).isUnlock; }
    /// Makes an item the player's and saves. The selection stays.
    void Unlock(int id);
    /// A random prize item that the player lacks, or -1.
    int GetIDRW() const;

    void SaveData() const;
    void CreateNewData();
    /// Adds what the record lacks and resets what cannot be used. Saves if that changed anything.
    void RepairData();

    Save data;

protected:
    Catalogue(Node& node, CatalogueLayout layout);

    /// Owns and selects an item. The caller saves.
    void Buy(int id);
    void UnlockAll();

    int amountLoad = 0; ///< files read so far

private:
    virtual void RepairEntry(const Item&, Entry&) const {}
    void RepairSelection();

    CatalogueLayout layout;
    int count;
    std::map<int, Item> items;
};

} // namespace ribbon
