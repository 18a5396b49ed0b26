/*
 * Keeps a turntable with one visible car on it, reusing bodies and wheels from earlier calls.
 * `RenderCarBody` hides every body, shows and dresses the wanted one, then fits four wheels to
 * that body's anchors. The wheel holders hang from the turntable and not from a body, so they turn
 * with it and outlast a change of car.
 */
#include "game/cars/Render.h"

#include "game/cars/CarStudio.h"
#include "game/cars/DataBaseObject.h"
#include "game/data/CarSkinDatabaseManager.h"
#include "game/data/DataWheelManager.h"

namespace ribbon {
namespace {

constexpr float kTurnPerFrame = 0.45f; ///< degrees

Camera& AddTurntableCamera(Node& set) {
    Camera& camera = SetUpCarStudio(set, {-35, 14});
    // The studio leaves the camera at the origin; this backs it off 11 units from a point 0.6
    // above the ground, which stays in the centre of the picture.
    camera.GetNode().SetPosition(Vec3(0, 0.6f, 0) - camera.GetNode().Forward() * 11.f);
    return camera;
}

} // namespace

Render::Render(Node& node)
    : SingletonAbstract(node),
      camera(AddTurntableCamera(node)),
      posBody(node.AddChild("Turntable")),
      turntable(posBody.Add<RotateCarRender>(kTurnPerFrame)) {
    for (Node*& holder : posWheel) holder = &posBody.AddChild("WheelHolder");
}

void Render::RenderCarBody(int idCar, int idWheel, int idSkin, int level) {
    for (const auto& [id, body] : poolCar) body->GetNode().SetActive(false);
    CarBody& body = GetCarPool(idCar, level);
    body.GetNode().SetActive(true);
    body.SetSkin(CarSkinDatabaseManager::Instance().GetMaterialSkin(idSkin));
    RenderCarWheel(idWheel, body);
}

CarBody& Render::GetCarPool(int id, int level) {
    if (!poolCar.contains(id)) poolCar.emplace(id, &AddCarBody(posBody, id, level));
    return *poolCar.at(id);
}

void Render::RenderCarWheel(int id, const CarBody& body) {
    // Hiding is what frees the wheels, so it must come before the takes below, or each call would
    // add four more.
    for (auto& [wheelId, pool] : poolWheel) pool.HideAll();
    for (size_t i = 0; i < posWheel.size(); ++i)
        FitWheel(*posWheel[i], GetWheelPool(id, *posWheel[i]), *body.wheelTrs[i]);
}

Node& Render::GetWheelPool(int id, Node& trs) {
    return poolWheel[id].Take(trs,
                              [&]() -> Node& { return AddCarWheel(trs, DataWheelManager::Instance().GetCarWhel(id)); });
}

} // namespace ribbon
