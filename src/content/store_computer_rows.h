#pragma once
// The computer's rows, each built as a card for a list of the computer screen: product,
// furniture, licence and floor-section rows, and the cart-row template. The rows' own
// buttons are left to the rows and the shop, which bind them.

#include <functional>
#include <string_view>

namespace engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace engine

struct QV_ItemData;
struct QV_LicenseData;
struct QV_SectionData;
class QV_FurnitureSlot;
class QV_ItemSlot;
class QV_LicenseSlot;
class QV_SectionSlot;
class QV_Gameplay;
class QV_Shop;

namespace content {

/// The name of the cart-row template.
inline constexpr std::string_view kCartRowTemplate = "ShopCartSlot";
/// The size of one row card of each list, in canvas units.
inline constexpr float kOrderRowWidth = 600, kOrderRowHeight = 300;
inline constexpr float kLicenseRowWidth = 910, kLicenseRowHeight = 300;
inline constexpr float kSectionRowWidth = 1840, kSectionRowHeight = 300;
inline constexpr float kCartRowWidth = 560, kCartRowHeight = 90;

QV_ItemSlot* BuildProductRow(engine::RectTransform& list, QV_ItemData& product);
QV_FurnitureSlot* BuildFurnitureRow(engine::RectTransform& list, QV_ItemData& piece);
/// A licence row with three product pictures.
QV_LicenseSlot* BuildLicenseRow(engine::RectTransform& list, QV_LicenseData& license);
/// A section row; the first (index 0) needs no earlier section and shows none.
QV_SectionSlot* BuildSectionRow(engine::RectTransform& list, QV_SectionData& section, int index);
/// Calls an operation of the shop from a button (skipped once the shop is gone).
void OnShopClick(engine::Button& button, QV_Shop& shop, std::function<void(QV_Shop&)> action);
/// The services tab's rows: the garbage service, the three cashier hires and the two rewarded
/// gifts of money and energy.
void BuildServicesTab(QV_Shop& shop, engine::RectTransform& panel);
/// The first-run panels over everything (language, store name, profile, what's new), the store
/// header's name label, and the header's and the cashier place's taps.
void BuildFirstRunPanels(QV_Shop& shop, QV_Gameplay& gameplay, engine::RectTransform& root);

/// Registers the cart-row template: the item's name, its packs between minus and plus, and
/// the line's price.
void RegisterCartRowTemplate();

}  // namespace content
