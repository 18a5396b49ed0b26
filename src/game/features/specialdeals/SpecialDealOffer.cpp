/*
 * Looks up a special deal by name for what its popup and shop tile need: the contents on show, the
 * store's question, the handing over and the reveal of the car. Nothing is kept between calls.
 * GiveSpecialDeal has to say yes before RevealSpecialDeal is called.
 */
#include "game/features/specialdeals/SpecialDealOffer.h"

#include <fmt/format.h>

#include "game/data/CarDataBaseManager.h"
#include "game/ui/UIInfoUser.h"
#include "game/ui/UIManager.h"

namespace ribbon {

void ShowDealContents(SpecialDealName deal, const DealContents& view) {
    const SpecialDeal& contents = SpecialDeal::Of(deal);
    const CarDataObject& car = CarDataBaseManager::Instance().Get(contents.idCar);
    // The first argument is the body's transform level, 0 here and in the store's question alike.
    view.imgCar.SetSource(car.Picture(0, contents.idSkin));
    view.txtName.SetText(car.nameObj);
    view.txtCash.SetNumber(contents.cash);
    view.txtPrice.SetText(contents.price);
}

platform::Offer SpecialDealOffer(SpecialDealName deal) {
    const SpecialDeal& contents = SpecialDeal::Of(deal);
    const CarDataObject& car = CarDataBaseManager::Instance().Get(contents.idCar);
    return {.title = fmt::format("Special Deal: {}", car.nameObj),
            .description = fmt::format("{} for the {} in its own skin and wheels, {} cash and no more ads",
                                       contents.price, car.nameObj, contents.cash),
            .icon = car.Picture(0, contents.idSkin)};
}

bool GiveSpecialDeal(SpecialDealName deal, Widget& from) {
    // Taken first, so that a refusal returns before any cash flies; the popup then skips the
    // reveal too.
    if (!DataSpecialDealManager::Instance().TakeDeal(deal)) return false;
    Hub().Get<UIInfoUser>().AnimationAddItem(SpecialDeal::Of(deal).cash, from, Goods::cash);
    return true;
}

void RevealSpecialDeal(SpecialDealName deal) {
    const SpecialDeal& contents = SpecialDeal::Of(deal);
    Hub().OpenUnlockCarOpenGarage(contents.idCar, contents.idSkin, contents.idWheel);
}

} // namespace ribbon
