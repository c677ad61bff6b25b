// The store controller's shared services: sounds, translations, the money display, the prompt
// bar, catalogue look-ups and the language handler.

#include "store/controller/gameplay.h"

#include "localization/language_manager.h"
#include "localization/text_format.h"
#include "platform/app/wall_clock.h"
#include "state/catalogue.h"
#include "state/item_data.h"
#include "state/save_data.h"
#include "store/aim/item.h"
#include "store/furniture/items_container.h"
#include "store/stocking/shelf_block.h"

// Volume and pitch are set on the one shared source just before the clip plays, and they are not
// put back afterwards. Each call therefore sets both again. A missing source or an empty clip
// returns before either is changed.
void QV_Gameplay::PlaySFX(const std::shared_ptr<const engine::AudioClip>& clip, float vol, float pitch) {
    engine::AudioSource* source = gameplaySounds.defaultSfx.Get();
    if (!source || !clip) return;
    source->SetVolume(vol);
    source->SetPitch(pitch);
    source->PlayOneShot(clip);
}

void QV_Gameplay::ClickSFX() {
    PlaySFX(gameplaySounds.clickSfx, 1, 1.1f);
}
void QV_Gameplay::AddCutSFX() {
    PlaySFX(gameplaySounds.numSfx, 0.2f, 1.8f);
}
void QV_Gameplay::AppearSFX() {
    PlaySFX(gameplaySounds.appearSfx, 0.5f, 1.3f);
}
void QV_Gameplay::ErrorSFX() {
    PlaySFX(gameplaySounds.errorSfx, 1, 1);
}

// Only the clip comes from the purchase source; the sound itself plays through the default one at
// half volume. When the purchase source is missing, the null clip makes PlaySFX return without a
// sound.
void QV_Gameplay::PurchaseSFX() {
    const engine::AudioSource* purchase = gameplaySounds.purchaseSfx.Get();
    PlaySFX(purchase ? purchase->Clip() : nullptr, 0.5f, 1);
}

std::string QV_Gameplay::GetTranslation(std::string_view _Key) const {
    return TranslatedOrEmpty(_Key);
}

// Copies both amounts out of the save, so a later change there shows only after this runs again.
// An amount of 12.5 reads "$ 12.50".
void QV_Gameplay::UpdateCurrency() {
    const SaveData& save = SaveData::Instance();
    if (engine::Text* text = uiElements.gameCurrency.Get())
        text->text = TextFormat::Of("$ {0:0.00}", save.GameCurrency);
    if (engine::Text* text = uiElements.gameEnergy.Get()) text->text = TextFormat::Of("{0}", save.GameEnergy);
}

// The text and colour are replaced even when _Show is false, so hiding the bar also overwrites the
// last prompt.
void QV_Gameplay::ManageInstruction(const std::string& _Instruction, bool _Show, glm::vec4 _Color) {
    if (engine::Text* text = uiElements.instructionTxt.Get()) {
        text->color = _Color;
        text->text = _Instruction;
    }
    if (engine::GameObject* bar = uiElements.instructionBar.Get()) bar->SetActive(_Show);
}

// Empty entries are skipped, the first match in list order wins, and an unknown ID gives null,
// which callers must check.
QV_ItemData* QV_Gameplay::GetItem(int _ID) const {
    for (QV_ItemData* item : itemsList)
        if (item && item->itemID == _ID) return item;
    return nullptr;
}

// Matches on the shelf type, so of several pieces with the same type only the first listed is ever
// returned.
QV_ItemData* QV_Gameplay::GetContainer(ShelfType _Index) const {
    for (QV_ItemData* item : containersList)
        if (item && item->shelfType == _Index) return item;
    return nullptr;
}

// Searches the same list as GetContainer but by ID; the products in itemsList are not looked at.
QV_ItemData* QV_Gameplay::GetFurniture(int _ID) const {
    for (QV_ItemData* item : containersList)
        if (item && item->itemID == _ID) return item;
    return nullptr;
}

// Stops at the first stocked block. No containers, or only empty ones, gives false.
bool QV_Gameplay::ContainerHasItems() const {
    for (const engine::Ref<QV_ItemsContainer>& ref : itemsContainers) {
        const QV_ItemsContainer* container = ref.Get();
        if (!container) continue;
        for (const engine::Ref<QV_ShelfBlock>& block : container->blocksList)
            if (block && block->HasItems()) return true;
    }
    return false;
}

void QV_Gameplay::OfflineTimer() {
    const std::string& stamp = SaveData::Instance().gameValues.offlineTime;
    // Read before the stamp is parsed, because it is also the fallback start time.
    currentTime = engine::DateTime::Now();
    // An empty or unreadable stamp counts as now: no time away rather than the centuries since
    // the first date.
    std::optional<engine::DateTime> parsed;
    if (!stamp.empty()) parsed = engine::ParseRoundTrip(stamp);
    startTime = parsed.value_or(currentTime);
    timeDifference = engine::DateTime::SecondsBetween(startTime, currentTime);
}

void QV_Gameplay::OnLanguageChange() {
    const SaveData& save = SaveData::Instance();
    if (engine::Text* text = uiElements.storeLevel.Get())
        text->text = TextFormat::Of(GetTranslation("Key_Store_Level_L") + " {0:00}", save.StoreLevel);

    // The current objective's texts; nothing once the chain is done.
    ShowObjectiveTexts();
}
