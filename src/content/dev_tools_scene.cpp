// The developer scene "DevTools": a lit floor, a camera and the three keyboard tools. One Space
// press flies the ball along its previewed path, moves the cube along its curve (after 2 s)
// and captures the product on its plinth into Img_N.png in the data folder.

#include "content/dev_tools_scene.h"

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "devtools/projectile.h"
#include "devtools/quadratic_curve.h"
#include "devtools/take_screenshot.h"
#include "platform/core/engine.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_texture.h"
#include "platform/ui/ui.h"
#include "state/catalogue.h"
#include "state/item_data.h"

#include <memory>

namespace content {

using namespace engine;

namespace {

// The size becomes the same scale on all three axes, so the ball stays round whatever size is
// asked for.
GameObject* Sphere(const std::string& name, glm::vec3 at, float size, glm::vec4 colour) {
    GameObject* ball = GameObject::Create(name);
    ball->GetTransform().SetPosition(at);
    ball->GetTransform().SetLocalScale(glm::vec3(size));
    ball->AddComponent<MeshRenderer>(PrimitiveMesh::Sphere)->Material()->SetColor(colour);
    return ball;
}

// Wires the flight tool to its start, target and path line. The post is centred at 0.5 and 1 high,
// so its top lies at 1 and the fire point at 1.1 sits just above it.
void BuildProjectile() {
    MakeBlock("FirePost", nullptr, -6, 0.5f, 0, 0.2f, 1, 0.2f, 0.45f, 0.3f, 0.2f);
    Transform& fire = GameObject::Create("FirePoint")->GetTransform();
    fire.SetPosition({-6, 1.1f, 0});
    GameObject* target = Sphere("TargetMarker", {-1, 2, 0}, 0.3f, {0.9f, 0.2f, 0.2f, 1});
    auto* line = GameObject::Create("PathLine")->AddComponent<LineRenderer>();
    line->startWidth = 0.05f;
    // The ball starts where the fire point is now, so the fire point has to be placed before this
    // line.
    auto* ball = Sphere("Ball", fire.Position(), 0.25f, {0.95f, 0.8f, 0.2f, 1})->AddComponent<Projectile>();
    ball->_Steps = 0.05f;
    ball->_Line = line;
    ball->firePoint = &fire;
    ball->targetPoint = &target->GetTransform();
    ball->mouseTargetPoint = true;
}

// Joins two posts by a curve whose centre point is their midpoint: x runs from -4 to 4, which
// gives 0, at the same height and depth. The cube starts on PostA, the curve's first end.
void BuildCurve() {
    GameObject* a = MakeBlock("PostA", nullptr, -4, 0.5f, 5, 0.2f, 1, 0.2f, 0.3f, 0.4f, 0.6f);
    GameObject* b = MakeBlock("PostB", nullptr, 4, 0.5f, 5, 0.2f, 1, 0.2f, 0.3f, 0.4f, 0.6f);
    GameObject* centre = GameObject::Create("CurveCentre");
    centre->GetTransform().SetPosition({0, 0.5f, 5});
    GameObject* cube = MakeBlock("CurveCube", nullptr, -4, 0.5f, 5, 0.4f, 0.4f, 0.4f, 0.3f, 0.8f, 0.4f);
    auto* curve = GameObject::Create("Curve")->AddComponent<QuadraticCurve>();
    curve->pointA = &a->GetTransform();
    curve->pointB = &b->GetTransform();
    curve->centerPoint = &centre->GetTransform();
    // The ends, the centre and the height are set before ScenePoints() is asked for the marks
    // below. The marks are made once, so they stay put if a post is moved later.
    curve->_Height = 3;
    curve->_Target = &cube->GetTransform();
    // The scene view's marks of the curve, drawn here as small spheres.
    for (const glm::vec3& point : curve->ScenePoints()) Sphere("CurvePoint", point, 0.1f, {1, 1, 1, 1});
}

// Sets up the capture: a model over the plinth, a second camera facing it and a portrait picture
// to draw into. The holder at 1.3 keeps the model clear of the plinth, whose top is at 0.8; the
// stand-by block, 0.5 high, spans 1.05 to 1.55.
void BuildScreenshot() {
    MakeBlock("Plinth", nullptr, 7, 0.4f, 2, 1, 0.8f, 1, 0.6f, 0.6f, 0.62f);
    GameObject* holder = GameObject::Create("ModelHolder");
    holder->GetTransform().SetPosition({7, 1.3f, 2});
    const auto& products = Catalogue::Instance().Products();
    GameObject* model = nullptr;
    // The list is tested first because front() on an empty vector is undefined. An empty
    // catalogue, or a first product with no prefab name, leaves the model null.
    if (!products.empty() && !products.front()->itemPrefab.empty())
        model = Instantiate(products.front()->itemPrefab, holder->GetTransform().Position(),
                            glm::quat(1, 0, 0, 0), &holder->GetTransform());
    // Also covers an Instantiate() that gave nothing, so the screenshot tool gets a model to
    // capture even without usable catalogue data.
    if (!model)
        model = MakeBlock("Model", &holder->GetTransform(), 0, 0, 0, 0.3f, 0.5f, 0.3f, 0.8f, 0.3f, 0.3f);
    GameObject* eye = GameObject::Create("ShotCamera");
    eye->GetTransform().SetPosition({7, 1.4f, 0.3f});
    // Aimed after it is placed, since the direction depends on where the camera stands: 1.7 in
    // front of the holder, looking slightly down.
    eye->GetTransform().LookAt({7, 1.2f, 2});
    auto* camera = eye->AddComponent<Camera>();
    camera->depth = -1;  // under the main view until it draws into its picture
    auto* shot = GameObject::Create("Screenshot")->AddComponent<TakeScreenshot>();
    shot->mainCam = camera;
    shot->renderTarget = std::make_shared<RenderTexture>(1080, 1920);
    shot->meshObject = model;
    shot->setPos = true;
}

}  // namespace

void BuildDevToolsScene() {
    BuildScope scope;
    GameObject* sun = GameObject::Create("Directional Light");
    sun->AddComponent<Light>();
    sun->GetTransform().SetLocalEulerAngles({50, -30, 0});
    // Centred at -0.05 and 0.1 thick, the floor has its top at 0, where the posts and the plinth
    // stand. It covers x from -12 to 12 and z from -6 to 10, which takes in all three tools.
    MakeBlock("Floor", nullptr, 0, -0.05f, 2, 24, 0.1f, 16, 0.8f, 0.8f, 0.76f);
    GameObject* eye = GameObject::Create("Main Camera");
    // The screenshot camera gets no such tag, which keeps the two cameras apart.
    eye->SetTag("MainCamera");
    eye->GetTransform().SetPosition({0, 5, -11});
    eye->GetTransform().LookAt({0, 1, 2});
    eye->AddComponent<Camera>();

    BuildProjectile();
    BuildCurve();
    BuildScreenshot();

    Canvas* canvas = Canvas::Create("HelpCanvas");
    Text* help = Label("Help", canvas->GetRectTransform(), {0.5f, 1}, {0, -50}, {1800, 70}, 40,
                       "Space: fly, move, capture \u2014 hold left button: aim");
    help->raycastTarget = false;
}

}  // namespace content
