#pragma once
// The carton information panel of the HUD: name, pack size and storage kind of the product in
// the aimed carton, rebuilt on every language change.

#include "platform/core/behaviour.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <string>
#include <string_view>

class QV_Item;

class QV_ItemBoxSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Text> itemName, packCount, itemStorage;
    engine::Ref<engine::Image> itemImg;
    engine::Ref<QV_Item> myItem;

    /// Shows that product's data; an empty argument is ignored.
    void SetInfo(QV_Item* item);
    void OnLanguageChange();
    std::string GetTranslation(std::string_view key) const;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::EventSubscription<> languageSubscription_;
};
