#pragma once

#include "engine/ui/Viewport.h"
#include "game/core/SingletonAbstract.h"
#include "game/data/Goods.h"
#include "game/home/garage/UiCarInfo.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

class CarRender;

/// The celebration of something newly owned: a car turns on a stand with its name, rarity and stats; a paint, wheel
/// set or neon is shown as a picture. Its entry says where the player came from, and closing it goes on there: into
/// the garage on the new item, back to the reward flow with a race prepared, or simply back to what lies beneath.
class UIUnlockCar : public SingletonAbstract<UIUnlockCar, AnimatedScreen> {
public:
    UIUnlockCar();

    /// A car at its first level in its own paint, or a paint, wheel set or neon.
    void Init(int id, Goods goods);
    /// A car in a paint that came with it.
    void Init(int idcar, int idskin);
    /// As `Init`, and closing opens the garage on it.
    void InitOpenGarage(int id, Goods goods);
    void InitAll(int idcar, int idskin, int idwheel);
    /// A car as the player has it, at its transform level and in the selected paint.
    void InitWithLevelUpdate(int id);
    /// A car won on the reward bar: closing prepares a race and opens the garage on it.
    void InitLevelProcess(int id);

    void Disappear();
    /// Runs once when this reveal has finished leaving; a reveal opened afresh forgets it.
    void OnClosed(Action action) { onClosed = std::move(action); }
    void RenderCar(int id, int level, int skin);
    void ShowMatric(int id);

    int Id() const { return _id; }
    Goods Kind() const { return goods1; }

private:
    void Appear(bool openFromRwProcess, bool openGarage, int id, Goods goods);
    void ShowCar(int id, int level, int skin);
    void ShowItem(int id, Goods goods);
    void OnHideDone() override;

    Text txtTitle{*this, "txtTitle"};
    UiCarInfo matric{*this, "matric"};
    Viewport objcarImage{*this, "objcarImage"};
    Group objskinImage{*this, "objskinImage"};
    Image skinImage{objskinImage, "skinImage"};
    Text nametxt{objskinImage, "nametxt"};
    Button btnClose{*this, "btnClose", [this] { Disappear(); }};

    Node* studio = nullptr;
    CarRender* car = nullptr;
    bool isOpenGarage = false;
    bool _isOpenFromRwProcess = false;
    int _id = 0;
    int _id_skin = 0;
    Goods goods1 = Goods::car;
    Action onClosed;
};

} // namespace ribbon
