#pragma once

#include "engine/ui/Widgets.h"
#include "game/data/Goods.h"

namespace ribbon {

/// One goods icon on its way from where it was won to the counter of the top bar, or from the counter to what it paid
/// for. The game says which two widgets it flies between and how far along it is; where they stand is the view's
/// business. Icons are kept and used again.
class GoodsFX : public Widget {
public:
    using Widget::Widget;

    /// Shows the picture of that kind of goods.
    void SetImageGoods(Goods goods);
    /// Shows a picture of something that is no goods, such as quest points.
    void SetImage(std::string source) { image.SetSource(std::move(source)); }

    /// Icon `id` of `countItem`: it waits its turn, grows to `scale`, flies from `from`, shifted by `jitter` units, to
    /// `to`, and there runs `onItemMoveDone`, then `onDone` if it is the last. Then it shrinks away and is free again.
    void MoveTrs(int id, Widget& from, Vec2 jitter, Widget& to, int countItem, float scale, Action onDone,
                 Action onItemMoveDone = {});

    bool IsFree() const { return !IsActive(); }

    Goods Type = Goods::cash;

private:
    Image image{*this, "image"};
};

/// The layer over every screen where goods icons fly, so that they reach the top bar from any popup.
class UIGoodsFX : public Screen {
public:
    UIGoodsFX();

    /// A free icon, made if none is.
    GoodsFX& Take();
    int CountInFlight() const;

private:
    List<GoodsFX> contentFx{*this, "contentFx"};
};

} // namespace ribbon
