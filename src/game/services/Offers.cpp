/*
 * Turns the storefront's yes-or-no answer into one of two actions, bound to the life of the owner.
 */
#include "game/services/Offers.h"

#include "game/services/Platform.h"

namespace ribbon {

void AskOffer(const Object& owner, const platform::Offer& offer, Action onTaken, Action onDeclined) {
    const auto answer = [onTaken = std::move(onTaken), onDeclined = std::move(onDeclined)](bool taken) {
        // An empty action is skipped, so `onDeclined` may be left out.
        if (const Action& action = taken ? onTaken : onDeclined) action();
    };
    Platform().storefront.AskOffer(offer, owner.Guard(answer));
}

} // namespace ribbon
