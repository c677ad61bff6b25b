// The store controller's gift cartons and the tutorial's first carton. Every 120 seconds of play
// while no gift is out, a carton of a random product of an owned licence is offered at the gift
// label for 90 seconds; it is taken through a rewarded offer and then becomes an ordinary saved
// carton. The tutorial drops one open carton of the first product.

#include "store/controller/gameplay.h"

#include "effects/my_utility.h"
#include "platform/app/log.h"
#include "platform/app/random.h"
#include "platform/core/engine.h"
#include "platform/math/euler.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "store/aim/item.h"
#include "store/aim/item_box_slot.h"
#include "store/cartons/delivery_box.h"
#include "store/deliveries/gift_item.h"
#include "store/stocking/product_mesh.h"

namespace {

constexpr int kGiftEverySeconds = 120;
constexpr float kGiftMessageSeconds = 2.5f;

// The product of a gift: from the first owned licence of a cyclic scan of the licence rows
// begun at a random row, one of its products drawn at random. The rows are the catalogue's
// licences in row order, whose ownership the shop keeps in step with the save.
const QV_ItemData* DrawGiftProduct() {
    const std::vector<QV_LicenseData*>& licences = Catalogue::Instance().Licenses();
    const int count = static_cast<int>(licences.size());
    if (count == 0) return nullptr;
    const int start = engine::Random::Range(0, count);
    for (int i = 0; i < count; ++i) {
        const QV_LicenseData* licence = licences[static_cast<std::size_t>((start + i) % count)];
        if (!licence || !licence->isPurchased) continue;
        if (licence->itemData.empty()) return nullptr;
        const int pick = engine::Random::Range(0, static_cast<int>(licence->itemData.size()));
        return licence->itemData[static_cast<std::size_t>(pick)];
    }
    return nullptr;
}

bool HasProductComponent(const std::string& productTemplate) {
    bool found = false;
    engine::InspectTemplate(productTemplate, [&found](engine::GameObject& root) {
        found = root.GetComponent<QV_Item>() != nullptr;
    });
    return found;
}

}  // namespace

// [SECTION] Gift timer

engine::Routine QV_Gameplay::GiftBoxStatus(QV_Gameplay* self) {
    // Counted at the start and after every second, so the first gift comes after 119 seconds.
    int counter = 0;
    for (;;) {
        if (!self->giftBoxAvailable && ++counter >= kGiftEverySeconds) {
            counter = 0;
            self->giftBoxAvailable = true;
            self->SpawnGiftBox();
        }
        co_await engine::WaitForSeconds{1};
    }
}

// [SECTION] The gift carton

void QV_Gameplay::SpawnGiftBox() {
    // Without a product to give, the gift stays "out": no further gift in this scene.
    const QV_ItemData* product = DrawGiftProduct();
    if (!product || !HasProductComponent(product->itemPrefab)) return;

    QV_GiftItem* label = giftItem.Get();
    const glm::vec3 position = label ? label->GetTransform().Position() : glm::vec3(0);
    const glm::vec3 angles = label ? label->GetTransform().LocalEulerAngles() : glm::vec3(0);
    QV_DeliveryBox* box = MakeProductCarton(*product, position, angles, product->packCount);
    if (!box) return;
    box->giftBox = GiftBox::Yes;
    // An untaken gift has no record.
    box->BoxSpawned(false);

    if (label) {
        label->GetGameObject().SetActive(true);
        const engine::Ref<QV_Gameplay> self(this);
        label->StartTimer(&box->GetGameObject(), [self] {
            if (QV_Gameplay* gameplay = self.Get()) gameplay->GiftTimeUp();
        });
    }
    ShowDeliveryMessage("Key_Gift_Box");
    PlaySFX(gameplaySounds.taskSfx, 0.4f, 1.4f);
    MyUtility::Invoke(
        this,
        [self = engine::Ref<QV_Gameplay>(this)] {
            if (QV_Gameplay* gameplay = self.Get()) gameplay->HideDeliveryBar();
        },
        kGiftMessageSeconds);
}

void QV_Gameplay::PickGiftBox(engine::Ref<QV_DeliveryBox> carton) {
    QV_DeliveryBox* box = carton.Get();
    if (!box || box->giftBox != GiftBox::Yes) return;
    if (QV_GiftItem* label = giftItem.Get()) label->EndTimer();
    giftBoxAvailable = false;
    box->giftBox = GiftBox::No;
    deliveryBox = box;
    AddDeliveyBoxes(*box);
    box->PickItem();
}

void QV_Gameplay::GiftTimeUp() {
    giftBoxAvailable = false;
    if (QV_ItemBoxSlot* slot = itemBoxSlot.Get()) slot->GetGameObject().SetActive(false);
}

// [SECTION] Tutorial delivery

void QV_Gameplay::TutorialDelivery(engine::Ref<engine::Transform> spawnPoint) {
    const QV_ItemData* product = itemsList.empty() ? nullptr : itemsList.front();
    const engine::Transform* point = spawnPoint.Get();
    if (!product || !point) {
        engine::Debug::LogError("the tutorial carton has no product or no place");
        return;
    }
    QV_DeliveryBox* box = MakeProductCarton(*product, point->Position(), glm::vec3(0), product->packCount);
    if (!box) return;
    box->BoxSpawned(true);
    box->BoxAnim(true);
    AddDeliveyBoxes(*box);
    ObjectiveDone();
}
