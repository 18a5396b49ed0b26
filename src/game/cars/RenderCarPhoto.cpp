/*
 * Builds a new body with its wheels on every call and hides the earlier ones, which stay alive
 * under the node. The wheels hang from the body's own anchors and so vanish with it.
 */
#include "game/cars/RenderCarPhoto.h"

#include <fmt/format.h>

#include "engine/data/Resources.h"
#include "game/data/CarDataObject.h"

namespace ribbon {

CarBody& RenderCarPhoto::RenderCar(int idCar, int level) {
    for (CarBody* earlier : listCar) earlier->GetNode().SetActive(false);
    const auto& car = Content().Load<CarDataObject>(fmt::format("Data/CarBody/{}", idCar));
    CarBody& body = *listCar.emplace_back(&AddCarBody(GetNode(), car.cdb.obj, level));
    body.SetSkin(skinDefault);
    body.HideForPhoto();
    for (Node* anchor : body.wheelTrs) AddCarWheel(*anchor, objTire);
    return body;
}

} // namespace ribbon
