/*
 * Keeps a list of voices, each a clip played for a source, and matches the device to it at the end
 * of the frame. Starting only adds to the list; the frame's end moves the positions on, drops
 * voices that have run out, hands the rest their settings and places the listener. Without a
 * device the list is kept just the same, so sources can still tell whether they are playing.
 */
#include "engine/audio/AudioSystem.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/openal/AlDevice.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"

namespace ribbon {
namespace {

// Buffers of clips that nothing plays any more are let go this often, in frames.
constexpr uint64_t kBufferSweep = 600;

} // namespace

AudioSystem::AudioSystem(AudioOutput output)
    : device(output == AudioOutput::None ? nullptr : AlDevice::Open(output == AudioOutput::Memory)),
      memory(output == AudioOutput::Memory) {}

AudioSystem::~AudioSystem() {
    for (Voice& voice : voices) Release(voice);
}

void AudioSystem::Start(const AudioSource& source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                        bool oneShot) {
    // The device hears of the voice at the end of the frame, with the settings the source has by
    // then. A voice stopped before that never reaches it.
    voices.push_back({&source, std::move(clip), volumeScale, oneShot});
}

template <class Match>
void AudioSystem::StopWhere(const Match& match) {
    // The predicate releases voices, and the match may move them on, so this relies on each voice
    // being tested exactly once.
    std::erase_if(voices, [&](Voice& voice) {
        if (!match(voice)) return false;
        Release(voice);
        return true;
    });
}

void AudioSystem::StopOwn(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source == &source && !voice.oneShot; });
}

void AudioSystem::StopAll(const AudioSource& source) {
    StopWhere([&](const Voice& voice) { return voice.source == &source; });
}

const AudioSystem::Voice* AudioSystem::Playing(const AudioSource& source) const {
    for (const Voice& voice : voices) {
        if (voice.source == &source && !voice.oneShot) return &voice;
    }
    return nullptr;
}

void AudioSystem::Release(Voice& voice) {
    if (device && voice.handle) device->Stop(voice.handle);
    // Zero marks a voice that the device does not hold, which also makes a second release
    // harmless.
    voice.handle = 0;
}

void AudioSystem::SetPaused(bool value) {
    if (std::exchange(paused, value) == value) return;
    // Two causes can silence the device. When the app returns while the clock is held, the sound
    // stays paused until the hold ends.
    if (device) device->SetPaused(paused || held);
}

void AudioSystem::EndFrame() {
    if (paused) return;
    const FrameClock& clock = Clock();
    if (std::exchange(held, clock.IsHeld()) != held && device) device->SetPaused(held);
    const double seconds = clock.Delta(TimeBase::Unscaled);

    StopWhere([&](Voice& voice) {
        const AudioSource& source = *voice.source;
        const bool loops = source.loop && !voice.oneShot;
        // A new voice is not moved on at the end of the frame it started in, as that frame's time
        // had passed before it began.
        if (std::exchange(voice.fresh, false)) return false;
        voice.position += seconds * source.pitch;
        const double length = voice.clip->Length();
        if (voice.position < length) return false;
        // A clip without length ends even when it should loop, because the remainder below cannot
        // be taken by zero.
        if (!loops || length <= 0) return true;
        // The excess is kept: a looping clip of 2 seconds that reaches 2.3 goes on at 0.3.
        voice.position = std::fmod(voice.position, length);
        return false;
    });
    for (Voice& voice : voices) Sync(voice);

    if (!device) return;
    const Camera* camera = Camera::Main();
    // With neither a listener nor a main camera, the device keeps the place it was last given.
    if (const Node* listener = listeners.empty() ? (camera ? &camera->GetNode() : nullptr) : listeners.back()) {
        device->SetListener(listener->Position(), listener->Rotation());
    }
    if (memory) {
        // Only whole sample frames can be rendered, so the fraction is carried over: 1/64 second
        // is 689.0625 frames, of which 689 are rendered now and 0.0625 waits. Dropping it would
        // let the mix fall behind the game.
        pendingFrames += seconds * AudioClip::kSampleRate;
        const auto frames = static_cast<size_t>(pendingFrames);
        pendingFrames -= static_cast<double>(frames);
        device->Render(mix, frames);
    }
    if (clock.Frame() % kBufferSweep == 0) device->ReleaseUnusedBuffers();
}

void AudioSystem::Sync(Voice& voice) {
    if (!device) return;
    const AudioSource& source = *voice.source;
    const VoiceSettings settings{
        .gain = source.volume * voice.volumeScale * mixer.Gain(source.mixerGroup),
        .pitch = source.pitch,
        .loop = source.loop && !voice.oneShot,
        .spatial = source.spatial,
        .position = source.GetNode().Position(),
        .minDistance = source.minDistance,
        .maxDistance = source.maxDistance,
    };
    // A voice with a handle is only adjusted; one without is started here for the first time.
    if (voice.handle) return device->Update(voice.handle, settings);
    voice.handle = device->Play(voice.clip, settings);
}

void AudioSystem::AddListener(const Node& node) {
    // The newest goes to the back, where the end of the frame looks; removing it brings back the
    // one before.
    listeners.push_back(&node);
}

void AudioSystem::RemoveListener(const Node& node) {
    std::erase(listeners, &node);
}

std::vector<float> AudioSystem::TakeMix() {
    // Hands over all that was rendered since the last call and leaves the mix empty for what
    // follows.
    return std::exchange(mix, {});
}

} // namespace ribbon
