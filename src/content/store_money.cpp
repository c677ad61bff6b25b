// The money of the checkout: five notes and five coins (what the customer hands over and the
// change counted onto the tray) and the two cards a customer may pay with. Each is a thin
// model lying flat on its origin with an outline that starts off; none has a collider, as a
// tap on the offered money goes to the customer's money holder.

#include "content/store_models.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/outline.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <array>
#include <string>
#include <vector>

namespace content {
namespace {

using namespace engine;

struct NoteLook {
    std::string name, value;
    glm::vec4 paper;
};

struct CoinLook {
    std::string name;
    /// Diameter and thickness, metres.
    float diameter, thickness;
    glm::vec4 metal;
};

constexpr glm::vec3 kNoteSize{0.156f, 0.002f, 0.066f};
constexpr glm::vec3 kCardSize{0.086f, 0.002f, 0.054f};
constexpr glm::vec4 kCopper{0.72f, 0.42f, 0.22f, 1};
constexpr glm::vec4 kSilver{0.76f, 0.77f, 0.8f, 1};

// Green-grey paper, a shade apart per value so the notes on the tray tell apart at a glance.
const std::array<NoteLook, 5>& Notes() {
    static const std::array<NoteLook, 5> notes{{
        {"Dollar_1", "$1", {0.62f, 0.7f, 0.6f, 1}},
        {"Dollar_5", "$5", {0.58f, 0.67f, 0.58f, 1}},
        {"Dollar_10", "$10", {0.55f, 0.65f, 0.55f, 1}},
        {"Dollar_20", "$20", {0.52f, 0.62f, 0.52f, 1}},
        {"Dollar_50", "$50", {0.49f, 0.6f, 0.5f, 1}},
    }};
    return notes;
}

const std::array<CoinLook, 5>& Coins() {
    static const std::array<CoinLook, 5> coins{{
        {"Cent_1", 0.019f, 0.0015f, kCopper},
        {"Cent_5", 0.021f, 0.002f, kSilver},
        {"Cent_10", 0.018f, 0.0014f, kSilver},
        {"Cent_25", 0.024f, 0.0018f, kSilver},
        {"Cent_50", 0.031f, 0.0022f, kSilver},
    }};
    return coins;
}

GameObject* MoneyRoot(const std::string& name) {
    GameObject* root = GameObject::Create(name);
    root->AddComponent<Outline>()->SetEnabled(false);
    return root;
}

// The value printed on the note's upper face: a world-space text lying flat, read from above
// with its top toward the note's far long edge.
void PrintValue(Transform& note, const std::string& value) {
    constexpr float kUnit = 0.001f;  // metres per text unit
    RectTransform* label = RectTransform::Create("Value", &note);
    label->SetSizeDelta({kNoteSize.x / kUnit * 0.9f, kNoteSize.z / kUnit * 0.9f});
    Transform& t = label->GetTransform();
    t.SetLocalPosition({0, kNoteSize.y / 2 + 0.0005f, 0});
    // Interface graphics read from their -Z side: turned a quarter about X, that side faces up.
    t.SetLocalEulerAngles({90, 0, 0});
    t.SetLocalScale(glm::vec3(kUnit));
    auto* text = label->GetGameObject().AddComponent<Text>();
    text->text = value;
    text->fontSize = 40;
    text->fontStyle = FontStyle::Bold;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = {0.12f, 0.28f, 0.16f, 1};
    text->raycastTarget = false;
}

GameObject* BuildNote(const NoteLook& look) {
    GameObject* root = MoneyRoot(look.name);
    Transform& t = root->GetTransform();
    MakePart("Paper", t, PrimitiveMesh::Cube, {0, 0, 0}, kNoteSize, look.paper);
    PrintValue(t, look.value);
    return root;
}

GameObject* BuildCoin(const CoinLook& look) {
    GameObject* root = MoneyRoot(look.name);
    MakePart("Metal", root->GetTransform(), PrimitiveMesh::Cylinder, {0, 0, 0},
             {look.diameter, look.thickness, look.diameter}, look.metal);
    return root;
}

GameObject* BuildCard(const std::string& name, glm::vec4 colour) {
    GameObject* root = MoneyRoot(name);
    Transform& t = root->GetTransform();
    MakePart("Plastic", t, PrimitiveMesh::Cube, {0, 0, 0}, kCardSize, colour);
    // The chip on the upper face, toward one short edge.
    MakePart("Chip", t, PrimitiveMesh::Cube, {-0.025f, kCardSize.y / 2 + 0.0002f, 0.004f},
             {0.012f, 0.0004f, 0.01f}, {0.85f, 0.72f, 0.35f, 1});
    return root;
}

}  // namespace

const std::vector<std::string>& NoteTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const NoteLook& note : Notes()) list.push_back(note.name);
        return list;
    }();
    return names;
}

const std::vector<std::string>& CoinTemplateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const CoinLook& coin : Coins()) list.push_back(coin.name);
        return list;
    }();
    return names;
}

void RegisterMoneyTemplates() {
    for (const NoteLook& note : Notes()) Templates::Register(note.name, [&note] { return BuildNote(note); });
    for (const CoinLook& coin : Coins()) Templates::Register(coin.name, [&coin] { return BuildCoin(coin); });
    Templates::Register(std::string(kBankCardTemplate), [] {
        return BuildCard(std::string(kBankCardTemplate), {0.9f, 0.7f, 0.1f, 1});
    });
    Templates::Register(std::string(kCreditCardTemplate), [] {
        return BuildCard(std::string(kCreditCardTemplate), {0.2f, 0.3f, 0.8f, 1});
    });
}

}  // namespace content
