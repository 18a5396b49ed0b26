#pragma once

#include <functional>

#include "engine/graphics/Mesh.h"

namespace ribbon::render {

/// Adds a sheet of columns x rows quadrilaterals, asking for each of its corners.
inline void AddSheet(Mesh& mesh, int columns, int rows, const std::function<Vertex(int column, int row)>& corner) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) mesh.vertices.push_back(corner(column, row));
    }
    const auto addUnlessCollapsed = [&](uint32_t a, uint32_t b, uint32_t c) {
        const auto same = [&](uint32_t i, uint32_t j) { return mesh.vertices[i].position == mesh.vertices[j].position; };
        if (!same(a, b) && !same(b, c) && !same(c, a)) mesh.indices.insert(mesh.indices.end(), {a, b, c});
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const uint32_t a = first + row * (columns + 1) + column;
            const uint32_t b = a + columns + 1;
            addUnlessCollapsed(a, b, a + 1);
            addUnlessCollapsed(a + 1, b, b + 1);
        }
    }
}

/// One of so many points evenly spaced round the unit circle.
inline Vec2 OnCircle(int step, int steps) {
    const float angle = 2 * kPi * static_cast<float>(step % steps) / static_cast<float>(steps);
    return {std::cos(angle), std::sin(angle)};
}

} // namespace ribbon::render
