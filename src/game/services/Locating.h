#pragma once

#include "platform/Device.h"

namespace ribbon::Locating {

/// The two-letter code of the country most tied to a language; "US" when the language is not known.
std::string_view ToCountryCode(platform::SystemLanguage language);

} // namespace ribbon::Locating
