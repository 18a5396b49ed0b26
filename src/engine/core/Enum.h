#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares an enumeration whose value names are known at run time, for JSON, analytics and views:
///
///     RIBBON_ENUM(Currency, coin, ads, limited = 3);
#define RIBBON_ENUM(Name, ...)                                \
    enum class Name : int { __VA_ARGS__ };                    \
    [[maybe_unused]] inline const auto& TableOf(Name) {       \
        static const ::ribbon::EnumTable table(#__VA_ARGS__); \
        return table;                                         \
    }                                                         \
    static_assert(true)

namespace ribbon {

/// The names and numbers of one enumeration, read from the text of its declaration.
class EnumTable {
public:
    struct Entry {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Entry>& Entries() const { return entries; }
    const Entry* Find(int value) const;
    const Entry* Find(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <class T>
concept NamedEnum = requires(T value) {
    TableOf(value);
};

/// The value's name, or its number when it has none.
template <NamedEnum T>
std::string NameOf(T value) {
    const EnumTable::Entry* entry = TableOf(value).Find(static_cast<int>(value));
    return entry ? entry->name : std::to_string(static_cast<int>(value));
}

template <NamedEnum T>
std::optional<T> ParseEnum(std::string_view name) {
    const EnumTable::Entry* entry = TableOf(T{}).Find(name);
    return entry ? std::optional(static_cast<T>(entry->value)) : std::nullopt;
}

template <NamedEnum T>
std::vector<T> ValuesOf() {
    std::vector<T> values;
    for (const EnumTable::Entry& entry : TableOf(T{}).Entries()) values.push_back(static_cast<T>(entry.value));
    return values;
}

} // namespace ribbon
