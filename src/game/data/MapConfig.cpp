/*
 * Asks the car catalogue for the boss car's picture; `idNeon` plays no part.
 */
#include "game/data/MapConfig.h"

#include "game/data/CarDataBaseManager.h"

namespace ribbon {

std::string MapBossInfo::ImgCar() const {
    return CarDataBaseManager::Instance().Get(idCar).Picture(levelCar, idSkin, idWheel);
}

} // namespace ribbon
