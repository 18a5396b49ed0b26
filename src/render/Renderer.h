#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/graphics/Camera.h"
#include "engine/graphics/Texture.h"
#include "render/Area.h"
#include "render/RenderTarget.h"

namespace ribbon::render {

/// Draws what a camera sees, with OpenGL ES 3. It is made, used and destroyed with one context current, and reads its
/// shaders from the running engine's content. It changes the context's state but leaves the same framebuffer bound, and
/// no vertex array, for an index buffer that whoever shares the context binds or unbinds goes into the one bound.
class Renderer {
public:
    /// Of the last picture drawn.
    struct Statistics {
        int surfaces = 0;
        int triangles = 0;
        int meshesHeld = 0;
        int texturesHeld = 0;
        int stillsHeld = 0;  ///< pictures kept of views that stood still
        bool copied = false; ///< from such a picture, and not drawn
    };

    Renderer();
    ~Renderer();

    /// Fills an area of the bound framebuffer, which needs a depth buffer and no samples of its own. A view that
    /// shows the same as in its last two frames is copied from a picture kept of them, and its depth is left as it was.
    void Draw(const Camera& camera, Area area);
    /// The same when only a part of the area will be seen, the rest being covered by what is drawn over it: only that
    /// part is drawn, and the picture is not kept. The rest of the area is cleared with it, since in software
    /// rendering clearing a whole framebuffer costs nothing and clearing a part of one costs as much as painting it.
    void Draw(const Camera& camera, Area area, Area seen);
    void Draw(const Camera& camera, RenderTarget& target);

    /// A still of the best quality, with straight alpha and the top row first.
    Texture TakePicture(const Camera& camera, int width, int height);
    /// The same of one of the picture studio's subjects, such as "car/3/0"; nothing when there is no such subject.
    std::optional<Texture> TakePicture(std::string_view name, int width, int height);

    const Statistics& LastStatistics() const { return statistics; }

    /// Smooth edges and finely filtered textures. It starts on, except in software rendering, where it would more
    /// than double the cost of a frame.
    bool antialiasing;
    /// Whether a view that stands still is copied from a picture of it; off, every frame is drawn, as it would be if
    /// anything in it moved.
    bool keepStills = true;

private:
    struct Parts;

    struct Frame;

    /// What a camera sees now, gathered before anything is drawn.
    Frame Gather(const Camera& camera, Area area);
    void DrawSeen(const Camera& camera, const Frame& seen, Area area);
    void DrawStage(const Camera& camera, const Frame& frame, Area area, bool fineFiltering);

    std::unique_ptr<Parts> parts;
    Statistics statistics;
};

} // namespace ribbon::render
