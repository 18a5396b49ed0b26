#pragma once

#include <map>

#include "engine/graphics/Camera.h"
#include "game/cars/CarBody.h"
#include "game/cars/NodePool.h"
#include "game/cars/RotateCarRender.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The preview scene: one car on a turntable, against nothing. Its parts are its own and go with it.
class Render : public SingletonAbstract<Render> {
public:
    explicit Render(Node& node);

    void RenderCarBody(int idCar, int idWheel, int idSkin, int level);
    /// The one body kept for a car, which stays at the level that was first asked for.
    CarBody& GetCarPool(int id, int level);

    /// What the car and its wheels stand on.
    RotateCarRender& Turntable() { return turntable; }

    Camera& camera; ///< for a viewport at least as wide as it is high

private:
    void RenderCarWheel(int id, const CarBody& body);
    Node& GetWheelPool(int id, Node& trs);

    Node& posBody;
    RotateCarRender& turntable;
    std::array<Node*, 4> posWheel{};
    std::map<int, CarBody*> poolCar;
    std::map<int, NodePool> poolWheel;
};

} // namespace ribbon
