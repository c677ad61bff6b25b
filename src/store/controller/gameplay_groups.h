#pragma once
// The field groups of the store controller that the scene fills: the HUD, the sounds and the
// settings panel's controls.

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

#include <memory>
#include <vector>

/// The HUD's elements, grouped by the panel or bar they belong to.
struct GameplayUI {
    engine::Ref<engine::InputField> inputField;
    // Payment panels.
    engine::Ref<engine::Text> inputTxtVisible, totalAmount, receivedAmount, changeAmount, givingAmount, paymentType,
        paymentInfo;
    // Price panel.
    engine::Ref<engine::Image> itemImg;
    engine::Ref<engine::Text> itemName, itemPrice, currentPrice, marketPrice, itemProfit;
    engine::Ref<engine::Slider> priceSlider;
    // Top bar.
    engine::Ref<engine::Slider> levelSlider;
    engine::Ref<engine::Text> gameCurrency, gameEnergy, plusCurrency, storeLevel;
    engine::Ref<engine::Text> instructionTxt;
    // Delivery bar.
    engine::Ref<engine::Text> deliveryTime, deliveryInfo, speedEnergy;
    engine::Ref<engine::Text> priceEnergy;
    // Objective bar.
    engine::Ref<engine::Text> objectiveInfo, objectiveHeading;
    engine::Ref<engine::Text> gameSpeedTime;
    engine::Ref<engine::Image> dotImg;
    engine::Ref<engine::Image> adjustmentFill;
    engine::Ref<engine::GameObject> instructionBar;
    engine::Ref<engine::GameObject> deliveryBar, objectiveBar, playerControls, cardPaymentPanel, cashPaymentPanel,
        itemPricePanel, adPanel;
    engine::Ref<engine::Button> rotLeftBtn, rotRightBtn, placeBtn, setPriceBtn, throwBtn, checkoutBtn, openBtn, closeBtn,
        gameSpeedBtn, stopSpeedBtn;
    engine::Ref<engine::Button> storeBtn;
};

/// The store's three sound sources and its effect clips.
struct GameplaySounds {
    engine::Ref<engine::AudioSource> bgMusic, defaultSfx, purchaseSfx;
    std::shared_ptr<const engine::AudioClip> cashPanelSfx, cardPanelSfx, itemScanSfx, seletionSfx, appearSfx, errorSfx,
        swishSfx, clickSfx, taskSfx, itemSfx, cartSfx, centSfx, numSfx;
};

/// The settings panel's controls.
struct SettingsUI {
    engine::Ref<engine::Slider> _Slider;
    engine::Ref<engine::GameObject> musicOn, musicOFF, soundOn, soundOFF;
    std::vector<engine::Ref<engine::GameObject>> graphicsBtns;
};
