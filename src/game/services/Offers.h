#pragma once

#include "engine/core/Object.h"
#include "platform/Storefront.h"

namespace ribbon {

/// Asks the player to take an offer or decline it. Nothing is charged. Exactly one of the two actions runs, later, and
/// only if `owner` still lives.
void AskOffer(const Object& owner, const platform::Offer& offer, Action onTaken, Action onDeclined = {});

} // namespace ribbon
