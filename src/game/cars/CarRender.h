#pragma once

#include "engine/core/Signal.h"
#include "game/cars/CarBody.h"

namespace ribbon {

/// Shows one car at its node, put together from pooled parts: a slot of the race, or a stand in a showroom.
class CarRender : public Component {
public:
    explicit CarRender(Node& node);

    /// Gives back the parts of the car shown so far and shows this one. Neon 0 is none.
    void RenderCar(int indexBody, int indexWheel, int level, int skin, int neon);
    /// Gives back the parts and shows nothing.
    void Clear();

    Node& parentBody;
    std::array<Node*, 4> parentWheel{};        ///< moved to the body's wheel anchors
    std::array<Node*, 4> parrentWheelRender{}; ///< below those, for whoever drives the car to spin and steer

    /// What it shows, by the numbers that `RenderCar` was given; all -1 while it shows nothing.
    struct Dress {
        int body = -1, wheel = -1, level = -1, skin = -1, neon = -1;
    } shown;

    Ref<CarBody> objBody;
    std::array<Ref<Node>, 4> objWheel;
    Ref<Node> neonObj;

    /// A new car is in place, whose parts its driver must take over.
    Signal<> assembled;
};

} // namespace ribbon
