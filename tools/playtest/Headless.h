#pragma once

#include <string>
#include <vector>

namespace ribbon::playtest {

/// Starts Qt without a display, once for the process, and from then on logs and keeps its warnings.
void StartHeadless();

/// What Qt and the views have warned of since the last call.
std::vector<std::string> TakeWarnings();

} // namespace ribbon::playtest
