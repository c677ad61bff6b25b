// The icon colours of the catalogue's sprites.

#include "content/store_icons.h"

#include "content/store_scene_parts.h"
#include "state/catalogue.h"

#include <array>
#include <utility>

namespace content {
namespace {

// Turns a sprite name into a colour by scanning two compile-time tables in turn. Product rows hold
// their colour directly, while furniture rows hold only a ShelfType, whose colour comes from
// FurnitureColour, so that colour is not repeated here. A name found in neither table gets a fixed
// grey instead of an error.
struct IconEntry {
    // A view into a string literal, which lives as long as the program; a row must not be built
    // from a temporary string.
    std::string_view sprite;
    glm::vec4 colour;
};

// The array's length is deduced from its rows, so a product can be added without changing a count.
constexpr std::array kProductIcons = {
    IconEntry{"icon_Crispy_Os", {0.93f, 0.74f, 0.32f, 1}},      // cereal
    IconEntry{"icon_Fresh_Crunch", {0.96f, 0.5f, 0.1f, 1}},     // carrots
    IconEntry{"icon_Nutty_Spread", {0.72f, 0.5f, 0.28f, 1}},    // peanut butter
    IconEntry{"icon_Earthy_Spuds", {0.74f, 0.6f, 0.4f, 1}},     // potatoes
    IconEntry{"icon_Rich_Brew", {0.42f, 0.26f, 0.15f, 1}},      // ground coffee
    IconEntry{"icon_Dairy_Fresh", {0.97f, 0.97f, 0.95f, 1}},    // milk
    IconEntry{"icon_Amber_Sweet", {0.86f, 0.56f, 0.12f, 1}},    // honey
    IconEntry{"icon_Golden_Blend", {0.98f, 0.86f, 0.3f, 1}},    // sunflower oil
    IconEntry{"icon_Pure_Aqua", {0.55f, 0.8f, 1, 1}},           // spring water
    IconEntry{"icon_Pure_Salt", {0.86f, 0.89f, 0.93f, 1}},      // table salt
    IconEntry{"icon_Rich_Choco", {0.45f, 0.27f, 0.17f, 1}},     // chocolate
    IconEntry{"icon_Soft_Cloud", {0.93f, 0.9f, 0.97f, 1}},      // toilet tissue
    IconEntry{"icon_Aromatic_Rice", {0.95f, 0.92f, 0.8f, 1}},   // basmati rice
    IconEntry{"icon_Sparkle_Pop", {0.84f, 0.94f, 0.3f, 1}},     // lemon soda
    IconEntry{"icon_Soft_Suds", {0.4f, 0.84f, 0.52f, 1}},       // dish soap
    IconEntry{"icon_Cola_Classic", {0.68f, 0.1f, 0.12f, 1}},    // cola
    IconEntry{"icon_Emerald_Brew", {0.2f, 0.62f, 0.38f, 1}},    // green tea
    IconEntry{"icon_Sweet_Delight", {1, 0.7f, 0.8f, 1}},        // ice cream
    IconEntry{"icon_Tender_Roast", {0.86f, 0.62f, 0.36f, 1}},   // chicken
    IconEntry{"icon_Ocean_Fresh", {0.45f, 0.62f, 0.8f, 1}},     // fish fillets
    IconEntry{"icon_Silky_Shine", {0.7f, 0.46f, 0.86f, 1}},     // shampoo
    IconEntry{"icon_Golden_Nectar", {1, 0.74f, 0.05f, 1}},      // mango juice
    IconEntry{"icon_Orange_Fizz", {1, 0.6f, 0.22f, 1}},         // orange soda
    IconEntry{"icon_Prime_Cut", {0.6f, 0.14f, 0.18f, 1}},       // beef steak
    IconEntry{"icon_Tomato_Tang", {0.94f, 0.24f, 0.2f, 1}},     // tomatoes
    IconEntry{"icon_Creamy_Delignt", {0.96f, 0.86f, 0.9f, 1}},  // yogurt
};

// Here the length is written out: a sixth row will not compile until the 5 is raised.
constexpr std::array<std::pair<std::string_view, ShelfType>, 5> kFurnitureIcons = {{
    {"icon_Vegetable_Rack", ShelfType::Vegetable_Rack},
    {"icon_Shelf_Large", ShelfType::Shelf_Large},
    {"icon_Fridge", ShelfType::Fridge},
    {"icon_DoubleFreezer", ShelfType::DoubleFreezer},
    {"icon_Shelf_Small", ShelfType::Shelf_Small},
}};

constexpr glm::vec4 kUnknown{0.8f, 0.8f, 0.8f, 1};

}  // namespace

// Names must match exactly, including case, and the first match wins, so a product row would hide
// a furniture row of the same name. For example, "icon_Fridge" passes all 26 product rows, matches
// the third furniture row and returns FurnitureColour(ShelfType::Fridge).
glm::vec4 IconColour(std::string_view sprite) {
    for (const IconEntry& entry : kProductIcons)
        if (entry.sprite == sprite) return entry.colour;
    for (const auto& [name, kind] : kFurnitureIcons)
        if (name == sprite) return FurnitureColour(kind);
    return kUnknown;
}

}  // namespace content
