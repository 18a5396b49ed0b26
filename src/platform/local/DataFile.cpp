/*
 * Keeps one text file by whole replacement or by appended lines, and turns errors into an empty
 * result or a single warning. An empty `path` stands for an engine without a data folder and makes
 * both kinds of write return early. `AppendLine` trims a full log through `Read` and `Replace`
 * before it adds the new line.
 */
#include "platform/local/DataFile.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace ribbon::platform {
namespace {

/// Nothing for anything but a regular file.
std::optional<uintmax_t> SizeOf(const std::string& path) {
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

} // namespace

DataFile::DataFile(const std::string& name) {
    const std::string& folder = Engine::Current().Settings().dataFolder;
    if (!folder.empty()) path = folder + "/" + name;
}

std::optional<std::string> DataFile::Read() const {
    const std::optional<uintmax_t> size = SizeOf(path);
    if (!size || *size > kLongestRead) return std::nullopt;
    std::string text(*size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

void DataFile::Replace(std::string_view text) {
    if (path.empty()) return;
    const std::string draft = path + ".new";
    // The stream is a temporary, so the draft is flushed, tested and closed before the rename.
    const bool written = static_cast<bool>(std::ofstream(draft, std::ios::binary) << text << std::flush);
    std::error_code error;
    if (written) std::filesystem::rename(draft, path, error);
    Check(written && !error);
    // Clears the draft that a failed write or rename leaves; after a successful rename there is
    // none.
    std::filesystem::remove(draft, error);
}

void DataFile::AppendLine(std::string_view line) {
    if (path.empty()) return;
    if (SizeOf(path).value_or(0) + line.size() >= kLongestLog) DropOlderHalf();
    Check(static_cast<bool>(std::ofstream(path, std::ios::binary | std::ios::app) << line << '\n' << std::flush));
}

void DataFile::DropOlderHalf() {
    const std::string text = Read().value_or("");
    // A log of 4 MiB is searched from its middle to the next line break, so what stays starts with
    // a whole line.
    const size_t cut = text.find('\n', text.size() - std::min<size_t>(text.size(), kLongestLog / 2));
    Replace(cut == std::string::npos ? "" : text.substr(cut + 1));
}

void DataFile::Check(bool written) {
    if (!written && !std::exchange(hasWarned, true)) Log::Warning("Cannot write {}", path);
}

} // namespace ribbon::platform
