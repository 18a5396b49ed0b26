/*
 * Reads an enumeration's names and numbers from its declaration text and finds entries by either.
 * Entries keep the order of the declaration, so where two share a number the first one is found.
 */
#include "engine/core/Enum.h"

#include <algorithm>

#include "engine/core/Strings.h"

namespace ribbon {

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const std::string_view enumerator : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        if (Trim(sides[0]).empty()) continue; // after a trailing comma
        // Later names count on from a given number: `coin, ads, limited = 3` gives 0, 1 and 3.
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        entries.push_back({std::string(Trim(sides[0])), next++});
    }
}

const EnumTable::Entry* EnumTable::Find(int value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

const EnumTable::Entry* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find_if(entries, [&](const Entry& e) { return EqualsIgnoringCase(e.name, name); });
    return found == entries.end() ? nullptr : &*found;
}

} // namespace ribbon
