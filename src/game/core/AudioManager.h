#pragma once

#include "engine/audio/AudioSource.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The sound hub of the game scene: the interface's effects, the music, the mixer's volumes and the vibration switch.
///
/// Screens and race code ask for a sound by name. The interface, results, slot-machine and garage sounds sound through
/// no group of the mixer and answer only to `isMuteFx`, so that they stay audible while `GoShop` lowers the race's
/// groups under a menu.
class AudioManager : public SingletonAbstract<AudioManager> {
public:
    /// The clips of `soundEffect`.
    enum class SFX { star = 0, pop = 1, collectPoint = 2, goods = 3 };

    explicit AudioManager(Node& node);

    bool IsMuteFx() const { return isMuteFx; }
    bool IsMuteMusic() const { return isMuteMusic; }
    void SetMuteFx(bool value) { isMuteFx = value; }
    void SetMuteMusic(bool value) { isMuteMusic = value; }

    void Click() { PlayEffect(click); }
    void Change() { PlayEffect(change); }
    void Goods() { PlayEffect(goods); }
    void Unlock() { PlayEffect(unlock); }
    void Upgrade() { PlayEffect(upgrade); }
    void Endgame() { PlayEffect(endgame); }
    void StopSlotBar() { PlayEffect(SlotStop); }
    void ShootBullet() { PlayEffect(shootBullet); }
    void ShootRocket() { PlayEffect(shootRocket); }
    void Explosion();
    /// Plays one clip of the list over whatever the list's source is playing.
    void SoundEffect(SFX sfx, float volume);

    void Menu();
    void InGame();
    void EndGameBackground();
    void MenuOff() { StopIfPlaying(menu); }
    void InGameOff() { StopIfPlaying(ingame); }
    void EndGameOff() { StopIfPlaying(bgEndGame); }

    void MuteMusic();
    void MuteFX();
    /// A screen covers the race: its car, effect and obstacle sounds fall silent.
    void GoShop();
    void BackFromShop();

    /// The garage's engine loop fades in over `timeStart` seconds.
    void CarEngine(float timeStart);
    void StopCarEngine(float timeStop);
    void Drift();
    void StopDrift() { soundCarDrift.Stop(); }

    /// The reel's ratchet, each cycle 3 ms slower than the last, until `StopSlotMachine` or `timeEnd` seconds of
    /// delay.
    void StartSlotMachine(float timeEnd);
    void StopSlotMachine();

    bool IsVibro = true;
    /// Switches vibration and stores the choice.
    void SetVibro(bool value);

private:
    void LateAwake() override;
    void PlayEffect(AudioSource& source);
    void StopIfPlaying(AudioSource& source);
    void PlayMusic(AudioSource& track, const char* path);
    void SetRaceGroups(bool audible);
    Routine Spin();

    AudioSource& Source(const char* name, const char* clip, const char* group = "");

    float defaultCarVolume = 0;    ///< dB
    float defaultEffectVolume = 0; ///< dB
    float defaultObsVolume = 0;    ///< dB
    bool isMuteFx = false;
    bool isMuteMusic = false;

    AudioSource& click;
    AudioSource& change;
    AudioSource& goods;
    AudioSource& unlock;
    AudioSource& upgrade;
    AudioSource& endgame;
    AudioSource& menu;
    AudioSource& ingame;
    AudioSource& bgEndGame;
    AudioSource& SlotLoop;
    AudioSource& SlotStop;
    AudioSource& shootBullet;
    AudioSource& shootRocket;
    AudioSource& explosion;
    AudioSource& soundCarEngine;
    AudioSource& soundCarDrift;
    AudioSource& soundEffect;
    std::vector<std::shared_ptr<const AudioClip>> listSoundEffect;

    float _timeEnd = 5;           ///< seconds of added delay at which the slot loop ends by itself
    float _increaseRate = 0.003f; ///< seconds added to each cycle of the slot loop
    bool _isLooping = true;
    TaskHandle slotLoop;
    Tween engineFade;
};

/// Gives the mixer its groups and their authored volumes. Once, when the game starts.
void SetUpMixer();

} // namespace ribbon
