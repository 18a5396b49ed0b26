/*
 * Paints a texture from a JSON description and shares it under the pattern's name. Layers go on in
 * the order written, each repeated over the cells of its grid. One random sequence, started from
 * the same seed for every pattern, picks the cells, colours and noise seeds, so a description
 * gives the same picture each time. Glowing layers are also painted onto a mask, which finally
 * becomes the texture's alpha.
 */
#include "art/model/Pattern.h"

#include "art/TexturePainter.h"
#include "art/model/Catalogue.h"
#include "engine/data/Resources.h"
#include "engine/math/Random.h"

namespace ribbon::art {
namespace {

constexpr int kLargestSize = 512;

/// One cell of a layer's grid; without a grid, the whole texture.
struct Cell {
    Vec2 origin;
    Vec2 size;

    Vec2 Place(float x, float y) const { return origin + Vec2(x, y) * size; }
};

void PaintFigure(TexturePainter& painter, const Json& layer, Cell cell, Color color, uint32_t seed) {
    if (layer.Has("rect")) {
        const auto r = layer["rect"].As<Vec4>();
        painter.Rect(cell.Place(r.x, r.y), cell.Place(r.z, r.w), color);
    } else if (layer.Has("disc")) {
        const auto d = layer["disc"].As<Vec3>();
        // The radius scales with the cell's width alone, as line widths do: 0.5 in a cell 0.25
        // wide becomes 0.125.
        painter.Disc(cell.Place(d.x, d.y), d.z * cell.size.x, color, layer.Get("soft", 0.f));
    } else if (layer.Has("line")) {
        const auto l = layer["line"].As<Vec4>();
        painter.Line(cell.Place(l.x, l.y), cell.Place(l.z, l.w), layer.Get("width", 0.05f) * cell.size.x, color);
    } else if (layer.Has("polygon")) {
        auto corners = layer["polygon"].As<std::vector<Vec2>>();
        for (Vec2& corner : corners) corner = cell.Place(corner.x, corner.y);
        painter.Polygon(corners, color);
    } else if (layer.Has("gradient")) {
        const auto g = layer["gradient"].As<Vec4>();
        painter.Gradient({g.x, g.y}, {g.z, g.w}, color, layer.Get("to", color.WithAlpha(0)));
    } else if (layer.Has("noise")) {
        painter.Noise(layer["noise"].As<int>(), color, seed, layer.Get("octaves", 1));
    } else {
        layer.Fail("must be a rect, disc, line, polygon, gradient or noise");
    }
}

Pattern Paint(const Json& description) {
    description.AllowOnly({"size", "color", "layers", "smooth"});
    const glm::ivec2 size(description.Get("size", Vec2(64)));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLargestSize) description["size"].Fail("is out of range");

    TexturePainter painter(size.x, size.y, description.Get("color", Color{}));
    TexturePainter glow(size.x, size.y);
    Pattern pattern;
    Random random(1);
    for (const Json& layer : description["layers"].Items()) {
        layer.AllowOnly({"rect", "disc", "line", "polygon", "gradient", "noise", "color", "to", "soft", "width", "octaves",
                         "grid", "chance", "glow"});
        const std::vector<Color> colors = OneOrMany<Color>(layer["color"]);
        const Vec2 grid = layer.Get("grid", Vec2(1));
        const bool glows = layer.Get("glow", false);
        pattern.glows |= glows;
        for (int i = 0; i < int(grid.x) * int(grid.y); ++i) {
            // A skipped cell draws no colour or seed, so changing one layer's chance or grid can
            // also alter the random choices of the layers after it.
            if (!random.Chance(layer.Get("chance", 1.f))) continue;
            // With a grid of 4 by 2, i = 5 is column 1 of row 1: origin (0.25, 0.5), size (0.25,
            // 0.5).
            const Cell cell{Vec2(i % int(grid.x), i / int(grid.x)) / grid, 1.f / grid};
            const auto seed = uint32_t(random.Next());
            PaintFigure(painter, layer, cell, random.Pick(colors), seed);
            // The same seed makes noise fall on the mask just where it fell on the picture.
            if (glows) PaintFigure(glow, layer, cell, Color{}, seed);
        }
    }

    pattern.texture = painter.Finish();
    pattern.texture.smooth = description.Get("smooth", true);
    if (pattern.glows) {
        const Texture mask = glow.Finish();
        // Starts at 3 to touch alpha alone. A mask value of 255 gives 0, and whatever alpha the
        // layers painted is replaced.
        for (size_t i = 3; i < mask.pixels.size(); i += 4) pattern.texture.pixels[i] = 255 - mask.pixels[i];
    }
    return pattern;
}

} // namespace

std::shared_ptr<const Pattern> LoadPattern(const Json& name) {
    return Content().Cached<Pattern>(name.As<std::string>(), [&] { return Paint(kPatterns.Find(name).description); });
}

} // namespace ribbon::art
