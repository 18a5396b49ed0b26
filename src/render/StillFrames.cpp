/*
 * Remembers up to four views, newest first, by address and size. Recall notes a new signature on
 * its first frame, on the second marks the entry so that Keep, called after the drawing, copies
 * the picture, and from the third on answers with that copy.
 */
#include "render/StillFrames.h"

#include <GLES3/gl3.h>

namespace ribbon::render {
namespace {

constexpr size_t kViewsKept = 4; ///< the window's and those of a few viewports

} // namespace

bool StillFrames::Recall(const void* view, FrameSignature signature, Area area) {
    // Cleared first, for the entry it points to may be dropped below.
    repeated = nullptr;
    auto known = std::ranges::find_if(entries, [&](const Entry& entry) {
        return entry.view == view && entry.area.width == area.width && entry.area.height == area.height;
    });
    if (known == entries.end()) {
        if (entries.size() == kViewsKept) entries.pop_back();
        entries.push_front({view, area, std::move(signature), std::nullopt});
        return false;
    }
    // Splicing relinks the node, so the entry and its picture are neither copied nor moved.
    entries.splice(entries.begin(), entries, known);
    Entry& entry = entries.front();
    if (!(entry.signature == signature)) {
        entry.signature = std::move(signature);
        entry.picture.reset();
        return false;
    }
    if (!entry.picture) {
        repeated = &entry;
        return false;
    }
    entry.picture->CopyToBound(area.x, area.y);
    return true;
}

void StillFrames::Keep(Area area) {
    Entry* entry = std::exchange(repeated, nullptr);
    if (!entry) return;
    entry->picture.emplace(area.width, area.height, 1, RenderTarget::Depth::None);
    entry->picture->CopyFromBound(area.x, area.y);
}

int StillFrames::Size() const {
    return static_cast<int>(
        std::ranges::count_if(entries, [](const Entry& entry) { return entry.picture.has_value(); }));
}

} // namespace ribbon::render
