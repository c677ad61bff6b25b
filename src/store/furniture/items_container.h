#pragma once
// A furniture piece (shelf, rack, fridge, freezer) standing on the store floor: its storage
// kind, its shelf blocks (whose stock it saves), the points where customers stand, and the
// green or red preview it turns into while the player carries it.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"
#include "state/catalogue.h"

#include <glm/vec4.hpp>

#include <memory>
#include <vector>

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

struct QV_ItemData;
class QV_ShelfBlock;

class QV_ItemsContainer : public engine::Behaviour {
public:
    /// The saved record's identifier (1-based position in the furniture records).
    int _ID = 0;
    ShelfType shelfType = ShelfType::None;
    /// Shown while the piece is carried; optional.
    engine::Ref<engine::GameObject> shelfPlacement;
    engine::Ref<engine::Collider> myCollider;
    /// The catalogue entry, read on the templates (cleared on an unpacked piece).
    QV_ItemData* containerData = nullptr;
    engine::Ref<engine::Outline> itemOutline;
    /// The renderers that show the preview.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Transform>> customerPoints;
    /// Block i is saved in slot i of the record.
    std::vector<engine::Ref<QV_ShelfBlock>> blocksList;
    bool detectColliders = false;
    /// The preview shows red: placing is blocked.
    bool redZone = false;
    int posIndex = 0;
    /// The preview's tint, shared by the listed renderers while the piece is carried.
    std::shared_ptr<engine::Material> runtimeMaterial;
    /// Each listed renderer's own material while the piece is carried (null for one that is gone).
    std::vector<std::shared_ptr<engine::Material>> cachedMaterials;
    /// What overlaps the carried piece now.
    std::vector<engine::Ref<engine::GameObject>> detectedObjects;

    int BoxID() const { return boxID; }
    void SetBoxID(int id) { boxID = id; }
    bool IsShiting() const { return isShifting; }

    /// Turns the piece into the carried preview.
    void PickContainer();
    void TransparentObject() { PickContainer(); }
    /// Turns the preview back into a solid piece and saves it.
    void Place();
    void SetColor(glm::vec4 color);
    void ResetTransparency();
    /// The next customer standing point, in turn; null when the piece has none.
    engine::Transform* CustomerPoint();
    /// Saves the stock of one of the piece's blocks.
    void UpdateBlockState(QV_ShelfBlock* shelfBlock);
    void ManageOuline(bool show);

protected:
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetShifting(bool shifting);
    void EvaluateOverlaps();
    void SetRedZone(bool red);

    /// The carton record the piece came from; -1 once it has its own furniture record.
    int boxID = -1;
    bool isShifting = false;
    /// The fixed step whose overlaps decided the colour last.
    double evaluatedStep_ = -1;
};
