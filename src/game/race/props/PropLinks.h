#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/data/Json.h"
#include "engine/scene/Component.h"

namespace ribbon {

/// What one prop's end sets off in others, as a track file binds them by name: a prop with an `"id"` comes to its end
/// (its animation has played, its path has been run), and every prop whose `"when"` names it is set off. One holds
/// the bindings of a whole track.
class PropLinks : public Component {
public:
    using Component::Component;

    /// That a prop goes by this name. A name is given once.
    void Name(const std::string& id, const Json& where);
    /// Calls `entry` whenever the prop named `source` comes to its end.
    void Bind(const std::string& source, Action entry, const Json& where);
    /// What to call at the end of the prop of that name; nothing for an empty name.
    Action EndOf(const std::string& id);
    /// Fails, naming the place, for a binding to a name that no prop has.
    void Check() const;

private:
    std::map<std::string, std::vector<Action>> bound;
    std::vector<std::pair<std::string, Json>> wanted;
    std::set<std::string> named;
};

} // namespace ribbon
