/*
 * Looks the phone's language up in a fixed table that is built on the first call and shared by
 * later ones.
 */
#include "game/services/Locating.h"

namespace ribbon::Locating {

// Several languages may share a country: Basque, Catalan and Spanish all give "ES". A language
// without an entry is looked up as Unknown, so that entry must stay in the table or `at` would
// throw. The views point to string literals and stay valid as long as the program runs.
std::string_view ToCountryCode(platform::SystemLanguage language) {
    using enum platform::SystemLanguage;
    // clang-format off
    static const std::map<platform::SystemLanguage, std::string_view> countryCodes{
        {Afrikaans, "ZA"}, {Arabic, "SA"}, {Basque, "ES"}, {Belarusian, "BY"}, {Bulgarian, "BG"}, {Catalan, "ES"},
        {Chinese, "CN"}, {ChineseSimplified, "CN"}, {ChineseTraditional, "TW"}, {Czech, "CZ"}, {Danish, "DK"},
        {Dutch, "NL"}, {English, "US"}, {Estonian, "EE"}, {Faroese, "FO"}, {Finnish, "FI"}, {French, "FR"},
        {German, "DE"}, {Greek, "GR"}, {Hebrew, "IL"}, {Hindi, "IN"}, {Hungarian, "HU"}, {Icelandic, "IS"},
        {Indonesian, "ID"}, {Italian, "IT"}, {Japanese, "JP"}, {Korean, "KR"}, {Latvian, "LV"}, {Lithuanian, "LT"},
        {Norwegian, "NO"}, {Polish, "PL"}, {Portuguese, "PT"}, {Romanian, "RO"}, {Russian, "RU"}, {SerboCroatian, "RS"},
        {Slovak, "SK"}, {Slovenian, "SI"}, {Spanish, "ES"}, {Swedish, "SE"}, {Thai, "TH"}, {Turkish, "TR"},
        {Ukrainian, "UA"}, {Vietnamese, "VN"}, {Unknown, "US"},
    };
    // clang-format on
    return countryCodes.at(countryCodes.contains(language) ? language : Unknown);
}

} // namespace ribbon::Locating
