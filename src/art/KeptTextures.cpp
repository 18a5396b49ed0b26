#include "art/KeptTextures.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <optional>

namespace ribbon::art {
namespace {

namespace fs = std::filesystem;

/// A kept texture is this, then its pixels.
struct Header {
    int32_t width = 0;
    int32_t height = 0;
    uint8_t repeats = 0;
    uint8_t smooth = 0;
};

uint64_t Fnv1a(std::string_view text, uint64_t hash = 14695981039346656037ull) {
    for (const char c : text) hash = (hash ^ uint8_t(c)) * 1099511628211ull;
    return hash;
}

/// The program paints them, so another build of it may paint them otherwise.
const std::string& ProgramFingerprint() {
    static const std::string fingerprint = [] {
        std::error_code error;
        const fs::path program = fs::read_symlink("/proc/self/exe", error);
        if (error) return std::string("unknown");
        const auto size = fs::file_size(program, error);
        const auto time = fs::last_write_time(program, error).time_since_epoch().count();
        return fmt::format("{}|{}|{}", program.string(), size, time);
    }();
    return fingerprint;
}

fs::path FileOf(const std::string& key) {
    const uint64_t hash = Fnv1a(key, Fnv1a(ProgramFingerprint()));
    // A second hash of another seed makes a clash of names unlikely enough to ignore.
    const uint64_t check = Fnv1a(key, Fnv1a(ProgramFingerprint(), 1469598103934665603ull));
    return KeptTexturesFolder() / fmt::format("texture-{:016x}{:016x}", hash, check);
}

std::optional<Texture> Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    Header header;
    if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return std::nullopt;
    if (header.width <= 0 || header.height <= 0 || header.width > 8192 || header.height > 8192) return std::nullopt;
    const size_t bytes = size_t(header.width) * size_t(header.height) * 4;
    std::error_code error;
    if (fs::file_size(file, error) != sizeof header + bytes || error) return std::nullopt;
    Texture texture{
        .width = header.width, .height = header.height, .repeats = header.repeats != 0, .smooth = header.smooth != 0};
    texture.pixels.resize(bytes);
    if (!in.read(reinterpret_cast<char*>(texture.pixels.data()), std::streamsize(bytes))) return std::nullopt;
    // Its time says when it was last of use, so that what is let go first is what no run has asked for longest.
    fs::last_write_time(file, fs::file_time_type::clock::now(), error);
    return texture;
}

void Write(const fs::path& file, const Texture& texture) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // Written aside and renamed, so that another run never reads half of one.
    const fs::path aside = fs::path(file) += fmt::format(".{}", ::getpid());
    {
        std::ofstream out(aside, std::ios::binary | std::ios::trunc);
        const Header header{texture.width, texture.height, texture.repeats, texture.smooth};
        out.write(reinterpret_cast<const char*>(&header), sizeof header);
        out.write(reinterpret_cast<const char*>(texture.pixels.data()), std::streamsize(texture.pixels.size()));
        if (!out) return fs::remove(aside, error), void();
    }
    fs::rename(aside, file, error);
    if (error) fs::remove(aside, error);
}

} // namespace

fs::path& KeptTexturesFolder() {
    static fs::path folder;
    return folder;
}

Texture KeptOrPainted(const std::string& key, const std::function<Texture()>& paint) {
    if (KeptTexturesFolder().empty()) return paint();
    const fs::path file = FileOf(key);
    if (std::optional<Texture> kept = Read(file)) return std::move(*kept);
    Texture painted = paint();
    if (painted.width > 0 && painted.height > 0) Write(file, painted);
    return painted;
}

} // namespace ribbon::art
