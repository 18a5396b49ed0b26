#pragma once

// How each kind of C++ value is read from JSON and written to it. Included by Json.h.
//
// Enumeration values are written as numbers and read as numbers or names; as the keys of a map they are names, and
// whole-number keys are their digits.

#include "engine/data/Json.h"

namespace ribbon {
namespace detail {

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};
template <class T>
concept SelfReading = requires(const Json& json) {
    T::FromJson(json);
};
template <class T>
concept Optional = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept Vector = std::same_as<T, std::vector<typename T::value_type>>;
template <class T>
concept Array = std::same_as<T, std::array<typename T::value_type, std::tuple_size<T>::value>>;
template <class T>
concept Map = requires {
    typename T::mapped_type;
};
template <class T>
concept Coordinates = std::same_as<T, Vec2> || std::same_as<T, Vec3> || std::same_as<T, Vec4>;

template <class T>
void Read(const Json& json, T& value);

/// A null in place of one of these stands for its absence; in place of a truth value or a number it is a mistake.
template <class T>
concept Nullable = !std::same_as<T, bool> && !std::is_arithmetic_v<T> && !std::is_enum_v<T>;

/// Under lenient rules a value that cannot be read leaves what was there. Under the whole rules only a null may.
template <class T>
bool ReadOrKeep(const Json& json, T& value) {
    try {
        Read(json, value);
        return true;
    } catch (const ContentError&) {
        if (!json.IsLenient()) throw;
        if (!json.KeepsWhatFails() && !(Nullable<T> && json.IsNull())) throw;
        return false;
    }
}

template <class Key>
std::optional<Key> ParseKey(const std::string& text) {
    if constexpr (NamedEnum<Key>) {
        const std::optional<int> number = ParseNumber<int>(text);
        return ParseEnum<Key>(number ? NameOf(static_cast<Key>(*number)) : text);
    } else if constexpr (std::is_integral_v<Key>) {
        return ParseNumber<Key>(text);
    } else {
        return text;
    }
}

template <class Key>
std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
        return NameOf(key);
    } else if constexpr (std::is_integral_v<Key>) {
        return std::to_string(key);
    } else {
        return key;
    }
}

template <Map T>
void ReadMap(const Json& json, T& map) {
    const auto members = json.Members();
    map.clear();
    for (const auto& [text, member] : members) {
        const auto key = ParseKey<typename T::key_type>(text);
        if (key && !ReadOrKeep(member, map[*key])) map.erase(*key); // its owner knows the right default
        if (!key && !json.IsLenient()) member.Fail("is not a key of this table");
    }
}

template <class T>
void ReadFixed(const Json& json, T& values, int count) {
    const std::vector<Json> items = json.Items();
    if (!json.IsLenient() && std::ssize(items) != count) json.Fail("must have " + std::to_string(count) + " entries");
    for (int i = 0; i < count && i < std::ssize(items); ++i) ReadOrKeep(items[i], values[i]);
}

template <class T>
void Read(const Json& json, T& value) {
    if constexpr (std::same_as<T, Json>) {
        value = json;
    } else if constexpr (std::same_as<T, bool>) {
        value = json.ReadBool();
    } else if constexpr (NamedEnum<T>) {
        value = static_cast<T>(json.ReadEnum(TableOf(value)));
    } else if constexpr (std::is_integral_v<T>) {
        constexpr auto kMax = std::min<uint64_t>(std::numeric_limits<T>::max(), std::numeric_limits<int64_t>::max());
        value = static_cast<T>(json.ReadInteger(std::numeric_limits<T>::min(), kMax));
    } else if constexpr (std::is_floating_point_v<T>) {
        const double real = json.ReadReal();
        if (!(std::abs(real) <= std::numeric_limits<T>::max())) json.Fail("is out of range");
        value = static_cast<T>(real);
    } else if constexpr (std::same_as<T, std::string>) {
        value = json.ReadText();
    } else if constexpr (std::same_as<T, Color>) {
        value = json.ReadColor();
    } else if constexpr (std::same_as<T, DateTime>) {
        value = DateTime(json.ReadInteger(0, DateTime::kMaxTicks));
    } else if constexpr (Coordinates<T>) {
        ReadFixed(json, value, T::length());
    } else if constexpr (SelfReading<T>) {
        value = T::FromJson(json);
    } else if constexpr (Record<T>) {
        if (!json.IsObject()) json.Fail("must be an object");
        Fields fields(json);
        value.Describe(fields);
        if (!json.IsLenient()) json.AllowOnly(fields.Keys());
    } else if constexpr (Optional<T>) {
        value = json.IsNull() ? T() : T(json.As<typename T::value_type>());
    } else if constexpr (Vector<T>) {
        T items;
        for (const Json& item : json.Items()) {
            typename T::value_type element{};
            ReadOrKeep(item, element);
            items.push_back(std::move(element));
        }
        value = std::move(items);
    } else if constexpr (Array<T>) {
        ReadFixed(json, value, static_cast<int>(value.size()));
    } else {
        ReadMap(json, value);
    }
}

} // namespace detail

template <class T>
T Json::As() const {
    T result{};
    detail::Read(*this, result);
    return result;
}

template <class T>
T Json::Get(std::string_view key, T fallback) const {
    if (const Json member = (*this)[key]; member.Exists()) detail::ReadOrKeep(member, fallback);
    return fallback;
}

/// Reads stored or fetched text over `value`, by the lenient rules or the whole ones. False, with `value` untouched,
/// when the text as a whole is empty, unreadable, null or of another shape, or under the whole rules when any part of
/// it cannot be used.
template <class T>
bool ReadJson(std::string_view text, T& value, Json::Rules rules = Json::Rules::Lenient) {
    const Json json = Json::TryParse(text, rules);
    T read = value;
    try {
        if (!json.Exists() || !detail::ReadOrKeep(json, read)) return false;
    } catch (const ContentError&) {
        return false; // what the whole rules refuse
    }
    value = std::move(read);
    return true;
}

template <class T>
void JsonWriter::Value(const T& value) {
    if constexpr (std::same_as<T, Json>) {
        Raw(value.Dump());
    } else if constexpr (std::same_as<T, bool>) {
        Raw(value ? "true" : "false");
    } else if constexpr (std::is_enum_v<T>) {
        Value(static_cast<int>(value));
    } else if constexpr (std::is_integral_v<T>) {
        Raw(std::to_string(value));
    } else if constexpr (std::is_floating_point_v<T>) {
        WriteReal(value);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        WriteText(value);
    } else if constexpr (std::same_as<T, Color>) {
        WriteColor(value);
    } else if constexpr (std::same_as<T, DateTime>) {
        Value(value.Ticks());
    } else if constexpr (detail::Coordinates<T>) {
        BeginArray();
        for (int i = 0; i < T::length(); ++i) Value(value[i]);
        EndArray();
    } else if constexpr (detail::Record<T>) {
        BeginObject();
        Fields fields(*this);
        const_cast<T&>(value).Describe(fields); // writing only reads the members
        EndObject();
    } else if constexpr (detail::Optional<T>) {
        value ? Value(*value) : Raw("null");
    } else if constexpr (detail::Map<T>) {
        BeginObject();
        for (const auto& [key, member] : value) Member(detail::KeyText(key), member);
        EndObject();
    } else if constexpr (detail::SelfReading<T>) {
        throw std::logic_error("a type that reads itself from content cannot be written");
    } else {
        BeginArray();
        for (const auto& item : value) Value<typename T::value_type>(item);
        EndArray();
    }
}

template <class T>
Fields& Fields::operator()(std::string_view key, T& member) {
    if (writer) {
        writer->Member(key, member);
    } else {
        keys.push_back(key);
        if (const Json json = (*source)[key]; json.Exists()) detail::ReadOrKeep(json, member);
    }
    return *this;
}

} // namespace ribbon
