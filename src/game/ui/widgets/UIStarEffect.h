#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// A row of stars that are won one after another, each with a slam. Its view is the kit's `Stars`.
class UIStarEffect : public List<Animator> {
public:
    UIStarEffect(Widget& parent, std::string name, int count = 3);

    int Star() const { return star; }

    /// Shows that many at once.
    void Init(int count);
    /// Empties the row and reveals that many.
    void InitEffect(int count, Action onDone = {});
    /// Reveals those that the row does not show yet.
    void EffectAddStar(int count, Action onDone = {});

    /// Runs as each star begins its slam.
    Action onStar;

private:
    void RevealUpTo(int count, float firstDelay, Action onDone);

    int star = 0;
};

} // namespace ribbon
