#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ribbon::platform {

/// One file of the data folder. Trouble with it never disturbs the game: a read gives nothing, and a write is dropped
/// with one warning. An engine without a data folder has no files at all.
class DataFile {
public:
    static constexpr uintmax_t kLongestLog = 4 << 20;   ///< bytes
    static constexpr uintmax_t kLongestRead = 16 << 20; ///< bytes

    explicit DataFile(const std::string& name);

    std::optional<std::string> Read() const;
    /// A reader sees either the old text or the new.
    void Replace(std::string_view text);
    /// A log that would outgrow `kLongestLog` first loses its older half.
    void AppendLine(std::string_view line);

private:
    void DropOlderHalf();
    void Check(bool written);

    std::string path;
    bool hasWarned = false;
};

} // namespace ribbon::platform
