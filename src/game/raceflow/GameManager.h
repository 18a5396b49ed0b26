#pragma once

#include <array>

#include "engine/math/Random.h"
#include "game/core/SingletonAbstract.h"
#include "game/race/SkillType.h"
#include "game/raceflow/GameState.h"
#include "game/raceflow/RaceSeams.h"

namespace ribbon {

class Camera;
class CarController;
class CarRender;
class LevelMapControl;
class ParticleEffect;
class Stage;

/// The race manager: it owns the race that always stands behind the menus. It builds the track of the current stage,
/// dresses the six cars (the player's garage car, rivals in random looks, the boss on a boss stage), puts them on the
/// grid, starts the race from the start button, hands out the finishing places and tells the HUD the live place.
/// Every way back from a race to the menus calls `ReInitMap`, so that the next race is ready before the menu shows.
///
/// The cars are made once and kept; only the track is built anew for each race. The calls into the race camera, the
/// speed blur, the rivals' drivers and the pre-race booster offer wait in `camera`, `blur`, `rivals` and
/// `boosterOffer` for those who provide them.
///
/// The set-up is here, the start, nitro and places in GameManagerRace, the cars' looks and grid in GameManagerCars.
class GameManager : public SingletonAbstract<GameManager> {
public:
    static constexpr int kRivalCount = 5;
    static constexpr int kCarCount = kRivalCount + 1;
    /// The grid place and car slot of the player's car on a stage that is not a boss's.
    static constexpr int kPlayerSlot = 3;

    /// Makes the six cars on `stage`, seen by `camera`.
    GameManager(Node& node, Stage& stage, Camera& camera);

    // Preparing a race

    /// The first set-up of the scene.
    void Init();
    /// Prepares the next normal race behind the menus: the current stage of the current map, whatever the mode.
    void ReInitMap();
    /// Replaces the track with the current stage's, or the next of the test list in test mode.
    void LoadMap();

    // A kart race: GameManagerKart.cpp

    /// Prepares a kart race behind the menus, on the kart track of the kart stage to race next. The mode must be
    /// SuperKart already.
    void InitMapSuperKart();
    void LoadMapSuperKart();
    /// Whether the kart mode is played.
    static bool IsKartRace();
    /// Whether the prepared or running race is on a kart track.
    bool IsKartRun() const;

    // The race

    /// The start button: the booster offer may come first, and then the race must wait for another press.
    void StartButton();
    void SetGameState(GameState state);
    GameState GetGameState() const { return gameState; }
    bool IsGameplay() const { return gameState == GameState::gameplay; }
    /// The next finishing place, from 0, which it then gives up.
    int GetPosEndGame() { return posEndGame++; }
    int PosEndGame() const { return posEndGame; }
    /// The player's place in the running race, from 0: a car that has finished is ahead of one that has not, then the
    /// higher lap, then the greater distance. A tie counts for the player.
    int GetPos() const;
    /// Whether `car` ranks ahead of `other` in the running race, by that same order.
    static bool IsAhead(const CarController& car, const CarController& other);
    /// The nitro button: fires a nitro from the wallet, or asks for a rewarded ad when the wallet has none.
    void CallNitro();
    /// Whether the player's nitro burns.
    bool CheckNitro() const;
    /// The kart skill button.
    void PlayerUseSkill(SkillType skill);

    // The player's car, after the garage

    /// Dresses the player's car in the garage's selection and gives every car its top speed again.
    void ChangeCarPlayer();
    /// Dresses the player's car as a car on trial.
    void ChangeCarTryPlayer(int indexBody, int indexWheel, int level, int skin, int neon);
    void GetSpeedKmPerHourAgain();

    // A car on trial: GameManagerTryCar.cpp

    /// Replaces the prepared race with a solo run on the trial track, which ends at its own finish. The player's car
    /// keeps what it wears, so a trial car is dressed with `ChangeCarTryPlayer` after this.
    void LoadMapTryCar();
    /// Both, for a car so dressed, which a restart dresses again.
    void StartTryCar(int indexBody, int indexWheel, int level, int skin, int neon);
    /// Whether the prepared or running race is a trial. `ReInitMap` ends it and gives the player their own car back.
    bool IsTryCar() const { return isTryCar; }
    /// Prepares the same race again in the current mode: the trial once more, a tank run, a kart race, or the next
    /// normal race.
    void RestartRace();

    // The tank mode: GameManagerTank.cpp

    /// Replaces the prepared race with a tank run: the tank track, the player alone in the tank, the turret, the
    /// targets and the ammunition ready. The tank mode must be set first.
    void InitMapDestroyTank();
    /// Sets the tank mode and prepares a run.
    void SetModeGame();
    /// Whether the prepared or running race is a tank run. `ReInitMap` ends it and gives the player their own car back.
    bool IsTankRun() const { return isTankRun; }

    // The world around the race

    /// 0 is the race view; 1 and 2 are the garage's, which has a camera of its own.
    void ActiveCamera(int index);
    void SetActiveParticleSnow(bool isActive);

    CarController& Player() const { return *player; }
    const std::array<CarController*, kRivalCount>& Enemies() const { return enemyArray; }
    /// The track of the prepared or running race.
    LevelMapControl* CurLevelmap() const { return curLevelmap; }
    /// The rivals' profile indices for this race, one for each rival; never 0, which is the player's.
    const std::vector<int>& InfoEnemyName() const { return infoEnemyName; }
    ParticleEffect& SpeedLines() const { return *parSpeed; }

    RaceCameraHooks camera;
    RaceBlurHooks blur;
    RivalHooks rivals;
    /// The pre-race booster offer: true when it opened an offer, and the race must wait for another press.
    std::function<bool()> boosterOffer;

    /// Tracks raced in turn instead of the campaign's, for trying tracks out.
    bool isTest = false;
    std::vector<std::string> levelMapControl; ///< resource paths

private:
    void Start() override;
    /// Fills in the steps that the menus leave to the race.
    void ConnectMenus();

    // GameManagerCars
    void InitRender();
    void RenderEnemy();
    void RenderRandom(CarRender& slot);
    void InitDataAIEnemy();
    void InitPosition();
    void InitPositionBoss();
    /// The grid, the player's car, the rivals' profiles and the rivals, for the track just loaded.
    void PlaceCars();
    void InitEnemies();
    void BindCars();
    void ConnectHooks(CarController& car);
    void ConnectKartHooks(CarController& car);

    // GameManagerTank
    void LoadMapDestroyTank();
    void ChangeCarDestroyTank();
    /// Switches the turret off and empties it, at the end of a tank run.
    void EndTankRun();

    // Legacy copies of the wallet under their old keys
    void CreateNewDataGoods();
    void GetDataGoods();

    const std::string& GetMapTest();
    bool IsMapBoss() const;

    Stage& stage;
    Camera& raceCamera;
    std::array<CarRender*, kCarCount> carRenders{};
    std::array<CarController*, kRivalCount> enemyArray{};
    CarController* player = nullptr;
    LevelMapControl* curLevelmap = nullptr;
    ParticleEffect* parSpeed = nullptr;
    ParticleEffect* parSnow = nullptr;
    GameState gameState = GameState::menu;
    int posEndGame = 0;
    std::vector<int> infoEnemyName;
    int index = 0;           ///< in the test list
    Random looks;            ///< the rivals' looks, apart from the race's own draws
    bool homeScreen = false; ///< there is one, which shows itself
    int cash = 0, nitro = 0, shield = 0;
    bool isTryCar = false;
    bool isTankRun = false;
    std::array<int, 5> tryDress{}; ///< the trial car's body, wheel, level, skin and neon
};

} // namespace ribbon
