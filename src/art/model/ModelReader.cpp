/*
 * Builds a model from its description by walking the tree of shapes. Each shape gets its own copy
 * of the Context, so what it sets reaches the shapes inside it but not its neighbours. AddShape
 * works out the copies of a shape, and for each either appends a primitive or goes down into a
 * group or another model. The triangles gather in one Draft for each part, by material, until
 * Finished moves them into the model and measures it.
 */
#include "art/model/ModelReader.h"

#include "art/model/Finish.h"
#include "art/model/Pattern.h"
#include "art/model/Primitive.h"
#include "art/model/SurfaceBatch.h"

namespace ribbon::art {
namespace {

constexpr int kDeepestNesting = 16;
constexpr float kFootHeight = 0.6f; ///< metres: what is lower than this stands on the ground

RIBBON_ENUM(Only, Always, Day, Night);

// Serves twice: as part of what a shape may hold, and as all that its "night" may hold.
const std::vector<std::string_view> kCoatKeys{"color",   "fade",  "glow",   "smooth",   "pattern", "tile",
                                              "shading", "blend", "scroll", "twoSided", "decal",   "detail"};

// A key that AddShape or BeginPart comes to read must be listed here too, since every shape is
// checked against this list.
const std::vector<std::string_view>& ShapeKeys() {
    static const auto keys = [] {
        std::vector<std::string_view> all{"model", "group", "palette", "night",  "only",   "at",
                                          "on",    "turn",  "scale",   "repeat", "mirror", "part",
                                          "spin",  "bob",   "swing",   "drift",  "period", "phase"};
        all.insert(all.end(), kCoatKeys.begin(), kCoatKeys.end());
        all.insert(all.end(), PrimitiveKeys().begin(), PrimitiveKeys().end());
        return all;
    }();
    return keys;
}

/// What a shape hands down to the shapes inside it.
struct Context {
    // Colours stay unresolved, because what a name means depends on the palettes and the copy at
    // the primitive that wears it.
    Json color;
    Json fade;
    float glow = 0;
    bool smooth = false;
    bool detail = false;
    Vec2 tile{1}; ///< metres
    Finish finish;

    std::vector<Json> palettes; ///< the outermost first, and it wins
    Mat4 placement{1};          ///< in the frame of the part
    int part = 0;
    int copy = 0; ///< which copy of the nearest repeat this is
    int depth = 0;

    void ReadCoat(const Json& json) {
        color = json.Get("color", color);
        // A shape with a colour of its own drops the fade it would inherit, or its new colour
        // would run into the foot colour of the shape around it.
        fade = json.Get("fade", json.Has("color") ? Json() : fade);
        glow = json.Get("glow", glow);
        smooth = json.Get("smooth", smooth);
        detail = json.Get("detail", detail);
        tile = json.Get("tile", tile);
        finish.pattern = json.Get("pattern", finish.pattern);
        finish.shading = json.Get("shading", finish.shading);
        finish.blend = json.Get("blend", finish.blend);
        finish.scroll = json.Get("scroll", finish.scroll);
        finish.twoSided = json.Get("twoSided", finish.twoSided);
        finish.decal = json.Get("decal", finish.decal);
    }
};

/// Where each copy of a shape goes, before it is mirrored.
std::vector<Mat4> Repeats(const Json& repeat, const Mat4& own) {
    if (!repeat.Exists()) return {own};
    repeat.AllowOnly({"count", "step", "turn", "scale"});
    const Mat4 step = Compose(repeat.Get("step", Vec3(0)), ReadTurn(repeat["turn"]), ReadScale(repeat["scale"]));
    std::vector<Mat4> copies{own};
    // The count includes the original. Each step is applied to the copy before, in the surrounding
    // frame, so turns and scales add up about that frame's origin: from x = 1 with a step of 3, a
    // count of 3 gives 1, 4 and 7.
    for (auto left = repeat["count"].ReadInteger(1, 1000); left > 1; --left) copies.push_back(step * copies.back());
    return copies;
}

std::vector<Vec3> Mirrors(const Json& shape) {
    std::vector<Vec3> signs{Vec3(1)};
    for (const char axis : shape.Get<std::string>("mirror", "")) {
        if (axis < 'x' || axis > 'z') shape["mirror"].Fail("must be made of x, y and z");
        // Each axis doubles the list, so "xz" gives four signs. The loop runs over a copy because
        // pushing to the list would upset its own iteration.
        for (Vec3 sign : std::vector(signs)) {
            sign[axis - 'x'] = -1;
            signs.push_back(sign);
        }
    }
    return signs;
}

/// Metres that a solid of a model must span every way to hide what lies behind it: a smaller one, such as a tree's
/// crown, seldom covers anything whole, and costs as much to test.
constexpr float kSmallestOccluder = 5;

class ModelReader {
public:
    // The body is part 0 and exists before any shape is read, which is what a fresh Context points
    // to.
    explicit ModelReader(ModelLook look) : look(look) { AddPart({}, Mat4(1)); }

    void AddEntry(const Catalogue::Entry& entry, Context context) {
        const Json& description = entry.description;
        if (!description.IsArray()) description.AllowOnly({"palette", "shapes"});
        // The order decides which palette wins: those of the shapes and models around come first,
        // then the description's own, then that of its file.
        if (!description.IsArray() && description.Has("palette")) context.palettes.push_back(description["palette"]);
        if (entry.file.Has("palette")) context.palettes.push_back(entry.file["palette"]);
        AddShapes(description.IsArray() ? description : description["shapes"], context);
    }

    Model Finished() {
        // Takes the meshes out of the drafts and moves the model away, so a reader is good for one
        // model.
        for (size_t i = 0; i < drafts.size(); ++i) {
            ModelPart& part = model.parts[i];
            part.surfaces = drafts[i].surfaces.Take();
            part.details = drafts[i].details.Take();
            Measure(part.surfaces, drafts[i].inModel);
            Measure(part.details, drafts[i].inModel);
        }
        return std::move(model);
    }

private:
    struct Draft {
        Mat4 inModel;
        SurfaceBatch surfaces;
        SurfaceBatch details;
    };

    // Both lists grow together, so that one index serves a part and its draft.
    void AddPart(ModelPart part, const Mat4& inModel) {
        model.parts.push_back(std::move(part));
        drafts.push_back({inModel});
    }

    void AddShapes(const Json& shapes, Context context) {
        // The context is a copy, so depth counts the lists around this one and not its neighbours.
        // Without the limit, a model that contains itself would never end.
        if (++context.depth > kDeepestNesting) shapes.Fail("is nested too deeply; does a model contain itself?");
        for (const Json& shape : shapes.Items()) AddShape(shape, context);
    }

    void AddShape(const Json& shape, Context context) {
        shape.AllowOnly(ShapeKeys());
        // By night this skips what is for the day only, and by day the reverse; Always matches
        // neither.
        if (shape.Get("only", Only::Always) == (look.night ? Only::Day : Only::Night)) return;
        context.ReadCoat(shape);
        // Checked by day as well, so that a wrong key shows up in whichever look is built first.
        if (shape.Has("night")) shape["night"].AllowOnly(kCoatKeys);
        if (shape.Has("night") && look.night) context.ReadCoat(shape["night"]);
        if (shape.Has("palette")) context.palettes.push_back(shape["palette"]);
        model.hasText |= shape.Has("text");

        const bool isPrimitive = !shape.Has("group") && !shape.Has("model");
        // Built once for all copies, after the night coat has been read, since that may change
        // `smooth`.
        const Mesh mesh = isPrimitive ? BuildPrimitive(shape, context.smooth) : Mesh();
        const Mat4 own =
            Compose(shape.Get("at", shape.Get("on", Vec3(0))), ReadTurn(shape["turn"]), ReadScale(shape["scale"]));
        const std::vector<Mat4> copies = Repeats(shape["repeat"], own);
        for (const Vec3 sign : Mirrors(shape)) {
            for (size_t i = 0; i < copies.size(); ++i) {
                Context inner = context;
                // The mirror is applied after the shape's own placement, so it reflects through
                // the origin of the surrounding frame: a shape at x = 3 gets a twin at x = -3.
                inner.placement *= Compose(Vec3(0), kNoRotation, sign) * copies[i];
                // A shape without a repeat keeps the number of the copy it lies in, so that a
                // whole group can take its colour from an outer repeat. Mirrored twins share a
                // number.
                if (shape.Has("repeat")) inner.copy = int(i);
                // Must come before anything is added, for it may move `inner` to a new part and a
                // new frame.
                BeginPart(shape, inner);
                if (isPrimitive) {
                    AddPrimitive(mesh, shape.Has("on"), IsConvex(shape), inner);
                } else if (shape.Has("group")) {
                    AddShapes(shape["group"], inner);
                } else {
                    AddEntry(kModels.Find(shape["model"]), inner);
                }
            }
        }
    }

    /// Gives a shape that is named or moves a part of its own, which turns about the shape's place.
    void BeginPart(const Json& shape, Context& context) {
        // The phase is multiplied for each copy, so that a row moves as a wave: a phase of 0.1
        // puts three copies 0.1, 0.2 and 0.3 ahead.
        const PartMotion motion{.spin = shape.Get("spin", Vec3(0)),
                                .bob = shape.Get("bob", Vec3(0)),
                                .swing = shape.Get("swing", Vec3(0)),
                                .drift = shape.Get("drift", Vec3(0)),
                                .period = shape.Get("period", PartMotion().period),
                                .phase = shape.Get("phase", 0.f) * float(context.copy + 1)};
        if (!shape.Has("part") && !motion.Moves()) return;
        if (motion.period <= 0) shape["period"].Fail("must be above 0");

        const Vec3 position(context.placement[3]);
        // A node is given only a position and a rotation, so the pose is rebuilt from the
        // placement's axes without its scale.
        const Quat rotation = LookRotation(Vec3(context.placement[2]), Vec3(context.placement[1]));
        const Mat4 pose = Compose(position, rotation);
        // `context.part` is still the part outside here, which becomes the parent; it is switched
        // to the new one only afterwards.
        AddPart({shape.Get<std::string>("part", "Part"), context.part, position, rotation, motion},
                drafts[context.part].inModel * pose);
        context.part = int(drafts.size()) - 1;
        // What the pose leaves out, such as scale and mirroring, stays in the placement and goes
        // into the vertices.
        context.placement = glm::inverse(pose) * context.placement;
    }

    /// Whether a shape is a closed solid without hollows, so that it hides all that lies behind it.
    static bool IsConvex(const Json& shape) {
        const bool solid = shape.Has("box") || shape.Has("cylinder") || shape.Has("cone") || shape.Has("sphere");
        return solid && !shape.Has("rough");
    }

    // The mesh is taken by value because its vertices are changed below; otherwise the texture
    // would be divided by the tile again for each copy.
    void AddPrimitive(Mesh mesh, bool standsOnItsPlace, bool convex, const Context& context) {
        const Bounds bounds = mesh.ComputeBounds();
        const Color top = context.color.Exists() ? ColorOf(context.color, context) : Color{};
        const Color foot = context.fade.Exists() ? ColorOf(context.fade, context) : top;
        const int axis = bounds.Size().y > 0 ? 1 : 2; // what lies flat fades from its near end
        for (Vertex& vertex : mesh.vertices) {
            // Must come before the vertex is raised, as the bounds were measured with the mesh
            // where it was built.
            vertex.color = Lerp(foot, top, InverseLerp(bounds.min[axis], bounds.max[axis], vertex.position[axis]));
            vertex.glow = context.glow;
            // With a tile of 2 metres, a coordinate of 6 becomes 3 repeats.
            vertex.uv /= context.tile;
            if (standsOnItsPlace) vertex.position.y -= bounds.min.y;
        }
        Draft& draft = drafts[context.part];
        (context.detail ? draft.details : draft.surfaces)
            .For(context.finish.GetMaterial())
            .At(context.placement)
            .Append(mesh);
        const bool opaque = context.finish.blend == Blend::Opaque && !context.finish.decal;
        // Only what is sure to be drawn and to stay put may hide things: details vanish with
        // distance, and other parts may move.
        if (convex && opaque && !context.detail && context.part == 0) AddOccluder(mesh, context.placement);
    }

    /// A body's solid that is large enough to hide something, by its corners.
    void AddOccluder(const Mesh& mesh, const Mat4& placement) {
        // The corners are kept unplaced, since the placement goes along with them, but the size is
        // judged as placed. A slab of 20 by 4 by 20 metres is left out for its height.
        std::vector<Vec3> corners;
        Bounds placed;
        for (const Vertex& vertex : mesh.vertices) {
            corners.push_back(vertex.position);
            placed.Include(TransformPoint(placement, vertex.position));
        }
        const Vec3 size = placed.Size();
        if (std::min({size.x, size.y, size.z}) < kSmallestOccluder) return;
        // Faces of their own repeat the corners that they share.
        const auto order = [](Vec3 a, Vec3 b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); };
        // Sorted because std::unique drops only equal neighbours.
        std::ranges::sort(corners, order);
        corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
        model.occluders.Add(corners, placement);
    }

    /// A list gives the copies of a repeat a colour each; a palette's list gives the model's variants one each. A name
    /// may end in "*0.8" for a shade of its colour.
    Color ColorOf(const Json& json, const Context& context) {
        const std::vector<Json> choices = OneOrMany<Json>(json);
        // The list starts again when copies outnumber its colours: with 3 colours, copy 4 takes
        // the one at index 1.
        const Json& choice = choices[context.copy % choices.size()];
        const auto text = choice.As<std::string>();
        if (text.starts_with('#')) return choice.As<Color>();

        const std::vector<std::string_view> words = Split(text, '*');
        // "wall*0.8" splits into a name and 0.8; a plain name has shade 1. A shade that is no
        // number makes the loop skip every palette and end in the failure below.
        const std::optional<float> shade = words.size() > 1 ? ParseNumber<float>(words[1]) : 1.f;
        for (const Json& palette : context.palettes) {
            if (!shade || !palette.Has(words[0])) continue;
            const std::vector<Color> colors = OneOrMany<Color>(palette[words[0]]);
            // The longest list among the colours used sets the number of variants, by which
            // LoadModel wraps the variant asked for. Shorter lists start again.
            model.variants = std::max(model.variants, int(colors.size()));
            return colors[look.variant % colors.size()].Shaded(*shade);
        }
        choice.Fail("is in no palette");
    }

    // Measures the parts at rest, so the reach of their motion is not counted. Surfaces that are
    // not opaque still widen the bounds, but add nothing to either radius.
    void Measure(const std::vector<Surface>& surfaces, const Mat4& inModel) {
        for (const Surface& surface : surfaces) {
            // Pools of light and shadows take no room.
            const bool isSolid = surface.material->blend == Blend::Opaque;
            for (const Vertex& vertex : surface.mesh->vertices) {
                const Vec3 place = TransformPoint(inModel, vertex.position);
                const float reach = isSolid ? std::hypot(place.x, place.z) : 0;
                model.bounds.Include(place);
                model.radius = std::max(model.radius, reach);
                if (place.y < kFootHeight) model.footRadius = std::max(model.footRadius, reach);
            }
        }
    }

    ModelLook look;
    Model model;
    // In the order of the model's parts, under the same index.
    std::deque<Draft> drafts; ///< one for each part
};

} // namespace

Model ReadModel(const Catalogue::Entry& entry, ModelLook look) {
    ModelReader reader(look);
    reader.AddEntry(entry, {});
    return reader.Finished();
}

// One number scales all axes alike, and three scale each its own; nothing leaves the size as it
// is.
Vec3 ReadScale(const Json& json) {
    if (!json.Exists()) return Vec3(1);
    return json.IsNumber() ? Vec3(json.As<float>()) : json.As<Vec3>();
}

Quat ReadTurn(const Json& json) {
    if (!json.Exists()) return kNoRotation;
    // One number is a turn about the upright axis, in degrees; three are a turn about each axis.
    return json.IsNumber() ? AngleAxis(json.As<float>(), kUp) : Euler(json.As<Vec3>());
}

} // namespace ribbon::art
