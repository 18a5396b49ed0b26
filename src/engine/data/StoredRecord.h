#pragma once

#include "engine/data/Json.h"
#include "engine/data/PreferenceStore.h"

// Records kept in the preferences store as JSON text.
namespace ribbon {

/// The record stored under a key, read leniently over `defaults`. Nothing when it is missing, empty or unreadable.
template <class T>
std::optional<T> FindRecord(std::string_view key, T defaults = {}) {
    if (!ReadJson(Prefs().GetString(key), defaults)) return std::nullopt;
    return defaults;
}

template <class T>
void SaveRecord(std::string_view key, const T& record) {
    Prefs().SetString(key, ToJson(record));
}

/// The stored record, or else `defaults`, which are then stored.
template <class T>
T LoadRecord(std::string_view key, T defaults = {}) {
    if (!ReadJson(Prefs().GetString(key), defaults)) SaveRecord(key, defaults);
    return defaults;
}

/// The stored number, or else `fallback`, which is then stored.
inline int LoadInt(std::string_view key, int fallback = 0) {
    const int value = Prefs().GetInt(key, fallback);
    Prefs().SetInt(key, value);
    return value;
}

} // namespace ribbon
