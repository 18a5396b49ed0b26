#include "render/SkyPainter.h"

#include <GLES3/gl3.h>

#include "render/SkyShapes.h"

namespace ribbon::render {

void SkyPainter::Draw(const View& view) {
    if (built != view.environment) {
        built = view.environment;
        dome.Replace(BuildSkyDome(*built));
        ornaments.Replace(BuildSkyOrnaments(*built));
    }
    program.Use();
    program.Set("eyeToClip", view.eyeToClip);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    dome.Draw();
    glEnable(GL_BLEND);
    ornaments.Draw();
}

} // namespace ribbon::render
