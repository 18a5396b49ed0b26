/*
 * Lists the members of the environment and its nested parts to a Fields object, each under the
 * name that content uses. A member left out here is unknown to content, and changing a name
 * changes the format.
 */
#include "engine/graphics/Environment.h"

#include "engine/data/Json.h"

namespace ribbon {

void Environment::Disc::Describe(Fields& fields) {
    fields("direction", direction)("radius", radius)("color", color)("lowerColor", lowerColor);
    fields("halo", halo)("craters", craters);
}

void Environment::Clouds::Describe(Fields& fields) {
    fields("count", count)("size", size)("color", color)("shade", shade);
}

void Environment::Aurora::Describe(Fields& fields) {
    fields("strength", strength)("color", color)("fringe", fringe);
}

void Environment::Describe(Fields& fields) {
    fields("zenith", zenith)("horizon", horizon)("midSky", midSky);
    fields("disc", disc)("clouds", clouds)("stars", stars)("aurora", aurora);
    fields("toSun", toSun)("sunlight", sunlight)("skyLight", skyLight)("groundLight", groundLight);
    fields("fog", fog)("fogColor", fogColor)("fogStart", fogStart)("fogEnd", fogEnd);
    // Equal distances fail as well, and the check holds even while `fog` is off.
    fields.Check(fogEnd > fogStart, "fogEnd must lie beyond fogStart");
}

} // namespace ribbon
