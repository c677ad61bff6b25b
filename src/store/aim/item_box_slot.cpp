/*
 * Fills the panel's texts and picture from the catalogue entry of the last product it was given.
 * SetInfo stores the product and redraws at once, and the language event redraws through the same
 * method, so both paths build the same content.
 */
#include "store/aim/item_box_slot.h"

#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "store/aim/item.h"

void QV_ItemBoxSlot::OnEnable() {
    // Subscribed once for the component's life: enabling it again must not call the handler twice.
    languageSubscription_.Subscribe(LanguageManager::ChangeEvent(), engine::Ref<engine::Object>(this),
                                    [this] { OnLanguageChange(); });
}

// Released on destruction rather than on disabling, so a hidden panel still follows language
// changes.
void QV_ItemBoxSlot::OnDestroy() { languageSubscription_.Unsubscribe(LanguageManager::ChangeEvent()); }

void QV_ItemBoxSlot::SetInfo(QV_Item* item) {
    if (!item) return;
    myItem = item;
    OnLanguageChange();
}

std::string QV_ItemBoxSlot::GetTranslation(std::string_view key) const { return TranslatedOrEmpty(key); }

void QV_ItemBoxSlot::OnLanguageChange() {
    const QV_Item* item = myItem.Get();
    // Without a product or its entry the panel keeps what it showed before.
    if (!item || !item->itemData) return;
    const QV_ItemData& data = *item->itemData;
    if (engine::Image* image = itemImg.Get()) image->sprite = data.itemSprite;
    if (engine::Text* text = packCount.Get())
        text->text = TextFormat::Of("<b>" + GetTranslation("Key_Count") + "  </b><color=cyan>{0:00}</color>",
                                    data.packCount);
    if (engine::Text* text = itemName.Get())
        text->text = TextFormat::Of(
            "<b>" + GetTranslation("Key_Name") + "  </b><color=cyan>" + data.productName + "</color>", data.packCount);
    if (engine::Text* text = itemStorage.Get()) {
        std::string storage = TextFormat::Of("<b>" + GetTranslation("Key_Storage") + "  </b><color=cyan>" +
                                                 std::string(engine::EnumName(data.shelfType)) + "</color>",
                                             data.packCount);
        // Turns the underscores of the enumerator name into spaces, as in A_B to A B. The loop
        // also runs over the translated label.
        for (char& c : storage)
            if (c == '_') c = ' ';
        text->text = storage;
    }
}
