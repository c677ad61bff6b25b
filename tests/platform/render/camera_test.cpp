/*
 * Checks the camera's conversions between pixels, viewport, world and clip space, and how the main
 * camera and its aspect are picked. The tests start from one tagged camera set up by the fixture
 * and mostly reach each expected value by a second route: trigonometry on the field of view, the
 * reverse conversion, or the engine's own matrices. Screen state is shared, so it is reset both
 * before and after each test.
 */
#include "platform/render/camera.h"
#include "platform/app/screen.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/render/render_texture.h"
#include "support/engine_fixture.h"

#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/matrix_access.hpp>

#include <cmath>

using namespace engine;

namespace {

// The default tolerance suits points up to 20 units away that go through a round trip; the matrix
// comparison passes a tighter one.
void ExpectNear(glm::vec3 a, glm::vec3 b, float eps = 1e-3f) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(a, b, eps)))
        << a.x << "," << a.y << "," << a.z << " vs " << b.x << "," << b.y << "," << b.z;
}

// A main camera away from the origin and turned on two axes, so no axis lines up by luck.
class CameraTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The size after a reset is what the aspect test relies on when it expects 1920 by 1080.
        Screen::Reset();
        auto* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->GetTransform().SetPosition({1, 2, -3});
        go->GetTransform().SetEulerAngles({10, 30, 0});
        camera = go->AddComponent<Camera>();
    }
    void TearDown() override {
        Screen::Reset();
        EngineTest::TearDown();
    }
    // Undoes only the camera's turn. A direction has no position, so the camera's offset must not
    // be taken off.
    glm::vec3 ToLocal(glm::vec3 worldDirection) const {
        return glm::inverse(camera->GetTransform().Rotation()) * worldDirection;
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, CentreRayIsForwardAndCornerRaysSpanTheFieldOfView) {
    const float w = float(Screen::Width()), h = float(Screen::Height());
    const Ray centre = camera->ScreenPointToRay(glm::vec2(w / 2, h / 2));
    ExpectNear(centre.direction, camera->GetTransform().Forward());
    // Rays start on the near plane, not at the camera. The offset equals nearClipPlane only for
    // this ray, as a slanted one travels further to reach the plane.
    ExpectNear(centre.origin, camera->GetTransform().Position() + centre.direction * camera->nearClipPlane);

    const float halfV = glm::radians(camera->fieldOfView) / 2;
    // The field of view is vertical, so the aspect widens the tangent, not the angle. With 60
    // degrees at 1920 by 1080, tan 30 = 0.577 times 1.778 is 1.026, a half-angle of about 45.7
    // degrees, where scaling the angle would give 53.3.
    const float halfH = std::atan(std::tan(halfV) * w / h);
    struct Corner {
        glm::vec2 pixel;
        float sx, sy;  // expected sides: right/up positive
    };
    // Pixel (0, 0) is the bottom left corner, so it expects both left and down.
    for (const Corner& c :
         {Corner{{0, 0}, -1, -1}, Corner{{w, 0}, 1, -1}, Corner{{0, h}, -1, 1}, Corner{{w, h}, 1, 1}}) {
        const glm::vec3 local = ToLocal(camera->ScreenPointToRay(c.pixel).direction);
        EXPECT_NEAR(std::atan2(local.x, local.z), c.sx * halfH, 1e-4f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_NEAR(std::atan2(local.y, local.z), c.sy * halfV, 1e-4f) << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(CameraTest, WorldToScreenPointRoundTripsThroughTheScreenRay) {
    const glm::vec3 position = camera->GetTransform().Position();
    const glm::vec3 forward = camera->GetTransform().Forward();
    // Offsets are in the camera's own space, all in front of it, from close by to 20 units deep.
    for (glm::vec3 offset :
         {glm::vec3(0, 0, 5), glm::vec3(1.5f, -0.5f, 3), glm::vec3(-4, 2, 20), glm::vec3(0.2f, 0.1f, 0.5f)}) {
        const glm::vec3 world = camera->GetTransform().TransformPoint(offset);
        const glm::vec3 screen = camera->WorldToScreenPoint(world);
        // Screen z is depth along the view direction, not distance: the offset (-4, 2, 20) must
        // give 20, though the point lies about 20.5 away.
        EXPECT_NEAR(screen.z, glm::dot(world - position, forward), 1e-3f);
        const Ray ray = camera->ScreenPointToRay(screen);
        // Gives the ray's closest point to the world point, provided the direction has unit
        // length, so a match means that the ray passes through it.
        const float along = glm::dot(world - ray.origin, ray.direction);
        ExpectNear(ray.GetPoint(along), world);
        ExpectNear(camera->ScreenToWorldPoint(screen), world);
    }
}

TEST_F(CameraTest, GlViewProjectionKeepsRightOnTheRightAndInFrontPositive) {
    const glm::mat4 gl = camera->GlViewProjection();
    const glm::mat4 engineClip = camera->ProjectionMatrix() * camera->ViewMatrix();
    // Taking a vec3 of a column drops its last row, so this compares what makes up clip x, y and
    // z. The w part is tested by the points below.
    for (int c = 0; c < 4; ++c) ExpectNear(glm::vec3(gl[c]), glm::vec3(engineClip[c]), 1e-5f);

    Transform& t = camera->GetTransform();
    struct Case {
        glm::vec3 local;
        bool inFront;
        float xSign;
    };
    for (const Case& c :
         {Case{{2, 0, 10}, true, 1}, Case{{-2, 1, 10}, true, -1}, Case{{0, 0, -10}, false, 0}}) {
        const glm::vec4 clip = gl * glm::vec4(t.TransformPoint(c.local), 1);
        EXPECT_EQ(clip.w > 0, c.inFront) << c.local.x << "," << c.local.z;
        // Behind the camera w is not positive, and dividing by it would give a mirrored position.
        if (!c.inFront) continue;
        EXPECT_EQ(clip.x > 0, c.xSign > 0);
        EXPECT_LT(std::abs(clip.z), clip.w) << "between the clip planes";
        const glm::vec3 viewport = camera->WorldToViewportPoint(t.TransformPoint(c.local));
        // Clip x over w runs from -1 to 1 and the viewport from 0 to 1, so the middle, 0, maps to
        // 0.5.
        EXPECT_NEAR(clip.x / clip.w * 0.5f + 0.5f, viewport.x, 1e-4f);
        EXPECT_NEAR(clip.y / clip.w * 0.5f + 0.5f, viewport.y, 1e-4f);
    }
    // The GL view space is right-handed: the camera looks along its -Z.
    EXPECT_LT((camera->GlViewMatrix() * glm::vec4(t.TransformPoint({0, 0, 4}), 1)).z, 0);
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraAndTargetsSetTheAspect) {
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), camera);
    camera->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "an untagged camera is not the main one";
    other->GetGameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), other);

    EXPECT_NEAR(other->Aspect(), 1920.0f / 1080.0f, 1e-6f);
    // A target texture takes over from the screen as the source of the size, turning the aspect
    // from about 1.78 to 0.5625.
    other->targetTexture = std::make_shared<RenderTexture>(1080, 1920);
    EXPECT_NEAR(other->Aspect(), 1080.0f / 1920.0f, 1e-6f);
    EXPECT_EQ(other->PixelHeight(), 1920);

    // Headless, the render step leaves the texture as it is and says so once.
    StepFrames(3);
    EXPECT_TRUE(other->targetTexture->IsCreated());
    // Three frames have run, so a message on every frame would count 3.
    int lines = 0;
    for (const auto& line : LogLines()) lines += line.find("no front end draws") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

}  // namespace
