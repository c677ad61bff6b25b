#pragma once
// One step of the objective chain the scene authors: its heading, what completes it, its text
// and how many completions it takes, with the events raised when it starts and completes.

#include "platform/core/scene_event.h"

#include <string>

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
};
