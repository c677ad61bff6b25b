#pragma once
// The computer screen's own texts, bars, panels and name input, as the scene sets them; the
// shop shows and writes them.

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

struct ShopUI {
    /// Number of cart lines, money, energy, cart total, status message, discount line, the
    /// store's name and the version shown with the what's-new panel.
    engine::Ref<engine::Text> cartCount, gameCurrency, gameEnergy, totalPrice, statusText, discountTxt,
        storeName, appVersion;
    /// The two tab bars, the status message's holder, the screen itself, the five tabs, the
    /// cart, the first-run panels and the rewarded-discount button.
    engine::Ref<engine::GameObject> storeBar, manageBar, statusBar, mainPanel, itemsPanel, furniturePanel,
        licensePanel, sectionPanel, servicesPanel, cartPanel, namePanel, nameIntroPanel, whatsNewPanel,
        languagePanel, discountBtn;
    /// The text input holding the store name to apply.
    engine::Ref<engine::InputField> inputField;
};
