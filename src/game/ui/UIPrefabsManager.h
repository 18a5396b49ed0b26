#pragma once

#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// Reads the popups' templates during loading, one a frame, so that a broken one stops start-up and not a race.
class UIPrefabsManager : public SingletonAbstract<UIPrefabsManager> {
public:
    using SingletonAbstract::SingletonAbstract;

    Routine Init();
    /// 0 until every template has been read, and then 1.
    float GetProcessLoad() const;

private:
    int amountLoad = 0;
};

} // namespace ribbon
