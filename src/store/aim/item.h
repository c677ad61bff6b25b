#pragma once
// One product instance (in a carton, on a shelf, on the counter): its catalogue entry, its
// outline and whether it is armed for scanning at the checkout.

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/render/outline.h"
#include "store/controller/game_states.h"

struct QV_ItemData;

class QV_Item : public engine::Behaviour {
public:
    Clickable isClickable = Clickable::No;
    engine::Ref<engine::Outline> itemOutline;
    QV_ItemData* itemData = nullptr;

    /// Stores the flag and shows the outline exactly when armed.
    void ManageClickable(Clickable clickable);
    void ManageOuline(bool show);
    /// Set once the product has been scanned at the checkout: it is never scanned again.
    bool IsScanned() const { return scanned_; }
    void MarkScanned() { scanned_ = true; }

protected:
    /// A tap on an armed product during the checkout scans it.
    void OnPointerDown() override;

private:
    bool scanned_ = false;
};
