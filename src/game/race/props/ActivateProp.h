#pragma once

#include <string_view>

namespace ribbon {

class Node;

/// Sets off the prop whose trigger a car touched, by the tag of that trigger: what the race hands every car as its
/// `activateProp` hook. A node that carries no such prop is left alone.
void ActivateProp(Node& prop, std::string_view tag);

} // namespace ribbon
