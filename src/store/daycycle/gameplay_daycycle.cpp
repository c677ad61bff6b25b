// The store controller's side of the store sign: opening the store for the first time and
// following the sign's state.

#include "store/controller/gameplay.h"

#include "platform/core/game_object.h"
#include "state/save_data.h"
#include "store/daycycle/store_badge.h"

namespace {

/// The objective from which the store may open.
constexpr int kOpenStoreIndex = 7;

}  // namespace

void QV_Gameplay::OpenStore() {
    if (SaveData::Instance().gameValues.objectiveIndex < kOpenStoreIndex) return;
    QV_StoreBadge* badge = storeBadge.Get();
    if (!badge) return;
    badge->GetGameObject().SetActive(true);
    badge->OpenStore();
}

void QV_Gameplay::StoreStatus(bool value) {
    storeOpen = value;
    if (CurrentObjective() == ObjectiveType::OpenStore && storeOpen) {
        ObjectiveDone();
        SpawnCustomer();
    }
    PlaySFX(gameplaySounds.taskSfx, 0.4f, 1.8f);
}
