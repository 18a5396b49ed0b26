#pragma once

#include "engine/math/Random.h"
#include "engine/ui/Widgets.h"

namespace ribbon {

/// One tile of the boss intro's roulette of faces. The tiles stand in a row 512 units apart and all step left together,
/// each step a little slower than the last; a tile that leaves on the left comes back on the right with another face.
/// The centre tile comes back with the boss's face two steps before the end, so that it stops on it.
class ItemAvatarBoss : public Widget {
public:
    static constexpr int kStep = 512;     ///< units that a step moves a tile left
    static constexpr int kLeave = -1536;  ///< where a tile leaves on the left
    static constexpr int kReturn = 1024;  ///< and where it comes back
    static constexpr int kCentreTile = 2; ///< the tile that ends on the boss

    /// What all tiles of one roulette share.
    struct Spin {
        int totalCountMove = 0;                ///< steps of every tile
        float timeMoveDefault = 0;             ///< seconds of the first step
        float timeMoveDelay = 0;               ///< seconds added to each later step for every step made before it
        std::string spriteAvt;                 ///< the boss's face
        std::vector<std::string> fakes;        ///< the faces that pass by
        std::vector<int>* listIndex = nullptr; ///< which fake each tile shows, by tile
        Random* random = nullptr;
    };

    using Widget::Widget;

    /// Readies the tile at its place in the row. `onMoveDone` runs after its last step.
    void Init(int index, int tiles, const Spin& spin, Action onMoveDone);
    /// Starts the first step.
    void StartMove();

    /// Units right of the row's centre.
    int X() const { return x; }
    int StepsMade() const { return stepsMade; }
    std::string Face() const { return img.Source(); }

private:
    void Step();
    void OnStepDone();
    /// A fake face that differs from this tile's last and from its neighbours'; after 101 draws the last one stands.
    int DrawFake() const;

    Image img{*this, "img"};

    const Spin* spin = nullptr;
    int _index = 0;
    int tiles = 0;
    int x = 0;
    int stepsMade = 0;
    Action _onMoveDone;
};

/// Seconds that a roulette of `steps` steps takes: the first lasts `first`, and each later one `delay` more.
float RouletteSeconds(int steps, float first, float delay);

} // namespace ribbon
