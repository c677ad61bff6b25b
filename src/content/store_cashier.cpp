// The hired cashier behind the counter and the "cashier wanted" placard on it. The cashier is a
// figure of plain parts standing where the player serves, hidden until a hire; its countdown
// label hangs over its head, read from the shop floor, and its countdown's end ends the hire.
// The placard stands on the counter while no cashier is hired.

#include "content/hud_widgets.h"
#include "content/store_models.h"
#include "content/store_scene_parts.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/ui/text.h"
#include "store/cashier/cashier.h"
#include "store/controller/gameplay.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace content {
namespace {

using namespace engine;

// Where the player stands to serve, facing the counter (-X).
constexpr glm::vec3 kCashierPlace{5.3f, 0, 3.0f};
constexpr float kCashierYaw = -90;
// On the counter's front face (x 3.7), beside the queue's head.
constexpr glm::vec3 kPlacardPlace{3.68f, 0.72f, 2.25f};

constexpr glm::vec4 kSkin{0.86f, 0.68f, 0.55f, 1};
constexpr glm::vec4 kUniform{0.16f, 0.55f, 0.42f, 1};
constexpr glm::vec4 kApron{0.95f, 0.93f, 0.86f, 1};
constexpr glm::vec4 kTrousers{0.18f, 0.18f, 0.22f, 1};
constexpr glm::vec4 kHair{0.22f, 0.14f, 0.08f, 1};

constexpr float kHip = 0.85f, kTorso = 0.58f, kArm = 0.62f;
constexpr glm::vec3 kShoulderLeft{-0.24f, kTorso - 0.04f, 0};
constexpr glm::vec3 kShoulderRight{0.24f, kTorso - 0.04f, 0};
// Typing: both forearms reach over the counter; the hands tap in turn.
constexpr float kTypingAngle = -55, kTapDepth = 6, kTapLength = 0.5f;
constexpr float kIdleLength = 2;

constexpr const char* kArmLeft = "Body/ArmLeft";
constexpr const char* kArmRight = "Body/ArmRight";

void BuildArm(Transform& body, const char* name, glm::vec3 shoulder) {
    GameObject* pivot = GameObject::Create(name, &body);
    pivot->GetTransform().SetLocalPosition(shoulder);
    MakePart("Sleeve", pivot->GetTransform(), PrimitiveMesh::Cube, {0, -kArm / 2 + 0.05f, 0},
             {0.09f, kArm - 0.05f, 0.1f}, kUniform);
    MakePart("HandModel", pivot->GetTransform(), PrimitiveMesh::Sphere, {0, -kArm + 0.02f, 0},
             {0.085f, 0.1f, 0.085f}, kSkin);
}

GameObject* BuildFigure(Transform* parent) {
    GameObject* root = GameObject::Create("Cashier", parent);
    Transform& t = root->GetTransform();
    t.SetLocalPosition(kCashierPlace);
    t.SetLocalEulerAngles({0, kCashierYaw, 0});
    for (const float side : {-1.0f, 1.0f})
        MakePart("Leg", t, PrimitiveMesh::Cube, {side * 0.1f, kHip / 2, 0}, {0.14f, kHip, 0.16f}, kTrousers);
    GameObject* body = GameObject::Create("Body", &t);
    Transform& b = body->GetTransform();
    b.SetLocalPosition({0, kHip, 0});
    MakePart("Torso", b, PrimitiveMesh::Cube, {0, kTorso / 2, 0}, {0.4f, kTorso, 0.22f}, kUniform);
    MakePart("Apron", b, PrimitiveMesh::Cube, {0, kTorso / 2 - 0.1f, 0.115f}, {0.32f, kTorso, 0.01f}, kApron);
    MakePart("Head", b, PrimitiveMesh::Sphere, {0, kTorso + 0.16f, 0}, {0.19f, 0.22f, 0.2f}, kSkin);
    MakePart("Hair", b, PrimitiveMesh::Sphere, {0, kTorso + 0.22f, -0.015f}, {0.2f, 0.13f, 0.21f}, kHair);
    BuildArm(b, "ArmLeft", kShoulderLeft);
    BuildArm(b, "ArmRight", kShoulderRight);
    return root;
}

AnimationTrack Arm(const char* path, float length, float phase, float angle, float swing) {
    AnimationTrack track;
    track.childPath = path;
    constexpr int kKeys = 8;
    for (int i = 0; i <= kKeys; ++i) {
        const float time = length * static_cast<float>(i) / kKeys;
        const float wave = std::sin(glm::two_pi<float>() * (time / length + phase));
        track.keys.push_back({time, std::nullopt, glm::vec3(angle + swing * wave, 0, 0), std::nullopt});
    }
    return track;
}

AnimationClip Clip(const char* name, float length, float angle, float swing, float phaseRight) {
    AnimationClip clip;
    clip.name = name;
    clip.length = length;
    clip.loop = true;
    clip.tracks.push_back(Arm(kArmLeft, length, 0, angle, swing));
    clip.tracks.push_back(Arm(kArmRight, length, phaseRight, angle, swing));
    return clip;
}

QV_Cashier* BuildCashier(QV_Gameplay& gameplay, Transform* parent) {
    GameObject* root = BuildFigure(parent);
    auto* animator = root->AddComponent<Animator>();
    animator->AddState(Clip("Idle", kIdleLength, 0, 1.5f, 0));
    animator->AddState(Clip("Typing", kTapLength, kTypingAngle, kTapDepth, 0.5f));
    auto* cashier = root->AddComponent<QV_Cashier>();
    cashier->myAnimator = animator;
    // Over the head, turned to be read from the shop floor (-X of the store).
    Text* label = WorldLabel("TimerTxt", root->GetTransform(), {0, kHip + kTorso + 0.55f, 0}, 180, {380, 70},
                             0.004f, 40, {0.1f, 0.12f, 0.16f, 0.85f}, {1, 0.85f, 0.3f, 1});
    cashier->timerTxt = label;
    const Ref<QV_Gameplay> controller(&gameplay);
    cashier->onServiceDone.AddCall(Ref<Object>(&gameplay), [controller] {
        if (QV_Gameplay* g = controller.Get()) g->EndCashierService();
    });
    // Shown, it would start counting on its first frame: a hire shows it.
    root->SetActive(false);
    return cashier;
}

// A sign hung on the counter's front, the queue's side, read from the shop floor. Below the
// counter's top it hides none of the products laid there from the player serving behind it.
GameObject* BuildPlacard(Transform* parent) {
    GameObject* placard = GameObject::Create("CashierWanted", parent);
    Transform& t = placard->GetTransform();
    t.SetLocalPosition(kPlacardPlace);
    MakePart("Board", t, PrimitiveMesh::Cube, {0.008f, 0, 0}, {0.015f, 0.32f, 0.6f}, {0.95f, 0.95f, 0.9f, 1});
    Text* text = WorldLabel("Label", t, {-0.002f, 0, 0}, 90, {220, 110}, 0.0025f, 40, {1, 0.85f, 0.25f, 1},
                            {0.1f, 0.1f, 0.1f, 1});
    Translate(*text, "Key_Cashier_Wanted");
    return placard;
}

}  // namespace

void BuildStoreCashier(QV_Gameplay& gameplay) {
    GameObject* store = GameObject::Find("Store");
    Transform* root = store ? &store->GetTransform() : nullptr;
    gameplay._Cashier = BuildCashier(gameplay, root);
    gameplay.cashierList.push_back(BuildPlacard(root));
}

}  // namespace content
