/*
 * Plays the game's sounds through one source for each, made as child nodes in the constructor.
 * Effects are silenced by `isMuteFx`, which is tested before a sound starts, and also by the
 * mixer's groups for the sources that have one. The mute setters only store a flag; `MuteMusic`
 * and `MuteFX` carry it to the mixer and must be called afterwards. Engine fades and the
 * slot-machine loop run on over several frames, each under a handle that is stopped before a new
 * run begins.
 */
#include "game/core/AudioManager.h"

#include "art/sound/SoundLibrary.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Strings.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Resources.h"
#include "engine/scene/Node.h"

namespace ribbon {
namespace {

constexpr const char* kVibroKey = "Vibro";
// Music comes back at this volume whatever the authored settings gave its group.
constexpr float kMusicOnDb = -10;

// The mixer's groups, and what the sound hub's sources sound through.
constexpr const char* kCarGroup = "VolCar";
constexpr const char* kEffectsGroup = "VolEffects";
constexpr const char* kObstacleGroup = "VolObs";
// `AudioName` writes out this same name, and `SetUpMixer` takes its group names from the authored
// settings, so a change here must be made there too.
constexpr const char* kMusicGroup = "VolBg";

/// The authored settings of the hub, content/Data/SoundHub.json.
struct HubSettings {
    std::map<std::string, float> mixer; ///< each group's volume before anything changes it, dB
    float defaultCarVolume = 0;         ///< dB
    float defaultEffectVolume = 0;      ///< dB
    float defaultObsVolume = 0;         ///< dB

    // The quoted names are the keys in the authored file, so renaming one cuts it off from its
    // value.
    void Describe(Fields& fields) {
        fields("mixer", mixer)("defaultCarVolume", defaultCarVolume)("defaultEffectVolume", defaultEffectVolume);
        fields("defaultObsVolume", defaultObsVolume);
    }
};

const HubSettings& Settings() {
    return Content().Load<HubSettings>("Data/SoundHub");
}

} // namespace

void SetUpMixer() {
    for (const auto& [group, volumeDb] : Settings().mixer) Audio().Mixer().Define(group, volumeDb);
}

// The clips in `listSoundEffect` stand in the order of `SFX`, which indexes them: `goods` is 3 and
// plays "UI/GoodsFly". The music sources start without a clip and get one from `PlayMusic`.
AudioManager::AudioManager(Node& node)
    : SingletonAbstract(node),
      click(Source("click", "UI/Click")),
      change(Source("change", "UI/Change")),
      goods(Source("goods", "UI/Goods")),
      unlock(Source("unlock", "UI/Unlock")),
      upgrade(Source("upgrade", "UI/Upgrade")),
      endgame(Source("endgame", "UI/Endgame")),
      menu(Source("menu", nullptr, kMusicGroup)),
      ingame(Source("ingame", nullptr, kMusicGroup)),
      bgEndGame(Source("bgEndGame", nullptr, kMusicGroup)),
      SlotLoop(Source("SlotLoop", "Slot/Loop")),
      SlotStop(Source("SlotStop", "Slot/Stop")),
      shootBullet(Source("shootBullet", "Weapons/ShootBullet", kEffectsGroup)),
      shootRocket(Source("shootRocket", "Weapons/ShootRocket", kEffectsGroup)),
      explosion(Source("explosion", "Weapons/Explosion", kEffectsGroup)),
      soundCarEngine(Source("soundCarEngine", "Garage/CarEngine")),
      soundCarDrift(Source("soundCarDrift", "Garage/CarDrift")),
      soundEffect(Source("soundEffect", nullptr)),
      listSoundEffect{art::Sound("UI/Star"), art::Sound("UI/Pop"), art::Sound("UI/CollectPoint"),
                      art::Sound("UI/GoodsFly")} {
    for (AudioSource* music : {&menu, &ingame, &bgEndGame}) music->loop = true;
    const HubSettings& settings = Settings();
    defaultCarVolume = settings.defaultCarVolume;
    defaultEffectVolume = settings.defaultEffectVolume;
    defaultObsVolume = settings.defaultObsVolume;
}

AudioSource& AudioManager::Source(const char* name, const char* clip, const char* group) {
    AudioSource& source = GetNode().AddChild(name).Add<AudioSource>(clip ? art::Sound(clip) : nullptr);
    source.mixerGroup = group;
    return source;
}

void AudioManager::LateAwake() {
    // A stored value that is no truth value leaves vibration on, as a fresh install has it.
    IsVibro = ParseBool(Prefs().GetString(kVibroKey, "true")).value_or(true);
}

void AudioManager::SetVibro(bool value) {
    IsVibro = value;
    // The default read in `LateAwake` is spelled "true", so `ParseBool` has to take both
    // spellings.
    Prefs().SetString(kVibroKey, value ? "True" : "False");
}

// Muting stops new sounds from starting; one that is already playing runs on.
void AudioManager::PlayEffect(AudioSource& source) {
    if (!isMuteFx) source.Play();
}

void AudioManager::Explosion() {
    if (isMuteFx) return;
    explosion.volume = 0.6f;
    explosion.Play();
}

void AudioManager::SoundEffect(SFX sfx, float volume) {
    if (isMuteFx) return;
    soundEffect.volume = volume;
    // `at` throws for a value outside the list, so a new `SFX` needs its clip added as well.
    soundEffect.PlayOneShot(listSoundEffect.at(static_cast<size_t>(sfx)));
}

void AudioManager::StopIfPlaying(AudioSource& source) {
    if (source.IsPlaying()) source.Stop();
}

// `path` counts only on the first call for a track. The mute flag is not tested: a muted track
// still runs, silent in its mixer group, and is heard from where it has got to when music is
// switched on.
void AudioManager::PlayMusic(AudioSource& track, const char* path) {
    // A track is built when it is first played, so that no one frame of the start-up builds all three.
    if (!track.clip) track.clip = art::Sound(path);
    track.Play();
}

void AudioManager::Menu() {
    PlayMusic(menu, "Music/Menu");
    StopIfPlaying(ingame);
    StopIfPlaying(bgEndGame);
}

void AudioManager::InGame() {
    StopIfPlaying(menu);
    StopIfPlaying(bgEndGame);
    PlayMusic(ingame, "Music/InGame");
}

void AudioManager::EndGameBackground() {
    StopIfPlaying(menu);
    StopIfPlaying(ingame);
    PlayMusic(bgEndGame, "Music/EndGame");
}

// Applies the flag in both directions, so it also brings the music back.
void AudioManager::MuteMusic() {
    Audio().Mixer().SetFloat(kMusicGroup, isMuteMusic ? AudioMixer::kSilentDb : kMusicOnDb);
}

void AudioManager::SetRaceGroups(bool audible) {
    AudioMixer& mixer = Audio().Mixer();
    mixer.SetFloat(kCarGroup, audible ? defaultCarVolume : AudioMixer::kSilentDb);
    mixer.SetFloat(kEffectsGroup, audible ? defaultEffectVolume : AudioMixer::kSilentDb);
    mixer.SetFloat(kObstacleGroup, audible ? defaultObsVolume : AudioMixer::kSilentDb);
}

// Like `MuteMusic`, this applies the stored flag and can make the groups audible again.
void AudioManager::MuteFX() {
    SetRaceGroups(!isMuteFx);
}

void AudioManager::GoShop() {
    if (!isMuteFx) SetRaceGroups(false);
}

void AudioManager::BackFromShop() {
    // Without the test, leaving the shop would undo the player's mute.
    if (!isMuteFx) SetRaceGroups(true);
}

void AudioManager::CarEngine(float timeStart) {
    if (isMuteFx) return;
    soundCarEngine.loop = true;
    // Silent before it plays, so that the fade starts from nothing.
    soundCarEngine.volume = 0;
    soundCarEngine.Play();
    const Ref<AudioSource> source = soundCarEngine;
    // An earlier fade would fight over the volume, and one from `StopCarEngine` would stop the new
    // engine sound when it completed.
    engineFade.Stop();
    // The fade may outlive the source, so it holds a `Ref` and checks it at each step.
    engineFade = Animate(Between(0.0f, 0.065f, timeStart, [source](float volume) {
        if (source) source->volume = volume;
    }));
}

// Not held back by the mute flag, so an engine started before muting can still be stopped. The
// fade begins at the present volume, which avoids a jump if the engine was still fading in.
void AudioManager::StopCarEngine(float timeStop) {
    engineFade.Stop();
    const Ref<AudioSource> source = soundCarEngine;
    engineFade = Animate(Between(soundCarEngine.volume, 0.0f, timeStop, [source](float volume) {
                     if (source) source->volume = volume;
                 })).OnComplete([source] {
        if (source) source->Stop();
    });
}

void AudioManager::Drift() {
    if (isMuteFx) return;
    soundCarDrift.loop = true;
    soundCarDrift.Play();
}

void AudioManager::StartSlotMachine(float timeEnd) {
    if (isMuteFx) return;
    // Set before `Spin` runs, whose loop tests it first.
    _isLooping = true;
    _timeEnd = timeEnd;
    slotLoop.Stop(); // one spin at a time: a second start must not double the ratchet
    slotLoop = Run(Spin());
}

// Only clears the flag: `Spin` sees it after its current wait, so the cycle in progress is played
// out.
void AudioManager::StopSlotMachine() {
    if (!isMuteFx && _isLooping) _isLooping = false;
}

// Restarts the clip by hand each cycle, so that the pause after it can grow. With effects on and a
// `timeEnd` of 0.01, the pauses are 0, 0.003, 0.006 and 0.009 seconds; the delay then reaches
// 0.012 and the loop ends after four cycles.
Routine AudioManager::Spin() {
    float delay = 0;
    while (_isLooping) {
        SlotLoop.Play();
        co_await Seconds(SlotLoop.clip->Length() + delay);
        delay += _increaseRate;
        if (delay >= _timeEnd) {
            StopSlotMachine();
            delay = _timeEnd;
        }
    }
}

} // namespace ribbon
