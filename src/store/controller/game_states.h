#pragma once
// The store controller's modes, the kinds of aim targets, the armed flag and the shared names
// (object tags, character animation states) the store's components agree on.

#include <string_view>

/// The store controller's mode.
enum class GameStates { Free, ItemPicked, CheckOut, PlaceOrder, AdjustFurniture };

/// What kind of thing an aim target is.
enum class DetectedItem {
    None,
    Pickup,
    ShelfBlock,
    CashCounter,
    Trash,
    Laptop,
    PriceTag,
    ItemContainer,
    StoreBadge,
    StoreHeader,
    Cashier
};

/// Whether an aim target or a product is armed (tappable, outlined).
enum class Clickable { No, Yes };

/// Object tags the store code looks for.
struct Tags {
    /// The floor zones where furniture may stand.
    static constexpr std::string_view StoreArea = "StoreArea";
};

/// Animation state names of the store's characters; each equals its own name.
struct AnimationType {
    static constexpr std::string_view Walk = "Walk";
    static constexpr std::string_view Run = "Run";
    static constexpr std::string_view Idle = "Idle";
    static constexpr std::string_view CarringIdle = "CarringIdle";
    static constexpr std::string_view CarringWalk = "CarringWalk";
    static constexpr std::string_view LookAround = "LookAround";
    static constexpr std::string_view StandToSit = "StandToSit";
    static constexpr std::string_view PayNow = "PayNow";
    static constexpr std::string_view Angry_1 = "Angry_1";
    static constexpr std::string_view Angry_2 = "Angry_2";
};
