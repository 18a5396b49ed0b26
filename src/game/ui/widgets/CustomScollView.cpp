/*
 * Keeps a page index and a scroll offset in step: a drag moves only the offset, and a move sets
 * the index first and then slides the offset to it. Arrows, jumps and the end of a drag all meet
 * in MoveToPage. A running move blocks new turns, jumps and drags, but not ChangeInstant.
 */
#include "game/ui/widgets/CustomScollView.h"

#include "engine/ui/Pointer.h"

namespace ribbon {
namespace {

constexpr float kTurnSpeed = 1500; // units a second
constexpr float kJumpSpeed = 3000;
constexpr float kLongestJump = 0.5f; // seconds
constexpr float kUnlimited = std::numeric_limits<float>::infinity();

} // namespace

CustomScollView::CustomScollView(Widget& parent, std::string name, int pageCount, float pageWidth)
    : DragArea(parent, std::move(name)), pageWidth(pageWidth) {
    imgPaper.Resize(pageCount);
    ChangeInstant(0);
    onBegin = [this](Vec2 at) {
        // A touch during a move leaves `startPos` empty, and the handlers below then ignore that
        // whole drag.
        if (!move.IsActive()) startPos = at.x;
    };
    onMove = [this](Vec2 at) {
        // From page 1 with pages of 1000 units, a finger 270 pixels left on a 1080 pixel screen
        // gives (1 + 0.25) * 1000 = 1250.
        if (startPos) SetScroll((page + (*startPos - at.x) / Input().ScreenSize().x) * this->pageWidth);
    };
    onEnd = [this](Vec2 at) { EndDrag(at.x); };
}

void CustomScollView::ChangeToggle(int index) {
    if (CanGoTo(index)) MoveToPage(index, kJumpSpeed, kLongestJump);
}

void CustomScollView::ChangeInstant(int index) {
    // A move left running would go on writing its own offsets over this one.
    move.Stop();
    SetPage(index);
    SetScroll(page * pageWidth);
}

void CustomScollView::Turn(int index) {
    if (CanGoTo(index)) MoveToPage(index, kTurnSpeed, kUnlimited);
}

void CustomScollView::MoveToPage(int index, float speed, float longestSeconds) {
    SetPage(index);
    const float target = page * pageWidth;
    // A jump over three pages of 1000 units would take 1 second at 3000 a second and is cut to
    // 0.5.
    const float seconds = std::min(std::abs(target - scroll) / speed, longestSeconds);
    move = Animate(Between(scroll, target, seconds, [this](float units) { SetScroll(units); }));
}

void CustomScollView::SetPage(int index) {
    // The inner max keeps the upper bound at 0 when there are no pages, as clamp needs bounds in
    // order.
    page = std::clamp(index, 0, std::max(0, imgPaper.Count() - 1));
    for (Widget& dot : imgPaper) dot.Set("selected", dot.Index() == page);
    objPrevious.SetActive(page > 0);
    objNext.SetActive(page < imgPaper.Count() - 1);
}

void CustomScollView::SetScroll(float units) {
    scroll = units;
    Set("scroll", scroll);
}

void CustomScollView::EndDrag(float x) {
    if (!startPos) return;
    const float moved = x - *std::exchange(startPos, std::nullopt);
    // On a 1080 pixel screen a drag of up to 360 pixels stays on the page; 400 to the right goes
    // one back.
    const int step = std::abs(moved) <= Input().ScreenSize().x / 3 ? 0 : moved > 0 ? -1 : 1;
    // CanGoTo is not asked, since step 0 must still slide back; SetPage clamps a step past either
    // end.
    MoveToPage(page + step, kTurnSpeed, kUnlimited);
}

} // namespace ribbon
