/*
 * Plays the logo as a single routine, in which each step waits for the one before it.
 */
#include "game/core/LogoLoading.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "game/core/App.h"
#include "game/ui/ScreenLayer.h"

namespace ribbon {

LogoLoading::LogoLoading() : Screen("LogoLoading", ScreenLayer::Logo, Cover::Opaque) {
    imgLogo.SetAlpha(0);
}

Routine LogoLoading::Present() {
    co_await Animate(FadeTo(imgLogo, 1, 1, Ease::Linear));

    // Additive loading leaves the logo's own scene in place, so the fade below can still run; that
    // scene is unloaded last.
    const SceneChange load = Scenes().Load(SceneName::Loading, LoadMode::Additive);
    while (!load.IsDone()) co_await NextFrame();
    Log::Error("Loaded SPL");

    co_await Animate(FadeTo(*this, 0, 0.3f, Ease::Linear));
    Scenes().Unload(SceneName::Logo);
}

} // namespace ribbon
