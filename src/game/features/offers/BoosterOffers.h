#pragma once

namespace ribbon {

class GameManager;

/// Before a race the start button may offer a booster instead of starting. At the levels that introduce them, the free
/// nitro and then the free shield; from the booster level on, after three races without an offer and while no special
/// deal is up, whichever booster the player lacks, or else the one not offered last time.
///
/// Opens the offer and answers true when one is due; the race then waits for the next press.
bool OfferBoosterBeforeRace();

/// Lets the race's start button make the offer.
void ConnectBoosterOffers(GameManager& race);

} // namespace ribbon
