#pragma once

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "game/race/sound/EngineSoundParameters.h"

namespace ribbon {

class CarController;

/// What a kart skill sounds like as it meets a car.
enum class SkillSound { shield, shieldBreak, freeze, thaw, rocketHit };

/// Finds a sound by its resource path; an empty loader, or an empty answer, leaves a source silent.
using SoundLoader = std::function<std::shared_ptr<const AudioClip>(const std::string& path)>;

/// The sounds of one car: four looping engine layers, idle, low, mid and high revs, whose volume and pitch follow the
/// speed, and one-shots for the tyres, landings, knocks, the explosion and the nitro. The player's car sounds its idle
/// and high layers; a rival sounds one of its three rev layers at a time beside the idle one. The layers run only
/// during a race, and keep their last state otherwise until they are stopped.
class EngineSoundControl : public Component {
public:
    EngineSoundControl(Node& node, CarController& carController, const SoundLoader& load);

    void OpenNitroStart();
    /// A screech at base volume `va`, from 0 to 1, that fades by itself.
    void PlayTireSound(float va);
    void PlayerExplosion();
    /// A knock between cars, of strength `power` from 0 to 1.
    void PlayHit(float power);
    /// A landing after a fall of `power` metres.
    void PlayOnGround(float power);
    /// A kart skill's sound, over whatever else plays.
    void PlaySkill(SkillSound sound);
    /// Stops the four engine layers.
    void DestroyAll();

    AudioSource& idleSource;
    AudioSource& lowSource;
    AudioSource& midSource;
    AudioSource& highSource;
    AudioSource& hitSource;
    AudioSource& tireSource;
    AudioSource& explosionSource;
    AudioSource& onGroundSource;
    AudioSource& sourceNitroStart;
    AudioSource& skillSource;

    /// The speed ratio of the current frame.
    float clipsValue = 0;

private:
    void Update() override;

    /// Plays a layer at that volume and pitch, starting it when it is silent.
    static void Sound(AudioSource& source, float volume, float pitch);
    /// Sounds a rev layer alone when its volume curve is audible at the speed ratio. Whether it does.
    bool Solo(AudioSource& layer, const Curve& volume, const Curve& pitch, AudioSource& other, AudioSource& another);
    void StopBelowAudible(AudioSource& source) const;
    void FadeTire();
    std::shared_ptr<const AudioClip> Pick(const std::vector<std::shared_ptr<const AudioClip>>& clips);

    const EngineSoundParameters& tuning;
    CarController& carController;
    std::vector<std::shared_ptr<const AudioClip>> tireClip;
    std::vector<std::shared_ptr<const AudioClip>> hitClip;
    std::array<std::shared_ptr<const AudioClip>, 5> skillClip; ///< by `SkillSound`
    double timeStartTire = 0;                                  ///< seconds of game time
    float volunmTire = 0;
    Random random;
};

/// Stops a source when it plays.
void DestroyS(AudioSource& s);

} // namespace ribbon
