/*
 * Builds what the rivals need below the race manager's node, then gives the race manager hooks
 * that reach it. The cars are equipped before the hooks are filled in, because several hooks copy
 * the finished list of drivers. A rival's number in a hook is its place in `race.Enemies()`. The
 * hooks hold plain references and pointers, so they must not be called once those components are
 * gone.
 */
#include "game/race/rivals/RivalLinks.h"

#include "engine/scene/Scene.h"

#include "game/race/rivals/AIDifficultManager.h"
#include "game/race/rivals/AIEnemyManager.h"
#include "game/race/rivals/EnemyControl.h"
#include "game/race/rivals/RivalCar.h"
#include "game/race/rivals/UINameTags.h"
#include "game/race/skills/ShieldCountTag.h"
#include "game/raceflow/GameManager.h"
#include "game/raceflow/UIMainGameplay.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void ConnectRivals(GameManager& race, const Camera& camera) {
    Node& node = race.GetNode();
    AIEnemyManager& tiers = node.AddChild("AIEnemyManager").Add<AIEnemyManager>();
    const AIDifficultManager& handlings = node.AddChild("AIDifficultManager").Add<AIDifficultManager>();
    // Shown from the start and never again, so that the race's own displays, shown later, lie over the tags.
    UINameTags& tags = node.GetScene().AddScreen<UINameTags>();
    tags.SetActive(true);
    // Asked anew at each call, so no change of screen has to be announced. Without a UIManager the
    // tags may show.
    tags.isHudShown = [] {
        const UIManager* hub = UIManager::Find();
        return !hub || hub->IsShowing<UIMainGameplay>();
    };

    AddShieldCount(race.Player(), tags, camera);

    std::vector<EnemyControl*> drivers;
    for (CarController* car : race.Enemies()) drivers.push_back(&EquipRival(*car, race.Player(), tags, camera));

    RivalHooks& calls = race.rivals;
    calls.createNewDataDifficult = [&tiers] { tiers.CreateNewDataDifficult(); };
    calls.createDataDifficultSuperKart = [&tiers] { tiers.CreateDataDifficultSuperKart(); };
    // `at` throws for a number that has no driver. The driver keeps only the address of the
    // tuning.
    calls.initDataAIEnemy = [&tiers, drivers](int rival, bool isBoss) {
        drivers.at(rival)->dataAIvsObstacles = isBoss ? &tiers.GetDifficultBoss() : &tiers.GetDifficult();
    };
    calls.drawMovementParameters = [&handlings](bool isBoss) { return &handlings.Draw(isBoss); };
    calls.initDriver = [drivers](int rival, bool isBoss) { drivers.at(rival)->Init(true, isBoss); };
    calls.resetTimeBehindPlayer = [drivers](int rival) { drivers.at(rival)->SetStart(); };
    calls.changeMaxSpeed = [drivers](int rival) { drivers.at(rival)->ChangeMaxSpeed(); };
    calls.nameTag = ShowNameTag;
}

} // namespace ribbon
