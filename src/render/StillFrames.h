#pragma once

#include <list>
#include <optional>

#include "render/Area.h"
#include "render/FrameSignature.h"
#include "render/RenderTarget.h"

namespace ribbon::render {

/// Pictures of views that stand still. A paused race or a screen resting over the world would cost as much to draw
/// again as one in motion; a frame whose signature repeats the one before is copied from a picture of that one.
class StillFrames {
public:
    /// Before a view is drawn into an area of the bound framebuffer. True when its picture was kept and has been
    /// copied there, so that nothing is left to draw.
    bool Recall(const void* view, FrameSignature signature, Area area);
    /// After the view that `Recall` did not have was drawn: keeps a copy of the area if it showed the same as the
    /// frame before, for then the next may too.
    void Keep(Area area);

    /// How many pictures are held now.
    int Size() const;

private:
    struct Entry {
        const void* view;
        Area area;
        FrameSignature signature;
        std::optional<RenderTarget> picture;
    };

    std::list<Entry> entries; ///< the most recently drawn first
    Entry* repeated = nullptr;
};

} // namespace ribbon::render
