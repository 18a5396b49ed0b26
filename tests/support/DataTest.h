#pragma once

#include "support/Harness.h"

namespace ribbon {

/// The game with its catalogues and records but no world and no menus, which makes a start cheap enough to repeat
/// hundreds of times.
class DataTest : public GameTest {
protected:
    /// Starts on `stored`, or restarts, and runs until the loader has done its work.
    void Load();
    void LoadAt(DateTime now);
};

} // namespace ribbon
