/*
 * Dresses a car from pooled parts: a body, four wheels and perhaps a neon. RenderCar gives the
 * current parts back through Clear, fetches and places the new ones, then records the choice and
 * announces it. Giving a part back means switching its node off and forgetting the reference.
 */
#include "game/cars/CarRender.h"

#include "game/cars/DataBaseObject.h"
#include "game/data/CarSkinDatabaseManager.h"

namespace ribbon {

CarRender::CarRender(Node& node) : Component(node), parentBody(node.AddChild("BodyHolder")) {
    for (size_t i = 0; i < parentWheel.size(); ++i) {
        parentWheel[i] = &node.AddChild("WheelMount");
        parrentWheelRender[i] = &parentWheel[i]->AddChild("WheelHolder");
    }
}

void CarRender::RenderCar(int indexBody, int indexWheel, int level, int skin, int neon) {
    Clear();
    DataBaseObject& parts = DataBaseObject::Instance();

    objBody = parts.PoolCarBody(indexBody, level, parentBody);
    // A reused body may carry an old placement. It must sit at its holder's origin, because the
    // wheels below copy their positions from its anchors.
    ResetPlacement(objBody->GetNode());
    objBody->SetSkin(CarSkinDatabaseManager::Instance().GetMaterialSkin(skin));
    // Its last user may have left it in mid-air, or aiming.
    objBody->shadow.SetActive(true);
    if (objBody->turret) objBody->turret->SetLocalRotation(kNoRotation);

    for (size_t i = 0; i < objWheel.size(); ++i) {
        objWheel[i] = parts.PoolCarWheel(indexWheel, *parrentWheelRender[i]);
        FitWheel(*parentWheel[i], *objWheel[i], *objBody->wheelTrs[i]);
    }
    // Index 0 stands for no neon, and neonObj then stays empty from Clear.
    if (neon != 0) {
        neonObj = parts.PoolNeon(neon, parentBody);
        ResetPlacement(*neonObj);
    }
    shown = {indexBody, indexWheel, level, skin, neon};
    // Called last, so that listeners find the parts in place and the new choice in shown.
    assembled();
}

void CarRender::Clear() {
    const auto giveBack = [](Ref<Node>& part) {
        if (part) part->SetActive(false);
        part = {};
    };
    giveBack(neonObj);
    for (Ref<Node>& wheel : objWheel) giveBack(wheel);
    // References that are empty are skipped, so clearing a bare car, as on the first RenderCar,
    // does no harm.
    if (objBody) {
        objBody->GetNode().SetActive(false);
        // It waits in the pool until it is worn again, in whatever skin that brings.
        objBody->TakeOffSkin();
    }
    objBody = {};
    shown = {};
}

} // namespace ribbon
