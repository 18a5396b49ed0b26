// The breakable stacks: pieces that are rigid bodies, held still in a stack until it gives way.

#include <fmt/format.h>

#include "art/model/Model.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/race/RaceTags.h"
#include "game/race/props/ActiveRigidDestroy.h"
#include "game/race/props/ActiveRigidObs.h"
#include "game/race/props/ActiveRigidWithForce.h"
#include "game/race/props/PropSite.h"
#include "game/race/props/RigidIcePiece.h"

namespace ribbon {
namespace {

struct StackSettings {
    std::string piece;     ///< the model of one piece
    std::vector<int> rows; ///< pieces in each layer, the lowest first
    int deep = 1;          ///< rows of the stack, one behind another
    float lift = 0;        ///< metres above the prop's foot at which the lowest layer stands
    float gap = 0.04f;     ///< metres between two pieces
    float mass = 12;       ///< kg of a piece
    float lean = 0;        ///< metres by which each layer stands further toward the road than the one below
    float tilt = 0;        ///< degrees by which each piece leans away from the road, so that it falls clear of it
    PieceHiding hiding;
    float minForce = 20; ///< newton seconds of the smallest kick
    float maxForce = 40;

    void Describe(Fields& fields) {
        fields("piece", piece)("rows", rows)("deep", deep)("lift", lift)("gap", gap)("mass", mass)("lean", lean);
        fields("tilt", tilt);
        fields("isHideObject", hiding.isHideObject)("timeDelayHide", hiding.timeDelayHide);
        fields("minForce", minForce)("maxForce", maxForce);
        fields.Check(!rows.empty() && std::ranges::all_of(rows, [](int n) { return n >= 1 && n <= 12; }),
                     "a stack has layers of 1 to 12 pieces");
        fields.Check(deep >= 1 && deep <= 6 && mass > 0, "a stack is 1 to 6 deep, of pieces that weigh something");
        fields.Check(minForce <= maxForce && hiding.timeDelayHide > 0, "the kicks and the looks must make sense");
    }
};

/// What each kind's City stack is.
struct StackKind {
    std::string_view base; ///< the model the stack stands on; "" for none
    StackSettings stack;
    float reach; ///< metres before the stack of its trigger, if it has one
    std::string_view effect;
    std::string_view sound;
};

// A stack that only falls is built to fall: tyres lean toward the road, and columns away from it.
const std::map<std::string, StackKind, std::less<>> kStacks{
    {"rigidObs",
     {"CityProps/tyrePallet",
      {.piece = "CityProps/tyre", .rows = {2, 2, 2, 2, 2, 2, 2}, .deep = 2, .lift = 0.16f, .mass = 10, .lean = 0.22f},
      45,
      "Dust",
      "Props/TyresFall"}},
    {"rigidWithForce",
     {"",
      {.piece = "CityProps/crate", .rows = {4, 3, 2, 1}, .deep = 2, .mass = 8},
      55,
      "BoxBreak",
      "Props/CratesBurst"}},
    {"icePiece",
     {"CityProps/icePallet",
      {.piece = "CityProps/iceBlock", .rows = {3, 2, 1}, .lift = 0.3f, .mass = 15},
      0,
      "FreezeBreak",
      "Race/IceBreak"}},
    {"rigidDestroy",
     {"CityProps/columnFooting",
      {.piece = "CityProps/column", .rows = {5}, .lift = 0.4f, .gap = 0.6f, .mass = 60, .tilt = 4},
      0,
      "Dust",
      "Props/Collapse"}},
};

/// The pieces of a stack, centred on the prop, facing as it faces.
std::vector<RigidBody*> AddPieces(PropSite& site, const StackSettings& stack) {
    const auto model = site.LoadLook(stack.piece);
    const float scale = site.thing.scale;
    const Vec3 size = model->bounds.Size() * scale;
    // Toward the road: to the left of a prop on the right, and the other way round.
    const float roadward = site.thing.offset > 0 ? -1.f : 1.f;
    const Quat tilt = AngleAxis(roadward * stack.tilt, kForward);
    std::vector<RigidBody*> pieces;
    float y = stack.lift;
    for (size_t layer = 0; layer < stack.rows.size(); ++layer) {
        const int across = stack.rows[layer];
        for (int row = 0; row < stack.deep; ++row) {
            for (int i = 0; i < across; ++i) {
                const Vec3 place{
                    (float(i) - float(across - 1) / 2) * (size.x + stack.gap) + roadward * stack.lean * float(layer), y,
                    (float(row) - float(stack.deep - 1) / 2) * (size.z + stack.gap)};
                Node& piece = site.node.AddChild(fmt::format("Piece_{}", pieces.size()), place, tilt);
                piece.tag = RaceTag::ObstacleNoDie;
                piece.layer = RaceLayer::Debris;
                Node& look = art::AddModel(piece, *model);
                look.SetLocalScale(Vec3(scale));
                look.SetLocalPosition({0, -model->bounds.min.y * scale, 0});
                pieces.push_back(&piece.Add<RigidBody>(BodySettings{.mass = stack.mass,
                                                                    .isKinematic = true,
                                                                    .isSwept = true,
                                                                    .friction = 0.7f,
                                                                    .bounciness = 0.15f,
                                                                    .linearDamping = 0.05f,
                                                                    .angularDamping = 0.3f,
                                                                    .mayRest = true}));
                const Vec3 middle = (model->bounds.Center() - Vec3(0, model->bounds.min.y, 0)) * scale;
                piece.Add<Collider>(ColliderSettings{.shape = BoxShape{size}, .center = middle});
            }
        }
        y += size.y + stack.gap;
    }
    return pieces;
}

} // namespace

void BuildStackProp(PropSite& site) {
    const StackKind& kind = kStacks.at(site.kind);
    const auto stack = site.Read(kind.stack);
    if (site.entry.Has("model") || !kind.base.empty()) site.AddLook(site.node, kind.base);
    std::vector<RigidBody*> pieces = AddPieces(site, stack);
    const Action burst = PropSite::Play(site.AddEffect(site.node, kind.effect, {0, stack.lift + 0.5f, 0}),
                                        site.AddSound(site.node, kind.sound));

    if (site.kind == "rigidObs" || site.kind == "rigidWithForce") {
        site.AddRoadTriggerAt(site.node, site.TriggerAt(kind.reach));
        if (site.kind == "rigidObs") {
            site.node.Add<ActiveRigidObs>(std::move(pieces), stack.hiding, burst);
        } else {
            site.node.Add<ActiveRigidWithForce>(std::move(pieces), stack.hiding, stack.minForce, stack.maxForce, burst);
        }
        return;
    }
    Action entryPoint;
    if (site.kind == "icePiece") {
        auto& ice = site.node.Add<RigidIcePiece>(std::move(pieces), stack.minForce, stack.maxForce, burst);
        entryPoint = [&ice] { ice.Play(); };
    } else {
        auto& structure = site.node.Add<ActiveRigidDestroy>(std::move(pieces), burst);
        entryPoint = [&structure] { structure.Destroy(); };
    }
    if (!site.BindWhen(std::move(entryPoint))) {
        site.entry.Fail("is set off by nothing: give it a \"when\", another prop's \"id\" or metres along the road");
    }
}

} // namespace ribbon
