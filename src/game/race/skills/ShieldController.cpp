/*
 * Runs one bubble that can be up for three reasons, each with its own flag: a held shield, a nitro
 * and a respawn. The end of a nitro or a respawn takes the bubble down only if neither of the
 * other flags is set. Shields are counted in the user's data, but in kart mode in
 * `_numberShieldSuperKart`, which starts at zero in each Init. Init must come before any hit,
 * since it sets the owner's name and whether it is the player.
 */
#include "game/race/skills/ShieldController.h"

#include "engine/animation/NodeAnimator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "game/data/DataModeGameController.h"
#include "game/data/DataUserManager.h"
#include "game/race/RaceTags.h"
#include "game/race/car/CarController.h"
#include "game/race/car/RoadFrame.h"
#include "game/race/hazards/HazardReturn.h"
#include "game/race/skills/AutoHideObject.h"
#include "game/race/skills/AutoPlayFx.h"
#include "game/race/skills/Rocket.h"
#include "game/race/skills/ShieldCountTag.h"
#include "game/race/sound/EngineSoundControl.h"

namespace ribbon {
namespace {

constexpr float kAnimationSeconds = 0.25f;
constexpr float kHitShake = 0.3f;
constexpr float kHitFlashSeconds = 0.6f;
const Vec3 kDown{0, -1, 0};

/// A flash of its own node below the car, so that it outlasts the bubble that it marks.
AutoPlayFx& AddFlash(Node& car) {
    Node& node = car.AddChild("ShieldHit");
    AutoPlayFx& flash = node.Add<AutoPlayFx>(AddEffect(node, "ShieldHit"), kHitFlashSeconds);
    node.SetActive(false);
    return flash;
}

} // namespace

// The node must already hang below the car, as its parent is used unchecked. The flash and the
// freeze effect go on that parent, so hiding the bubble does not hide them.
ShieldController::ShieldController(Node& node, CarController& car)
    : Component(node),
      ojbShield(AddEffect(node, "Shield").GetNode()),
      fxExplosion(AddFlash(*node.Parent())),
      fxExplosionFreeze(AddEffect(*node.Parent(), "FreezeBreak")),
      anim(node.Add<NodeAnimator>()),
      car(car) {
    ojbShield.Find<ParticleEffect>()->playsOnEnable = true;
    // Grows from 0.3 of full size to 1: halfway, at t = 0.5, the scale is 0.65.
    anim.AddState("ShowShield", kAnimationSeconds).Pose([&node](float t) {
        node.SetLocalScale(Vec3(0.3f + 0.7f * t));
    });
    // Shrinks from 1 to 0.3, and only its end hides the node. The scale stays at 0.3 after that.
    anim.AddState("HideShield", kAnimationSeconds)
        .Pose([&node](float t) { node.SetLocalScale(Vec3(1 - 0.7f * t)); })
        .OnEnd([this] { OnHideShieldDone(); });
}

void ShieldController::Init(bool isPlayer, std::string name) {
    _isPlayer = isPlayer;
    _name = std::move(name);
    _numberShieldSuperKart = 0;
    _isPlayNitro = _isHaveShield = _isWhenRespawn = false;
    // A nitro without a shield may have left the bubble itself hidden.
    ojbShield.SetActive(true);
    ShowCountIfOwnShield();
    SetActive(false);
}

void ShieldController::SetActive(bool isActive) {
    GetNode().SetActive(isActive);
}

bool ShieldController::IsActive() const {
    return GetNode().IsActive();
}

// Brings the bubble in line with the count in the user's data, so a shield must be spent there
// before this is called.
void ShieldController::CheckShield() {
    if (DataUserManager::Instance().data.shield <= 0) {
        _isHaveShield = false;
        return GoDown();
    }
    _isHaveShield = true;
    SetTextShield();
    ShowCountIfOwnShield();
    SetActive(true);
    anim.Play("ShowShield");
}

// The node goes up even without a shield, because it is this component that meets the obstacles
// ahead.
void ShieldController::ShowShieldNitro() {
    _isPlayNitro = true;
    // Only what stands in front of the car, unseen, unless a shield shows anyway.
    if (!_isHaveShield && !_isWhenRespawn) ojbShield.SetActive(false);
    ShowCountIfOwnShield();
    if (!IsActive()) {
        SetActive(true);
        // An earlier HideShield leaves the node at 0.3 of its size, and no animation runs here to
        // restore it.
        GetNode().SetLocalScale(Vec3(1));
    }
}

void ShieldController::HideShieldNitro() {
    _isPlayNitro = false;
    ojbShield.SetActive(true);
    ShowCountIfOwnShield();
    // Goes at once, without shrinking: with neither a shield nor a respawn the bubble was not
    // visible during the nitro.
    if (!_isHaveShield && !_isWhenRespawn) SetActive(false);
}

void ShieldController::ShowShieldWhenRespawn() {
    _isWhenRespawn = true;
    ojbShield.SetActive(true);
    ShowCountIfOwnShield();
    SetActive(true);
    anim.Play("ShowShield");
}

void ShieldController::HideShieldWhenRespawn() {
    _isWhenRespawn = false;
    ShowCountIfOwnShield();
    if (!_isHaveShield && !_isPlayNitro && IsActive()) anim.Play("HideShield");
}

void ShieldController::HideShield() {
    _isHaveShield = false;
    anim.Play("HideShield");
}

void ShieldController::OnHideShieldDone() {
    SetActive(false);
}

void ShieldController::ShowShield() {
    _isHaveShield = true;
    // Only the player's shields add up; a rival has one or none, as `_isHaveShield` tells.
    if (_isPlayer) SetTextShield(++_numberShieldSuperKart);
    _isPlayNitro = false;
    ojbShield.SetActive(true);
    ShowCountIfOwnShield();
    SetActive(true);
    anim.Play("ShowShield");
    if (car.engineSoundControl) car.engineSoundControl->PlaySkill(SkillSound::shield);
}

// A rival loses its only shield. A player with 2 drops to 1 and the bubble plays its showing
// again; the next hit makes it 0 and the bubble goes down.
void ShieldController::UseShieldSuperKart() {
    if (car.engineSoundControl) car.engineSoundControl->PlaySkill(SkillSound::shieldBreak);
    if (!_isPlayer) {
        _isHaveShield = false;
        return GoDown();
    }
    Shake();
    _numberShieldSuperKart = std::max(0, _numberShieldSuperKart - 1);
    CheckShieldSuperKart();
}

void ShieldController::CheckShieldSuperKart() {
    if (_numberShieldSuperKart == 0) {
        _isHaveShield = false;
        return GoDown();
    }
    SetTextShield(_numberShieldSuperKart);
    SetActive(true);
    anim.Play("ShowShield");
}

void ShieldController::PlayExplosionFreeze() {
    fxExplosionFreeze.Restart();
}

void ShieldController::SetTextShield() {
    SetTextShield(DataUserManager::Instance().data.shield);
}

void ShieldController::SetTextShield(int numShield) {
    if (countTag) countTag->SetNumber(numShield);
}

// A respawn hides the count, and so does a nitro with no shield held. With a nitro and a held
// shield it stays.
void ShieldController::ShowCountIfOwnShield() {
    if (countTag) countTag->SetShown(!_isWhenRespawn && (_isHaveShield || !_isPlayNitro));
}

// A shown bubble shrinks first and is hidden by OnHideShieldDone.
void ShieldController::GoDown() {
    if (IsActive()) {
        anim.Play("HideShield");
    } else {
        SetActive(false);
    }
}

void ShieldController::OnTriggerEnter(Collider& other) {
    if (other.Tag() != RaceTag::Wall) return;
    const bool kart = DataModeGameController::IsSuperKart();
    // In kart mode a car's own rocket passes through its shield and costs nothing.
    if (const Rocket* rocket = other.GetNode().FindAbove<Rocket>(); kart && rocket && rocket->GetOwner() == _name) {
        return;
    }
    // Tested first, so that a nitro smashes obstacles without spending a shield.
    if (_isPlayNitro) {
        Shake();
    } else if (kart) {
        UseShieldSuperKart();
        // A rival's shield is spent here, but the obstacle stays as it is.
        if (!_isPlayer) return;
    } else {
        // A respawn's bubble smashes the obstacle for free; otherwise one shield is taken from the
        // user's data, if there is any, and CheckShield then reads what is left.
        if (!_isWhenRespawn) {
            DataUserManager& user = DataUserManager::Instance();
            if (user.data.shield > 0) user.UseShield(1, false, true);
            CallHook(car.race.setTextShield, true);
            CheckShield();
        }
        Shake();
    }
    Smash(other);
}

void ShieldController::Smash(Collider& obstacle) {
    // The flash marks the place where the obstacle was met.
    const Node& carNode = car.GetNode();
    // The nearest point of the obstacle to the bubble's middle, turned below into the car's own
    // space, because the flash is a child of the car.
    const Vec3 met = obstacle.ClosestPoint(GetNode().Position());
    auto* hides = obstacle.GetNode().FindAbove<AutoHideObject>();
    if (!hides || hides->IsPlayFx)
        fxExplosion.Play(RoadFrame{carNode.Position(), carNode.Rotation()}.PointToLocal(met));
    // For a rocket this also returns it to the pool, where a hidden node counts as free.
    obstacle.GetNode().SetActive(false);
    if (hides) hides->HideObject();
    // A hazard decides for itself when it is there again.
    if (auto* back = obstacle.GetNode().FindAbove<HazardReturn>()) back->Smashed(obstacle.GetNode());
}

// Rivals run this same code, but only the player's hits may shake the view.
void ShieldController::Shake() const {
    if (_isPlayer) CallHook(car.race.startShake, kDown, kHitShake);
}

} // namespace ribbon
