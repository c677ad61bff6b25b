// The computer's rows as cards: the product's icon in its own colour beside its name, brand,
// storage, unit price and pack, the pack count between minus and plus, the cost and the
// add-to-cart button; the licence's title, its products' pictures and its price or level; the
// section's title, its size in large type, its requirements and price; and the cart row.

#include "content/store_computer_rows.h"

#include "content/hud_widgets.h"
#include "content/store_icons.h"
#include "platform/core/engine.h"
#include "platform/ui/ui.h"
#include "shop/shop_rows.h"
#include "state/item_data.h"
#include "state/license_data.h"
#include "state/section_data.h"

#include <string>

namespace content {

using namespace engine;

namespace {

// Builds the shop computer's list rows as fixed-layout cards. A builder makes the background card,
// adds the slot component to the card's object, then stores pointers to the data record and to the
// new widgets in that component's fields. Names, prices and counts get no values here, and no
// click is bound; the code holding the slot does both through those fields. Small helpers place
// the widgets by centres measured right and down from the card's corner. The cart row differs: it
// is registered as a template and built later, with no data attached.
constexpr glm::vec4 kCardColour{0.16f, 0.18f, 0.23f, 1};
constexpr glm::vec4 kStepColour{0.28f, 0.32f, 0.4f, 1};
constexpr glm::vec4 kCartColour{0.95f, 0.6f, 0.15f, 1};
constexpr glm::vec4 kBuyColour{0.2f, 0.65f, 0.3f, 1};
constexpr glm::vec4 kOwnedColour{0.25f, 0.7f, 0.35f, 1};
constexpr glm::vec4 kMuted{0.7f, 0.74f, 0.8f, 1};
constexpr glm::vec4 kRequirement{1, 0.55f, 0.35f, 1};
// Anchor at the parent's upper left corner, with y growing upward, so a position inside the card
// has a negative y.
constexpr glm::vec2 kTopLeft{0, 1};
// Tied to the licence card's width: pictures are 130 wide and 150 apart from x 420, so the third
// ends at 785 of 910, while a fourth would end at 935, outside the card.
constexpr int kPicturesPerLicense = 3;

// The centre is set half a size in from the corner, so a 600 by 300 card sits at (300, -150) and
// its corner meets the list's. No row offset is applied, so every card of a list starts at this
// same place.
RectTransform& Card(const std::string& name, RectTransform& list, glm::vec2 size) {
    RectTransform* card = Rect(name, list, kTopLeft, {size.x / 2, -size.y / 2}, size);
    Panel(*card, kCardColour, false);
    return *card;
}

/// A text placed by its centre from the card's top-left corner.
Text* CardText(const std::string& name, RectTransform& card, glm::vec2 centre, glm::vec2 size, int fontSize,
               TextAnchor alignment = TextAnchor::MiddleLeft, glm::vec4 colour = {1, 1, 1, 1}) {
    // Flips y, so callers can write distances downward as positive numbers: a centre of (385, 40)
    // becomes (385, -40).
    Text* text = Label(name, card, kTopLeft, {centre.x, -centre.y}, size, fontSize, {}, alignment);
    text->color = colour;
    return text;
}

// Uses the same downward-measured centre as CardText. The colour goes to the panel and the sprite
// is assigned afterwards, so one helper serves both icons and plain coloured blocks.
Image* CardImage(const std::string& name, RectTransform& card, glm::vec2 centre, glm::vec2 size,
                 const std::string& sprite, glm::vec4 colour) {
    Image* image = Panel(*Rect(name, card, kTopLeft, {centre.x, -centre.y}, size), colour, false);
    image->sprite = sprite;
    return image;
}

/// A button with a fixed symbol for a label ("+", "-").
Button* SymbolButton(const std::string& name, RectTransform& card, glm::vec2 centre, glm::vec2 size,
                     const char* symbol, glm::vec4 colour = kStepColour) {
    // The symbol is the same in every language, so no translation key is passed and the label's
    // text is written directly. The label is used unchecked, so MakeButton must have created a
    // Text child even for a null key.
    Button* button = MakeButton(name, card, kTopLeft, {centre.x, -centre.y}, size, nullptr, colour);
    button->GetComponentInChildren<Text>(true)->text = symbol;
    return button;
}

Button* KeyButton(const std::string& name, RectTransform& card, glm::vec2 centre, glm::vec2 size,
                  const char* key, glm::vec4 colour) {
    Button* button = MakeButton(name, card, kTopLeft, {centre.x, -centre.y}, size, key, colour);
    // The size is changed after creation, on the button's own Text child, which must exist.
    button->GetComponentInChildren<Text>(true)->fontSize = 28;
    return button;
}

/// The "owned" badge with its translated word.
Image* OwnedBadge(RectTransform& card, glm::vec2 centre, glm::vec2 size) {
    Image* badge = CardImage("OwnedImg", card, centre, size, {}, kOwnedColour);
    // Centred on the badge and given the badge's full size, so the word stays in the middle
    // whatever size the caller picks.
    Text* word = Label("Label", RectTransform::Of(badge->GetGameObject()), {0.5f, 0.5f}, {0, 0}, size, 30);
    Translate(*word, "Key_Owned");
    return badge;
}

/// The parts product and furniture rows share: icon, name, brand, unit price, quantity with
/// its minus and plus, cost and the add-to-cart button.
void BuildOrderParts(QV_OrderSlot& row, RectTransform& card, QV_ItemData& item) {
    // Keeps the address, not a copy, so the item record must outlive the row.
    row.itemData = &item;
    row.itemIcon =
        CardImage("ItemIcon", card, {95, 95}, {150, 150}, item.itemSprite, IconColour(item.itemSprite));
    // This text is 390 wide around x 385, so its left edge is 190, 20 past the icon's right edge
    // at 170. Brand, storage and unit price share that left edge; changing a width means moving
    // the centre too.
    Text* name = CardText("ItemName", card, {385, 40}, {390, 50}, 28);
    name->fontStyle = FontStyle::Bold;
    row.itemName = name;
    row.companyName = CardText("CompanyName", card, {385, 85}, {390, 40}, 24, TextAnchor::MiddleLeft, kMuted);
    row.unitPrice = CardText("UnitPrice", card, {285, 165}, {190, 40}, 26);
    row.cutBtn = SymbolButton("CutBtn", card, {60, 220}, {80, 60}, "-");
    // The count fills the gap between the buttons: minus ends at 100, the count runs from 110 to
    // 370, and plus starts at 380.
    row.itemCount = CardText("ItemCount", card, {240, 220}, {260, 56}, 28, TextAnchor::MiddleCenter);
    row.addBtn = SymbolButton("AddBtn", card, {420, 220}, {80, 60}, "+");
    row.totalAmount = CardText("TotalAmount", card, {175, 274}, {310, 44}, 26);
    row.cartBtn = KeyButton("CartBtn", card, {465, 272}, {230, 56}, "Key_Btn_Add_To_Cart", kCartColour);
}

}  // namespace

QV_ItemSlot* BuildProductRow(RectTransform& list, QV_ItemData& product) {
    RectTransform& card =
        Card("ItemSlot_" + std::to_string(product.itemID), list, {kOrderRowWidth, kOrderRowHeight});
    auto* row = card.GetGameObject().AddComponent<QV_ItemSlot>();
    // Fills the fields of the shared base slot; only the storage, pack and licence widgets below
    // are particular to products.
    BuildOrderParts(*row, card, product);
    row->storageName =
        CardText("StorageName", card, {385, 125}, {390, 40}, 24, TextAnchor::MiddleLeft, kMuted);
    // Not stored in the row, because it is the same for every product. It spans 400 to 436,
    // between the unit price ending at 380 and the pack count starting at about 444.
    CardImage("PackIcon", card, {418, 165}, {36, 36}, "icon_box", {0.72f, 0.55f, 0.36f, 1});
    row->packCount = CardText("PackCount", card, {512, 165}, {135, 40}, 26);
    // Shown instead of the icon and the cost while the product's licence is not owned.
    row->lockIcon = CardImage("LockIcon", card, {95, 95}, {150, 150}, "icon_lock", {0.4f, 0.42f, 0.48f, 1});
    // Lies over the cost text, as the lock lies over the icon. Both sets are created here without
    // hiding either, so the row's state has to choose which one shows.
    row->licenseNo =
        CardText("LicenseNo", card, {175, 274}, {320, 44}, 22, TextAnchor::MiddleLeft, kRequirement);
    return row;
}

QV_FurnitureSlot* BuildFurnitureRow(RectTransform& list, QV_ItemData& piece) {
    RectTransform& card =
        Card("FurnitureSlot_" + std::to_string(piece.itemID), list, {kOrderRowWidth, kOrderRowHeight});
    auto* row = card.GetGameObject().AddComponent<QV_FurnitureSlot>();
    // The shared parts are the whole furniture row: it has no storage, pack or licence widgets.
    BuildOrderParts(*row, card, piece);
    return row;
}

QV_LicenseSlot* BuildLicenseRow(RectTransform& list, QV_LicenseData& license) {
    // Used only to name the card's object, so the name follows the licence number and not the
    // position in the list.
    const int number = static_cast<int>(license.licenseNo);
    RectTransform& card =
        Card("LicenseSlot_" + std::to_string(number), list, {kLicenseRowWidth, kLicenseRowHeight});
    auto* row = card.GetGameObject().AddComponent<QV_LicenseSlot>();
    // The row points at the caller's licence record, which must stay alive as long as the row.
    row->licenseData = &license;
    row->licenseNo = CardText("LicenseNo", card, {170, 100}, {300, 170}, 30);
    for (int k = 0; k < kPicturesPerLicense; ++k) {
        // Centres fall at 420, 570 and 720, leaving 20 between pictures.
        const float x = 420.0f + 150.0f * static_cast<float>(k);
        // The picture's product is set when the shop builds its rows; its colour is the
        // product's, known from the licence now.
        const QV_ItemData* product = static_cast<std::size_t>(k) < license.itemData.size()
                                         ? license.itemData[static_cast<std::size_t>(k)]
                                         : nullptr;
        // All three images are created even when the licence has fewer products, so productImages
        // always has three entries, in the order of itemData. A missing or null product gets
        // white.
        row->productImages.emplace_back(CardImage("ProductImage_" + std::to_string(k), card, {x, 100},
                                                  {130, 130}, {},
                                                  product ? IconColour(product->itemSprite) : glm::vec4(1)));
    }
    // Made with Rect directly, so y is already negative here. The block covers the same area as
    // the price below, and the buy button shares its area with the owned badge; the row must show
    // one of each pair at a time.
    RectTransform* block = Rect("Requirement", card, kTopLeft, {300, -240}, {540, 70});
    row->requiredLvl =
        Label("RequiredLvl", *block, {0.5f, 0.5f}, {0, 0}, {540, 70}, 28, {}, TextAnchor::MiddleLeft);
    row->requiredLvl->color = kRequirement;
    row->licensePrice = CardText("LicensePrice", card, {300, 240}, {540, 70}, 32);
    row->purchaseBtn = KeyButton("PurchaseBtn", card, {750, 240}, {260, 76}, "Key_Btn_Buy", kBuyColour);
    row->ownedImg = OwnedBadge(card, {750, 240}, {260, 76});
    return row;
}

QV_SectionSlot* BuildSectionRow(RectTransform& list, QV_SectionData& section, int index) {
    RectTransform& card =
        Card("SectionSlot_" + std::to_string(index), list, {kSectionRowWidth, kSectionRowHeight});
    auto* row = card.GetGameObject().AddComponent<QV_SectionSlot>();
    row->sectionData = &section;
    row->sectionNo = CardText("SectionNo", card, {210, 150}, {380, 240}, 32);
    row->sectionInfo = CardText("SectionInfo", card, {850, 150}, {860, 270}, 34);
    RectTransform* block = Rect("Requirement", card, kTopLeft, {1560, -90}, {540, 140});
    // Anchored to the block's top edge, while the section requirement hangs from its bottom edge.
    // In the 140-high block the lines cover 5 to 65 and 75 to 135 from the top, so they do not
    // overlap.
    row->requiredLvl =
        Label("RequiredLvl", *block, {0.5f, 1}, {0, -35}, {540, 60}, 28, {}, TextAnchor::MiddleLeft);
    row->requiredLvl->color = kRequirement;
    row->requiredSection =
        Label("RequiredSection", *block, {0.5f, 0}, {0, 35}, {540, 60}, 28, {}, TextAnchor::MiddleLeft);
    row->requiredSection->color = kRequirement;
    // The first section needs none before it.
    if (index == 0) row->requiredSection->GetGameObject().SetActive(false);
    // Unlike on the licence card, the price sits below the requirement block, which ends at 160
    // while the price starts at 205.
    row->sectionPrice = CardText("SectionPrice", card, {1430, 240}, {320, 70}, 32);
    row->purchaseBtn = KeyButton("PurchaseBtn", card, {1710, 240}, {240, 76}, "Key_Btn_Buy", kBuyColour);
    // Same centre and size as the buy button, so it takes the button's place once the section is
    // owned.
    row->ownedImg = OwnedBadge(card, {1710, 240}, {240, 76});
    return row;
}

void RegisterCartRowTemplate() {
    // The function captures nothing and uses only constants, so it can run at any time after
    // registration. The name here is the key under which the row is looked up.
    Templates::Register(std::string(kCartRowTemplate), [] {
        RectTransform* root = RectTransform::Create(std::string(kCartRowTemplate));
        root->SetSizeDelta({kCartRowWidth, kCartRowHeight});
        Panel(*root, kCardColour, false);
        auto* row = root->GetGameObject().AddComponent<QV_CartSlot>();
        // Centres are at y 45, half the 90-high row. Across its 560 width the parts run 10 to 220,
        // 225 to 285, 285 to 355, 355 to 415 and 420 to 550, so widening one means shifting those
        // after it.
        row->itemName = CardText("ItemName", *root, {115, 45}, {210, 80}, 24);
        row->cutBtn = SymbolButton("CutBtn", *root, {255, 45}, {60, 56}, "-");
        row->packCount = CardText("PackCount", *root, {320, 45}, {70, 56}, 28, TextAnchor::MiddleCenter);
        row->addBtn = SymbolButton("AddBtn", *root, {385, 45}, {60, 56}, "+");
        row->itemPrice = CardText("ItemPrice", *root, {485, 45}, {130, 56}, 24, TextAnchor::MiddleRight);
        return &root->GetGameObject();
    });
}

}  // namespace content
