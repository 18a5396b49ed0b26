#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

namespace ribbon {

class PreferenceFile;

/// The data folder cannot be used, or another game is using it. The message is meant for the player.
class StorageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Everything that the game remembers, as typed values by key.
///
/// Reads and writes touch only memory. What a frame wrote goes to the disk in one transaction at its end, so a
/// purchase and its payment are never parted. Reading a key as another type than it holds gives the fallback.
class PreferenceStore {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens prefs.db in a folder, which is made when missing. With no folder the store lives in memory alone.
    explicit PreferenceStore(const std::string& folder = "");
    ~PreferenceStore();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string fallback = "") const;
    const Values& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Set(std::string_view key, Value value);
    void DeleteKey(std::string_view key);

    /// Asks for this frame's commit to outlast a power cut, and not only the end of the process.
    void Flush() { flushWanted = true; }

    /// Writes what has changed. A write that fails is logged, kept and tried again. True when nothing is left over.
    bool Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;

    Values values;
    std::set<std::string> changed;
    std::unique_ptr<PreferenceFile> file;
    bool flushWanted = false;
    bool failing = false;
};

PreferenceStore& Prefs();

} // namespace ribbon
