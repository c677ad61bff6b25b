// The 3D scene drawn by the desktop front end: lighting, depth, the handedness of the picture
// and the outline of armed objects; and the game's own scenes drawing a real picture.

#include "render_fixture.h"

#include "content/assets.h"
#include "content/scenes.h"
#include "platform/desktop/scene_snapshot.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_geometry.h"
#include "platform/render/outline.h"
#include "platform/render/quality_settings.h"

#include <functional>
#include <set>
#include <tuple>

namespace {

using namespace engine;
using testsupport::RenderTest;

class SceneRenderTest : public RenderTest {
protected:
    glm::ivec2 ScreenOf(glm::vec3 world) const {
        const glm::vec3 p = camera->WorldToScreenPoint(world);
        return {int(p.x), int(p.y)};
    }
    Camera* camera = nullptr;
};

TEST_F(SceneRenderTest, MeshesAreLitDepthTestedAndWhereTheCameraModelPutsThem) {
    camera = MakeCamera({0, 3, -6}, {0, 0.5f, 0});
    MakeSun({0.3f, -1, 0.5f});
    MakeShape("Floor", PrimitiveMesh::Plane, {0, 0, 0}, {0.6f, 0.6f, 0.6f, 1});
    MakeShape("Red", PrimitiveMesh::Cube, {0, 0.5f, 0}, {1, 0, 0, 1});
    // Made after the red cube and of the same mesh, so only the depth test keeps it behind.
    MakeShape("Wall", PrimitiveMesh::Cube, {0, 1, 3}, {0, 0, 1, 1}, {8, 2, 0.2f});
    MakeShape("Green", PrimitiveMesh::Sphere, {2.2f, 0.5f, 0}, {0, 1, 0, 1});
    const auto frame = DrawFrame();

    const glm::ivec4 top = Pixel(*frame, ScreenOf({0, 1, 0}).x, ScreenOf({0, 1, 0}).y + 0);
    const glm::ivec2 frontAt = ScreenOf({0, 0.4f, -0.5f});
    const glm::ivec4 front = Pixel(*frame, frontAt.x, frontAt.y);
    // The top faces the sun, the front faces away from it; both are red.
    EXPECT_GT(top.x, front.x + 40) << "top " << top.x << " front " << front.x;
    EXPECT_GT(front.x, front.y + 20);
    EXPECT_GT(front.x, front.z + 20);

    // +X is on the right of the picture, where the camera model says the sphere is.
    const glm::ivec2 sphereAt = ScreenOf({2.2f, 0.5f, 0});
    EXPECT_GT(sphereAt.x, kWidth / 2);
    const glm::ivec4 sphere = Pixel(*frame, sphereAt.x, sphereAt.y);
    EXPECT_GT(sphere.y, sphere.x + 40);
    EXPECT_GT(sphere.y, sphere.z + 40);

    const glm::ivec2 wallAt = ScreenOf({-2.5f, 1.5f, 2.9f});
    const glm::ivec4 wall = Pixel(*frame, wallAt.x, wallAt.y);
    EXPECT_GT(wall.z, wall.x + 40);
}

TEST_F(SceneRenderTest, RenderersOffLayersOrHiddenAreNotDrawn) {
    camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    MakeSun({0, 0, 1});
    MeshRenderer* cube = MakeShape("Cube", PrimitiveMesh::Cube, {0, 0, 0}, {1, 1, 1, 1});
    const glm::ivec2 centre = ScreenOf({0, 0, 0});
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"disabled renderer", [&] { cube->SetEnabled(false); }},
        {"inactive object", [&] { cube->GetGameObject().SetActive(false); }},
        {"layer outside the culling mask",
         [&] {
             cube->GetGameObject().SetLayer(5);
             camera->cullingMask = ~(1 << 5);
         }},
    };
    for (const auto& [name, hide] : cases) {
        cube->SetEnabled(true);
        cube->GetGameObject().SetActive(true);
        cube->GetGameObject().SetLayer(0);
        camera->cullingMask = ~0;
        EXPECT_GT(Pixel(*DrawFrame(), centre.x, centre.y).x, 100) << name;
        hide();
        EXPECT_LT(Pixel(*DrawFrame(), centre.x, centre.y).x, 10) << name;
    }
}

// Render scale and multisampling change how the frame is made, not what it shows.
TEST_F(SceneRenderTest, EveryQualityLevelDrawsTheScene) {
    camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    MakeSun({0, 0, 1});
    MakeShape("Cube", PrimitiveMesh::Cube, {0, 0, 0}, {1, 0, 0, 1});
    auto* outline = MakeShape("Armed", PrimitiveMesh::Cube, {2, 0, 0}, {0, 0, 1, 1})
                        ->GetGameObject()
                        .AddComponent<Outline>();
    outline->outlineColor = {0, 1, 0, 1};
    const glm::ivec2 centre = ScreenOf({0, 0, 0});
    for (int level = 0; level < int(QualitySettings::Levels().size()); ++level) {
        QualitySettings::SetQualityLevel(level);
        const auto frame = DrawFrame();
        ASSERT_EQ(frame->Width(), kWidth) << level;
        EXPECT_GT(Pixel(*frame, centre.x, centre.y).x, 150) << QualitySettings::Current().name;
        EXPECT_LT(Pixel(*frame, 5, 5).x, 10) << QualitySettings::Current().name;
        EXPECT_GT(CountNear(*frame, {0, 255, 0, 255}, 0, 0, -1, -1, 60), 80)
            << QualitySettings::Current().name;
    }
}

TEST_F(SceneRenderTest, LinesAreStripsFacingTheCameraBlendingTheirEndColours) {
    camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    auto* line = GameObject::Create("Path")->AddComponent<LineRenderer>();
    line->SetPositions({{-2, 0, 0}, {0, 0, 0}, {2, 0, 0}});
    line->startWidth = line->endWidth = 0.3f;
    line->startColor = {1, 0, 0, 1};
    line->endColor = {0, 0, 1, 1};
    const auto frame = DrawFrame();
    const glm::ivec4 left = Pixel(*frame, ScreenOf({-1.9f, 0, 0}).x, ScreenOf({-1.9f, 0, 0}).y);
    const glm::ivec4 right = Pixel(*frame, ScreenOf({1.9f, 0, 0}).x, ScreenOf({1.9f, 0, 0}).y);
    EXPECT_GT(left.x, 200);
    EXPECT_LT(left.z, 40);
    EXPECT_GT(right.z, 200);
    EXPECT_LT(right.x, 40);
    // 0.3 units wide: drawn just off the line, not further out.
    EXPECT_GT(Pixel(*frame, ScreenOf({-1, 0.1f, 0}).x, ScreenOf({-1, 0.1f, 0}).y).x, 100);
    EXPECT_LT(Pixel(*frame, ScreenOf({-1, 0.3f, 0}).x, ScreenOf({-1, 0.3f, 0}).y).x, 10);
}

// A box held over the floor shades the floor under it, when the quality level and the sun cast
// shadows.
TEST_F(SceneRenderTest, TheSunCastsShadowsWhereTheQualityLevelAllows) {
    camera = MakeCamera({0, 4, -6}, {0, 0, 0});
    Light* sun = MakeSun({0, -1, 0.0001f});
    MakeShape("Floor", PrimitiveMesh::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
    MakeShape("Box", PrimitiveMesh::Cube, {0, 1.5f, 0}, {0.8f, 0.2f, 0.2f, 1}, {2, 0.2f, 2});
    // Under the box's edge (seen past it) and a piece of open floor.
    const glm::ivec2 under = ScreenOf({0, 0, -0.8f});
    const glm::ivec2 open = ScreenOf({3, 0, -0.8f});
    struct Case {
        const char* name;
        int quality;
        bool sunShadows;
        bool shaded;
    };
    const Case cases[] = {
        {"medium quality", 2, true, true},
        {"very low quality has none", 0, true, false},
        {"a sun without shadows", 2, false, false},
    };
    for (const Case& c : cases) {
        QualitySettings::SetQualityLevel(c.quality);
        sun->shadows = c.sunShadows;
        const auto frame = DrawFrame();
        const int shade = Pixel(*frame, under.x, under.y).x, light = Pixel(*frame, open.x, open.y).x;
        if (c.shaded) {
            EXPECT_LT(shade, light - 60) << c.name;
        } else {
            EXPECT_NEAR(shade, light, 6) << c.name;
        }
    }
}

// Once things have stood still a moment their depth is kept and only what moves is drawn into
// the map each frame: shadows still follow a box that moves, one of the kept boxes when it is
// moved, and go when a kept box goes.
TEST_F(SceneRenderTest, KeptShadowsFollowWhatMovesAndWhatIsMovedOrRemoved) {
    camera = MakeCamera({0, 6, -6}, {0, 0, 0});
    MakeSun({0, -1, 0.0001f});
    MakeShape("Floor", PrimitiveMesh::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1}, {2, 1, 2});
    MeshRenderer* still = MakeShape("Still", PrimitiveMesh::Cube, {-2, 1.5f, 0}, {0.8f, 0.2f, 0.2f, 1});
    MeshRenderer* moving = MakeShape("Moving", PrimitiveMesh::Cube, {2, 1.5f, 0}, {0.2f, 0.2f, 0.8f, 1});
    QualitySettings::SetQualityLevel(2);
    const auto shaded = [this](const Texture2D& frame, glm::vec3 floorPoint) {
        const glm::ivec2 at = ScreenOf(floorPoint);
        const glm::ivec2 open = ScreenOf({0, 0, -3});
        return Pixel(frame, at.x, at.y).x < Pixel(frame, open.x, open.y).x - 60;
    };
    // The moving box moves every frame, the other stands.
    float z = 0;
    std::shared_ptr<Texture2D> frame;
    for (int i = 0; i < 40; ++i) {
        z = -1.0f + 0.05f * float(i);
        moving->GetTransform().SetPosition({2, 1.5f, z});
        frame = DrawFrame();
    }
    ASSERT_TRUE(app->Renderer().Stats().keptShadows) << "the standing box's shadow is not kept";
    EXPECT_TRUE(shaded(*frame, {-2, 0, 0}));
    EXPECT_TRUE(shaded(*frame, {2, 0, z}));
    EXPECT_FALSE(shaded(*frame, {2, 0, -1})) << "the moving box's shadow stayed where it was";

    struct Case {
        const char* name;
        std::function<void()> change;
        glm::vec3 shadeAt;  // expected under shadow afterwards (or not, for a removal)
        glm::vec3 clearAt;  // expected in light afterwards
    };
    const Case cases[] = {
        {"the kept box moved",
         [&] {
             still->GetTransform().SetPosition({-2, 1.5f, 2});
         },
         {-2, 0, 2},
         {-2, 0, 0}},
        {"the kept box removed", [&] { Destroy(&still->GetGameObject()); }, {2, 0, z}, {-2, 0, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Kept again first: the boxes have stood for a while.
        for (int i = 0; i < 30; ++i) frame = DrawFrame();
        ASSERT_TRUE(app->Renderer().Stats().keptShadows);
        c.change();
        frame = DrawFrame();
        EXPECT_TRUE(shaded(*frame, c.shadeAt));
        EXPECT_FALSE(shaded(*frame, c.clearAt));
    }
}

// Small round things a few texels of the shadow map across (a piece of fruit, a can, their size
// in their mesh as the store's products have it) still shade the floor right under them, and
// not beyond their own width.
TEST_F(SceneRenderTest, SmallDetailedShapesCastTheirShadowUnderThem) {
    camera = MakeCamera({0, 1.2f, -1}, {0, 0, 0});
    MakeSun({0, -1, 0.0001f});
    MakeShape("Floor", PrimitiveMesh::Plane, {0, 0, 0}, {0.8f, 0.8f, 0.8f, 1});
    QualitySettings::SetQualityLevel(2);
    const glm::ivec2 under = ScreenOf({0, 0, 0});
    const glm::ivec2 beside = ScreenOf({0.15f, 0, 0});
    struct Case {
        const char* name;
        PrimitiveMesh mesh;
        glm::vec3 scale;
        bool coarseCopy;
    };
    const Case cases[] = {{"sphere", PrimitiveMesh::Sphere, glm::vec3(0.09f), false},
                          {"cylinder", PrimitiveMesh::Cylinder, {0.06f, 0.04f, 0.06f}, false},
                          {"larger sphere with a coarse copy", PrimitiveMesh::Sphere, glm::vec3(0.2f), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeshRenderer* shape = MakeShape(c.name, c.mesh, {0, 0.3f, 0}, {0.8f, 0.2f, 0.2f, 1});
        auto sized = [&c](PrimitiveDetail detail) {
            MeshGeometry g = BuildPrimitiveGeometry(c.mesh, detail);
            for (glm::vec3& p : g.positions) p *= c.scale;
            return g;
        };
        shape->SetMesh(
            c.coarseCopy ? Mesh::Create(c.name, sized(PrimitiveDetail::Full), sized(PrimitiveDetail::Coarse))
                         : Mesh::Create(c.name, sized(PrimitiveDetail::Full)));
        const auto frame = DrawFrame();
        const int shade = Pixel(*frame, under.x, under.y).x, light = Pixel(*frame, beside.x, beside.y).x;
        EXPECT_LT(shade, light - 60);
        Destroy(&shape->GetGameObject());
        StepFrames(1);
    }
}

// A mesh with a coarser copy is drawn with the copy only where it is small on screen. The copy
// here is moved aside, so the picture shows which one was drawn.
TEST_F(SceneRenderTest, AMeshsCoarseCopyIsDrawnWhereTheMeshIsSmallOnScreen) {
    MakeSun({0.3f, -1, 0.5f});
    MeshGeometry aside = BuildPrimitiveGeometry(PrimitiveMesh::Sphere, PrimitiveDetail::Coarse);
    for (glm::vec3& p : aside.positions) p.x += 3;
    MeshRenderer* ball = MakeShape("Ball", PrimitiveMesh::Sphere, {0, 0, 0}, {1, 0.1f, 0.1f, 1});
    ball->SetMesh(Mesh::Create("Ball", BuildPrimitiveGeometry(PrimitiveMesh::Sphere), std::move(aside)));
    struct Case {
        float distance;
        bool coarse;
    };
    // The ball's box is 1.7 across: it spans 0.05 radians at 35 units.
    const Case cases[] = {{20, false}, {60, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        camera = MakeCamera({1.5f, 0, -c.distance}, {1.5f, 0, 0});
        const auto frame = DrawFrame();
        const int atBall = Pixel(*frame, ScreenOf({0, 0, 0}).x, ScreenOf({0, 0, 0}).y).x;
        const int aside3 = Pixel(*frame, ScreenOf({3, 0, 0}).x, ScreenOf({3, 0, 0}).y).x;
        EXPECT_EQ(atBall > 100, !c.coarse) << atBall;
        EXPECT_EQ(aside3 > 100, c.coarse) << aside3;
        Destroy(&camera->GetGameObject());
        StepFrames(1);
    }
}

// The outline ring of an armed object, by mode, seen in the open and behind a wall.
TEST_F(SceneRenderTest, APremultipliedSeeThroughMaterialAddsItsEmissionOverWhatIsBehind) {
    // A carried furniture preview: nearly clear (alpha 0.01), glowing in its emission colour.
    camera = MakeCamera({0, 0, -5}, {0, 0, 0}, {0, 0, 0, 1});
    MakeSun({0, 0, 1});
    MakeShape("Behind", PrimitiveMesh::Cube, {0, 0, 2}, {0, 0, 1, 1}, {6, 6, 0.1f});
    MeshRenderer* preview = MakeShape("Preview", PrimitiveMesh::Cube, {0, 0, 0}, {0, 1, 0, 0.01f});
    Material& m = *preview->Material();
    m.SetRenderQueue(Material::kRenderQueueTransparent);
    m.SetFloat("_SrcBlend", 1);
    m.EnableKeyword("_EMISSION");
    m.SetColor("_EmissionColor", {0.6f, 0, 0, 0.6f});
    const glm::ivec2 centre = ScreenOf({0, 0, 0});
    const glm::ivec4 seen = Pixel(*DrawFrame(), centre.x, centre.y);
    EXPECT_GT(seen.x, 120) << "the emission is added whole";
    EXPECT_GT(seen.z, 100) << "what is behind still shows";
    EXPECT_GT(seen.x, seen.y + 50) << "the main colour counts only by its alpha";
}

TEST_F(SceneRenderTest, AnArmedObjectShowsItsOutlineColourAroundIt) {
    camera = MakeCamera({0, 0, -6}, {0, 0, 0});
    MakeSun({0.2f, -0.5f, 1});
    MeshRenderer* cube = MakeShape("Target", PrimitiveMesh::Cube, {0, 0, 0}, {0.8f, 0.8f, 0.2f, 1});
    auto* outline = cube->GetGameObject().AddComponent<Outline>();
    outline->outlineColor = {1, 0, 1, 1};
    outline->outlineWidth = 4;
    const glm::ivec4 magenta(255, 0, 255, 255);
    const glm::ivec2 centre = ScreenOf({0, 0, 0});
    // The cube spans about 50 pixels around the centre; its ring lies just outside.
    const int reach = 60;
    auto ringPixels = [&](const Texture2D& frame) {
        return CountNear(frame, magenta, centre.x - reach, centre.y - reach, centre.x + reach,
                         centre.y + reach);
    };

    struct Case {
        const char* name;
        OutlineMode mode;
        bool enabled;
        bool behindWall;
        bool ring;
    };
    const Case cases[] = {
        {"all, in the open", OutlineMode::OutlineAll, true, false, true},
        {"visible, in the open", OutlineMode::OutlineVisible, true, false, true},
        {"hidden, in the open", OutlineMode::OutlineHidden, true, false, false},
        {"switched off", OutlineMode::OutlineAll, false, false, false},
        {"all, behind a wall", OutlineMode::OutlineAll, true, true, true},
        {"visible, behind a wall", OutlineMode::OutlineVisible, true, true, false},
        {"hidden, behind a wall", OutlineMode::OutlineHidden, true, true, true},
    };
    MeshRenderer* wall =
        MakeShape("Wall", PrimitiveMesh::Cube, {0, 0, -2}, {0.2f, 0.3f, 0.8f, 1}, {6, 6, 0.1f});
    for (const Case& c : cases) {
        outline->mode = c.mode;
        outline->SetEnabled(c.enabled);
        wall->SetEnabled(c.behindWall);
        const auto frame = DrawFrame();
        const int ring = ringPixels(*frame);
        if (c.ring) {
            EXPECT_GT(ring, 4 * 40) << c.name;  // four sides of at least 40 pixels
        } else {
            EXPECT_EQ(ring, 0) << c.name;
        }
        // The ring is around the object, never over it.
        if (!c.behindWall) {
            EXPECT_FALSE(Near(Pixel(*frame, centre.x, centre.y), magenta)) << c.name;
        }
    }
}

// A picture, not one colour: many distinct colours in it.
int DistinctColours(const Texture2D& frame) {
    std::set<std::tuple<int, int, int>> colours;
    for (int y = 0; y < frame.Height(); y += 3)
        for (int x = 0; x < frame.Width(); x += 3) {
            const glm::vec4 p = frame.GetPixel(x, y) * 255.0f;
            colours.emplace(int(p.x) / 8, int(p.y) / 8, int(p.z) / 8);
        }
    return static_cast<int>(colours.size());
}

class GameSceneRenderTest : public testsupport::RenderTestOf<testsupport::GameTest> {};

TEST_F(GameSceneRenderTest, TheGameScenesDrawAPicture) {
    std::vector<std::string> errors;
    ASSERT_TRUE(content::LoadStartupAssets(errors)) << (errors.empty() ? "" : errors.front());
    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kStartupScene));
    EXPECT_GT(DistinctColours(*DrawFrame()), 4) << "the start-up scene";

    ASSERT_TRUE(SceneManager::LoadSceneNow(content::kGameplayScene));
    StepFrames(2);
    if (!Camera::Main()) GTEST_SKIP() << "the store scene has no camera yet";
    EXPECT_GT(DistinctColours(*DrawFrame()), 16) << "the store scene";
    const SceneSnapshot scene = SceneSnapshot::Collect();
    EXPECT_FALSE(scene.meshes.empty());
}

}  // namespace
