/*
 * Plays clips on OpenAL voices, either through the default device or through a loopback device
 * that mixes into memory when asked. A plain clip is uploaded once and its buffer shared by its
 * voices, while a packed clip gets a stream of its own that refills a few queued buffers. Each
 * update of a voice first feeds its stream and then applies its settings, so a streamed voice runs
 * dry if updates stop coming. Stopped voices are emptied and kept for the next clip.
 */
#include "engine/audio/openal/AlDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <array>
#include <cstdlib>

#include "engine/core/Log.h"

namespace ribbon {
namespace {

constexpr int kStreamBuffers = 4;
constexpr int64_t kStreamFrames = 16384; ///< a buffer of a stream: 4 of them hold 1.5 s, more than the longest frame

// The world is left-handed and OpenAL's is right-handed: mirroring depth keeps left on the left.
ALfloat Mirror(float z) {
    return -z;
}

// The cast is unchecked, so the type must match the named function. The result is null when OpenAL
// does not have it.
template <class Function>
Function Extension(ALCdevice* device, const char* name) {
    return reinterpret_cast<Function>(alcGetProcAddress(device, name));
}

} // namespace

// Owns the device and its context. Either may still be null when it is destroyed, so `Open` can
// return early at any step without cleaning up.
struct AlDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT render = nullptr;
    LPALCDEVICEPAUSESOFT pause = nullptr;
    LPALCDEVICERESUMESOFT resume = nullptr;

    ~Handles() {
        // The order matters: a context should not be current when it is destroyed, and a device
        // cannot be closed while it still has one.
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<AlDevice> AlDevice::Open(bool loopback) {
    auto handles = std::make_unique<Handles>();
    std::vector<ALCint> attributes;
    if (loopback) {
        // Looked up without a device, since this function is what opens one.
        const auto openLoopback = Extension<LPALCLOOPBACKOPENDEVICESOFT>(nullptr, "alcLoopbackOpenDeviceSOFT");
        handles->render = Extension<LPALCRENDERSAMPLESSOFT>(nullptr, "alcRenderSamplesSOFT");
        if (!openLoopback || !handles->render) {
            Log::Warning("Sound cannot be rendered to memory here");
            return nullptr;
        }
        handles->device = openLoopback(nullptr);
        // `Render` counts on this format: two floats a frame.
        attributes = {ALC_FORMAT_CHANNELS_SOFT,
                      ALC_STEREO_SOFT,
                      ALC_FORMAT_TYPE_SOFT,
                      ALC_FLOAT_SOFT,
                      ALC_FREQUENCY,
                      AudioClip::kSampleRate,
                      ALC_HRTF_SOFT,
                      ALC_FALSE};
    } else {
        // Our own line below says all that a player needs when there is no sound card.
        setenv("ALSOFT_LOGLEVEL", "0", 0);
        handles->device = alcOpenDevice(nullptr);
    }
    if (!handles->device) {
        Log::Warning("No sound device could be opened: the game runs silent");
        return nullptr;
    }
    // A zero ends the list. For the speakers it is the only entry, which leaves every choice to
    // OpenAL.
    attributes.push_back(0);
    handles->context = alcCreateContext(handles->device, attributes.data());
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        Log::Warning("The sound device would not start: the game runs silent");
        return nullptr;
    }
    if (alcIsExtensionPresent(handles->device, "ALC_SOFT_pause_device")) {
        handles->pause = Extension<LPALCDEVICEPAUSESOFT>(handles->device, "alcDevicePauseSOFT");
        handles->resume = Extension<LPALCDEVICERESUMESOFT>(handles->device, "alcDeviceResumeSOFT");
    }
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    return std::unique_ptr<AlDevice>(new AlDevice(std::move(handles)));
}

/// A packed clip on its way to a voice, a buffer at a time.
struct AlDevice::Stream {
    Stream(std::shared_ptr<const AudioClip> given, bool loop)
        : clip(std::move(given)), reader(clip->packed, 0), loop(loop), samples(size_t(kStreamFrames * clip->channels)) {
        alGenBuffers(kStreamBuffers, buffers.data());
    }
    ~Stream() { alDeleteBuffers(kStreamBuffers, buffers.data()); }

    /// Fills a buffer with what comes next; false once a clip that does not loop has been fed whole.
    bool Fill(ALuint buffer) {
        // Without a loop, a clip of 40000 frames fills buffers of 16384, 16384 and 7232 frames,
        // and the next call gives false. With one, every buffer is full and the reader comes round
        // by itself.
        const int64_t frames = loop ? kStreamFrames : std::min(kStreamFrames, clip->packed.Frames() - fed);
        if (frames <= 0) return false;
        reader.Read(samples.data(), frames);
        fed += frames;
        // OpenAL copies the samples, so the same vector can serve the next buffer.
        alBufferData(buffer, clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(frames * clip->channels * sizeof(int16_t)), clip->sampleRate);
        return true;
    }

    // Declared before the reader, which refers to the packed samples inside the clip: it has to be
    // set first and destroyed last.
    std::shared_ptr<const AudioClip> clip;
    PackedSamples::Reader reader;
    bool loop;
    int64_t fed = 0; ///< frames handed to the voice
    std::array<ALuint, kStreamBuffers> buffers{};
    std::vector<int16_t> samples; ///< what the next buffer is filled from
};

AlDevice::AlDevice(std::unique_ptr<Handles> given) : handles(std::move(given)) {}

AlDevice::~AlDevice() {
    // Voices go first, because a buffer cannot be deleted while a voice uses it. All of this runs
    // before `handles` is destroyed and takes the context with it.
    for (ALuint voice : made) alDeleteSources(1, &voice);
    streams.clear();
    for (auto& [clip, entry] : buffers) alDeleteBuffers(1, &entry.second);
}

uint32_t AlDevice::BufferOf(const std::shared_ptr<const AudioClip>& clip) {
    // A new clip gets an empty entry here, which the next line tells by its null pointer. A filled
    // entry holds the clip, so its address cannot pass to another clip while it is a key.
    auto& entry = buffers[clip.get()];
    if (entry.first) return entry.second;
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const ALenum format = clip->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip->samples.data(), static_cast<ALsizei>(clip->samples.size() * sizeof(int16_t)),
                 clip->sampleRate);
    entry = {clip, buffer};
    return buffer;
}

uint32_t AlDevice::Play(const std::shared_ptr<const AudioClip>& clip, const VoiceSettings& settings) {
    if (clip->Frames() == 0) return 0;
    ALuint voice = 0;
    if (!idle.empty()) {
        voice = idle.back();
        idle.pop_back();
    } else {
        // Clears any earlier error, so that the check below speaks only of making this voice.
        alGetError();
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) return 0;
        made.push_back(voice);
    }
    if (clip->packed.IsEmpty()) {
        alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(clip)));
    } else {
        const auto& stream = streams[voice] = std::make_unique<Stream>(clip, settings.loop);
        alSourcei(voice, AL_BUFFER, 0);
        for (const ALuint buffer : stream->buffers) {
            // A short clip may need fewer buffers than there are: 20000 frames fill two, and the
            // others stay out of the queue.
            if (!stream->Fill(buffer)) break;
            alSourceQueueBuffers(voice, 1, &buffer);
        }
    }
    // Set before the voice starts, so that its first moments already have the right gain and
    // place.
    Update(voice, settings);
    alSourcePlay(voice);
    return voice;
}

void AlDevice::Feed(uint32_t voice, Stream& stream) {
    ALint done = 0;
    alGetSourcei(voice, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(voice, 1, &buffer);
        // Once the clip has been fed whole, played buffers stay out of the queue, so the voice
        // drains and is not started again below.
        if (stream.Fill(buffer)) alSourceQueueBuffers(voice, 1, &buffer);
    }
    // A voice that ran dry in a long frame picks up where it stopped.
    ALint state = 0, queued = 0;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
    if (state == AL_STOPPED && queued > 0) alSourcePlay(voice);
}

void AlDevice::Update(uint32_t voice, const VoiceSettings& settings) {
    const auto stream = streams.find(voice);
    if (stream != streams.end()) Feed(voice, *stream->second);
    alSourcef(voice, AL_GAIN, settings.gain);
    // A pitch of 0 becomes 0.01 and one of 10 becomes 4.
    alSourcef(voice, AL_PITCH, std::clamp(settings.pitch, 0.01f, 4.0f));
    // A stream loops by coming round in what it feeds.
    alSourcei(voice, AL_LOOPING, settings.loop && stream == streams.end() ? AL_TRUE : AL_FALSE);
    // A voice that is not spatial sits at the listener's own position and moves with it, so
    // distance never quietens it.
    alSourcei(voice, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
    const Vec3 at = settings.spatial ? settings.position : Vec3(0);
    alSource3f(voice, AL_POSITION, at.x, at.y, Mirror(at.z));
    // Within this distance a voice has its full gain. Beyond it the gain falls in proportion: with
    // 2 metres here, a voice 8 metres away has a quarter, and past the maximum it falls no
    // further.
    alSourcef(voice, AL_REFERENCE_DISTANCE, settings.minDistance);
    alSourcef(voice, AL_MAX_DISTANCE, settings.maxDistance);
}

// The voice lets go of its buffers before the stream deletes them. Call this once for each `Play`:
// a voice listed twice as idle would be given to two clips.
void AlDevice::Stop(uint32_t voice) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    streams.erase(voice);
    idle.push_back(voice);
}

void AlDevice::SetListener(Vec3 position, Quat rotation) {
    const Vec3 forward = rotation * kForward;
    const Vec3 up = rotation * kUp;
    const ALfloat orientation[] = {forward.x, forward.y, Mirror(forward.z), up.x, up.y, Mirror(up.z)};
    alListener3f(AL_POSITION, position.x, position.y, Mirror(position.z));
    alListenerfv(AL_ORIENTATION, orientation);
}

void AlDevice::SetPaused(bool value) {
    if (value && handles->pause) handles->pause(handles->device);
    if (!value && handles->resume) handles->resume(handles->device);
}

void AlDevice::Render(std::vector<float>& out, size_t frames) {
    if (!handles->render || frames == 0) return;
    const size_t start = out.size();
    out.resize(start + frames * 2);
    handles->render(handles->device, out.data() + start, static_cast<ALCsizei>(frames));
}

void AlDevice::ReleaseUnusedBuffers() {
    std::erase_if(buffers, [](auto& entry) {
        auto& [clip, buffer] = entry.second;
        // A count of one means that only this map still holds the clip. Whoever plays a clip must
        // therefore hold it until its voice is stopped, as a buffer in use cannot be deleted.
        if (clip.use_count() > 1) return false;
        alDeleteBuffers(1, &buffer);
        return true;
    });
}

} // namespace ribbon
