/*
 * Parses JSON text into a shared, unchanging document, hands out places in it, and writes JSON
 * text piece by piece. A Json holds the document and a raw node pointer or, for a missing member,
 * the object that lacks it and the key. Lookups can therefore be chained without checks, and the
 * error with its path comes when the value is read. The document's rules decide how freely the
 * Read methods convert between kinds. JsonWriter appends to one string and tracks with a single
 * flag whether the next value needs a comma.
 */
#include "engine/data/Json.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace ribbon {

using Tree = nlohmann::ordered_json;

// Every Json points straight into root, so the tree must not change or move once the first place
// has been handed out.
struct Json::Document {
    Tree root;
    std::string origin;
    Rules rules;
};

namespace {

/// Deeper than any of our records; the limit keeps a hostile text from exhausting the stack.
constexpr int kDeepestNesting = 64;

// A missing value becomes a discarded node, for which every type test is false, so it does not
// count as null either.
const Tree& At(const void* value) {
    static const Tree missing(Tree::value_t::discarded);
    return value ? *static_cast<const Tree*>(value) : missing;
}

/// Places are worked out only when something fails, by searching for the node.
std::optional<std::string> PathTo(const void* target, const Tree& node) {
    // An empty path means that this node is the target, while nullopt means that it is not in this
    // branch. The second element of a top-level "cars" gives ".cars[1]".
    if (&node == target) return "";
    if (!node.is_structured()) return std::nullopt;
    for (const auto& child : node.items()) {
        if (const auto rest = PathTo(target, child.value())) {
            return (node.is_array() ? "[" + child.key() + "]" : "." + child.key()) + *rest;
        }
    }
    return std::nullopt;
}

} // namespace

Json Json::Parse(std::string_view text, std::string origin, Rules rules) {
    const auto limitDepth = [&](int depth, Tree::parse_event_t, Tree&) {
        if (depth > kDeepestNesting) throw ContentError(origin + ": is nested too deeply");
        return true;
    };
    try {
        // The strict call has no depth callback; its two flags make errors throw and comments be
        // skipped. The other rules refuse comments. Origin is moved only after parsing has
        // succeeded, because limitDepth and the handler below still need it.
        Tree root = rules == Rules::Strict ? Tree::parse(text, nullptr, true, true) : Tree::parse(text, limitDepth);
        auto document = std::make_shared<const Document>(Document{std::move(root), std::move(origin), rules});
        return {document, &document->root};
    } catch (const Tree::exception& error) {
        // The library's messages start with a tag in square brackets and a space, which is cut off
        // here.
        const std::string_view what = error.what();
        throw ContentError(fmt::format("{}: {}", origin, what.substr(what.find(']') + 2)));
    }
}

Json Json::TryParse(std::string_view text, Rules rules) {
    try {
        return Parse(text, "text", rules);
    } catch (const ContentError&) {
        return {};
    }
}

bool Json::IsNull() const {
    return At(value).is_null();
}

bool Json::IsBool() const {
    return At(value).is_boolean();
}

bool Json::IsNumber() const {
    return At(value).is_number();
}

bool Json::IsText() const {
    return At(value).is_string();
}

bool Json::IsArray() const {
    return At(value).is_array();
}

bool Json::IsObject() const {
    return At(value).is_object();
}

bool Json::IsLenient() const {
    return !document || document->rules != Rules::Strict;
}

bool Json::KeepsWhatFails() const {
    return !document || document->rules == Rules::Lenient;
}

// An exact name wins at once. Otherwise, under lenient rules, the last name that differs only in
// case is taken.
Json Json::operator[](std::string_view key) const {
    Json member(document, nullptr);
    if (IsObject()) {
        for (const auto& [name, node] : At(value).get_ref<const Tree::object_t&>()) {
            if (name == key) return {document, &node};
            if (IsLenient() && EqualsIgnoringCase(name, key)) member.value = &node;
        }
    }
    if (!member.value) {
        // A lookup in a value that is itself missing passes on the first gap, so json["a"]["b"]
        // without an "a" reports "a" and not "b".
        member.holder = value ? value : holder;
        member.missingKey = value ? std::string(key) : missingKey;
    }
    return member;
}

std::vector<Json> Json::Items() const {
    if (!IsArray()) Fail("must be an array");
    std::vector<Json> items;
    for (const Tree& item : At(value)) items.push_back({document, &item});
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Json>> members;
    for (const auto& [name, node] : At(value).get_ref<const Tree::object_t&>()) {
        members.emplace_back(name, Json(document, &node));
    }
    return members;
}

void Json::AllowOnly(const std::vector<std::string_view>& keys) const {
    for (const auto& [name, member] : Members()) {
        if (std::ranges::find(keys, name) == keys.end()) {
            member.Fail(fmt::format("is unknown; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

// A missing value has no node, so its place is the path of its holder plus the key, and the given
// problem gives way to "is missing". If the root of "x.json" lacks "Cash", the message is "x.json:
// Cash: is missing".
void Json::Fail(std::string_view problem) const {
    if (!document) throw ContentError("a value is missing");
    std::string place = PathTo(value ? value : holder, document->root).value_or("");
    if (!value) place += "." + missingKey;
    if (place.starts_with('.')) place.erase(0, 1);
    throw ContentError(fmt::format("{}: {}: {}", document->origin, place.empty() ? "top level" : place,
                                   value ? problem : "is missing"));
}

std::string Json::Dump() const {
    // Invalid UTF-8 is replaced, as the library's default is to throw.
    return value ? At(value).dump(-1, ' ', false, Tree::error_handler_t::replace) : "null";
}

bool Json::ReadBool() const {
    if (IsBool()) return At(value).get<bool>();
    if (IsLenient() && IsNumber()) return ReadReal() != 0;
    const std::optional<bool> parsed = IsLenient() && IsText() ? ParseBool(ReadText()) : std::nullopt;
    if (!parsed) Fail("must be true or false");
    return *parsed;
}

int64_t Json::ReadInteger(int64_t min, int64_t max) const {
    // Through the digits, so that ticks stay exact and a number beyond 64 bits is refused.
    std::optional<int64_t> whole;
    if (At(value).is_number_integer() || (IsLenient() && IsText()))
        whole = ParseNumber<int64_t>(IsText() ? ReadText() : Dump());
    if (At(value).is_number_float()) {
        const double real = ReadReal();
        // The bound keeps the cast defined, since a double of 2^63 or more does not fit. 1e3 is
        // read as 1000, and 1.5 is refused.
        if (real == std::trunc(real) && std::abs(real) < 0x1p63) whole = static_cast<int64_t>(real);
    }
    if (!whole) Fail("must be a whole number");
    if (*whole < min || *whole > max) Fail("is out of range");
    return *whole;
}

double Json::ReadReal() const {
    if (IsNumber()) return At(value).get<double>();
    const std::optional<double> parsed = IsLenient() && IsText() ? ParseNumber<double>(ReadText()) : std::nullopt;
    // ParseNumber accepts "inf" and "nan" as text, so the finite check is what refuses them.
    if (!parsed || !std::isfinite(*parsed)) Fail("must be a number");
    return *parsed;
}

std::string Json::ReadText() const {
    if (IsText()) return At(value).get<std::string>();
    if (!IsLenient() || !(IsNumber() || IsBool())) Fail("must be a text");
    return Dump();
}

int Json::ReadEnum(const EnumTable& table) const {
    constexpr std::numeric_limits<int> kInt;
    // Text that spells a whole number is looked up by value, so under lenient rules "3" works like
    // 3. Strict rules refuse it in ReadInteger.
    const bool named = IsText() && !ParseNumber<int>(ReadText());
    const auto* entry =
        named ? table.Find(ReadText()) : table.Find(static_cast<int>(ReadInteger(kInt.min(), kInt.max())));
    if (entry) return entry->value;

    std::vector<std::string_view> names;
    for (const EnumTable::Entry& known : table.Entries()) names.emplace_back(known.name);
    Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
}

Color Json::ReadColor() const {
    const std::string text = IsText() ? ReadText() : "";
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    // Anything but text arrives here as an empty string, and the length test stops it before
    // text[0] is read. At most eight hex digits remain, which fit 32 bits.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
        std::from_chars(&text[1], end, bits, 16).ptr != end) {
        Fail("must be a colour, as #rrggbb or #rrggbbaa");
    }
    // With eight digits the lowest byte is the alpha: "#ff800080" splits into 0xff8000 and 128 /
    // 255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 255) / 255);
}

// The writer

namespace {

/// The shortest digits that read back the same, always with a decimal point or an exponent.
template <class Real>
std::string RealText(Real value) {
    // JSON has no notation for infinity or NaN, so they are written as zero.
    if (!std::isfinite(value)) return "0.0";
    const std::string digits = fmt::format("{}", value);
    return digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    WriteText(key);
    text += ':';
    // The value after the colon must not get a comma; Raw sets the flag again once it is written.
    needsComma = false;
}

void JsonWriter::Raw(std::string_view json) {
    if (needsComma) text += ',';
    text += json;
    needsComma = true;
}

void JsonWriter::Open(char bracket) {
    // The bracket begins a value of the enclosing container, so it may need a comma before it, but
    // the first entry inside does not.
    Raw({&bracket, 1});
    needsComma = false;
}

void JsonWriter::Close(char bracket) {
    // Appended directly, because Raw would put a comma between the last entry and the bracket.
    text += bracket;
    needsComma = true;
}

void JsonWriter::WriteText(std::string_view value) {
    // The library adds the quotes and escapes.
    Raw(Tree(value).dump(-1, ' ', false, Tree::error_handler_t::replace));
}

void JsonWriter::WriteReal(float value) {
    // Kept apart from the double overload so that 0.1f is written as 0.1 and not with the extra
    // digits of its double value.
    Raw(RealText(value));
}

void JsonWriter::WriteReal(double value) {
    Raw(RealText(value));
}

void JsonWriter::WriteColor(Color value) {
    // Clamping first keeps each channel within 0 to 255 and thus two hex digits; 0.2 becomes 51,
    // written as 33.
    const glm::ivec4 bytes(glm::round(glm::clamp(value.Rgba(), 0.f, 1.f) * 255.f));
    WriteText(fmt::format("#{:02x}{:02x}{:02x}{:02x}", bytes.r, bytes.g, bytes.b, bytes.a));
}

} // namespace ribbon
