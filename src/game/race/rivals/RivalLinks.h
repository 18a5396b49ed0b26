#pragma once

namespace ribbon {

class Camera;
class GameManager;

/// Lets the race manager race its rivals: gives each of its rival cars a driver and a name tag that the race camera
/// places, keeps the tiers that it deals tunings from and the handlings that it readies the cars with, and fills in
/// what the race manager asks of them. The player's bubble shows its count of shields on the tags' layer. All of it
/// lives as long as the race scene.
void ConnectRivals(GameManager& race, const Camera& camera);

} // namespace ribbon
