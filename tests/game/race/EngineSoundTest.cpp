/*
 * Checks which engine sources play, how loud and at what pitch, for a player's car and a rival's.
 * Car builds a frozen car with silent clips, and LayersAt writes its speed, steps once and lists
 * the rev layers that are then playing. The racing flag stands for the state of the race and is
 * read anew at each call of isGameplay.
 */
#include "engine/audio/AudioSource.h"
#include "engine/time/FrameClock.h"
#include "game/race/RaceFixture.h"
#include "game/race/car/GlobalGameParameters.h"
#include "game/race/car/RaceCar.h"
#include "game/race/sound/EngineSoundControl.h"

namespace ribbon {
namespace {

/// A second of silence for every sound, so that the sources have something to play.
std::shared_ptr<const AudioClip> AnyClip(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = path;
    clip->samples.assign(AudioClip::kSampleRate, 0);
    return clip;
}

/// A car whose speed is set by hand: it takes no fixed steps.
class EngineSound : public EngineTest {
protected:
    EngineSoundControl& Car(bool isPlayer) {
        CarController& car = AddRaceCar(TestScene().Root(), isPlayer ? "Player" : "Rival", isPlayer, AnyClip);
        car.race.isGameplay = [this] { return racing; };
        car._isFreeze = true;
        // Ten metres apart, so that two cars in one test do not overlap.
        car.GetNode().SetPosition({float(++cars) * 10, 0, 0});
        // A round top speed makes the ratios plain: 0.5 stands for 100 km/h.
        car.maxSpeedKm = 200;
        return *car.engineSoundControl;
    }

    /// Which of the rev layers play at that share of the top speed.
    std::string LayersAt(EngineSoundControl& sound, float ratio) {
        const_cast<CarController&>(Owner(sound)).speedKmPerHour = ratio * 200;
        Step();
        std::string playing;
        if (sound.lowSource.IsPlaying()) playing += "low ";
        if (sound.midSource.IsPlaying()) playing += "mid ";
        if (sound.highSource.IsPlaying()) playing += "high ";
        return playing;
    }

    static const CarController& Owner(const EngineSoundControl& sound) {
        // The sound sits on a child node of the car, so the way back to the car goes through the
        // parent.
        return *sound.GetNode().Parent()->Find<CarController>();
    }

    bool racing = true;
    int cars = 0;
};

TEST_F(EngineSound, ARivalSoundsOneRevLayerAtATimeAndThePlayerOnlyItsHighOne) {
    EngineSoundControl& rival = Car(false);
    EngineSoundControl& player = Car(true);
    for (const auto& [ratio, layers] : std::vector<std::pair<float, std::string>>{
             {0.1f, "low "}, {0.33f, "mid "}, {0.5f, "mid "}, {0.7f, "mid "}, {0.9f, "high "}, {1.2f, "high "}}) {
        EXPECT_EQ(LayersAt(rival, ratio), layers) << ratio;
        EXPECT_EQ(LayersAt(player, ratio), "high ") << ratio;
        // The idle sound overlaps the rev layers: at 0.33 it plays together with mid, and from 0.5
        // on it is silent.
        EXPECT_EQ(rival.idleSource.IsPlaying(), ratio < 0.4f) << ratio;
    }
    EXPECT_GT(player.highSource.pitch, 1.45f) << "beyond the top speed, under nitro, the pitch still rises";
}

TEST_F(EngineSound, TheLayersRunOnlyDuringARaceAndStopWhenTold) {
    EngineSoundControl& sound = Car(false);
    racing = false;
    EXPECT_EQ(LayersAt(sound, 0.5f), "");
    racing = true;
    EXPECT_EQ(LayersAt(sound, 0.5f), "mid ");
    racing = false;
    // A ratio of 0.1 would choose low if the layers were still being updated.
    EXPECT_EQ(LayersAt(sound, 0.1f), "mid ") << "outside a race they keep their last state";
    sound.DestroyAll();
    EXPECT_EQ(LayersAt(sound, 0.1f), "");
}

TEST_F(EngineSound, AScreechFadesAndStopsOnceItIsHardlyHeard) {
    EngineSoundControl& sound = Car(false);
    sound.PlayTireSound(0.5f);
    RunFor(0.3);
    EXPECT_TRUE(sound.tireSource.IsPlaying());
    EXPECT_LT(sound.tireSource.volume, 0.5f);
    EXPECT_GT(sound.tireSource.volume, 0.05f);
    RunFor(0.5);
    EXPECT_FALSE(sound.tireSource.IsPlaying());
    EXPECT_EQ(sound.tireSource.volume, 0);
}

TEST_F(EngineSound, KnocksAndLandingsAreAsLoudAsTheirStrengthWithinTheirRange) {
    EngineSoundControl& sound = Car(false);
    const GlobalGameParameters& tuning = GlobalGameParameters::Instance();
    const FloatRange knock = tuning.powerObstalceRepulsionForceOverCarSpeedSound;
    // Power is held to 0..1 and then mapped onto the knock range, so 2 sounds like 1, -1 like 0,
    // and 0.5 lands in the middle.
    for (const auto& [power, volume] : std::vector<std::pair<float, float>>{
             {2, knock.max}, {1, knock.max}, {0, knock.min}, {-1, knock.min}, {0.5f, (knock.min + knock.max) / 2}}) {
        sound.PlayHit(power);
        EXPECT_FLOAT_EQ(sound.hitSource.volume, volume) << power;
        EXPECT_TRUE(sound.hitSource.IsPlaying());
    }
    // A landing uses two ranges: its strength is held to powerSoundOnGround and the volume comes
    // from powerSoundOnGroundNormal, so three times the greatest strength still gives the greatest
    // volume.
    sound.PlayOnGround(tuning.powerSoundOnGround.max * 3);
    EXPECT_FLOAT_EQ(sound.onGroundSource.volume, tuning.powerSoundOnGroundNormal.max);
    sound.PlayOnGround(0);
    EXPECT_FLOAT_EQ(sound.onGroundSource.volume, tuning.powerSoundOnGroundNormal.min);
}

} // namespace
} // namespace ribbon
