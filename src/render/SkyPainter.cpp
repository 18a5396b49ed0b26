/*
 * Rebuilds the dome and its ornaments when the environment changes, then draws both without
 * writing depth: the dome opaque, the ornaments blended over it. Blending stays on and depth
 * writing off afterwards.
 */
#include "render/SkyPainter.h"

#include <GLES3/gl3.h>

namespace ribbon::render {

void SkyPainter::Draw(const View& view) {
    if (built != view.environment) {
        built = view.environment;
        dome.Replace(BuildSkyDome(*built));
        SkyOrnaments sky = BuildSkyOrnaments(*built);
        ornaments.Replace(sky.mesh);
        pieces = std::move(sky.pieces);
    }
    program.Use();
    program.Set("eyeToClip", view.eyeToClip);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    dome.Draw();
    glEnable(GL_BLEND);
    // Those in sight, in their order, and those that follow one another at one go.
    int first = 0;
    int count = 0;
    for (const SkyOrnaments::Piece& piece : pieces) {
        if (!view.SeesDirection(piece.direction, piece.reach)) continue;
        // Pieces of 30 and 12 indices from index 0 go as one Draw(0, 42); a piece out of sight
        // leaves a gap that ends the run.
        if (first + count != piece.firstIndex) {
            ornaments.Draw(first, count);
            first = piece.firstIndex;
            count = 0;
        }
        count += piece.indexCount;
    }
    ornaments.Draw(first, count);
}

} // namespace ribbon::render
