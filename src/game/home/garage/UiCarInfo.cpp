/*
 * Fills the panel from the car database; ShowLine can also refresh a single stat by itself.
 */
#include "game/home/garage/UiCarInfo.h"

#include <fmt/format.h>

#include "game/data/CarDataBaseManager.h"
#include "game/race/car/GlobalGameParameters.h"

namespace ribbon {

// With a top value of 40, a stat of 30 gives 0.75 and one of 50 gives 1. A top value of zero or
// less fills the bar instead of being divided by.
float StatBarShare(int line, float value) {
    const float full = GlobalGameParameters::Instance().maxValueUpgrade.at(line);
    return full > 0 ? Clamp01(value / full) : 1;
}

void UiCarInfo::Init(int idCar) {
    const CarDataObject& car = CarDataBaseManager::Instance().Get(idCar);
    for (int line = 0; line < StatLine::Count; ++line) ShowLine(idCar, line);
    txtNameCar.SetText(car.nameObj);
    uIStar.Init(car.Rarity());
}

void UiCarInfo::ShowLine(int idCar, int line) {
    // Without this check a wrong index would fall through to the acceleration widgets.
    if (line < 0 || line >= StatLine::Count) return;
    const float value = CarDataBaseManager::Instance().Stat(idCar, line);
    Text& text = line == StatLine::Handling ? txtHanding : line == StatLine::Speed ? txtSpeed : txtAcceleration;
    Slider& bar = line == StatLine::Handling ? sliderHanding
                  : line == StatLine::Speed  ? sliderSpeed
                                             : sliderAcceleration;
    text.SetText(fmt::format("{}", value));
    bar.SetValue(StatBarShare(line, value));
}

} // namespace ribbon
