// The customer templates: four figures of plain parts, each with the customer component and its
// animation player on the root. A figure stands on its origin and faces +Z. Its parts have no
// colliders, so customers block neither the player, the aim rays nor the navigation mesh; only
// the money holder, shown while the customer pays, has one, for the tap on the money.
//
// The figure's limbs hang from pivots (hips and shoulders) so the states turn them about X: a
// negative angle swings a limb forward. Every state keys every limb, so whichever state played
// before, the new one shows its own whole pose.

#include "content/store_models.h"
#include "content/store_scene_parts.h"
#include "platform/animation/animator.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "platform/physics/box_collider.h"
#include "store/customers/customer.h"
#include "store/payment/currency_click.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace content {
namespace {

using namespace engine;

enum class Headwear { Hair, Cap };

/// How one customer looks: its height (feet to the top of the head), build and colours.
struct CustomerLook {
    std::string name;
    float height;
    /// Shoulder width factor.
    float build;
    glm::vec4 skin, shirt, trousers, shoes, top;
    Headwear headwear;
};

const std::vector<CustomerLook>& Looks() {
    static const std::vector<CustomerLook> looks{
        {.name = "Customer_1",
         .height = 1.62f,
         .build = 0.95f,
         .skin = {0.96f, 0.80f, 0.69f, 1},
         .shirt = {0.80f, 0.26f, 0.30f, 1},
         .trousers = {0.20f, 0.25f, 0.45f, 1},
         .shoes = {0.25f, 0.18f, 0.12f, 1},
         .top = {0.45f, 0.28f, 0.14f, 1},
         .headwear = Headwear::Hair},
        {.name = "Customer_2",
         .height = 1.70f,
         .build = 1.05f,
         .skin = {0.80f, 0.60f, 0.45f, 1},
         .shirt = {0.30f, 0.62f, 0.35f, 1},
         .trousers = {0.62f, 0.55f, 0.40f, 1},
         .shoes = {0.15f, 0.15f, 0.15f, 1},
         .top = {0.20f, 0.35f, 0.75f, 1},
         .headwear = Headwear::Cap},
        {.name = "Customer_3",
         .height = 1.78f,
         .build = 1.0f,
         .skin = {0.48f, 0.33f, 0.24f, 1},
         .shirt = {0.92f, 0.78f, 0.25f, 1},
         .trousers = {0.35f, 0.35f, 0.38f, 1},
         .shoes = {0.55f, 0.30f, 0.18f, 1},
         .top = {0.08f, 0.07f, 0.07f, 1},
         .headwear = Headwear::Hair},
        {.name = "Customer_4",
         .height = 1.85f,
         .build = 1.1f,
         .skin = {0.90f, 0.72f, 0.58f, 1},
         .shirt = {0.35f, 0.40f, 0.78f, 1},
         .trousers = {0.12f, 0.12f, 0.14f, 1},
         .shoes = {0.40f, 0.40f, 0.42f, 1},
         .top = {0.78f, 0.20f, 0.18f, 1},
         .headwear = Headwear::Cap},
    };
    return looks;
}

// Walking and turning speeds shared by every customer.
constexpr float kMoveSpeed = 1.3f;
constexpr float kRotateSpeed = 8;

// The grab states: one reach of the right arm per product. The product is taken at the arm's
// furthest point and put in the bag on the way back.
constexpr float kReachLength = 0.9f;
constexpr float kReachOut = 0.35f;
constexpr float kReachHeld = 0.45f;
constexpr float kReachBag = 0.75f;
constexpr float kReachAngle = -75;
// Where the right arm is when the product goes in the bag: back past the body toward the left.
constexpr glm::vec3 kBagPose{-15, 0, -12};
// Paying: the right hand is held out over this time, then kept there.
constexpr float kPayLength = 1.0f;
constexpr float kPayRaise = 0.5f;
constexpr float kPayAngle = -60;
constexpr float kIdleLength = 2.0f;
constexpr float kWalkLength = 0.9f;

// The arms at rest hang a little away from the body; the figure is built in this pose and every
// state that does not swing an arm ends with it here.
constexpr glm::vec3 kArmLeftRest{0, 0, -3};
constexpr glm::vec3 kArmRightRest{0, 0, 3};

constexpr const char* kLegLeft = "LegLeft";
constexpr const char* kLegRight = "LegRight";
constexpr const char* kBody = "Body";
constexpr const char* kArmLeft = "Body/ArmLeft";
constexpr const char* kArmRight = "Body/ArmRight";

/// The figure's measures, worked out from its height.
struct Proportions {
    float hip, torso, shoulderWidth, armLength, head;
    float legWidth, armWidth, handLength;
    /// Local position of the upper body and of the shoulders on it.
    glm::vec3 body, shoulderLeft, shoulderRight;
    /// The hand's centre on its arm's pivot.
    glm::vec3 hand;
};

Proportions ProportionsOf(const CustomerLook& look) {
    const float h = look.height;
    Proportions p;
    p.hip = 0.5f * h;
    p.torso = 0.33f * h;
    p.head = 0.12f * h;
    p.shoulderWidth = 0.22f * h * look.build;
    p.armLength = 0.38f * h;
    p.legWidth = 0.075f * h;
    p.armWidth = 0.05f * h;
    p.handLength = 0.06f * h;
    p.body = {0, p.hip, 0};
    const float shoulderX = p.shoulderWidth / 2 + p.armWidth / 2 + 0.005f;
    p.shoulderLeft = {-shoulderX, p.torso - p.armWidth / 2, 0};
    p.shoulderRight = {shoulderX, p.torso - p.armWidth / 2, 0};
    p.hand = {0, -p.armLength + p.handLength / 2, 0.02f};
    return p;
}

// [SECTION] The figure

void BuildLeg(Transform& root, const char* name, float x, const Proportions& p, const CustomerLook& look) {
    GameObject* hip = GameObject::Create(name, &root);
    hip->GetTransform().SetLocalPosition({x, p.hip, 0});
    constexpr float kShoe = 0.06f;
    MakePart("Leg", hip->GetTransform(), PrimitiveMesh::Cube, {0, -(p.hip - kShoe) / 2, 0},
             {p.legWidth, p.hip - kShoe, p.legWidth * 1.1f}, look.trousers);
    MakePart("Shoe", hip->GetTransform(), PrimitiveMesh::Cube, {0, -p.hip + kShoe / 2, 0.03f},
             {p.legWidth * 1.05f, kShoe, p.legWidth * 1.1f + 0.08f}, look.shoes);
}

Transform& BuildArm(Transform& body, const char* name, glm::vec3 shoulder, glm::vec3 rest,
                    const Proportions& p, const CustomerLook& look) {
    GameObject* pivot = GameObject::Create(name, &body);
    pivot->GetTransform().SetLocalPosition(shoulder);
    pivot->GetTransform().SetLocalEulerAngles(rest);
    const float sleeve = p.armLength - p.handLength;
    MakePart("Sleeve", pivot->GetTransform(), PrimitiveMesh::Cube, {0, -sleeve / 2 + p.armWidth / 2, 0},
             {p.armWidth, sleeve + p.armWidth, p.armWidth * 1.1f}, look.shirt);
    MakePart("HandModel", pivot->GetTransform(), PrimitiveMesh::Sphere, p.hand - glm::vec3(0, 0, 0.02f),
             {p.armWidth * 0.95f, p.handLength, p.armWidth}, look.skin);
    return pivot->GetTransform();
}

void BuildHead(Transform& body, const Proportions& p, const CustomerLook& look) {
    // The head and whatever is on it end at the figure's full height (on the upper body, which
    // starts at the hips).
    const float top = look.height - p.body.y;
    const float d = p.head;
    const float centre = top - d / 2;
    const float chin = centre - d / 2;
    MakePart("Neck", body, PrimitiveMesh::Cylinder, {0, (p.torso + chin) / 2, 0},
             {d * 0.4f, chin - p.torso + 0.04f, d * 0.4f}, look.skin);
    MakePart("Head", body, PrimitiveMesh::Sphere, {0, centre, 0}, {d * 0.85f, d, d * 0.9f}, look.skin);
    MakePart("Nose", body, PrimitiveMesh::Cube, {0, centre - d * 0.05f, d * 0.45f},
             {d * 0.12f, d * 0.16f, d * 0.1f}, look.skin * glm::vec4(0.92f, 0.9f, 0.9f, 1));
    if (look.headwear == Headwear::Hair) {
        MakePart("Hair", body, PrimitiveMesh::Sphere, {0, top - d * 0.3f, -d * 0.04f},
                 {d * 0.9f, d * 0.6f, d * 0.95f}, look.top);
    } else {
        MakePart("Cap", body, PrimitiveMesh::Sphere, {0, top - d * 0.25f, 0}, {d * 0.9f, d * 0.5f, d * 0.92f},
                 look.top);
        MakePart("Peak", body, PrimitiveMesh::Cube, {0, top - d * 0.3f, d * 0.5f},
                 {d * 0.7f, 0.015f, d * 0.35f}, look.top);
    }
}

// The bag hangs from the left hand; it is shown once the customer has a plan.
GameObject* BuildBag(Transform& armLeft, const Proportions& p) {
    constexpr glm::vec3 kBagSize{0.12f, 0.3f, 0.32f};
    const glm::vec4 paper{0.82f, 0.68f, 0.48f, 1};
    GameObject* bag = GameObject::Create("ShoppingBag", &armLeft);
    bag->GetTransform().SetLocalPosition(p.hand - glm::vec3(0, p.handLength / 2, 0.02f));
    MakePart("Sack", bag->GetTransform(), PrimitiveMesh::Cube, {0, -0.06f - kBagSize.y / 2, 0}, kBagSize,
             paper);
    MakePart("Handle", bag->GetTransform(), PrimitiveMesh::Cube, {0, -0.03f, 0}, {0.02f, 0.06f, 0.12f},
             paper * glm::vec4(0.8f, 0.8f, 0.8f, 1));
    bag->SetActive(false);
    return bag;
}

// The money holder sits where the right hand is held out when paying, so the offered card or
// notes appear in the hand. It is the money's tap target: a box around the hand on the aim
// layer (the money itself has no collider), with the component that takes the tap.
GameObject* BuildMoneyHolder(Transform& root, const Proportions& p) {
    constexpr float kTapBox = 0.25f;
    GameObject* holder = GameObject::Create("CurrencyHolder", &root);
    holder->SetLayer(kRaycastLayer);
    const glm::vec3 reach = QuatFromEuler({kPayAngle, 0, 0}) * p.hand;
    holder->GetTransform().SetLocalPosition(p.body + p.shoulderRight + reach);
    holder->AddComponent<BoxCollider>()->size = glm::vec3(kTapBox);
    holder->AddComponent<QV_CurrencyClick>();
    holder->SetActive(false);
    return holder;
}

// [SECTION] The states

/// A limb's pose over time, sampled into keys.
using Pose = std::function<glm::vec3(float t)>;

AnimationTrack Rotation(const char* path, float length, int keys, const Pose& euler) {
    AnimationTrack track;
    track.childPath = path;
    for (int i = 0; i <= keys; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(keys);
        track.keys.push_back({t, std::nullopt, euler(t), std::nullopt});
    }
    return track;
}

AnimationTrack Held(const char* path, glm::vec3 euler) {
    return {path, {{0, std::nullopt, euler, std::nullopt}}};
}

AnimationTrack BodyAt(glm::vec3 position, float length, int keys, const std::function<float(float)>& rise) {
    AnimationTrack track;
    track.childPath = kBody;
    for (int i = 0; i <= keys; ++i) {
        const float t = length * static_cast<float>(i) / static_cast<float>(keys);
        track.keys.push_back({t, position + glm::vec3(0, rise(t), 0), glm::vec3(0), std::nullopt});
    }
    return track;
}

// Keys the upper body, the left arm and the legs at rest, for the states that move only the
// right arm.
void AddStandingStill(AnimationClip& clip, const Proportions& p) {
    clip.tracks.push_back(BodyAt(p.body, clip.length, 1, [](float) { return 0.0f; }));
    clip.tracks.push_back(Held(kArmLeft, kArmLeftRest));
    clip.tracks.push_back(Held(kLegLeft, glm::vec3(0)));
    clip.tracks.push_back(Held(kLegRight, glm::vec3(0)));
}

float Wave(float t, float length) {
    return std::sin(glm::two_pi<float>() * t / length);
}

AnimationClip IdleClip(const Proportions& p) {
    AnimationClip clip;
    clip.name = "Idle";
    clip.length = kIdleLength;
    clip.loop = true;
    const float l = clip.length;
    clip.tracks.push_back(BodyAt(p.body, l, 8, [l](float t) { return 0.005f * Wave(t, l); }));
    clip.tracks.push_back(
        Rotation(kArmLeft, l, 8, [l](float t) { return kArmLeftRest + glm::vec3(1.5f * Wave(t, l), 0, 0); }));
    clip.tracks.push_back(Rotation(
        kArmRight, l, 8, [l](float t) { return kArmRightRest + glm::vec3(1.5f * Wave(t, l), 0, 0); }));
    clip.tracks.push_back(Held(kLegLeft, glm::vec3(0)));
    clip.tracks.push_back(Held(kLegRight, glm::vec3(0)));
    return clip;
}

AnimationClip WalkClip(const Proportions& p) {
    AnimationClip clip;
    clip.name = "Walk";
    clip.length = kWalkLength;
    clip.loop = true;
    const float l = clip.length;
    // The body is highest as the legs pass each other, twice a stride.
    clip.tracks.push_back(
        BodyAt(p.body, l, 8, [l](float t) { return 0.02f * std::abs(Wave(t + l / 4, l)) - 0.01f; }));
    clip.tracks.push_back(
        Rotation(kLegLeft, l, 12, [l](float t) { return glm::vec3(-25 * Wave(t, l), 0, 0); }));
    clip.tracks.push_back(
        Rotation(kLegRight, l, 12, [l](float t) { return glm::vec3(25 * Wave(t, l), 0, 0); }));
    clip.tracks.push_back(
        Rotation(kArmLeft, l, 12, [l](float t) { return kArmLeftRest + glm::vec3(20 * Wave(t, l), 0, 0); }));
    clip.tracks.push_back(Rotation(
        kArmRight, l, 12, [l](float t) { return kArmRightRest + glm::vec3(-20 * Wave(t, l), 0, 0); }));
    return clip;
}

AnimationClip GrabClip(const std::string& name, int products, const Proportions& p) {
    AnimationClip clip;
    clip.name = name;
    clip.length = kReachLength * static_cast<float>(products);
    AnimationTrack arm;
    arm.childPath = kArmRight;
    for (int i = 0; i < products; ++i) {
        const float start = kReachLength * static_cast<float>(i);
        arm.keys.push_back({start, std::nullopt, kArmRightRest, std::nullopt});
        arm.keys.push_back({start + kReachOut, std::nullopt, glm::vec3(kReachAngle, 0, 0), std::nullopt});
        arm.keys.push_back({start + kReachHeld, std::nullopt, glm::vec3(kReachAngle, 0, 0), std::nullopt});
        arm.keys.push_back({start + kReachBag, std::nullopt, kBagPose, std::nullopt});
        clip.events.push_back({start + kReachOut, "GrabItem"});
        clip.events.push_back({start + kReachBag, "PutItemInBag"});
    }
    arm.keys.push_back({clip.length, std::nullopt, kArmRightRest, std::nullopt});
    clip.tracks.push_back(std::move(arm));
    AddStandingStill(clip, p);
    return clip;
}

AnimationClip PayClip(const Proportions& p) {
    AnimationClip clip;
    clip.name = "PayNow";
    clip.length = kPayLength;
    AnimationTrack arm;
    arm.childPath = kArmRight;
    arm.keys.push_back({0, std::nullopt, kArmRightRest, std::nullopt});
    arm.keys.push_back({kPayRaise, std::nullopt, glm::vec3(kPayAngle, 0, 0), std::nullopt});
    arm.keys.push_back({clip.length, std::nullopt, glm::vec3(kPayAngle, 0, 0), std::nullopt});
    clip.tracks.push_back(std::move(arm));
    AddStandingStill(clip, p);
    return clip;
}

// [SECTION] The template

GameObject* BuildCustomer(const CustomerLook& look) {
    const Proportions p = ProportionsOf(look);
    GameObject* root = GameObject::Create(look.name);
    Transform& t = root->GetTransform();

    BuildLeg(t, kLegLeft, -p.legWidth * 0.65f, p, look);
    BuildLeg(t, kLegRight, p.legWidth * 0.65f, p, look);
    GameObject* body = GameObject::Create(kBody, &t);
    Transform& b = body->GetTransform();
    b.SetLocalPosition(p.body);
    MakePart("Torso", b, PrimitiveMesh::Cube, {0, p.torso / 2, 0},
             {p.shoulderWidth, p.torso, 0.12f * look.height}, look.shirt);
    MakePart("Belt", b, PrimitiveMesh::Cube, {0, 0.02f, 0},
             {p.shoulderWidth + 0.01f, 0.04f, 0.12f * look.height + 0.01f},
             look.trousers * glm::vec4(0.7f, 0.7f, 0.7f, 1));
    BuildHead(b, p, look);
    Transform& armLeft = BuildArm(b, "ArmLeft", p.shoulderLeft, kArmLeftRest, p, look);
    Transform& armRight = BuildArm(b, "ArmRight", p.shoulderRight, kArmRightRest, p, look);
    GameObject* hand = GameObject::Create("Hand", &armRight);
    hand->GetTransform().SetLocalPosition(p.hand);
    GameObject* bag = BuildBag(armLeft, p);
    GameObject* holder = BuildMoneyHolder(t, p);

    auto* animator = root->AddComponent<Animator>();
    animator->AddState(IdleClip(p));
    animator->AddState(WalkClip(p));
    animator->AddState(GrabClip("SingleGrab", 1, p));
    animator->AddState(GrabClip("DoubleGrab", 2, p));
    animator->AddState(GrabClip("TrippleGrab", 3, p));
    animator->AddState(GrabClip("QuadrupleGrab", 4, p));
    animator->AddState(PayClip(p));

    auto* customer = root->AddComponent<QV_Customer>();
    customer->myAnimator = animator;
    customer->moveSpeed = kMoveSpeed;
    customer->rotateSpeed = kRotateSpeed;
    customer->handPos = &hand->GetTransform();
    customer->shoppoingBag = bag;
    customer->currencyPos = &holder->GetTransform();
    customer->currencyClick = holder->GetComponent<QV_CurrencyClick>();
    return root;
}

}  // namespace

const std::vector<std::string>& CustomerTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const CustomerLook& look : Looks()) list.push_back(look.name);
        return list;
    }();
    return names;
}

void RegisterCustomerTemplates() {
    for (const CustomerLook& look : Looks())
        Templates::Register(look.name, [&look] { return BuildCustomer(look); });
}

}  // namespace content
