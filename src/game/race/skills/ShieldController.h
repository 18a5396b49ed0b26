#pragma once

#include "engine/physics/ContactListener.h"
#include "engine/scene/Component.h"

namespace ribbon {

class AutoPlayFx;
class CarController;
class NodeAnimator;
class ParticleEffect;
class ShieldCountTag;

/// The bubble round a car, which smashes the obstacles it meets. In the normal mode it stands for the player's stored
/// shields and spends one for each obstacle; it also covers a car, for nothing, during a nitro (unseen, only in front
/// of it) and for a moment after a respawn. In the kart mode it is the shield skill. The bubble is up exactly while
/// its node is shown. On the player's car it carries the count of shields left: those in the wallet, or in the kart
/// mode those the boxes gave.
class ShieldController : public Component, public ContactListener {
public:
    /// On the node of the bubble's trigger, below the car.
    ShieldController(Node& node, CarController& car);

    /// At every race's set-up: the bubble goes, and so do the kart shields.
    void Init(bool isPlayer, std::string name);
    void SetActive(bool isActive);
    bool IsActive() const;

    // The normal mode
    /// Up while the wallet holds shields, otherwise down.
    void CheckShield();
    void ShowShieldNitro();
    void HideShieldNitro();
    void ShowShieldWhenRespawn();
    void HideShieldWhenRespawn();
    void HideShield();
    /// The end of the "HideShield" state.
    void OnHideShieldDone();

    // The kart mode
    void ShowShield();
    void UseShieldSuperKart();
    void CheckShieldSuperKart();
    int ShieldsSuperKart() const { return _numberShieldSuperKart; }

    void PlayExplosionFreeze();

    /// The count on the bubble: the wallet's shields, or a number.
    void SetTextShield();
    void SetTextShield(int numShield);

    Node& ojbShield; ///< what is seen of the bubble
    AutoPlayFx& fxExplosion;
    ParticleEffect& fxExplosionFreeze;
    NodeAnimator& anim;
    ShieldCountTag* countTag = nullptr; ///< the player's car's only

private:
    void OnTriggerEnter(Collider& other) override;
    /// "HideShield" when up, else off at once.
    void GoDown();
    void Smash(Collider& obstacle);
    void Shake() const;
    /// The count hides while the bubble only covers a respawn, or a nitro with no shield of its own.
    void ShowCountIfOwnShield();

    CarController& car;
    bool _isPlayer = false;
    std::string _name; ///< of the car's node
    int _numberShieldSuperKart = 0;
    bool _isPlayNitro = false;
    bool _isHaveShield = false;
    bool _isWhenRespawn = false;
};

} // namespace ribbon
