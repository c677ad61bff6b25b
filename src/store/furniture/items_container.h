#pragma once
// A placed furniture piece (shelf, rack, fridge, freezer): its storage kind, its blocks and its
// outline. Moving and placing it come with furniture placement.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"
#include "state/catalogue.h"

#include <vector>

struct QV_ItemData;
class QV_ShelfBlock;

class QV_ItemsContainer : public engine::Behaviour {
public:
    int _ID = 0;
    ShelfType shelfType = ShelfType::None;
    engine::Ref<engine::Collider> myCollider;
    QV_ItemData* containerData = nullptr;
    engine::Ref<engine::Outline> itemOutline;
    std::vector<engine::Ref<engine::Transform>> customerPoints;
    std::vector<engine::Ref<QV_ShelfBlock>> blocksList;

    void ManageOuline(bool show);
};
