#pragma once

#include "game/cars/CarBody.h"

namespace ribbon {

/// Stands cars for a photograph at its node, one at a time, straight from their art and with no pool behind them.
class RenderCarPhoto : public Component {
public:
    /// Takes the resource paths of a skin and a wheel.
    RenderCarPhoto(Node& node, std::string skinDefault, std::string objTire)
        : Component(node), skinDefault(std::move(skinDefault)), objTire(std::move(objTire)) {}

    CarBody& RenderCar(int idCar, int level);

private:
    std::string skinDefault;
    std::string objTire;
    std::vector<CarBody*> listCar;
};

} // namespace ribbon
