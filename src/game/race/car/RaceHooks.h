#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/math/Math.h"
#include "engine/particles/ParticleEffect.h"
#include "game/race/SkillType.h"

namespace ribbon {

class CarController;
class Node;

/// What a car asks of the race around it: the race manager, the race camera, the race HUD, the hub's race screens,
/// the track's props, the rivals' name tags and the garage's suggestions. Whoever runs the race fills it in for every
/// car; an entry left empty is not called, so that a car can also be driven on a bare track. Each entry names what it
/// stands for.
struct RaceHooks {
    // The race manager
    std::function<bool()> isGameplay;                ///< its state is gameplay; empty: it is not
    std::function<int()> getPosEndGame;              ///< GetPosEndGame: the next finishing place, from 0
    std::function<void(bool)> setActiveParticleSnow; ///< SetActiveParticleSnow
    std::function<void()> setGameStateEndgame;       ///< SetGameState(endgame)
    Ref<ParticleEffect> parSpeed;                    ///< its speed lines, which the player's car plays

    // The race camera, which follows the player's car
    std::function<void(Vec3 direction, float power)> startShake; ///< StartShake, the direction in its own frame
    std::function<void()> startNitro;                            ///< StartNitro
    std::function<void()> endNitro;                              ///< EndNitro
    std::function<void()> finish;                                ///< Finish: the swing round at the line

    // The race HUD and the hub's race screens
    std::function<void(std::optional<float>)> nitroBar;    ///< sliderCustomNitro: ChangeValue, or DeActive for none
    std::function<void(std::optional<float>)> padBar;      ///< sliderSpeedRoad: ChangeValue, or DeActive for none
    std::function<void()> checkNitroImage;                 ///< UIMainGameplay.CheckNitroImage
    std::function<void()> callNitroHud;                    ///< UIMainGameplay.CallNitro: hides the nitro count
    std::function<void()> showNoticeLapTwo;                ///< UIMainGameplay.ShowNoticeLapTwo
    std::function<void()> endGameHud;                      ///< UIMainGameplay.EndGame
    std::function<void(bool playAnimation)> setTextShield; ///< UIMainGameplay.SetTextShield
    std::function<void(int pos, int indexInfo, float seconds)> addDataFinishGame; ///< UIManager.AddDataFinishGame
    std::function<void(int pos)> showEndgame;                                     ///< UIManager.ShowEndgame
    std::function<void()> showUiEndDestroyTank;                                   ///< UIManager.ShowUiEndDestroyTank
    std::function<void()> openGaraFromTryCar;                                     ///< UIManager.OpenGaraFromTryCar

    // The kart HUD
    std::function<void(SkillType)> receiveSkill;                   ///< UISuperKart.InitSkill: the player's car took it
    std::function<void(CarController& user, SkillType)> skillUsed; ///< a car froze the field or fired a rocket
    std::function<void(SkillType)> attackedSkill; ///< UISuperKart.AttackedSkill: it hit the player's car

    // Others
    /// The track's props that a car sets off: ActiveEffectController, ActiveAnimController and ActiveAnimDelay
    /// `Active`, and the tank's WeaponCollect `OnReceive`, of the prop on that node, by the tag that it carries
    std::function<void(Node& prop, std::string_view tag)> activateProp;
    /// NameTagControl: shows a rival's tag with the name and flag of that opponent, or hides it
    std::function<void(CarController& car, bool shown, int indexInfo)> nameTag;
    std::function<void()> suggestBuyCarAddCount;     ///< DataSuggestBuyCarManager.AddCount of the selected car
    std::function<void()> suggestBuyCarCanShowFirst; ///< DataSuggestBuyCarManager.CanShowFirst = true
};

/// Calls a hook when it has been filled in; otherwise gives `fallback`.
template <class Result, class... Params, class... Args>
Result CallHook(const std::function<Result(Params...)>& hook, Result fallback, Args&&... args) {
    return hook ? hook(std::forward<Args>(args)...) : fallback;
}

template <class... Params, class... Args>
void CallHook(const std::function<void(Params...)>& hook, Args&&... args) {
    if (hook) hook(std::forward<Args>(args)...);
}

} // namespace ribbon
