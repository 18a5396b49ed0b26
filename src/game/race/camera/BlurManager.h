#pragma once

#include "engine/graphics/Camera.h"
#include "game/core/FloatRange.h"

namespace ribbon {

class CarController;
class Fields;

/// The speed blur: the faster the player's car goes, the harder the edges of the race camera's picture streak toward
/// where the road vanishes, and the further in they reach. What stays sharp is centred on the car, wherever it is in
/// the picture. Its node is switched on only while a race runs, and the blur is gone the moment the car is wrecked or
/// finishes.
class BlurManager : public Component {
public:
    /// From content/Race/Blur: each of the two grows over a range of speeds, in km/h.
    struct Ranges {
        FloatRange widthBlur;
        FloatRange speedWidthBlur;
        FloatRange strengthBlur;
        FloatRange speedStrengthBlur;

        void Describe(Fields& fields);
    };

    /// Blurs the picture of `m`.
    BlurManager(Node& node, Camera& m);

    /// Both from 0 to 1; 0 strength is no blur at all.
    void SetMat(float w, float s);
    /// Centres what stays sharp in the picture of `m` on a car, as it is drawn now.
    static void FocusOn(Camera& m, const Node& car);

    CarController* player = nullptr; ///< whose speed it shows; none, and it leaves the blur as it is
    Ranges ranges;

private:
    void Start() override;
    /// After the camera has taken its place for the frame.
    void LateUpdate() override;

    Camera& m;
};

} // namespace ribbon
