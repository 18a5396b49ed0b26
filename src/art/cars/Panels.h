#pragma once

#include <functional>

#include "art/cars/Coat.h"
#include "engine/graphics/Mesh.h"

namespace ribbon::art {

/// The loose, coated triangles of a car in the making. They stay loose until the end so that lamps and vents can be
/// cut out of the very surface they lie on, and so that one half can be mirrored.
class Panels {
public:
    struct Corner {
        Vec3 position{0};
        Vec3 normal{0};
    };
    struct Triangle {
        std::array<Corner, 3> corners;
        Coat coat;

        Vec3 Facing() const;
    };
    using Section = std::vector<Vec3>;
    /// The coat of the quad that follows a point of a section.
    using CoatAt = std::function<Coat(int section, int point)>;

    /// Stretches a surface over sections of equally many points. It faces along the cross product of the way the
    /// sections follow each other and the way their points run, and is smooth but for folds sharper than `creaseAngle`.
    /// A section whose last point is its first is closed.
    void Loft(const std::vector<Section>& sections, const CoatAt& coatAt, float creaseAngle = 50);
    void Loft(const std::vector<Section>& sections, const Coat& coat, float creaseAngle = 50);

    void Add(const Triangle& triangle) { triangles.push_back(triangle); }
    void Add(const Panels& other, const Mat4& placement = Mat4(1));
    /// Adds them as they are, and once more on the other side of x = 0.
    void AddPair(const Panels& other);

    const std::vector<Triangle>& Triangles() const { return triangles; }

    /// The triangles of some finishes as a mesh with shared vertices. `dress` may set each vertex's colour and place
    /// in the texture.
    Mesh Weld(std::initializer_list<Finish> finishes,
              const std::function<void(Vertex&, const Triangle&)>& dress = {}) const;

private:
    std::vector<Triangle> triangles;
};

/// A rectangle round the origin, anticlockwise, whose corners are rounded from not at all (0) to fully (1).
std::vector<Vec2> RoundedOutline(Vec2 size, float round, int pointsPerCorner);

} // namespace ribbon::art
