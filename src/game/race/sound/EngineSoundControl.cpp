/*
 * Drives one car's sound sources from its speed. The constructor hangs the sources on the car's
 * node and fills them with clips from the loader; Update then works out the speed ratio each frame
 * of gameplay and feeds it through the tuning curves into the engine layers, while the Play
 * methods start single sounds on request. A screech is the one single sound that Update goes on
 * shaping, from the volume and start time PlayTireSound stores.
 */
#include "game/race/sound/EngineSoundControl.h"

#include "engine/data/Resources.h"
#include "engine/scene/Node.h"
#include "engine/time/FrameClock.h"
#include "game/race/car/CarController.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {
namespace {

constexpr const char* kCarGroup = "VolCar";
constexpr const char* kEffectGroup = "VolEffects";
constexpr float kTireAudible = 0.05f;

AudioSource& AddSource(Node& node, const char* group, bool loop = false) {
    auto& source = node.Add<AudioSource>();
    source.mixerGroup = group;
    source.loop = loop;
    source.spatial = true;
    return source;
}

} // namespace

EngineSoundControl::EngineSoundControl(Node& node, CarController& carController, const SoundLoader& load)
    : Component(node),
      idleSource(AddSource(node, kCarGroup, true)),
      lowSource(AddSource(node, kCarGroup, true)),
      midSource(AddSource(node, kCarGroup, true)),
      highSource(AddSource(node, kCarGroup, true)),
      hitSource(AddSource(node, kEffectGroup)),
      tireSource(AddSource(node, kCarGroup)),
      explosionSource(AddSource(node, kEffectGroup)),
      onGroundSource(AddSource(node, kCarGroup)),
      sourceNitroStart(AddSource(node, kEffectGroup)),
      skillSource(AddSource(node, kEffectGroup)),
      tuning(Content().Load<EngineSoundParameters>("Race/EngineSound")),
      carController(carController),
      random(std::hash<std::string>{}(node.name)) {
    // An absent loader gives null for each clip, and Update passes over an engine layer that has
    // none.
    const auto clip = [&](const std::string& path) { return load ? load(path) : nullptr; };
    const EngineSoundParameters::Clips& clips = tuning.clips;
    idleSource.clip = clip(clips.idle);
    lowSource.clip = clip(clips.low);
    midSource.clip = clip(clips.mid);
    highSource.clip = clip(clips.high);
    explosionSource.clip = clip(clips.explosion);
    onGroundSource.clip = clip(clips.onGround);
    sourceNitroStart.clip = clip(clips.nitroStart);
    // The order must be that of `SkillSound`, whose value PlaySkill uses as the index.
    skillClip = {clip(clips.shield), clip(clips.shieldBreak), clip(clips.freeze), clip(clips.thaw),
                 clip(clips.rocketHit)};
    // Clips that are not found are left out, so a draw from the list cannot land on a silent one.
    for (const std::string& path : clips.tire) {
        if (auto found = clip(path)) tireClip.push_back(std::move(found));
    }
    for (const std::string& path : clips.hit) {
        if (auto found = clip(path)) hitClip.push_back(std::move(found));
    }
}

void EngineSoundControl::OpenNitroStart() {
    sourceNitroStart.Play();
}

// A new screech cuts off the one before. Its base volume is kept apart from the source's, because
// FadeTire works out the faded volume afresh from it each frame.
void EngineSoundControl::PlayTireSound(float va) {
    DestroyS(tireSource);
    tireSource.clip = Pick(tireClip);
    volunmTire = va;
    tireSource.volume = va;
    timeStartTire = Clock().Now();
    tireSource.Play();
}

void EngineSoundControl::PlaySkill(SkillSound sound) {
    if (const auto& shot = skillClip.at(static_cast<size_t>(sound))) skillSource.PlayOneShot(shot);
}

void EngineSoundControl::PlayerExplosion() {
    explosionSource.Play();
}

void EngineSoundControl::PlayHit(float power) {
    DestroyS(hitSource);
    hitSource.volume = GlobalGameParameters::Instance().powerObstalceRepulsionForceOverCarSpeedSound.Lerp(power);
    hitSource.clip = Pick(hitClip);
    hitSource.Play();
}

void EngineSoundControl::PlayOnGround(float power) {
    const GlobalGameParameters& race = GlobalGameParameters::Instance();
    DestroyS(onGroundSource);
    // The fall is first placed within its range, as a fraction, and that fraction is then turned
    // into a volume. If the ranges were 2 to 10 metres and 0.2 to 1, a fall of 6 would give 0.5
    // and then 0.6.
    onGroundSource.volume = race.powerSoundOnGroundNormal.Lerp(race.powerSoundOnGround.GetInverseLerpValue(power));
    onGroundSource.Play();
}

void EngineSoundControl::DestroyAll() {
    // Single sounds already under way, such as an explosion, play on.
    for (AudioSource* layer : {&idleSource, &lowSource, &midSource, &highSource}) DestroyS(*layer);
}

void EngineSoundControl::Update() {
    if (!CallHook(carController.race.isGameplay, false)) return;
    const float top = carController.maxSpeedKm;
    // A car with no top speed yet counts as standing still, which avoids a division by zero.
    clipsValue = top > 0 ? carController.speedKmPerHour / top : 0;
    const float cv = clipsValue;

    if (idleSource.clip) {
        const float idle = tuning.volunmIdleCurve.Evaluate(cv);
        if (idle > tuning.optimisationLevel) {
            // The curve decides whether idle sounds at all, but an audible idle stays between 0.5
            // and 0.8: a curve value of 0.5 gives 0.65. The pitch is handed back unchanged.
            Sound(idleSource, 0.5f + 0.3f * Clamp01(idle), idleSource.pitch);
        } else {
            DestroyS(idleSource);
        }
        StopBelowAudible(idleSource);
    }
    FadeTire();

    if (highSource.clip) {
        // The player's high layer never falls below 0.4, even where its curve is at zero, and the
        // return keeps the mid and low layers out of it.
        if (carController.isPlayer) {
            const float high = tuning.volunmHighCurve.Evaluate(cv);
            Sound(highSource, 0.4f + 0.6f * Clamp01(high), tuning.pitchHighCurve.Evaluate(cv) * tuning.pitchMultiplier);
            return StopBelowAudible(highSource);
        }
        Solo(highSource, tuning.volunmHighCurve, tuning.pitchHighCurve, lowSource, midSource);
        StopBelowAudible(highSource);
    }
    if (midSource.clip) {
        // An audible mid layer ends the update before the low one is tried.
        if (Solo(midSource, tuning.volunmMidCurve, tuning.pitchMidCurve, lowSource, highSource)) return;
        StopBelowAudible(midSource);
    }
    if (lowSource.clip && !Solo(lowSource, tuning.volunmLowCurve, tuning.pitchLowCurve, midSource, highSource)) {
        StopBelowAudible(lowSource);
    }
}

bool EngineSoundControl::Solo(AudioSource& layer, const Curve& volume, const Curve& pitch, AudioSource& other,
                              AudioSource& another) {
    const float loudness = volume.Evaluate(clipsValue);
    // A volume exactly at the threshold counts as silent. The three sources are then left as they
    // were, and the caller decides what to stop.
    if (loudness <= tuning.optimisationLevel) return false;
    Sound(layer, loudness, pitch.Evaluate(clipsValue) * tuning.pitchMultiplier);
    DestroyS(other);
    DestroyS(another);
    return true;
}

void EngineSoundControl::Sound(AudioSource& source, float volume, float pitch) {
    source.volume = volume;
    source.pitch = pitch;
    // Called every frame, so a layer already playing must not be started again, or it would keep
    // jumping back to its beginning.
    if (!source.IsPlaying()) source.Play();
}

void EngineSoundControl::StopBelowAudible(AudioSource& source) const {
    if (source.volume < tuning.optimisationLevel) DestroyS(source);
}

void EngineSoundControl::FadeTire() {
    if (!tireSource.IsPlaying()) return;
    const float seconds = static_cast<float>(Clock().Now() - timeStartTire);
    // For a base of 0.8, a quarter of a second in, the curve is read at 0.5; if it gives 0.5
    // there, the volume is 0.4. The screech ends once the product is down to 0.05.
    const float volume = volunmTire * Clamp01(tuning.volunmTireCurve.Evaluate(seconds * 2));
    if (volume > kTireAudible) {
        tireSource.volume = volume;
    } else {
        tireSource.volume = 0;
        tireSource.Stop();
    }
}

std::shared_ptr<const AudioClip> EngineSoundControl::Pick(const std::vector<std::shared_ptr<const AudioClip>>& clips) {
    return clips.empty() ? nullptr : random.Pick(clips);
}

void DestroyS(AudioSource& s) {
    if (s.IsPlaying()) s.Stop();
}

} // namespace ribbon
