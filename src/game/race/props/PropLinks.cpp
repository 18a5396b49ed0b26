#include "game/race/props/PropLinks.h"

#include <fmt/format.h>

namespace ribbon {

void PropLinks::Name(const std::string& id, const Json& where) {
    if (!named.insert(id).second) where.Fail(fmt::format("names a second prop \"{}\"", id));
}

void PropLinks::Bind(const std::string& source, Action entry, const Json& where) {
    bound[source].push_back(std::move(entry));
    wanted.emplace_back(source, where);
}

Action PropLinks::EndOf(const std::string& id) {
    if (id.empty()) return {};
    return [this, id] {
        // Copied, since a call may set off a prop that ends at once and comes back here.
        const std::vector<Action> entries = bound[id];
        for (const Action& entry : entries) entry();
    };
}

void PropLinks::Check() const {
    for (const auto& [source, where] : wanted) {
        if (!named.contains(source))
            where.Fail(fmt::format("waits for a prop \"{}\" that the track does not have", source));
    }
}

} // namespace ribbon
