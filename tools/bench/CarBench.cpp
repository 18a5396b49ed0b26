#include <fmt/format.h>

#include "art/cars/CarModel.h"
#include "art/cars/CarShape.h"
#include "art/cars/CarSkin.h"
#include "bench/Bench.h"
#include "engine/Engine.h"

namespace ribbon {

// Every turn builds something new, so that the cache never answers.

RIBBON_BENCH(BuildCarBody, 8, 87) {
    const Engine engine({});
    int body = 0;
    for ([[maybe_unused]] auto turn : state) {
        art::LoadCarModel(fmt::format("Art/Cars/{}", body / art::kCarLevels), body % art::kCarLevels);
        ++body;
    }
}

RIBBON_BENCH(PaintCarSkin, 20, 36) {
    const Engine engine({});
    int skin = 0;
    for ([[maybe_unused]] auto turn : state) art::LoadSkin(fmt::format("Art/Skins/{}", skin++));
}

} // namespace ribbon
