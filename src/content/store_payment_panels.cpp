// The payment HUD in a column at the right of the 1920 x 1080 canvas, so the counter and the
// customer stay in view and the prompt bar in the middle stays readable: a header with the
// panel's heading and the sale's total over both panels, the card panel (hint, the terminal's
// display and its keypad) and the cash panel (received, change and counted rows, the note and
// coin buttons, reset). The panels start hidden; the payment shows the one it needs. Each
// button is wired to the controller here, where it is built.

#include "content/hud_widgets.h"
#include "content/store_scene_parts.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "store/controller/gameplay.h"

#include <array>
#include <string>

namespace content {
namespace {

using namespace engine;

constexpr glm::vec4 kPanelColour{0.1f, 0.12f, 0.16f, 0.95f};
constexpr glm::vec4 kKeyColour{0.22f, 0.25f, 0.3f, 1};
constexpr glm::vec4 kSubmitColour{0.15f, 0.6f, 0.3f, 0.95f};
constexpr glm::vec4 kResetColour{0.75f, 0.38f, 0.2f, 0.95f};
constexpr glm::vec4 kNoteColour{0.32f, 0.5f, 0.36f, 1};
constexpr glm::vec4 kCopperColour{0.62f, 0.4f, 0.24f, 1};
constexpr glm::vec4 kSilverColour{0.5f, 0.52f, 0.56f, 1};
// The column the panels share: its centre from the canvas's right edge, its width, and the
// top of the panels below the header (from the canvas's top).
constexpr float kColumnX = -335;
constexpr float kColumnWidth = 630;
constexpr float kPanelsTop = 370;

/// A button labelled with a literal text (a digit or a money value), not a translation.
Button* TextButton(const std::string& name, RectTransform& parent, glm::vec2 position, glm::vec2 size,
                   const std::string& text, glm::vec4 colour) {
    Button* button = MakeButton(name, parent, {0.5f, 1}, position, size, nullptr, colour);
    Text* label = button->GetComponentInChildren<Text>(true);
    label->text = text;
    label->fontSize = 44;
    return button;
}

/// A panel of the column, hidden, its top under the header.
GameObject* ColumnPanel(const std::string& name, RectTransform& root, float height) {
    return HiddenPanel(name, root, {1, 0}, {kColumnX, 1080 - kPanelsTop - height / 2}, {kColumnWidth, height},
                       kPanelColour);
}

void BuildHeader(GameplayUI& ui, RectTransform& root) {
    // Always shown, as the sale's total grows while products are scanned; it lets taps through
    // to the counter.
    RectTransform* header = Rect("PaymentHeader", root, {1, 1}, {kColumnX, -300}, {kColumnWidth, 110});
    Panel(*header, {0, 0, 0, 0.45f}, false);
    ui.paymentType =
        Label("PaymentType", *header, {0, 0.5f}, {195, 0}, {360, 100}, 34, {}, TextAnchor::MiddleLeft);
    ui.totalAmount =
        Label("TotalAmount", *header, {1, 0.5f}, {-130, 0}, {240, 90}, 52, "$0.00", TextAnchor::MiddleRight);
    ui.totalAmount->fontStyle = FontStyle::Bold;
    // Shown while the player serves at the counter; it never takes a tap.
    ui.paymentType->raycastTarget = false;
    ui.totalAmount->raycastTarget = false;
    header->GetGameObject().SetActive(false);
}

// The card terminal: the hint, the display and a keypad of 0 to 9, "." and delete, with the
// submit key beside it.
void BuildCardPanel(QV_Gameplay& gameplay, RectTransform& root) {
    GameplayUI& ui = gameplay.uiElements;
    GameObject* panel = ColumnPanel("CardPaymentPanel", root, 620);
    ui.cardPaymentPanel = panel;
    RectTransform& rect = RectTransform::Of(*panel);
    ui.paymentInfo = Label("PaymentInfo", rect, {0.5f, 1}, {0, -45}, {590, 50}, 30);

    RectTransform* display = Rect("Display", rect, {0.5f, 1}, {0, -125}, {560, 90});
    Panel(*display, {0.07f, 0.18f, 0.11f, 1}, false);
    // The field only holds the typed amount: the keypad fills it, the player never types
    // into it, and the display's own text shows it with the currency sign.
    RectTransform* field = RectTransform::Create("InputField", *display);
    field->SetAnchors({0, 0}, {1, 1});
    field->SetSizeDelta({0, 0});
    auto* input = field->GetGameObject().AddComponent<InputField>();
    input->SetContentType(InputContentType::DecimalNumber);
    input->SetInteractable(false);
    input->transition = SelectableTransition::None;
    ui.inputField = input;
    Text* visible = Label("InputTxtVisible", *display, {0.5f, 0.5f}, {0, 0}, {520, 80}, 52, "$ ",
                          TextAnchor::MiddleRight);
    visible->color = {0.6f, 1, 0.65f, 1};
    ui.inputTxtVisible = visible;

    constexpr glm::vec2 kKey{130, 92};
    constexpr float kGap = 12, kTop = -190, kLeft = -297, kSubmitWidth = 160;
    static const std::array<std::array<const char*, 3>, 4> kRows{{
        {"1", "2", "3"},
        {"4", "5", "6"},
        {"7", "8", "9"},
        {".", "0", "x"},
    }};
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 3; ++column) {
            const std::string key = kRows[row][column];
            const glm::vec2 position{kLeft + kKey.x / 2 + (kKey.x + kGap) * static_cast<float>(column),
                                     kTop - kKey.y / 2 - (kKey.y + kGap) * static_cast<float>(row)};
            const bool erase = key == "x";
            Button* button = TextButton(erase ? "KeyBtn_Delete" : "KeyBtn_" + key, rect, position, kKey,
                                        erase ? "\u2190" : key, kKeyColour);
            WireClick(*button, gameplay, [key](QV_Gameplay& g) { g.DigitalCurrency(key); });
        }
    const float keypadHeight = 4 * kKey.y + 3 * kGap;
    const float keypadWidth = 3 * kKey.x + 2 * kGap;
    Button* submit = MakeButton("CardSubmitBtn", rect, {0.5f, 1},
                                {kLeft + keypadWidth + 20 + kSubmitWidth / 2, kTop - keypadHeight / 2},
                                {kSubmitWidth, keypadHeight}, "Key_Btn_Done", kSubmitColour);
    WireClick(*submit, gameplay, [](QV_Gameplay& g) { g.SubmitPayment(); });
}

// One row of the cash panel: its label and its amount, which the payment shows and hides with
// the row.
Text* AmountRow(const std::string& name, RectTransform& panel, float y, const char* key) {
    RectTransform* row = Rect(name + "Row", panel, {0.5f, 1}, {0, y}, {590, 64});
    Panel(*row, {0, 0, 0, 0.25f}, false);
    Text* label = Label("Label", *row, {0, 0.5f}, {175, 0}, {330, 60}, 34, {}, TextAnchor::MiddleLeft);
    Translate(*label, key);
    return Label(name + "Amount", *row, {1, 0.5f}, {-135, 0}, {250, 60}, 40, "0.00", TextAnchor::MiddleRight);
}

// The change tray: what the customer gave, the change due and what is counted so far, a button
// per note and per coin, reset and submit.
void BuildCashPanel(QV_Gameplay& gameplay, RectTransform& root) {
    GameplayUI& ui = gameplay.uiElements;
    GameObject* panel = ColumnPanel("CashPaymentPanel", root, 590);
    ui.cashPaymentPanel = panel;
    RectTransform& rect = RectTransform::Of(*panel);
    ui.receivedAmount = AmountRow("Received", rect, -50, "Key_Received");
    ui.changeAmount = AmountRow("Change", rect, -124, "Key_Change");
    ui.givingAmount = AmountRow("Giving", rect, -198, "Key_Giving");

    static const std::array<const char*, 5> kNotes{"$1", "$5", "$10", "$20", "$50"};
    static const std::array<const char*, 5> kCoins{"1\u00A2", "5\u00A2", "10\u00A2", "25\u00A2", "50\u00A2"};
    constexpr glm::vec2 kMoney{112, 90};
    for (int i = 0; i < 5; ++i) {
        const float x = (kMoney.x + 8) * static_cast<float>(i - 2);
        Button* note =
            TextButton("NoteBtn_" + std::to_string(i), rect, {x, -300}, kMoney, kNotes[i], kNoteColour);
        WireClick(*note, gameplay, [i](QV_Gameplay& g) { g.CashInDollars(i); });
        Button* coin = TextButton("CoinBtn_" + std::to_string(i), rect, {x, -402}, kMoney, kCoins[i],
                                  i == 0 ? kCopperColour : kSilverColour);
        WireClick(*coin, gameplay, [i](QV_Gameplay& g) { g.CashInCents(i); });
    }
    Button* reset =
        MakeButton("ResetBtn", rect, {0.5f, 1}, {-145, -514}, {270, 90}, "Key_Btn_Reset", kResetColour);
    WireClick(*reset, gameplay, [](QV_Gameplay& g) { g.ResetCashInput(); });
    Button* submit =
        MakeButton("CashSubmitBtn", rect, {0.5f, 1}, {145, -514}, {270, 90}, "Key_Btn_Done", kSubmitColour);
    WireClick(*submit, gameplay, [](QV_Gameplay& g) { g.SubmitPayment(); });
}

}  // namespace

void BuildPaymentPanels(QV_Gameplay& gameplay, RectTransform& root) {
    BuildHeader(gameplay.uiElements, root);
    BuildCardPanel(gameplay, root);
    BuildCashPanel(gameplay, root);
}

}  // namespace content
