#pragma once

namespace ribbon {

class BlurManager;
class CameraControl;
class GameManager;

/// Lets the race manager move the race camera and its speed blur: fills in what it asks of them, and gives the blur
/// the player's car to follow. All three live as long as the race scene.
void ConnectRaceCamera(GameManager& race, CameraControl& camera, BlurManager& blur);

} // namespace ribbon
