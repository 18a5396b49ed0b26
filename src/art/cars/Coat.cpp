/*
 * Turns a finish, alone or with a written colour, into a coat; parsing starts from the finish's
 * usual coat and replaces only the colour.
 */
#include "art/cars/Coat.h"

namespace ribbon::art {

Coat Coat::Of(Finish finish, std::optional<SkinArea> area) {
    switch (finish) {
        case Finish::Trim: return {};
        case Finish::Metal: return {finish, Color::Hex(0xdfe6f0)};
        case Finish::Glass: return {finish, Color::Hex(0x1c3358)};
        case Finish::Accent: return {finish, Color{}, SkinArea::Accent};
        default: return {finish, Color{}, area};
    }
}

Coat Coat::FromJson(const Json& json) {
    const std::string text = json.ReadText();
    const size_t gap = text.find(" #");
    const std::optional<Finish> finish = ParseEnum<Finish>(text.substr(0, gap));
    if (!finish) json.Fail("does not begin with a finish");
    Coat coat = Of(*finish);
    if (gap == std::string::npos) return coat;

    uint32_t rgb = 0;
    const char* end = text.data() + text.size();
    // The gap, the # and six digits make eight characters: in "Lamp #ff2a1e" the gap is at 4 and
    // the length is 12. Parsing must also reach the end, which catches a character that is no hex
    // digit.
    if (text.size() != gap + 8 || std::from_chars(text.data() + gap + 2, end, rgb, 16).ptr != end) {
        json.Fail("does not end in a colour like #rrggbb");
    }
    coat.color = Color::Hex(rgb);
    return coat;
}

} // namespace ribbon::art
