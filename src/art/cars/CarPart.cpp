/*
 * Turns described parts into panels by lofting rounded cross-sections, along a path for a bar and
 * from front to back for other solids. Each section repeats its first point at the end to close
 * the ring. A solid is built once around the origin, and its turn, copies and twin are left to the
 * caller. Named parts are looked up in grouped resources.
 */
#include "art/cars/CarPart.h"

#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

constexpr float kMouth = 0.76f; ///< the share of an end that its mouth takes

Panels BuildBar(const Solid& bar) {
    const std::vector<Vec2> outline = RoundedOutline(Vec2(bar.size.x), 1, 2);
    std::vector<Panels::Section> sections;
    Quat frame = kNoRotation;
    for (size_t i = 0; i < bar.path.size(); ++i) {
        // Both directions point back toward the start of the path, and their sum halves a bend: at
        // a right angle the section stands at 45 degrees to each leg.
        const Vec3 before = Normalized(bar.path[i > 0 ? i - 1 : 0] - bar.path[i]);
        const Vec3 after = Normalized(bar.path[i] - bar.path[std::min(i + 1, bar.path.size() - 1)]);
        // Turning the last frame no more than needed keeps the bar from twisting.
        frame = Quat(frame * kForward, Normalized(before + after, kForward)) * frame;
        Panels::Section& section = sections.emplace_back();
        for (const Vec2 point : outline) section.push_back(bar.path[i] + frame * Vec3(point, 0));
        section.push_back(section.front());
    }
    Panels panels;
    panels.Loft(sections, bar.coat, 100);
    return panels;
}

} // namespace

void Decal::Describe(Fields& fields) {
    fields.Required("view", view).Required("at", at).Required("size", size)("round", round)("shear", shear);
    fields("taper", taper)("coat", coat)("rim", rim)("rimCoat", rimCoat)("count", count)("step", step);
}

Panels Solid::Build() const {
    if (!path.empty()) return BuildBar(*this);

    const std::vector<Vec2> outline = RoundedOutline(Vec2(size), round, round > 0.7f ? 4 : 2);
    std::vector<Panels::Section> sections;
    const auto addSection = [&](Vec4 ring, float scale) {
        Panels::Section& section = sections.emplace_back();
        for (const Vec2 point : outline) {
            // With a length of 0.6, a ring at share 0 lies at z = 0.3 and one at share 1 at z =
            // -0.3.
            section.emplace_back(point.x * ring.y * scale, point.y * ring.z * scale + ring.w * size.y, (0.5f - ring.x) * size.z);
        }
        section.push_back(section.front());
    };
    // Sections shrunk to a point close the ends. A mouth adds a smaller ring before the rim, so
    // that its coat stops short of the edge.
    addSection(profile.front(), 0);
    if (front) addSection(profile.front(), kMouth);
    for (const Vec4 ring : profile) addSection(ring, 1);
    if (back) addSection(profile.back(), kMouth);
    addSection(profile.back(), 0);

    // The index of the last band. With the default profile and only a front mouth there are five
    // sections, hence bands 0 to 3, and band 0 takes the front coat.
    const int last = int(sections.size()) - 2;
    Panels panels;
    panels.Loft(sections, [&](int i, int) { return i == 0 ? front.value_or(coat) : i == last ? back.value_or(coat) : coat; });
    return panels;
}

void Solid::Describe(Fields& fields) {
    fields("on", on)("at", at).Required("size", size)("turn", turn)("round", round)("profile", profile)("path", path);
    fields("coat", coat)("front", front)("back", back)("outlet", outlet)("count", count)("step", step);
    fields.Check(profile.size() >= 2 && path.size() != 1, "needs two points or more in its profile or path");
}

const CarPart& CarPart::Named(const std::string& name) {
    // Without a slash, npos + 1 wraps round to 0, so the whole name serves as both group and part.
    const size_t slash = name.find('/');
    const std::string path = "Art/CarParts/" + name.substr(0, slash);
    const auto& group = Content().Load<std::map<std::string, CarPart>>(path);
    const auto part = group.find(name.substr(slash + 1));
    if (part == group.end()) throw ContentError(path + ".json: has no part " + name);
    return part->second;
}

} // namespace ribbon::art
