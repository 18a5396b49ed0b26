#pragma once

#include "game/core/EventManager.h"
#include "game/home/garage/GarageRoom.h"

namespace ribbon {

/// The garage's car and camera rig as they move: the little hop of every car that is put on the turntable, and the
/// show of a transform. In the show the camera turns to the lift, the car backs onto it and is lifted, sparkles while
/// it is rebuilt, comes down as its new body and drives back, and the camera follows it home.
class GaraController : public Component {
public:
    GaraController(Node& node, GarageRoom& room);

    void PlayAnimCarAppear();
    /// `onChangeSkin` shows the new body halfway; `onDone` runs at the end. A new show replaces both.
    void RunAminMoveUpdate(Action onChangeSkin, Action onDone);
    bool IsShowing() const { return showing; }

    static constexpr const char* CarAppear = "CarAppear";
    static constexpr const char* CarMoveUpdate = "CarMoveUpdate";
    static constexpr const char* CarUpdating = "CarUpdating";
    static constexpr const char* CarDone = "CarDone";
    static constexpr const char* CarUpdated = "CarUpdated";
    static constexpr const char* CarIdle = "CarIdle";
    static constexpr const char* GaraMoveUpdate = "CamMoveUpdate";
    static constexpr const char* GaraUpdated = "CamUpdated";
    static constexpr const char* CamIdle = "CamIdle";

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCarMoveUpdateDone(const EventData&);
    void OnGaraUpdatedDone(const EventData&);
    void RunAnimUpdated();
    void AddCarStates();
    void AddRigStates();

    GarageRoom& room;
    Action _onChangeSkin;
    Action _onDone;
    bool showing = false;
};

} // namespace ribbon
