#include "render/Renderer.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Stage.h"
#include "render/HeadlessContext.h"
#include "support/Harness.h"

namespace ribbon {
namespace {

constexpr int kSize = 64;
constexpr Color kRed = Color::Hex(0xff0000);
constexpr Color kBlue = Color::Hex(0x0000ff);
constexpr Color kClear{0, 0, 0, 0};

MATCHER_P(Shows, color, "") {
    return glm::distance(arg, color.Rgba()) < 0.03f;
}

class RendererTest : public EngineTest {
protected:
    RendererTest() {
        camera.fieldOfView = 90;
        camera.background = Camera::Background::Transparent;
    }

    /// A square that faces the camera.
    MeshRenderer& AddSquare(Vec3 position, float size, Material material) {
        Mesh mesh{.indices = {0, 1, 2, 2, 1, 3}};
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            mesh.vertices.push_back({.position = {corner * size / 2.f, 0}, .normal = -kForward});
        }
        material.shading = Shading::Unlit;
        return stage.GetNode()
            .AddChild("Square", position)
            .Add<MeshRenderer>(
                std::vector<Surface>{{std::make_shared<Mesh>(mesh), std::make_shared<Material>(material)}});
    }

    /// Squares that face the camera, at their places, in one mesh that draws each as a range of its own.
    MeshRenderer& AddSquares(const std::vector<Vec3>& places, float size, Material material) {
        Mesh mesh;
        for (const Vec3 place : places) {
            MeshRange& range = mesh.ranges.emplace_back(MeshRange{.first = uint32_t(mesh.indices.size()), .count = 6});
            const auto base = uint32_t(mesh.vertices.size());
            for (const uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(base + corner);
            for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
                mesh.vertices.push_back({.position = place + Vec3(corner * size / 2.f, 0), .normal = -kForward});
                range.bounds.Include(mesh.vertices.back().position);
            }
        }
        material.shading = Shading::Unlit;
        return stage.GetNode().AddChild("Squares").Add<MeshRenderer>(
            std::vector<Surface>{{std::make_shared<Mesh>(mesh), std::make_shared<Material>(material)}});
    }

    void Take() { picture = renderer.TakePicture(camera, kSize, kSize); }

    /// From the top left.
    Vec4 Pixel(int x, int y) const {
        const uint8_t* pixel = &picture.pixels[(y * kSize + x) * 4];
        return Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.f;
    }

    render::HeadlessContext context;
    render::Renderer renderer;
    Stage& stage = TestScene().Add<Stage>("Stage");
    Camera& camera = stage.GetNode().AddChild("Camera").Add<Camera>();
    Texture picture;
};

TEST_F(RendererTest, RightIsRightAndUpIsUpEvenInAMirroredNode) {
    AddSquare({5, 5, 10}, 4, {.color = kRed});
    AddSquare({-5, -5, 10}, 4, {.color = kBlue}).GetNode().SetLocalScale({-1, 1, 1});
    AddSquare({-5, 5, 10}, 4, {}).GetNode().SetLocalRotation(AngleAxis(180, kUp));
    Take();
    EXPECT_THAT(Pixel(48, 16), Shows(kRed));
    EXPECT_THAT(Pixel(16, 48), Shows(kBlue));
    EXPECT_THAT(Pixel(16, 16), Shows(kClear)) << "a back face is not drawn";
}

TEST_F(RendererTest, BlendsFromFarToNearAndGivesStraightAlpha) {
    AddSquare({0, 0, 5}, 8, {.blend = Blend::Alpha, .color = kRed.WithAlpha(0.5f)});
    AddSquare({0, 0, 10}, 4, {.blend = Blend::Alpha, .color = kBlue});
    Take();
    EXPECT_THAT(Pixel(32, 32), Shows(Color{0.5f, 0, 0.5f, 1}));
    EXPECT_THAT(Pixel(12, 32), Shows(kRed.WithAlpha(0.5f)));
}

TEST_F(RendererTest, LeavesOutWhatCannotBeSeen) {
    AddSquare({0, 0, 10}, 1, {});
    AddSquare({40, 0, 10}, 70, {}); // its middle is out of sight but its edge is not
    AddSquare({0, 0, -10}, 1, {});
    AddSquare({40, 0, 10}, 1, {});
    AddSquare({0, 0, 100}, 1, {}).drawDistance = 50;
    AddSquare({0, 0, 10}, 1, {}).drawFrom = 50; // a coarse stand-in of something that is drawn finely near
    AddSquare({0, 0, 100}, 4, {}).drawFrom = 50;
    AddSquare({0, 0, 100}, 0.1f, {}); // a speck, under a pixel across
    AddSquare({0, 0, 10}, 1, {}).GetNode().SetActive(false);
    AddSquare({0, 0, 10}, 1, {}).GetNode().Add<Stage>();
    Take();
    EXPECT_EQ(renderer.LastStatistics().surfaces, 3);
}

/// Gives a square's mesh a second range: a square moved by `shift` from the first.
void WithSecondRange(MeshRenderer& square, Vec3 shift) {
    Mesh mesh = *square.surfaces[0].mesh;
    const Mesh first = mesh;
    for (const Vertex& corner : first.vertices)
        mesh.vertices.push_back({.position = corner.position + shift, .normal = corner.normal});
    for (const uint32_t corner : first.indices) mesh.indices.push_back(corner + uint32_t(first.vertices.size()));
    mesh.ranges = {{.first = 0, .count = 6, .bounds = first.ComputeBounds()}, {.first = 6, .count = 6}};
    for (size_t i = first.vertices.size(); i < mesh.vertices.size(); ++i)
        mesh.ranges[1].bounds.Include(mesh.vertices[i].position);
    square.surfaces[0].mesh = std::make_shared<Mesh>(mesh);
}

// What lies wholly behind a solid that is drawn is left out; all that could show, even in part, is drawn.
TEST_F(RendererTest, LeavesOutWhatADrawnSolidHidesWhole) {
    struct Case {
        const char* what;
        Vec3 place;
        float size; ///< metres
        std::function<void(MeshRenderer& wall)> change;
        int surfaces;
    };
    const std::array cases{
        Case{"behind", {0, 0, 30}, 2, nullptr, 1},
        Case{"larger than what the wall hides", {0, 0, 30}, 40, nullptr, 2},
        Case{"a pixel past its edge", {10.65f, 0, 30}, 3.3f, nullptr, 2},
        Case{"before it", {0, 0, 5}, 1, nullptr, 2},
        Case{"behind a wall too far to draw", {0, 0, 30}, 2, [](MeshRenderer& wall) { wall.drawDistance = 5; }, 1},
        Case{"behind a wall faded out", {0, 0, 30}, 2, [](MeshRenderer& wall) { wall.tint.a = 0.5f; }, 2},
        // The wall's own node draws a second range of its mesh: one out of view still leaves the wall whole where it
        // is seen, but one too far to draw may be what holds the solid.
        Case{"behind a wall of which a range is out of view",
             {0, 0, 30},
             2,
             [](MeshRenderer& wall) {
                 WithSecondRange(wall, {0, 0, -20});
             },
             1},
        Case{"behind a wall of which a range is too far to draw",
             {0, 0, 30},
             2,
             [](MeshRenderer& wall) {
                 WithSecondRange(wall, {0, 0, 90});
                 wall.drawDistance = 50;
             },
             2},
        Case{"behind a solid that the near side of the picture cuts",
             {0, 0, 30},
             2,
             [](MeshRenderer& wall) {
                 Occluders deep;
                 for (const float z : {-15.f, 0.f}) {
                     deep.corners.insert(deep.corners.end(), {{-4, -4, z}, {4, -4, z}, {-4, 4, z}, {4, 4, z}});
                 }
                 deep.ends.push_back(uint32_t(deep.corners.size()));
                 wall.occluders = std::make_shared<const Occluders>(deep);
             },
             2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        MeshRenderer& wall = AddSquare({0, 0, 10}, 8, {.color = kRed});
        Occluders square;
        square.Add(std::array{Vec3{-4, -4, 0}, Vec3{4, -4, 0}, Vec3{-4, 4, 0}, Vec3{4, 4, 0}}, Mat4(1));
        wall.occluders = std::make_shared<const Occluders>(square);
        if (test.change) test.change(wall);
        Node& probe = AddSquare(test.place, test.size, {.color = kBlue}).GetNode();
        Take();
        EXPECT_EQ(renderer.LastStatistics().surfaces, test.surfaces);
        wall.GetNode().Destroy();
        probe.Destroy();
        Step();
    }
}

// Each range of a mesh is left out on its own when it cannot be seen, and those that are drawn and follow each other
// in the mesh are drawn with one call.
TEST_F(RendererTest, LeavesOutTheRangesOfAMeshThatCannotBeSeenAndJoinsTheRest) {
    struct Case {
        const char* what;
        std::vector<Vec3> places;
        bool wall;
        int surfaces;
        int triangles;
    };
    const std::array cases{
        Case{"all in view", {{-3, 0, 10}, {0, 0, 10}, {3, 0, 10}}, false, 1, 6},
        Case{"out of view on either side", {{-40, 0, 10}, {0, 0, 10}, {40, 0, 10}}, false, 1, 2},
        Case{"behind the wall, between two in view", {{-8, 8, 10}, {0, 0, 20}, {8, 8, 10}}, true, 3, 4},
        Case{"a speck", {{0, 0, 10}, {0, 0, 100}}, false, 1, 2},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Node* wall = nullptr;
        if (test.wall) {
            MeshRenderer& square = AddSquare({0, 0, 5}, 4, {.color = kRed});
            Occluders solid;
            solid.Add(std::array{Vec3{-2, -2, 0}, Vec3{2, -2, 0}, Vec3{-2, 2, 0}, Vec3{2, 2, 0}}, Mat4(1));
            square.occluders = std::make_shared<const Occluders>(solid);
            wall = &square.GetNode();
        }
        Node& squares = AddSquares(test.places, 1, {.color = kBlue}).GetNode();
        Take();
        EXPECT_EQ(renderer.LastStatistics().surfaces, test.surfaces);
        EXPECT_EQ(renderer.LastStatistics().triangles, test.triangles + (test.wall ? 2 : 0));
        // Each drawn range shows where it stands.
        if (!test.wall) {
            EXPECT_THAT(Pixel(32, 32), Shows(kBlue));
        }
        squares.Destroy();
        if (wall) wall->Destroy();
        Step();
    }
}

TEST_F(RendererTest, DrawsCoarserStandInsWhereAMeshSpansFewerPixels) {
    // A square 1 m wide spans 2 * 0.71 / distance * 32 pixels across its bounds in a picture 64 high at 90 degrees.
    struct Case {
        float distance; ///< metres
        int size;       ///< pixels of the picture
        int triangles;
    };
    // Told apart by their numbers of triangles: 2 for the mesh, 8 for the coarse one, 4 for the coarsest.
    const std::array cases{Case{2, kSize, 2}, Case{10, kSize, 8}, Case{10, kSize * 10, 2}, Case{100, kSize * 10, 8},
                           Case{200, kSize * 10, 4}};
    MeshRenderer& square = AddSquare({0, 0, 0}, 1, {});
    const auto copies = [&](int count) {
        Mesh copied = *square.surfaces[0].mesh;
        for (int copy = 1; copy < count; ++copy) {
            for (int corner = 0; corner < 6; ++corner) copied.indices.push_back(copied.indices[corner]);
        }
        return std::make_shared<Mesh>(copied);
    };
    square.surfaces[0].coarse = copies(4);
    square.surfaces[0].coarseBelow = 10;
    square.surfaces[0].coarsest = copies(2);
    square.surfaces[0].coarsestBelow = 3;
    for (const Case& test : cases) {
        SCOPED_TRACE(fmt::format("{} m away in {} pixels", test.distance, test.size));
        square.GetNode().SetLocalPosition({0, 0, test.distance});
        render::RenderTarget target(test.size, test.size);
        renderer.Draw(camera, target);
        EXPECT_EQ(renderer.LastStatistics().triangles, test.triangles);
    }
}

TEST_F(RendererTest, DrawsMeshesOfMoreCornersThanSixteenBitsCanNumber) {
    MeshRenderer& square = AddSquare({0, 0, 10}, 4, {.color = kRed});
    Mesh large = *square.surfaces[0].mesh;
    // The square's corners come after many unused ones.
    const std::vector<Vertex> corners = large.vertices;
    large.vertices.assign(70000, Vertex{});
    large.vertices.insert(large.vertices.end(), corners.begin(), corners.end());
    for (uint32_t& corner : large.indices) corner += 70000;
    square.surfaces[0].mesh = std::make_shared<Mesh>(large);
    Take();
    EXPECT_THAT(Pixel(32, 32), Shows(kRed));
}

// A mesh that is only drawn holds its triangles in main memory until the card has them, and has them back, as they
// were, should the renderer go while it is still wanted: the next renderer draws it again.
TEST_F(RendererTest, AMeshThatIsOnlyDrawnLeavesMainMemoryOnceDrawnAndIsGivenBackWhenTheRendererGoes) {
    for (const size_t unused : {size_t{0}, size_t{70000}}) { // corners numbered in 16 bits, and in 32
        SCOPED_TRACE(unused);
        MeshRenderer& square = AddSquare({0, 0, 10}, 4, {.color = kRed});
        Mesh built;
        built.vertices.assign(unused, Vertex{.normal = {0.6f, -0.8f, 0}, .color = {0.2f, 0.4f, 0.6f, 0.8f}});
        for (Vertex corner : square.surfaces[0].mesh->vertices) {
            corner.uv = Vec2(corner.position) * 0.37f;
            corner.glow = 0.3f;
            built.vertices.push_back(corner);
        }
        for (const uint32_t corner : square.surfaces[0].mesh->indices) built.indices.push_back(corner + unused);
        built.drawnOnly = true;
        const auto drawnOnly = std::make_shared<Mesh>(built);
        square.surfaces[0].mesh = drawnOnly;
        {
            render::Renderer first;
            picture = first.TakePicture(camera, kSize, kSize);
            EXPECT_THAT(Pixel(32, 32), Shows(kRed));
            EXPECT_TRUE(drawnOnly->vertices.empty() && drawnOnly->indices.empty()) << "still in main memory";
            EXPECT_EQ(drawnOnly->vertices.capacity(), 0);
            picture = first.TakePicture(camera, kSize, kSize);
            EXPECT_THAT(Pixel(32, 32), Shows(kRed)) << "drawn from the card's copy alone";
        }
        ASSERT_EQ(drawnOnly->vertices.size(), built.vertices.size()) << "not given back";
        EXPECT_EQ(drawnOnly->indices, built.indices);
        for (size_t i = 0; i < built.vertices.size(); ++i) {
            const Vertex& back = drawnOnly->vertices[i];
            const Vertex& was = built.vertices[i];
            EXPECT_EQ(back.position, was.position);
            EXPECT_EQ(back.uv, was.uv);
            EXPECT_LT(glm::distance(back.normal, was.normal), 1e-4f);
            EXPECT_NEAR(back.glow, was.glow, 1e-4f);
            EXPECT_LT(glm::distance(back.color.Rgba(), was.color.Rgba()), 0.01f);
        }
        Take();
        EXPECT_THAT(Pixel(32, 32), Shows(kRed)) << "by the next renderer";
        EXPECT_TRUE(drawnOnly->vertices.empty());
        square.GetNode().Destroy();
        Step();
    }
}

TEST_F(RendererTest, FreesMeshesAndTexturesWithTheirOwners) {
    Node& square =
        AddSquare({0, 0, 10}, 1, {.texture = std::make_shared<Texture>(Texture{1, 1, {9, 9, 9, 255}})}).GetNode();
    Take();
    EXPECT_EQ(renderer.LastStatistics().meshesHeld + renderer.LastStatistics().texturesHeld, 2);
    square.Destroy();
    Step();
    Take();
    EXPECT_EQ(renderer.LastStatistics().meshesHeld + renderer.LastStatistics().texturesHeld, 0);
}

TEST_F(RendererTest, WhatIsLostInTheFogMatchesTheSkyAtTheHorizon) {
    camera.background = Camera::Background::Sky;
    stage.environment.fog = true;
    stage.environment.fogColor = kBlue;
    AddSquare({700, 0, 700}, 1000, {.color = kRed});
    Take();
    EXPECT_THAT(Pixel(56, 32), Shows(kBlue));
    EXPECT_THAT(Pixel(8, 32), Shows(kBlue));
    EXPECT_THAT(Pixel(8, 1), Shows(stage.environment.zenith));
}

TEST_F(RendererTest, TheSkyUnderTheHorizonIsTheFogOrTheHorizonWithNothingThere) {
    camera.background = Camera::Background::Sky;
    camera.GetNode().SetLocalRotation(AngleAxis(60, kRight)); // looking down, so that all below the middle is under
    stage.environment.horizon = kRed;
    stage.environment.fogColor = kBlue;
    for (const bool fog : {true, false}) {
        SCOPED_TRACE(fog ? "in fog" : "clear");
        stage.environment.fog = fog;
        Take();
        for (const int y : {40, 63}) EXPECT_THAT(Pixel(32, y), Shows(fog ? kBlue : kRed));
    }
}

TEST_F(RendererTest, FogReachesTheFarPartOfASurfaceWhoseMiddleIsNearerThanItsStart) {
    stage.environment.fog = true;
    stage.environment.fogColor = kBlue;
    stage.environment.fogStart = 30;
    stage.environment.fogEnd = 50;
    // A floor that runs from under the eye to 65 metres away, its middle 25 metres off. It is squashed along one axis
    // and then turned, so that its own axes are not the world's; and it is blended, so sorted by its middle.
    Node& floor = AddSquare({0, -8, 25}, 1, {.blend = Blend::Alpha, .color = kRed}).GetNode();
    floor.SetLocalRotation(AngleAxis(90, kRight));
    floor.SetLocalScale({6, 80, 1});
    Take();
    EXPECT_THAT(Pixel(32, 62), Shows(kRed)) << "near";
    EXPECT_THAT(Pixel(32, 36), Shows(kBlue)) << "some 57 metres off";
}

TEST_F(RendererTest, AViewThatStandsStillIsCopiedUntilAnythingInItChanges) {
    camera.background = Camera::Background::Sky;
    MeshRenderer& square = AddSquare({0, 0, 10}, 4, {.color = kRed});
    AddSquare({3, 0, 10}, 2, {.blend = Blend::Alpha, .color = kBlue.WithAlpha(0.5f)});
    const auto recoloured = [](const Mesh& mesh, Color color) {
        auto copy = std::make_shared<Mesh>(mesh);
        for (Vertex& corner : copy->vertices) corner.color = color;
        return copy;
    };
    // Each by a share, so that a second round changes it again.
    const std::vector<std::pair<std::string, std::function<void(float)>>> changes{
        {"nothing", [](float) {}},
        {"its material",
         [&](float share) {
             square.surfaces[0].material = std::make_shared<Material>(Material{.color = Color{0, 0, share, 1}});
         }},
        {"its mesh",
         [&](float share) {
             square.surfaces[0].mesh = recoloured(*square.surfaces[0].mesh, {share, 1, 1, 1});
         }},
        {"its tint",
         [&](float share) {
             square.tint = Color{share, share, share, 1};
         }},
        {"its place",
         [&](float share) {
             square.GetNode().SetLocalPosition({-share, 0, 10});
         }},
        {"the camera", [&](float share) { camera.GetNode().SetLocalRotation(AngleAxis(8 * share, kUp)); }},
        {"the blur", [&](float share) { camera.blurStrength = camera.blurWidth = share; }},
        {"the sky",
         [&](float share) {
             stage.environment.zenith = Color{share, 0, 0, 1};
         }},
    };

    render::RenderTarget target(kSize, kSize);
    const auto drawnBy = [&](render::Renderer& by) {
        by.Draw(camera, target);
        return target.Read().pixels;
    };
    for (const bool antialiasing : {false, true}) {
        renderer.antialiasing = antialiasing;
        for (const auto& [name, change] : changes) {
            SCOPED_TRACE(name + (antialiasing ? ", smoothed" : ""));
            change(antialiasing ? 1 : 0.5f);
            render::Renderer fresh;
            fresh.antialiasing = antialiasing;
            const std::vector<uint8_t> expected = drawnBy(fresh);
            for (const bool copied : {false, false, true}) {
                EXPECT_EQ(drawnBy(renderer), expected);
                EXPECT_EQ(renderer.LastStatistics().copied, copied);
            }
            EXPECT_EQ(renderer.LastStatistics().stillsHeld, 1);
        }
    }
}

// What lies under a screen's solid band is never seen, so only the rest is filled; and a picture of the rest would not
// do for a frame that shows the whole.
TEST_F(RendererTest, DrawsOnlyThePartThatWillBeSeenAndKeepsNoPictureOfIt) {
    camera.background = Camera::Background::Solid;
    camera.backgroundColor = kBlue;
    AddSquare({0, 0, 10}, 30, {.color = kRed});
    render::RenderTarget target(kSize, kSize);
    const auto drawn = [&](std::optional<render::Area> seen) {
        const render::FramebufferScope scope;
        target.Bind();
        glClearColor(0, 1, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (seen) {
            renderer.Draw(camera, {0, 0, kSize, kSize}, *seen);
        } else {
            renderer.Draw(camera, {0, 0, kSize, kSize});
        }
        return target.Read().pixels;
    };
    const ptrdiff_t row = kSize * 4;
    for (const bool antialiasing : {false, true}) {
        SCOPED_TRACE(antialiasing ? "smoothed" : "plain");
        renderer.antialiasing = antialiasing;
        const std::vector<uint8_t> whole = drawn(std::nullopt);
        // The top 40 rows, which the renderer counts from the bottom.
        for (int frame = 0; frame < 3; ++frame) {
            const std::vector<uint8_t> part = drawn(render::Area{0, 24, kSize, 40});
            EXPECT_TRUE(std::equal(part.begin(), part.begin() + 40 * row, whole.begin()));
            // The rest may be cleared with the part, but nothing of the scene is drawn there.
            for (ptrdiff_t at = 40 * row; at < ptrdiff_t(part.size()); at += 4) {
                const bool untouched = part[at + 1] == 255;
                const bool cleared = part[at] == 0 && part[at + 1] == 0 && part[at + 2] == 255;
                ASSERT_TRUE(untouched || cleared) << "row " << at / row << " was filled";
            }
            EXPECT_FALSE(renderer.LastStatistics().copied);
        }
        // Drawn whole again, all of it is drawn, for no picture was kept of the part.
        EXPECT_EQ(drawn(std::nullopt), whole);
        EXPECT_FALSE(renderer.LastStatistics().copied);
    }
}

// A body at rest, drawn between its last two steps, stirs by millionths of a metre from frame to frame; no pixel shows
// that, so the view still counts as standing still. A stir that does add up is drawn again.
TEST_F(RendererTest, AViewWhoseThingsOnlyStirIsStillCopied) {
    MeshRenderer& square = AddSquare({0, 0, 10}, 4, {.color = kRed});
    render::RenderTarget target(kSize, kSize);
    std::vector<bool> copies;
    for (int frame = 0; frame < 6; ++frame) {
        square.GetNode().SetLocalPosition({frame % 2 * 2e-6f, frame % 3 * 1e-6f, 10});
        camera.GetNode().SetLocalRotation(AngleAxis(frame % 2 * 1e-5f, kUp));
        renderer.Draw(camera, target);
        copies.push_back(renderer.LastStatistics().copied);
    }
    EXPECT_THAT(copies, testing::ElementsAre(false, false, true, true, true, true));
    square.GetNode().SetLocalPosition({0.01f, 0, 10});
    renderer.Draw(camera, target);
    EXPECT_FALSE(renderer.LastStatistics().copied);
}

// A shift of a few millimetres is far under a pixel forty metres away, though not two metres away. It is measured from
// the frame whose picture is kept, so a slow creep is drawn again once it adds up.
TEST_F(RendererTest, AFarThingMayCreepFurtherThanANearOneBeforeTheViewIsDrawnAgain) {
    struct Case {
        float distance; ///< metres
        std::vector<bool> copies;
    };
    MeshRenderer& square = AddSquare({0, 0, 0}, 8, {.color = kRed});
    render::RenderTarget target(kSize, kSize);
    for (const Case& test : std::vector<Case>{{40, {false, false, true, true, false}}, {2, {false, false, false}}}) {
        SCOPED_TRACE(test.distance);
        std::vector<bool> copies;
        for (size_t frame = 0; frame < test.copies.size(); ++frame) {
            // Still for the first two frames, then 1.5 mm further in each.
            const float shift = static_cast<float>(std::max<int>(0, static_cast<int>(frame) - 1)) * 1.5e-3f;
            square.GetNode().SetLocalPosition({0, 0, test.distance + shift});
            renderer.Draw(camera, target);
            copies.push_back(renderer.LastStatistics().copied);
        }
        EXPECT_EQ(copies, test.copies);
    }
}

// A mesh out of sight is uploaded all the same, so one may come while a still view is copied and nothing is drawn.
// What shares the context (Qt resets it after every world it is given) then unbinds the index buffer: from the mesh's
// own vertex array if the renderer left it bound, and the mesh, once in sight, has its indices read from address 0.
TEST_F(RendererTest, AMeshUploadedWhileAViewIsCopiedLeavesNothingBoundForOthersToChange) {
    AddSquare({0, 0, 10}, 4, {.color = kRed});
    render::RenderTarget target(kSize, kSize);
    const auto vertexArrayBound = [] {
        GLint bound = 0;
        glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &bound);
        return bound;
    };
    for (int frame = 0; frame < 3; ++frame) {
        renderer.Draw(camera, target);
        EXPECT_EQ(vertexArrayBound(), 0) << "drawn";
    }
    MeshRenderer& behind = AddSquare({0, 0, -10}, 4, {.color = kBlue});
    renderer.Draw(camera, target);
    ASSERT_TRUE(renderer.LastStatistics().copied);
    ASSERT_EQ(vertexArrayBound(), 0) << "copied, with a mesh uploaded";

    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    behind.GetNode().SetLocalPosition({0, 0, 5});
    renderer.Draw(camera, target);
    EXPECT_FALSE(renderer.LastStatistics().copied);
    picture = target.Read();
    EXPECT_THAT(Pixel(32, 32), Shows(kBlue));
    EXPECT_EQ(vertexArrayBound(), 0);
}

TEST_F(RendererTest, DrawsAViewThatStandsStillAnewWhenToldToKeepNoStills) {
    AddSquare({0, 0, 10}, 4, {.color = kRed});
    renderer.keepStills = false;
    render::RenderTarget target(kSize, kSize);
    for (int frame = 0; frame < 4; ++frame) {
        renderer.Draw(camera, target);
        EXPECT_FALSE(renderer.LastStatistics().copied);
        EXPECT_EQ(renderer.LastStatistics().stillsHeld, 0);
    }
    picture = target.Read();
    EXPECT_THAT(Pixel(32, 32), Shows(kRed));
}

TEST_F(RendererTest, BlurStreaksTheEdgesAndLeavesTheCarSharp) {
    for (int x = -9; x <= 9; x += 2) {
        for (int y = -9; y <= 9; y += 2) AddSquare(Vec3(x, y, 10), 1, {});
    }
    render::RenderTarget target(kSize, kSize);
    const auto draw = [&](float blur) {
        camera.blurStrength = camera.blurWidth = blur;
        renderer.Draw(camera, target);
        return target.Read().pixels;
    };
    for (const bool antialiasing : {false, true}) {
        renderer.antialiasing = antialiasing;
        const std::vector<uint8_t> sharp = draw(0);
        const std::vector<uint8_t> blurred = draw(1);
        const auto changed = [&](int left, int right) {
            int count = 0;
            for (int y = 36; y < 54; ++y) {
                for (int x = left; x < right; ++x) count += sharp[(y * kSize + x) * 4] != blurred[(y * kSize + x) * 4];
            }
            return count;
        };
        EXPECT_EQ(changed(20, 44), 0);
        EXPECT_GT(changed(0, 8), 10);
    }
}

// A surface's light of its own is added to its colour; what only adds light sinks into the fog with distance, adding
// nothing at all once the fog is thick, rather than adding the fog's colour.
TEST_F(RendererTest, LightOfItsOwnShowsAndWhatOnlyAddsLightAddsNothingInThickFog) {
    const Color gray{0.4f, 0.4f, 0.4f};
    stage.environment.fog = true;
    stage.environment.fogColor = gray;
    stage.environment.fogStart = 1;
    stage.environment.fogEnd = 2;
    AddSquare({0, 0, 10}, 40, {.color = kBlue});
    AddSquare({-3, 0, 5}, 4, {.blend = Blend::Additive, .color = kRed});
    AddSquare({0, 0, 0.8f}, 0.3f, {.color = Color::Hex(0), .emissive = kRed});
    Take();
    EXPECT_THAT(Pixel(56, 8), Shows(gray));
    EXPECT_THAT(Pixel(10, 32), Shows(gray)) << "the added light is lost in the fog";
    EXPECT_THAT(Pixel(32, 32), Shows(kRed)) << "a black surface shines by its own light";
}

} // namespace
} // namespace ribbon
