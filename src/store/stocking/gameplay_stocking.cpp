// The store controller's stocking operations.

#include "store/controller/gameplay.h"

#include "state/catalogue.h"

std::string QV_Gameplay::InstructionText(ShelfType shelfType) const {
    switch (shelfType) {
        case ShelfType::Vegetable_Rack: return GetTranslation("Key_Place_On_Rack");
        case ShelfType::Shelf_Large:
        case ShelfType::Shelf_Small: return GetTranslation("Key_Place_On_Shelf");
        case ShelfType::Fridge:
        case ShelfType::DoubleFreezer: return GetTranslation("Key_Place_In_Fridge");
        default: return "None";
    }
}
