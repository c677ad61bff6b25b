#pragma once
// The pieces the store scene is built from, each in the file named after it: the layers and aim
// masks, the room and its fixed points, the player and view, the HUD, the sounds, the customers.

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Light;
class RectTransform;
class Transform;
}  // namespace engine

enum class ShelfType;
struct QV_ItemData;
class QV_DailyStats;
class QV_Gameplay;

namespace content {

/// Physics layers of the store: aim targets, furniture bodies, the player.
inline constexpr int kRaycastLayer = 6;
inline constexpr int kFurnitureLayer = 7;
inline constexpr int kPlayerLayer = 8;

/// Names the store's layers and sets the controller's four aim masks.
void SetUpStoreLayers(QV_Gameplay& gameplay);
/// The room, pavement, counter, computer, bin, sign, header, cashier's place, section blockers
/// and every fixed point the store uses.
void BuildStoreLayout(QV_Gameplay& gameplay);
/// The hired cashier behind the counter (hidden, its countdown's end wired to end the hire) and
/// the "cashier wanted" placard on the counter, shown while no cashier is hired.
void BuildStoreCashier(QV_Gameplay& gameplay);
/// The player's body with its eye view and the camera, plus the carry and furniture points.
void BuildPlayer(QV_Gameplay& gameplay);
/// The HUD canvas with every element the controller drives.
void BuildStoreHud(QV_Gameplay& gameplay);
/// The price panel, hidden, with its buttons and the set-price button wired (that button is
/// built first, with the other action buttons).
void BuildPricePanel(QV_Gameplay& gameplay, engine::RectTransform& root);
/// The settings panel, hidden, with its switches, graphics markers, sensitivity slider,
/// language and link buttons wired to the controller, and the HUD button that opens it.
void BuildSettingsPanel(QV_Gameplay& gameplay, engine::RectTransform& root);
/// The payment header (heading and total), the card keypad and the cash tray panels, with
/// their buttons wired to the controller.
void BuildPaymentPanels(QV_Gameplay& gameplay, engine::RectTransform& root);
/// The delivery countdown panel, the gift carton's label and the tutorial carton's point, whose
/// drop the chain's first wait for a delivery starts.
void BuildStoreDeliveries(QV_Gameplay& gameplay);
/// The three sound sources and the effect clips.
void BuildStoreSounds(QV_Gameplay& gameplay);
/// The computer: its screen over the HUD, every shop row, the cart row template, and the
/// laptop, top-bar and close buttons that open and close it.
void BuildComputer(QV_Gameplay& gameplay);
/// The coins display: coin icons that fly to the top bar's money text when shown, with the
/// computer screen as its store panel (built after the HUD and the computer).
void BuildCoinsDisplay(QV_Gameplay& gameplay);
/// A hidden coin icon under `holder` that, each time it is shown, flies from the holder's middle
/// to `target` in kCoinFlightTime seconds of real time.
engine::GameObject* MakeCoinIcon(const std::string& name, engine::RectTransform& holder,
                                 engine::Transform& target);
inline constexpr float kCoinFlightTime = 0.8f;
/// The day cycle with its sun.
QV_DailyStats* BuildDayCycle(engine::Light* sun);
/// The day and clock in the top bar and the end-of-day report panel.
void BuildDayHud(QV_DailyStats& stats, engine::RectTransform& root);
/// The action buttons', the counter's and the checkout button's actions.
void WireActionButtons(QV_Gameplay& gameplay);
/// Wires a button's click to an action on the controller (skipped once it is gone).
void WireClick(engine::Button& button, QV_Gameplay& gameplay, std::function<void(QV_Gameplay&)> action);

/// A furniture piece of that catalogue entry, with its shelf blocks, price tags, customer
/// points and door or lids.
engine::GameObject* BuildFurniture(const QV_ItemData& data);
/// The colour of a furniture piece of that kind (its boards and panels).
glm::vec4 FurnitureColour(ShelfType type);

/// Registers the customer templates: figures with the customer component, their hand, bag and
/// money holder, and their animation states.
void RegisterCustomerTemplates();
/// The customer templates' names, in the order the store uses them.
const std::vector<std::string>& CustomerTemplateNames();

/// Registers the note, coin and card templates.
void RegisterMoneyTemplates();
/// The note templates for $1, $5, $10, $20 and $50, and the coin templates for 1, 5, 10, 25
/// and 50 cents, in that order.
const std::vector<std::string>& NoteTemplateNames();
const std::vector<std::string>& CoinTemplateNames();
inline constexpr std::string_view kBankCardTemplate = "BankCard";
inline constexpr std::string_view kCreditCardTemplate = "CreditCard";

/// The HUD's marker leading to each objective's place (after the objectives are loaded).
void BuildObjectiveMarker(QV_Gameplay& gameplay, engine::RectTransform& root);

/// A solid box: a cube renderer of that colour and a box collider, on `layer`.
engine::GameObject* MakeBlock(const std::string& name, engine::Transform* parent, float x, float y, float z,
                              float sx, float sy, float sz, float r, float g, float b, int layer = 0);

}  // namespace content
