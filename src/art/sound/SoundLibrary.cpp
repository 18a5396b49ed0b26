#include "art/sound/SoundLibrary.h"

#include <filesystem>
#include <functional>

#include "art/sound/Score.h"
#include "art/sound/Voice.h"
#include "engine/data/Resources.h"

namespace ribbon::art {
namespace {

constexpr float kFadeIn = 0.002f;  ///< seconds at the start of a sound that is not a loop
constexpr float kFadeOut = 0.005f; ///< seconds at its end
constexpr float kPackedFrom = 10;  ///< seconds: a clip so long is kept packed
constexpr float kPackedAShare = 8; ///< seconds of a clip made ahead that are packed in one share

/// A voice of a loop with an envelope of attack and decay, a length, a delay or repeats is an event in it, which comes
/// round to its start when it runs past its end. Any other plays all through it, its drawn envelope over the loop's
/// own time.
AudioClip BuildEffect(const Json& description, std::string name) {
    description.AllowOnly({"layers", "gain", "loop", "length", "stereo"});
    const std::vector<Json> layers = description["layers"].Items();
    if (layers.empty()) description["layers"].Fail("needs a voice");
    const bool loop = description.Get("loop", false);
    const int channels = description.Get("stereo", false) ? 2 : 1;
    const float gain = DecibelsToGain(Ranged(description, "gain", 0, -60, 24));

    if (!loop) {
        const auto voices = description["layers"].As<std::vector<Voice>>();
        const float length =
            description.Has("length") ? Ranged(description, "length", 0, 0.01f, 60) : VoicesLength(voices, {});
        Mixdown mix(channels, int64_t(std::ceil(length * kSampleRate)));
        PlayVoices(voices, {}, mix, 0);
        return mix.ToClip(std::move(name), {.gain = gain, .fadeIn = kFadeIn, .fadeOut = kFadeOut});
    }

    if (!description.Has("length")) description["length"].Fail("is missing: a loop needs a length");
    const float length = Ranged(description, "length", 0, 0.05f, 60);
    const auto frames = int64_t(std::lround(length * kSampleRate));
    Mixdown mix(channels, frames + int64_t(std::ceil(kLoopBlend * kSampleRate)));
    std::vector<Voice> events;
    for (const Json& layer : layers) {
        const auto voice = layer.As<Voice>();
        if ((voice.hasEnvelope && !voice.envelope.shape) || voice.length > 0 || voice.at > 0 ||
            voice.repeat.count > 1) {
            events.push_back(voice);
            continue;
        }
        if (voice.echo) layer.Fail("plays all through the loop, which takes no echo");
        mix.Mix(RenderVoice(voice, {}, length), 0, voice.gain, voice.pan);
    }
    mix.FoldLoop(frames);
    PlayVoices(events, {}, mix, 0, true);
    return mix.ToClip(std::move(name), {.gain = gain});
}

bool IsMusic(const Json& description) {
    return description.IsObject() && description.Has("tempo");
}

/// Keeps a clip that was just built under its path, as it is kept for the rest of the game.
std::shared_ptr<const AudioClip> Keep(const std::string& path, const std::function<AudioClip()>& build) {
    return Content().Cached<AudioClip>("Audio/" + path, [&] {
        AudioClip clip = build();
        // Music is long and kept for the whole game: packed, it takes a quarter of the memory, and it is unpacked a
        // little at a time as it plays.
        if (clip.packed.IsEmpty() && clip.Length() >= kPackedFrom) clip.Pack();
        return clip;
    });
}

} // namespace

std::shared_ptr<const AudioClip> Sound(const std::string& path) {
    return Keep(path, [&] { return BuildSound(Content().Read("Audio/" + path), path); });
}

SoundBuild::SoundBuild(std::string path) : path(std::move(path)) {}

SoundBuild::~SoundBuild() = default;

bool SoundBuild::Step() {
    if (packing) {
        if (!packing->Step(int64_t(kPackedAShare * float(clip.sampleRate)))) return false;
        clip.packed = packing->Take();
        packing.reset();
        std::vector<int16_t>().swap(clip.samples);
        return Kept();
    }
    if (!music) {
        const Json description = Content().Read("Audio/" + path);
        if (!IsMusic(description)) {
            Keep(path, [&] { return BuildSound(description, path); });
            return true;
        }
        music = std::make_unique<MusicBuild>(description, path);
        return false;
    }
    if (!music->Step()) return false;
    clip = music->TakeClip();
    music.reset();
    if (clip.Length() < kPackedFrom) return Kept();
    packing.emplace(clip.samples, clip.channels);
    return false;
}

bool SoundBuild::Kept() {
    Keep(path, [&] { return std::move(clip); });
    return true;
}

AudioClip BuildSound(const Json& description, std::string name) {
    if (IsMusic(description)) return BuildMusic(description, std::move(name));
    if (!description.IsObject()) description.Fail("must be an object");
    return BuildEffect(description, std::move(name));
}

std::vector<std::string> SoundPaths() {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(Content().Folder()) / "Audio";
    std::vector<std::string> paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".json") {
            paths.push_back(fs::relative(entry.path(), folder).replace_extension().generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

} // namespace ribbon::art
