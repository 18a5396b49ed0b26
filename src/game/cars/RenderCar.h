#pragma once

#include "engine/core/Signal.h"
#include "engine/ui/Viewport.h"
#include "game/core/SingletonAbstract.h"

namespace ribbon {

/// The way into the preview scene, for screens that show off a car. The scene is loaded beside the game on demand.
class RenderCar : public SingletonAbstract<RenderCar> {
public:
    static constexpr const char* kSceneName = "RenderCar";

    using SingletonAbstract::SingletonAbstract;

    /// Shows a car at once, or as soon as the scene has loaded; of several asked for meanwhile, the last.
    void CarRender(int idCar, int idWheel, int idSkin, int level);
    /// The same, and `view` shows the turntable once the car stands on it.
    void CarRender(Viewport& view, int idCar, int idWheel, int idSkin, int level);
    void RemoveCarRender();

    /// A car stands on the turntable: hand this camera to a viewport.
    Signal<Camera&> shown;

private:
    struct Request {
        int idCar, idWheel, idSkin, level;
    };

    void LateAwake() override;
    void Ask(const Request& wanted, Viewport* view);
    Routine LoadAndShow();
    void Show();

    Request request{};
    Ref<Viewport> target;     ///< of the last request
    bool sceneWanted = false; ///< loaded or on its way in, and not on its way out
    bool loading = false;
    TaskHandle load;
};

} // namespace ribbon
