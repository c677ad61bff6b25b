#pragma once
// One step of the objective chain: its heading, what completes it, its text and how many
// completions it takes, with the events raised when it starts and completes. The chain is
// authored in assets/objectives/objectives.json; the store scene wires the events.

#include "platform/core/scene_event.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/record_fields.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// What completes an objective while it is the current one.
enum class ObjectiveType {
    None,
    PickBox,
    PlaceItems,
    TrashBox,
    SetPrice,
    UseSlider,
    OpenStore,
    PlaceOrder,
    Checkout,
    ServeCustomers,
    OrderFurniture,
    AddToCart,
    BuyProduct,
    WaitForDeliver,
    PickItemBox,
    BuyLicense,
    GarbageService,
    BuySection
};

/// The heading shown above an objective.
enum class ObjectiveHeading { Tutorial, Objective };

template <>
struct engine::EnumNames<ObjectiveType> {
    static constexpr std::array<std::string_view, 18> kNames{
        "None",       "PickBox",        "PlaceItems",  "TrashBox",       "SetPrice",       "UseSlider",
        "OpenStore",  "PlaceOrder",     "Checkout",    "ServeCustomers", "OrderFurniture", "AddToCart",
        "BuyProduct", "WaitForDeliver", "PickItemBox", "BuyLicense",     "GarbageService", "BuySection"};
};

template <>
struct engine::EnumNames<ObjectiveHeading> {
    static constexpr std::array<std::string_view, 2> kNames{"Tutorial", "Objective"};
};

static_assert(engine::EnumCount<ObjectiveType>() == static_cast<std::size_t>(ObjectiveType::BuySection) + 1);

struct GameObjectives {
    ObjectiveHeading _Heading = ObjectiveHeading::Tutorial;
    ObjectiveType objectiveType = ObjectiveType::None;
    /// Translation key of the text; may be empty.
    std::string selectedKey;
    /// Completions it takes; 0 or less shows no counter.
    int totalObjectives = 0;
    /// The text used when the key gives none.
    std::string _Instrution;
    engine::SceneEvent onStart;
    engine::SceneEvent onComplete;

    /// The authored fields (the events are wired by the scene).
    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("_Heading", &GameObjectives::_Heading),
                                 Field("objectiveType", &GameObjectives::objectiveType),
                                 Field("selectedKey", &GameObjectives::selectedKey),
                                 Field("totalObjectives", &GameObjectives::totalObjectives),
                                 Field("_Instrution", &GameObjectives::_Instrution));
    }
};

/// The authored objective chain, in order.
struct ObjectiveChain {
    std::vector<GameObjectives> objectives;

    static constexpr std::string_view kAssetPath = "objectives/objectives.json";
    /// The shipped chain, loaded once; null (with error lines) when it cannot be read.
    static ObjectiveChain* Load(std::vector<std::string>& errors);

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("objectives", &ObjectiveChain::objectives));
    }
};
