/*
 * Ties the settings of an emitter and an effect to the names they go by in the data, and checks
 * the rules that the particle code takes for granted.
 */
#include "engine/particles/EffectSettings.h"

#include "engine/data/Json.h"

namespace ribbon {

void EmitterSettings::Describe(Fields& fields) {
    fields("burst", burst)("rate", rate)("delay", delay)("life", life)("lasting", lasting);
    fields("space", space)("offset", offset)("box", box)("radius", radius)("direction", direction)("spread", spread);
    fields("speed", speed)("inherit", inherit)("drag", drag)("gravity", gravity)("sway", sway)("lands", lands);
    fields("shape", shape)("facing", facing)("size", size)("proportions", proportions)("stretch", stretch);
    fields("spin", spin)("growth", growth)("opacity", opacity)("colors", colors)("assorted", assorted)("glow", glow);
    fields.Check(burst > 0 || rate > 0, "needs a burst or a rate");
    // Particle::At divides the age by the life, and ParticleEffect drops births once they are
    // life.y old, so y has to be the longest life.
    fields.Check(life.x > 0 && life.y >= life.x, "needs a life above zero, the shorter first");
    // Lasting births are kept until the effect stops, so a rate would pile them up.
    fields.Check(!lasting || rate == 0, "cannot be lasting and have a rate");
    // ColorAt works from size() - 1, which would wrap round for an empty list.
    fields.Check(!colors.empty(), "needs a colour");
    fields.Check(space != ParticleSpace::Camera || std::min({box.x, box.y, box.z}) > 0, "needs a box to fill");
}

void EffectSettings::Describe(Fields& fields) {
    fields("loops", loops)("duration", duration)("drawDistance", drawDistance).Required("emitters", emitters);
}

} // namespace ribbon
