/*
 * Declares what the game can ask of the phone itself: its system language, as one value of a fixed
 * list.
 */
#pragma once

#include "engine/core/Enum.h"

namespace ribbon::platform {

// Chinese has three values, so code that picks texts by language must handle each of them.
RIBBON_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, ChineseSimplified,
            ChineseTraditional, Czech, Danish, Dutch, English, Estonian, Faroese, Finnish, French, German, Greek,
            Hebrew, Hindi, Hungarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian,
            Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
            Ukrainian, Vietnamese, Unknown);

/// What the phone tells about itself.
class Device {
public:
    virtual ~Device() = default;

    virtual SystemLanguage Language() const = 0;
};

} // namespace ribbon::platform
