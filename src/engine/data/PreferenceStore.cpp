/*
 * Keeps all values in a map in memory and notes the keys that setters and deletions touch. Commit
 * hands those keys to the file together with the map and forgets them only once the write has
 * returned, so a write that throws leaves them for the next call. Without a folder there is no
 * file, and a commit merely clears the notes.
 */
#include "engine/data/PreferenceStore.h"

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/data/PreferenceFile.h"

namespace ribbon {

PreferenceStore::PreferenceStore(const std::string& folder) {
    if (!folder.empty()) file = std::make_unique<PreferenceFile>(folder, values);
}

PreferenceStore::~PreferenceStore() = default;

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int64_t>(key);
    // A stored 3000000000 does not fit an int and gives the fallback, not a wrapped number.
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    // NaN fails this comparison too, so it gives the fallback just as 1e300 does.
    return value && std::abs(*value) <= std::numeric_limits<float>::max() ? static_cast<float>(*value) : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::move(fallback);
}

void PreferenceStore::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void PreferenceStore::DeleteKey(std::string_view key) {
    // The key stays in `changed` with no value in the map, which Write takes as a deletion.
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

bool PreferenceStore::Commit() {
    if (changed.empty() && !flushWanted) return true;
    try {
        if (file && !changed.empty()) file->Write(changed, values);
        // Cleared before MakeDurable: should that throw, the next commit repeats the flush but not
        // the write.
        changed.clear();
        if (file && flushWanted) file->MakeDurable();
        flushWanted = failing = false;
    } catch (const StorageError& error) {
        // Logs only the first failure of a row; a commit that succeeds resets this.
        if (!std::exchange(failing, true)) Log::Error("Saving failed and will be tried again: {}", error.what());
    }
    return !failing;
}

} // namespace ribbon
