#include "render/Renderer.h"

#include <GLES3/gl3.h>

#include <list>

#include "engine/graphics/PictureStudio.h"
#include "render/Driver.h"
#include "render/ParticlePainter.h"
#include "render/PostPass.h"
#include "render/SkyPainter.h"
#include "render/SkyShapes.h"
#include "render/StillFrames.h"
#include "render/Stills.h"
#include "render/SurfacePainter.h"

namespace ribbon::render {
namespace {

constexpr int kSamples = 4;
constexpr size_t kScratchTargetsKept = 4; ///< a pair for the window and a pair for a viewport

/// Whoever shares the context may have left anything switched on.
void ResetState() {
    for (const GLenum capability : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) glDisable(capability);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glCullFace(GL_BACK);
    glDepthFunc(GL_LEQUAL);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

/// Keeps what is drawn next to a part of the bound framebuffer.
void ScissorTo(Area area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

/// Leaves the scissor on that area, so that nothing is drawn outside it.
void Clear(const Camera& camera, const View& view, Area area) {
    // The sky's dome leaves what lies under the horizon to the clear, where that is of one colour.
    const std::optional<Color> skyBelow =
        camera.background == Camera::Background::Sky ? SkyBelowHorizon(view.environment) : std::nullopt;
    Color color = camera.background == Camera::Background::Solid ? camera.backgroundColor : Color{0, 0, 0, 0};
    if (skyBelow) color = *skyBelow;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClearDepthf(1);
    glDepthMask(GL_TRUE);
    ScissorTo(area);
    const bool keepsColor = camera.background == Camera::Background::Sky && !skyBelow;
    glClear(GL_DEPTH_BUFFER_BIT | (keepsColor ? 0 : GL_COLOR_BUFFER_BIT));
}

} // namespace

struct Renderer::Frame {
    Frame(const Camera& camera, Area area, MeshCache& meshes, ParticlePainter& particles)
        : view(camera, area.width, area.height), list(view, meshes), filled{0, 0, area.width, area.height} {
        particles.Gather(list.effects, view);
    }

    View view;
    DrawList list;
    Area filled; ///< the part of the area that is drawn, from its bottom left corner
};

struct Renderer::Parts {
    /// A target to draw into on the way to the real one. The few that were used last are kept. One of a single sample
    /// only ever holds a finished picture, so it needs no depth.
    const RenderTarget& Scratch(Area area, int samples) {
        const glm::ivec3 shape(area.width, area.height, samples);
        const auto known = std::ranges::find(scratch, shape, &std::pair<glm::ivec3, RenderTarget>::first);
        if (known != scratch.end()) {
            scratch.splice(scratch.begin(), scratch, known);
        } else {
            if (scratch.size() == kScratchTargetsKept) scratch.pop_back();
            const auto depth = samples > 1 ? RenderTarget::Depth::Buffer : RenderTarget::Depth::None;
            scratch.emplace_front(shape, RenderTarget(area.width, area.height, samples, depth));
        }
        return scratch.front().second;
    }

    void ForgetScratch(Area area) {
        std::erase_if(scratch,
                      [&](const auto& kept) { return kept.first.x == area.width && kept.first.y == area.height; });
    }

    MeshCache meshes;
    TextureCache textures;
    SurfacePainter surfaces{textures};
    SkyPainter sky;
    ParticlePainter particles;
    PostPass post;
    StillFrames stills;
    std::list<std::pair<glm::ivec3, RenderTarget>> scratch;
};

Renderer::Renderer() : antialiasing(!Driver::IsSoftware()), parts(std::make_unique<Parts>()) {
    glBindVertexArray(0);
}

Renderer::~Renderer() = default;

void Renderer::Draw(const Camera& camera, Area area) {
    Draw(camera, area, area);
}

void Renderer::Draw(const Camera& camera, Area area, Area seen) {
    if (area.width <= 0 || area.height <= 0) return;
    Frame frame = Gather(camera, area);
    frame.filled = {seen.x - area.x, seen.y - area.y, seen.width, seen.height};
    // A picture kept of a part would not do for the whole, and a view that is partly covered is seldom still.
    const bool whole = seen.x == area.x && seen.y == area.y && seen.width == area.width && seen.height == area.height;
    FrameSignature signature(camera, frame.view, frame.list, parts->particles.Gathered(), parts->textures,
                             antialiasing);
    ResetState();
    statistics.copied = keepStills && whole && parts->stills.Recall(&camera, std::move(signature), area);
    if (statistics.copied) {
        // What a view in motion drew by the way is not wanted while it stands still.
        parts->ForgetScratch(area);
    } else {
        DrawSeen(camera, frame, area);
        if (keepStills && whole) parts->stills.Keep(area);
    }
    statistics.stillsHeld = parts->stills.Size();
}

void Renderer::DrawSeen(const Camera& camera, const Frame& seen, Area area) {
    const Area filled{area.x + seen.filled.x, area.y + seen.filled.y, seen.filled.width, seen.filled.height};
    if (!antialiasing) {
        DrawStage(camera, seen, area, false);
        if (camera.blurStrength <= 0) return;
        // Only the edges change, so only they are drawn again, from a copy of the picture.
        const RenderTarget& copy = parts->Scratch(area, 1);
        copy.CopyFromBound(area.x, area.y);
        glViewport(area.x, area.y, area.width, area.height);
        ScissorTo(filled);
        parts->post.DrawEdges(copy, camera);
        glDisable(GL_SCISSOR_TEST);
        glBindVertexArray(0);
        return;
    }

    // Samples are averaged only into a picture of their own size and place, which is then copied into the area.
    const RenderTarget& frame = parts->Scratch(area, 1);
    {
        const FramebufferScope scope;
        const RenderTarget& smooth = parts->Scratch(area, kSamples);
        smooth.Bind();
        DrawStage(camera, seen, {0, 0, area.width, area.height}, true);
        smooth.ResolveInto(frame);
    }
    glViewport(area.x, area.y, area.width, area.height);
    ScissorTo(filled);
    parts->post.Draw(frame, camera);
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);
}

void Renderer::Draw(const Camera& camera, RenderTarget& target) {
    const FramebufferScope scope;
    target.Bind();
    Draw(camera, {0, 0, target.Width(), target.Height()});
}

Texture Renderer::TakePicture(const Camera& camera, int width, int height) {
    // Drawing larger smooths highlights and textures as well as edges.
    const int scale = SupersamplingFor(width, height);
    const Area area{0, 0, width * scale, height * scale};
    const FramebufferScope scope;
    const RenderTarget frame(area.width, area.height);
    frame.Bind();
    const Frame seen = Gather(camera, area);
    DrawStage(camera, seen, area, true);
    if (camera.blurStrength <= 0) return Develop(frame.Read(), scale);

    const RenderTarget blurred(area.width, area.height);
    blurred.Bind();
    parts->post.Draw(frame, camera);
    glBindVertexArray(0);
    return Develop(blurred.Read(), scale);
}

std::optional<Texture> Renderer::TakePicture(std::string_view name, int width, int height) {
    std::optional<Texture> picture;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    Pictures().Take(name, aspect, [&](Camera& camera) { picture = TakePicture(camera, width, height); });
    return picture;
}

Renderer::Frame Renderer::Gather(const Camera& camera, Area area) {
    parts->meshes.ReleaseOrphans();
    parts->textures.ReleaseOrphans();
    return Frame(camera, area, parts->meshes, parts->particles);
}

void Renderer::DrawStage(const Camera& camera, const Frame& frame, Area area, bool fineFiltering) {
    const View& view = frame.view;
    const DrawList& list = frame.list;

    ResetState();
    glViewport(area.x, area.y, area.width, area.height);
    // All of the area, even where it is not seen: see the header.
    Clear(camera, view, area);
    ScissorTo({area.x + frame.filled.x, area.y + frame.filled.y, frame.filled.width, frame.filled.height});
    glEnable(GL_DEPTH_TEST);
    parts->surfaces.Draw(list.opaque, view, fineFiltering);
    if (camera.background == Camera::Background::Sky) parts->sky.Draw(view);
    parts->surfaces.Draw(list.blended, view, fineFiltering);
    const int particleTriangles = parts->particles.Draw(view);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CCW);
    glBindVertexArray(0);

    statistics = {
        .triangles = particleTriangles, .meshesHeld = parts->meshes.Size(), .texturesHeld = parts->textures.Size()};
    for (const auto* items : {&list.opaque, &list.blended}) {
        statistics.surfaces += static_cast<int>(items->size());
        for (const DrawItem& item : *items) statistics.triangles += int(item.count / 3);
    }
}

} // namespace ribbon::render
