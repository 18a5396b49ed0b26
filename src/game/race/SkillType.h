#pragma once

#include "engine/core/Enum.h"

namespace ribbon {

/// What an item box of the kart mode holds.
RIBBON_ENUM(SkillType, nitro, shield, rocket, freeze);
inline constexpr int kSkillTypes = 4;

} // namespace ribbon
