/*
 * Shows cars in a preview scene that is loaded on first request and kept until `RemoveCarRender`.
 * Every request goes through `Ask`, which stores it and then shows it at once, starts a load, or
 * leaves it for the load under way to pick up.
 */
#include "game/cars/RenderCar.h"

#include "engine/scene/SceneManager.h"
#include "game/cars/Render.h"

namespace ribbon {

void RenderCar::LateAwake() {
    Scenes().Define(kSceneName, [](Scene& scene) { scene.Add<Render>("Render"); });
}

void RenderCar::CarRender(int idCar, int idWheel, int idSkin, int level) {
    Ask({idCar, idWheel, idSkin, level}, nullptr);
}

void RenderCar::CarRender(Viewport& view, int idCar, int idWheel, int idSkin, int level) {
    Ask({idCar, idWheel, idSkin, level}, &view);
}

void RenderCar::Ask(const Request& wanted, Viewport* view) {
    request = wanted;
    target = view;
    if (loading) return;
    // After `RemoveCarRender` the old `Render` may still be found while its scene unloads, so the
    // flag is tested too.
    if (sceneWanted && Render::Find()) return Show();
    load = Run(LoadAndShow());
}

void RenderCar::RemoveCarRender() {
    load.Stop();
    // The stopped routine can no longer clear `loading`, and left set it would make `Ask` wait for
    // ever.
    sceneWanted = loading = false;
    Scenes().Unload(kSceneName);
}

Routine RenderCar::LoadAndShow() {
    sceneWanted = loading = true;
    const SceneChange change = Scenes().Load(kSceneName, LoadMode::Additive);
    while (!change.IsDone()) co_await NextFrame();
    // Cleared before `Show`, so that a listener of `shown` who asks for another car gets it.
    loading = false;
    Show();
}

void RenderCar::Show() {
    Render& render = Render::Instance();
    render.RenderCarBody(request.idCar, request.idWheel, request.idSkin, request.level);
    if (target) target->SetCamera(&render.camera);
    shown(render.camera);
}

} // namespace ribbon
