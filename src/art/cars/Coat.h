#pragma once

#include "engine/data/Json.h"

namespace ribbon::art {

/// Paint and Accent take the car's skin, Glow shines in the car's own signature colour, and the others keep theirs.
RIBBON_ENUM(Finish, Paint, Accent, Trim, Metal, Glass, Lamp, Glow);

/// The stretches of a car that a skin paints separately. Top takes in the nose and the tail.
RIBBON_ENUM(SkinArea, Top, Side, Roof, Accent);

/// What a piece of a car is covered with. Content writes a finish and, if it likes, a colour: "Lamp #ff2a1e".
struct Coat {
    Finish finish = Finish::Trim;
    Color color = Color::Hex(0x191b22);
    std::optional<SkinArea> area; ///< of paint; left open, it goes by the way the surface faces

    /// A finish in its usual colour.
    static Coat Of(Finish finish, std::optional<SkinArea> area = {});
    static Coat FromJson(const Json& json);
};

} // namespace ribbon::art
