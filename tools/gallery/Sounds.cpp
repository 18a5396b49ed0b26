/*
 * Every sound of the library is written as a WAV file, with a 44-byte header put together field by
 * field in front of the samples. The fields must keep their order and widths, since a reader finds
 * them by position.
 */
#include <filesystem>
#include <fstream>

#include "art/sound/SoundLibrary.h"
#include "engine/Engine.h"
#include "gallery/Gallery.h"

namespace ribbon::gallery {
namespace {

// Callers name the type, because it decides how many bytes are written.
template <class T>
void Put(std::ofstream& file, T value) {
    file.write(reinterpret_cast<const char*>(&value), sizeof value); // the format is little-endian, as we are
}

/// A plain 16-bit PCM WAV file, of what is heard: packed music unpacked.
void SaveWav(const AudioClip& clip, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    const std::vector<int16_t> samples = clip.packed.IsEmpty() ? clip.samples : clip.packed.Unpack();
    const auto bytes = uint32_t(samples.size() * sizeof(int16_t));
    const auto frameBytes = uint16_t(clip.channels * sizeof(int16_t));
    file.write("RIFF", 4);
    // This size leaves out the first 8 bytes of the file: 44 - 8 = 36, plus the samples.
    Put<uint32_t>(file, 36 + bytes);
    file.write("WAVEfmt ", 8);
    Put<uint32_t>(file, 16);
    Put<uint16_t>(file, 1); // integer samples
    Put<uint16_t>(file, uint16_t(clip.channels));
    Put<uint32_t>(file, uint32_t(clip.sampleRate));
    // Bytes per second: 44100 frames of two channels take 44100 * 4 = 176400.
    Put<uint32_t>(file, uint32_t(clip.sampleRate) * frameBytes);
    Put<uint16_t>(file, frameBytes);
    Put<uint16_t>(file, 16);
    file.write("data", 4);
    Put<uint32_t>(file, bytes);
    file.write(reinterpret_cast<const char*>(samples.data()), bytes);
    // One check is enough, since a stream that failed to open or to write stays failed.
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void WriteSounds(const QString& out) {
    const Engine engine({});
    for (const std::string& path : art::SoundPaths()) {
        SaveWav(*art::Sound(path), std::filesystem::path(out.toStdString()) / "sounds" / (path + ".wav"));
    }
}

} // namespace ribbon::gallery
