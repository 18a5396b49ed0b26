#include "game/features/specialdeals/SpecialDealOffer.h"

#include <fmt/format.h>

#include "game/data/CarDataBaseManager.h"

namespace ribbon {

platform::Offer SpecialDealOffer(SpecialDealName deal) {
    const SpecialDeal& contents = SpecialDeal::Of(deal);
    const CarDataObject& car = CarDataBaseManager::Instance().Get(contents.idCar);
    return {.title = fmt::format("Special Deal: {}", car.nameObj),
            .description = fmt::format("{} for the {} in its own skin and wheels, {} cash and no more ads",
                                       contents.price, car.nameObj, contents.cash),
            .icon = car.Picture(0, contents.idSkin)};
}

} // namespace ribbon
