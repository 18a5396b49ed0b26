#pragma once

#include "engine/ui/Widgets.h"

namespace ribbon {

/// Pages side by side, turned by a swipe or by two arrows, over a row of dots. Its view is the kit's `Pager`.
class CustomScollView : public DragArea {
public:
    /// `pageWidth` is in layout units.
    CustomScollView(Widget& parent, std::string name, int pageCount, float pageWidth);

    int Page() const { return page; }

    void Next() { Turn(page + 1); }
    void Previous() { Turn(page - 1); }
    /// Goes to any page, faster than a turn.
    void ChangeToggle(int index);
    void ChangeInstant(int index);

private:
    bool CanGoTo(int index) const {
        return !move.IsActive() && index != page && index >= 0 && index < imgPaper.Count();
    }
    void Turn(int index);
    void MoveToPage(int index, float speed, float longestSeconds);
    void SetPage(int index);
    void SetScroll(float units);
    void EndDrag(float x);

    Button objNext{*this, "objNext", [this] { Next(); }};
    Button objPrevious{*this, "objPrevious", [this] { Previous(); }};
    List<Widget> imgPaper{*this, "imgPaper"};

    float pageWidth;
    int page = 0;
    float scroll = 0;              ///< units from the first page
    std::optional<float> startPos; ///< the finger's x in pixels, during a drag
    TaskHandle move;
};

} // namespace ribbon
