#pragma once

#include "engine/core/Enum.h"
#include "engine/graphics/Environment.h"
#include "game/data/MapType.h"

namespace ribbon {

/// One time of day of a world.
struct ThemeSky {
    Environment environment;
    bool lit = false; ///< windows and lamps shine

    void Describe(Fields& fields) { fields.Required("environment", environment)("lit", lit); }
};

/// The paint of the road's surface, from the middle out to the barriers.
struct ThemeRoad {
    Color asphalt = Color::Hex(0x4b505c);
    Color markings = Color::Hex(0xf2f2ee);
    Color shoulder = Color::Hex(0x8e929c);
    std::array<Color, 2> kerbs{Color::Hex(0xe0362c), Color::Hex(0xf4f4f4)};
    std::array<Color, 2> grid{Color::Hex(0xf2f2ee),
                              Color::Hex(0x2a2d36)}; ///< the start's boxes and the finish's checks
    Color deck = Color::Hex(0xa3a8b3);               ///< the sides and underside of the roadway
    Color piers = Color::Hex(0xb8bcc6);
    int lanes = 3;
    float crossings = 0;                    ///< metres between two pedestrian crossings on long straights; 0 for none
    std::string pattern;                    ///< of the asphalt, in content/Patterns
    float tile = 6;                         ///< metres that the pattern covers
    Color lamplight = Color::Hex(0xffc870); ///< of the pools that lamps cast on the road under a lit sky
    std::string poolPattern;

    void Describe(Fields& fields) {
        fields("asphalt", asphalt)("markings", markings)("shoulder", shoulder)("kerbs", kerbs)("grid", grid);
        fields("deck", deck)("piers", piers)("lanes", lanes)("crossings", crossings)("pattern", pattern)("tile", tile);
        fields("lamplight", lamplight)("poolPattern", poolPattern);
        fields.Check(lanes >= 1 && lanes <= 4, "must have one to four lanes");
    }
};

/// The low wall along both sides of the road.
struct ThemeBarrier {
    Color color = Color::Hex(0xd9dce3);
    std::array<Color, 2> stripes{Color::Hex(0xffd800), Color::Hex(0x2a2e38)}; ///< along its top, alternating
    float height = 1.1f;                                                      ///< metres
    float stripe = 4;                                                         ///< metres that each colour runs

    void Describe(Fields& fields) {
        fields("color", color)("stripes", stripes)("height", height)("stripe", stripe);
        fields.Check(height > 0.3f && height < 3 && stripe >= 1,
                     "needs a height of 0.3 to 3 m and stripes of 1 m or more");
    }
};

/// The land beyond the barriers: one plain to the horizon, and a verge of pavement beside the road.
struct ThemeGround {
    Color color = Color::Hex(0x9ca29a);
    std::string pattern;
    float tile = 64; ///< metres that the pattern covers
    Color verge = Color::Hex(0xc8c4ba);
    std::string vergePattern;
    float vergeWidth = 6; ///< metres beyond the barriers

    void Describe(Fields& fields) {
        fields("color", color)("pattern", pattern)("tile", tile)("verge", verge)("vergePattern", vergePattern);
        fields("vergeWidth", vergeWidth);
        fields.Check(tile > 0 && vergeWidth >= 0, "needs a tile above 0 and a verge of 0 or more");
    }
};

/// What stands on the horizon: the blocks of a city, or the pyramids, rounded hills or jagged peaks of open land.
RIBBON_ENUM(SkylineShape, blocks, pyramids, hills, peaks);

/// Far shapes round the whole world, which never seem to move.
struct ThemeSkyline {
    SkylineShape shape = SkylineShape::blocks;
    int count = 0;
    Vec2 distance{1100, 1350}; ///< metres from the middle of the track
    Vec2 height{60, 220};
    Vec2 width{40, 110};
    std::vector<Color> colors{Color::Hex(0x9fb3cf)};
    std::string pattern;              ///< of their faces
    std::string litPattern;           ///< of their faces under a sky that lights the windows
    float tile = 12;                  ///< metres
    Color cap = Color::Hex(0xf4f8ff); ///< of the snow on the peaks' tops
    float capShare = 0;               ///< of a peak's height that its cap covers; 0 for bare rock

    void Describe(Fields& fields) {
        fields("cap", cap)("capShare", capShare);
        fields.Check(capShare >= 0 && capShare < 1, "needs a cap share of 0 to under 1");
        fields("shape", shape)("count", count)("distance", distance)("height", height)("width", width);
        fields("colors", colors)("pattern", pattern)("litPattern", litPattern)("tile", tile);
        fields.Check(!colors.empty() && distance.y >= distance.x && distance.x > 0, "needs colours and distances");
    }
};

/// A kind of scenery that lines the road: models drawn at random, one every so many metres.
struct SceneryRule {
    std::vector<std::string> models; ///< in content/Models
    /// Coarse stand-ins for the models, one for each, drawn from afar in their place; "" for none. Empty when the
    /// models are drawn as they are from everywhere.
    std::vector<std::string> far;
    float every = 40;   ///< metres along the road between two, on each side
    Vec2 offset{2, 10}; ///< metres beyond the barrier of the nearest part of it
    float chance = 1;   ///< that a place gets one
    Vec2 scale{1, 1};
    Vec2 pool{0}; ///< under a sky that lights the lamps: metres in front of it, and radius, of its light on the road
    bool facesRoad = true; ///< turned so that its front faces the road; else at a random angle
    bool rows = false;     ///< stands at the nearest place the offset allows, in a straight line with its neighbours

    void Describe(Fields& fields) {
        fields.Required("models", models)("far", far)("every", every)("offset", offset)("chance", chance);
        fields("scale", scale)("pool", pool)("facesRoad", facesRoad)("rows", rows);
        fields.Check(!models.empty() && every >= 2 && offset.y >= offset.x,
                     "needs models, an interval of 2 m or more and a range");
        fields.Check(far.empty() || far.size() == models.size(), "needs one stand-in for each model, or none");
    }
};

/// How the landmarks that follow the road look.
struct ThemeLandmarks {
    Color pylon = Color::Hex(0xe8e2d4); ///< the towers of a bridge, standing across the road
    Color cable = Color::Hex(0xe03a2e);
    Color water = Color::Hex(0x2d8bd3);
    std::string waterPattern;
    std::vector<std::string> tunnelAbove; ///< what stands on a tunnel's roof
    Color tunnel = Color::Hex(0xc9ccd4);
    Color tunnelInside = Color::Hex(0x6c707c);
    std::array<Color, 2> tunnelBand{Color::Hex(0x19d3ff), Color::Hex(0xf4f4f4)}; ///< along its walls, alternating
    std::string flyover;
    std::string finish;        ///< the arch over the finish line
    std::string start;         ///< the gantry over the grid
    std::string flag;          ///< lines both sides of the run to the finish
    std::string bridgeLamp;    ///< stands along both sides of a bridge
    std::string tunnelPortal;  ///< over the mouth where a tunnel begins
    std::string crossingLight; ///< on both sides of a pedestrian crossing
    std::string grandstand;    ///< beside the finish line

    void Describe(Fields& fields) {
        fields("pylon", pylon)("cable", cable)("water", water)("waterPattern", waterPattern);
        fields("tunnelAbove", tunnelAbove)("tunnel", tunnel)("tunnelInside", tunnelInside)("tunnelBand", tunnelBand)(
            "flyover", flyover);
        fields("finish", finish)("start", start)("flag", flag)("grandstand", grandstand)("bridgeLamp", bridgeLamp);
        fields("tunnelPortal", tunnelPortal)("crossingLight", crossingLight);
    }
};

/// How a world looks round its tracks, in content/Themes/<World>.json.
struct TrackTheme {
    MapType mapType = MapType::Default;
    std::map<std::string, ThemeSky> skies;
    ThemeRoad road;
    ThemeBarrier barrier;
    ThemeGround ground;
    ThemeSkyline skyline;
    std::vector<SceneryRule> scenery;
    ThemeLandmarks landmarks;

    void Describe(Fields& fields) {
        fields.Required("mapType", mapType)
            .Required("skies", skies)("road", road)("barrier", barrier)("ground", ground);
        fields("skyline", skyline)("scenery", scenery)("landmarks", landmarks);
        fields.Check(!skies.empty(), "needs a sky");
    }
};

} // namespace ribbon
