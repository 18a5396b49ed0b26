/*
 * Draws a list of surfaces in the order given. For each item it picks a program by the switches
 * its material, tint and fog call for, hands over the view when the program changes and the item's
 * own values each time, then sets the GL state and draws. Programs are built at first use and kept
 * for as long as the painter.
 */
#include "render/SurfacePainter.h"

#include <GLES3/gl3.h>

namespace ribbon::render {
namespace {

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Asked both when the program is chosen and when textures are bound, so that the two agree.
bool Reflects(const Material& material) {
    return material.shading == Shading::Glossy && material.reflection && material.isUseReflectTexture;
}

void SetView(const Program& program, const View& view) {
    const Environment& environment = view.environment;
    program.Set("eyeToClip", view.eyeToClip);
    program.Set("toSun", Normalized(environment.toSun, kUp));
    program.Set("sunlight", environment.sunlight.Rgb());
    program.Set("skyLight", environment.skyLight.Rgb());
    program.Set("groundLight", environment.groundLight.Rgb());
    program.Set("zenith", environment.zenith.Rgb());
    program.Set("horizon", environment.horizon.Rgb());
    // The start and the reciprocal of the length: fog from 100 to 300 gives (100, 0.005). The two
    // ends must differ.
    program.Set("fogRange", Vec2(environment.fogStart, 1 / (environment.fogEnd - environment.fogStart)));
    // The texture unit to which Draw binds the reflection.
    program.Set("surroundingsPicture", 1);
}

void SetItem(const Program& program, const DrawItem& item, const View& view) {
    const Material& material = *item.material;
    Mat4 modelToEye = item.model;
    // Moves the model to the eye's origin, which eyeToClip expects since it holds no translation
    // of its own.
    modelToEye[3] -= Vec4(view.eye, 0);
    program.Set("modelToEye", modelToEye);
    // The inverse transpose keeps normals perpendicular to their surface when the model is scaled
    // unevenly.
    program.Set("normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    program.Set("materialColor", material.color.Rgba() * item.tint.Rgba());
    program.Set("emissive", material.emissive.Rgb());
    program.Set("uvOffset", TextureOffset(material, view.time));
    program.Set("gloss", Vec2(material.reflectivity, material.metallic));
    program.Set("reflectionOffset", material.reflectionOffset);
    // Added light covers nothing, and its coverage of 0 turns the fog tint black too, so that fog
    // adds no colour of its own to it.
    const float coverage = material.blend == Blend::Additive ? 0.f : 1.f;
    program.Set("coverage", coverage);
    program.Set("fogTint", view.environment.fogColor.Rgb() * coverage);
}

} // namespace

Vec2 TextureOffset(const Material& material, double time) {
    // Whole turns are dropped while still in double, so that a long game does not cost the float
    // its fine steps: a scroll of 0.25 at 4001 s is 1000.25, which leaves 0.25.
    return Vec2(glm::fract(glm::dvec2(material.scroll) * time));
}

void SurfacePainter::Draw(std::span<const DrawItem> items, const View& view, bool fineFiltering) {
    const Program* current = nullptr;
    glPolygonOffset(-1, -4);
    for (const DrawItem& item : items) {
        const Material& material = *item.material;
        const bool solid = material.blend == Blend::Opaque;
        // An opaque material with a faded tint is blended, yet still writes depth, for the depth
        // mask below follows the material alone.
        const bool blended = !solid || item.tint.a < 1;

        // What lies wholly nearer than the fog begins takes none, and is spared the work of it.
        const bool fogged = view.environment.fog && material.fogged && item.farthest > view.environment.fogStart;
        const Program& program = ProgramFor(material, blended, fogged);
        // Comparing addresses works because a std::map never moves its elements when others are
        // added.
        if (std::exchange(current, &program) != &program) {
            program.Use();
            SetView(program, view);
        }
        SetItem(program, item, view);
        if (material.texture) textures.Get(material.texture).Bind(fineFiltering);
        if (Reflects(material)) {
            glActiveTexture(GL_TEXTURE1);
            textures.Get(material.reflection).Bind(false);
            // Back to unit 0, or the next item's own texture would be bound to the reflection's
            // unit.
            glActiveTexture(GL_TEXTURE0);
        }

        Switch(GL_BLEND, blended);
        Switch(GL_CULL_FACE, !material.twoSided);
        Switch(GL_POLYGON_OFFSET_FILL, material.decal);
        glDepthMask(solid);
        // A model that mirrors, such as one scaled by (-1, 1, 1), has a negative determinant and
        // turns its triangles' winding round.
        glFrontFace(glm::determinant(glm::mat3(item.model)) < 0 ? GL_CCW : GL_CW);
        item.mesh->Draw(int(item.first), int(item.count));
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

const Program& SurfacePainter::ProgramFor(const Material& material, bool blended, bool fogged) {
    const std::array<std::pair<std::string_view, bool>, 8> switches{{
        {"LIT", material.shading == Shading::Lit},
        {"GLOSSY", material.shading == Shading::Glossy},
        {"TEXTURED", material.texture != nullptr},
        {"GLOW_MASK", material.texture && material.glowMask},
        {"BLENDED", blended},
        {"FOGGED", fogged},
        {"REFLECTED", Reflects(material)},
        {"EMISSIVE", material.emissive.Rgb() != Vec3(0)},
    }};
    unsigned key = 0;
    // One bit for each switch, the first the highest: lit, textured and fogged make 128 + 32 + 4 =
    // 164.
    for (const auto& [name, on] : switches) key = key * 2 + on;
    if (const auto known = programs.find(key); known != programs.end()) return known->second;

    std::vector<std::string_view> defined;
    for (const auto& [name, on] : switches) {
        if (on) defined.push_back(name);
    }
    return programs.try_emplace(key, "surface", defined).first->second;
}

} // namespace ribbon::render
