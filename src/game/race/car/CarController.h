#pragma once

#include <array>

#include "engine/graphics/Material.h"
#include "engine/physics/ContactListener.h"
#include "engine/scene/Node.h"
#include "game/race/LevelPieceData.h"
#include "game/race/SkillType.h"
#include "game/race/car/FloatValueSmoothDamper.h"
#include "game/race/car/RaceHooks.h"
#include "game/race/car/RoadFrame.h"
#include "game/race/props/SpawnObject.h"

namespace ribbon {

class AudioListenPos;
class CarBody;
class CarRender;
class Collider;
class EngineSoundControl;
class LevelMapControl;
class ParticleEffect;
class RigidBody;
class ShieldController;
class WheelCollider;
struct CarMovementParameters;
struct GlobalGameParameters;

/// Drives every race car, the player's and each rival's alike. It holds the car on its track in the fixed step: the
/// body rolls on its own ray-cast wheels, but each step the controller also sets the body's speed along the road to
/// that of its own speed model, steers toward a target 15 metres ahead at the wanted lateral offset, keeps the heading
/// and the tilt near the road's, and pulls the car toward the road instead of down while it is over it. It measures
/// the car's progress, and tells when the car has fallen, turned over or stuck. It also answers the car's contacts,
/// and runs its respawns, laps, finish, nitro, speed pads and kart skills.
///
/// The player's car differs only in `isPlayer`: its throttle and lateral target come from the touch input, and it
/// alone moves the HUD, the camera, the ears and the crash ad. A rival's come from its driver.
///
/// The class is split by concern: set-up here, the fixed step in CarControllerStep, the limits in
/// CarControllerLimits, contacts in CarControllerContacts, respawns in CarControllerRespawn and the race's events in
/// CarControllerRace. Speeds are km/h, lengths metres and times seconds of game time.
class CarController : public Component, public ContactListener {
public:
    CarController(Node& node, RigidBody& rigid, bool isPlayer);

    // Set-up, by the race manager

    /// Readies the car for a race where it stands. `c` replaces its handling when given.
    void Init(const CarMovementParameters* c, int indexInfo, bool isBoss);
    /// Puts the car on a place of the grid.
    void SetPosition(const Node& trs);
    void SetLevelMap(LevelMapControl& l) { levelMapControl = &l; }
    /// Releases the start hold.
    void CallStart();
    /// Takes a rival out of a race that has no place for it.
    void HideEnemy();
    void SetRespawnAction(Action a) { respawnAction = std::move(a); }
    /// Stops everything of the car for a new start where it is: sounds, steering, nitro, speed and flight.
    void Reset();

    // The parts that a newly assembled body hands over

    /// Takes over the body that `slot` shows now, and moves the visible wheels from then on.
    void TakeOverBody(CarRender& slot);
    void SetCenterOfMass(const Node& trs);
    void SetSmoke(std::vector<ParticleEffect*> particles) { parSmoke = std::move(particles); }
    void SetNitro(std::vector<ParticleEffect*> particles);
    void SetIncreaseSpeedRoad(std::vector<ParticleEffect*> particles);
    void SetNeon(Node* object) { objNeon = object; }
    void SetCarToRoadCollider(Collider& collider) { carToRoad = &collider; }
    void SetCarToCarCollider(Collider& collider) { carToCar = &collider; }

    // Top speed

    /// That of the garage's selected car with its upgrades.
    void ChangeMaxSpeed();
    /// That of a catalogue car with every upgrade, for a test drive.
    void ChangeMaxSpeed(int idCar);
    /// The base top speed of the garage's selected car, and more.
    void ChangeMaxSpeedEnemy(float speedAdd);
    /// With nitro and speed pads: the speed model's ceiling.
    float GetMaxSpeedKmperHourNitro() const { return GetMaxSpeedKmperHour() + speedAddNitro; }
    float GetMaxSpeedKmperHour() const { return maxSpeedKm + increaseSpeed - decreaseSpeed + increaseSpeedRoad; }

    // Steering

    /// The player's: moves the wanted lateral offset.
    void ChangeOffsetInput(float laterOffsetChangeAmountInUnits);
    /// A rival's: sets it.
    void ChangeTargetOffest(float offset);

    // Questions

    /// The place `distance` ahead of the car along the track.
    SplineSample GetLookAtTargetPoint(float distance) const;
    bool CheckSelftCarToCar(const Collider& other) const { return &other == carToCar; }
    /// The number at the end of a checkpoint's name, or -1.
    static int GetCheckpointIndex(std::string_view name);
    /// Whether the car wants to move: the throttle, a nitro or a speed pad.
    bool WantsToMove() const { return isAccelerating || isNitro || isIncreaseSpeedRoad; }

    // Boosts, skills and race events: CarControllerRace

    /// A nitro, nothing while one runs. The player's comes out of the wallet and counts for the quests.
    void CallNitro();
    void CallNitroSuperKart();
    void ShowShieldSuperKart();
    void RocketFire();
    void Freeze();
    /// A rocket has hit the car.
    void OnReceivedRocket();
    /// A rival's use of what an item box gave it. The player's car ignores it.
    void UseSkill(SkillType skillType);
    /// Starts, or restarts from where it is, the boost of a speed pad.
    void CollisionIncreaseSpeedRoad();
    void SetFreeze(bool isFreeze);
    /// The race start's shield, for the player's car in the normal mode.
    void InitShield();
    void EndNitro();
    void CallWin();
    void CallWinDestroyMap();
    void CallEndTryCar();

    // The player's paint: CarControllerReflection

    /// Puts a paint of the car's own on the body it shows, a copy of its skin that can mirror the scrolling picture.
    void SetMaterialCar();
    /// Switches that picture on, for the race, or off, for a car that stands still.
    void SetActiveFakeReflection(bool isShow);

    // Respawns: CarControllerRespawn

    /// Back on the road at the last checkpoint, or where the car was last on the road.
    void Respawn();
    /// Moves a rival to `distance` behind car `c`. False, and nothing changes, when that lies behind it.
    bool Teleport(const CarController& c, float distance);

    // What the race around the car does for it; filled in by the race manager.
    RaceHooks race;

    // Authored parts
    RigidBody& rigid;
    std::vector<WheelCollider*> wheelTurn;   ///< steered
    std::vector<WheelCollider*> wheelDriver; ///< driven, and sound the road
    /// The visible wheel holders, turned with the driven wheels; none until a body is assembled.
    std::array<Node*, 4> wheelsTransform{};
    std::vector<FloatValueSmoothDamper> floatValueSmoothDampersWheelSteering; ///< one per steered wheel
    EngineSoundControl* engineSoundControl = nullptr;
    AudioListenPos* audioListenPos = nullptr;
    ShieldController* shieldController = nullptr;
    LevelMapControl* levelMapControl = nullptr;
    const CarMovementParameters* carMovementParameters = nullptr;
    Collider* carToRoad = nullptr;
    Collider* carToCar = nullptr;

    Node* fxExplosion = nullptr; ///< hidden until the car dies
    ParticleEffect* parCarToRoad = nullptr;
    ParticleEffect* parIncreaseNitroInstant = nullptr;
    std::vector<ParticleEffect*> parIncreaseRoadInstant; ///< at the rear wheels
    ParticleEffect* parIncreaseRoadAppear = nullptr;
    ParticleEffect* fxFreeze = nullptr;
    ParticleEffect* fxRocketExplosion = nullptr;

    // Of the body shown now
    Vec3 centerOfMass{0, 0.4f, 0}; ///< in the car's frame
    std::vector<ParticleEffect*> parSmoke;
    std::vector<ParticleEffect*> parNitro;
    std::vector<ParticleEffect*> parIncreaseRoad;
    Ref<Node> objNeon;
    Ref<CarBody> objBody;
    std::shared_ptr<Material> curMaterial; ///< the player's own paint, or none yet
    Vec2 vectorReflectOffset{1, 0};        ///< of the picture in its paint, texture widths
    bool isFakeReflection = false;

    // The road
    const LevelPieceData* levelPieceData = nullptr;
    int indexLevelPiece = 0;
    SplineSample curentSameple;
    RoadProjectData lastSameple; ///< the last place where the car was alive, racing and over the road
    Vec3 roadNormal{0, 1, 0};
    Vec3 lastRoadNormal{0, 1, 0}; ///< of the last step that drove
    Vec3 roadForward{0, 0, 1};
    Vec3 positionOnRoadSurface{0};
    Vec3 targetPosition{0};
    Vec3 targetForward{0, 0, 1};
    bool isAboveRoad = false;
    float heighAboveRoad = 0;

    // Steering
    bool isPlayer;
    bool isAccelerating = false;
    float targetOffset = 0; ///< wanted, within the road's half-width
    float nextOffset = 0;   ///< of the steering target
    float smoothNextOffset = 0;
    float currentOffset = 0;
    float normalizedLateralOffset = 0;
    float wheelsSteeringAngle = 0;

    // Speed
    float speedKmPerHour = 0;
    float lastSpeedKmPerHour = 0;
    float maxSpeedKm = 0;
    float increaseSpeed = 0; ///< a rival's catch-up
    float decreaseSpeed = 0; ///< a rival's slow-down
    bool alwaysMaxSpeed = false;
    bool isNitro = false;
    bool isUseNitro = false; ///< since `Init`
    float speedAddNitro = 0;
    double timeStartNitro = 0;
    int _countNitroInMap = 0;
    bool isIncreaseSpeedRoad = false;
    float increaseSpeedRoad = 0;
    double timeStartIncreaseSpeedRoad = 0;

    // Progress
    float distanceFromStart = 0;
    float distanceFromStartRealty = 0; ///< with the car's own way ahead of its place on the road, for ranking
    float posNormalize = 0;
    int CurLap = 1;
    int pos = 0; ///< the finishing place, from 0
    double timeStart = 0;
    Quat rotationWin = kNoRotation;
    float distanceWithPlayer = 0; ///< a rival's lead on the player
    float timeForwardPlayer = 0;  ///< seconds a rival has been ahead of the player
    int indexInfo = 0;            ///< of the rival's opponent profile

    // Life
    bool isRespawing = true; ///< held at the start
    bool isDie = false;
    bool isWin = false;
    bool _isFreeze = false;
    double lastTimeDie = 0;
    double startTimeFall = 0;
    float timeUpSideDown = 0;
    float timeStuck = 0;
    float lastHighest = 0;
    float timeCountFly = 0;
    SpawnObjectType spawnType = SpawnObjectType::fixed_position;
    Vec3 posSpawn{0};
    std::string nameSpawn;
    Action respawnAction;

private:
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

    // CarControllerStep
    void UpdateObject(float dt);
    void StepSpeedPad(double now, float dt);
    void StepNitro(double now, float dt);
    void UpdateTargetPositionAndOffset(Vec3 p, float dt);
    bool CheckOnGround() const;
    void ValidateRoadNormalAndPositionOnRoad(bool onGround, double now);
    void MeasureHeight(Vec3 p, Vec3 local);
    void Drive(Vec3 p, float dt);
    float SteeringAngle(Vec3 p) const;
    Vec3 AlongChord(Vec3 velocity, float dt) const;
    void GetSpeedKmPerHour(const RoadFrame& m);
    void ChangeWheelSteeringAngle(float angle, float dt);
    void HoldToRoad(const RoadProjectData& projection, bool onGround);
    void Fall(Vec3 local, double now);
    void Land(bool onGround, float dt);
    void CheckDeaths(float dt);
    void ShowRivalFlames();
    /// Scrolls the player's reflection along the road, leaning it into the turns.
    void ChangeMaterialReflection();
    void Die(bool withExplosion);

    // CarControllerLimits
    Vec3 ClampVelocityXZByAngleToTargetDirection(const RoadFrame& f, Vec3 velocity) const;
    void ClampRotation(const RoadFrame& m, float dt, float tilt);
    Quat CalculateRotationClampedToRoadNormal(const RoadFrame& m, Quat rotation, float dt) const;

    // CarControllerContacts
    void OnWall(const Collider& other, bool isShielded);
    void OnCar(const Collision& collision);
    void CollisionWall(std::optional<Vec3> contactPoint);
    void ShowExplosion(Vec3 at);
    void RequestCrashAd() const;
    void Vibrate() const;
    void OnFinishLine(const Node& line);
    /// Crossed the line for the last time.
    void SetFinished(const Node& line);

    // CarControllerRespawn
    RoadProjectData ClearPlace(RoadProjectData place) const;
    void PlaceOnRoad(const RoadProjectData& place);

    // CarControllerRace
    void StartNitro();
    /// Plays or stops flames and a burst, each only when it is not doing so already; absent ones are skipped.
    static void PlayBoostEffects(const std::vector<ParticleEffect*>& flames, ParticleEffect* burst, bool play);
    static void Switch(ParticleEffect* effect, bool play);
    void AnimateWheels();
    void ClearSpeedLines();

    bool Free() const { return !isDie && !isWin; }
    /// The last death was a fall from the road, whose last place on it may be the lip of a gap.
    bool fellOffRoad = false;
    const GlobalGameParameters& tuning;
    const CarMovementParameters& Handling() const { return *carMovementParameters; }
};

} // namespace ribbon
