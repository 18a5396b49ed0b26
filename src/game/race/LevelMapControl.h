#pragma once

#include "engine/scene/Node.h"
#include "game/data/MapType.h"
#include "game/race/LevelConfig.h"
#include "game/race/LevelPieceData.h"

namespace ribbon {

class BoxSecretItem;
class ActiveAnimController;
class ActiveAnimDelay;
class ActiveEffectController;
class InCreaseSpeedRoadBox;
class ItemCoinMachine;
class ObjMoveSplinefollow;
class ParticleEffect;
class TargetDestroy;
class WeaponCollect;

/// How a track's sky is drawn: the stage's own sky behind everything, or a dome that the track brings, in front of
/// a plain colour.
RIBBON_ENUM(EnvironmentType, SkyDome, SkyBox);

/// One track, built for one race. It answers the questions that cars, rivals and cameras have about the road, and
/// readies the props. It knows nothing of laps: distances are metres from the start of the first piece.
class LevelMapControl : public Component {
public:
    using Component::Component;

    // What the track's builder fills in

    MapType mapType = MapType::Default; ///< the theme, by which cars know a snow track
    bool isMapBoss = false;
    EnvironmentType environmentType = EnvironmentType::SkyBox;
    LevelConfig levelConfig;
    std::vector<LevelPieceData> levelPieceDatas; ///< in driving order; a gap between two counts as road
    std::vector<Node*> startPos;                 ///< the six places of the grid, on the road's surface
    Node* trsFinish = nullptr;
    std::vector<Node*> listObjLapOne; ///< shown on the first lap only
    std::vector<Node*> listObjLapTwo; ///< shown from the second lap on
    std::vector<ParticleEffect*> parFinishFires;
    std::vector<InCreaseSpeedRoadBox*> inCreaseSpeedRoadBoxes;
    ItemCoinMachine* itemCoinMachine = nullptr;
    std::vector<BoxSecretItem*> boxSecretItems;               ///< the kart mode's item boxes, in rows across the road
    std::vector<ActiveAnimController*> activeAnimControllers; ///< set pieces, made ready again by `Init`
    std::vector<ActiveAnimDelay*> activeAnimDelays;
    std::vector<ActiveEffectController*> activeEffectController;
    std::vector<ObjMoveSplinefollow*> objMoveSplinefollows; ///< readied for each race
    std::vector<ObjMoveSplinefollow*> listObjPlayWhenStart; ///< sent off again when the race starts
    std::vector<Node*> hazards; ///< the nodes of the hazards and of what they set loose, for drivers to look out for
    std::vector<TargetDestroy*> targetDestroys; ///< of a tank track
    std::vector<WeaponCollect*> weaponCollects; ///< of a tank track: its crates of ammunition

    /// Measures the two lengths below, once the pieces and the finish are there.
    void CalculateLenghtMap();
    float lenghtMap = 0;
    float lenghtFinish = 0;

    // The road

    /// The nearest place; of two that are equally near, the one on the earlier piece.
    RoadProjectData Project(Vec3 position) const;

    float GetCurrentLenght(int index, double percent) const;
    float GetCurrentLenght(Vec3 position) const;
    float GetLengthPerPiece(int indexPiece, double percent) const;
    float GetDistanceVsFinish(float distance) const { return lenghtFinish - distance; }

    /// The piece after that one, if there is one.
    const LevelPieceData* GetLevelPiece(int index) const;

    /// The place `distance` beyond the end of a piece, whose end is at `pos`. Past the last piece it runs straight on.
    SplineSample GetLookAtTargetPointOver(float distance, int indexLevelPiece, Vec3 pos) const;

    struct Target {
        Vec3 position;
        Vec3 forward;
    };
    /// A steering target `distance` ahead, moved by `localPos` in the road's frame there. It never leaves the piece:
    /// past its end it runs straight on.
    Target GetPosWithNextDistance(int indexPiece, double percent, float distance, Vec3 localPos) const;

    /// The place `distance` behind another, at most as far back as the start of the piece before.
    RoadProjectData GetRoadDataBack(const RoadProjectData& from, float distance) const;

    // The props

    /// Draws the speed pads and the lucky coin for a new race, readies the set pieces, and shows what belongs to the
    /// first lap. The pads are all left dark when the remote switch has them off; the coin shows only during the lucky
    /// event, and never in the kart mode.
    void Init();
    /// The race has started: the travellers that wait for it set off.
    void InitObstacleWhenStart();
    /// Shows what belongs to that lap. Every lap but the first draws the speed pads again.
    void ActiveLap(int lap);
    void PlayParFinish();
    /// Stands every target of a tank track up again, and puts back every crate of ammunition.
    void InitTargetDestroy();

private:
    void InitIncreaseSpeed();
    void CheckInitCoinMachine();
};

} // namespace ribbon
