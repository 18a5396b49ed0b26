#pragma once

#include "engine/ui/Viewport.h"
#include "game/core/SingletonAbstract.h"
#include "game/ui/AnimatedScreen.h"

namespace ribbon {

/// The first-launch screen: the new player types a name and picks one of two starter cars, which turns on a turntable
/// with its stats beside it. Confirming makes the choice the player's and brings the game scene up afresh.
///
/// It shows after loading for as long as the store lacks "FirstOpen".
class UIName : public SingletonAbstract<UIName, AnimatedScreen> {
public:
    static constexpr const char* kFirstOpenKey = "FirstOpen";
    static constexpr const char* kDefaultName = "Player";
    static constexpr int kMaxNameLength = 16; ///< characters, of any script

    UIName();

    /// Whether a new player should meet this screen.
    static bool IsWanted();

    /// The two car buttons.
    void Item_1() { Choose(0); }
    void Item_2() { Choose(1); }
    void Confirm();

    int IdCar() const { return idCar; }
    /// The stat of a car as the screen shows it, and the share of the bar it fills.
    static float MetricValue(int idCar, int line);
    static float MetricShare(int idCar, int line);

private:
    void Start() override;
    void OnShowDone() override;
    void OnHideDone() override;

    Routine AppearAfterLoading();
    Routine LoadGame();
    void Choose(int id);
    void ShowMetricCar(int id);
    void RenderCar(int id, int level, int skin);

    TextField inputName{*this, "inputName", kMaxNameLength};
    Button item_1{*this, "item_1", [this] { Item_1(); }};
    Button item_2{*this, "item_2", [this] { Item_2(); }};
    Text txtName1{item_1, "txtName"};
    Text txtName2{item_2, "txtName"};
    Image imgCar1{item_1, "imgCar"};
    Image imgCar2{item_2, "imgCar"};
    Viewport rectRender{*this, "rectRender"};
    Text txtCarName{*this, "txtCarName"};
    Slider sliderBarSpeed{*this, "sliderBarSpeed"};
    Slider sliderBarAcceleration{*this, "sliderBarAcceleration"};
    Slider sliderBarHanding{*this, "sliderBarHanding"};
    Text txtSpeed{*this, "txtSpeed"};
    Text txtAcceleration{*this, "txtAcceleration"};
    Text txtHanding{*this, "txtHanding"};
    Button btnConfirm{*this, "btnConfirm", [this] { Confirm(); }};

    int idCar = 0;
    bool init = false; ///< confirmed
};

} // namespace ribbon
