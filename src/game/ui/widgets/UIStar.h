#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// A row of stars of which the first few are lit. Its view is the kit's `Stars`.
class UIStar : public List<Widget> {
public:
    UIStar(Widget& parent, std::string name, int count = 3) : List(parent, std::move(name), count) { Init(0); }

    void Init(int star) {
        for (Widget& cell : *this) cell.Set("phase", std::string(cell.Index() < star ? "Active" : "DeActive"));
    }
};

} // namespace ribbon
