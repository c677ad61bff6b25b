#pragma once
// The records nested in the save: progress values, licence and section ownership, the saved
// price table, placed furniture with its shelf stock, cartons in the store and pending
// deliveries. Each lists its stored fields once, in order.

#include "platform/storage/record_fields.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

/// Per-save progress and settings.
struct GameValues {
    float Sensitivity = 1;
    float storeProgress = 0;
    int graphicsIndex = 2;
    int tutorialCount = 1;
    int objectiveIndex = 0;
    int objectivesCount = 0;
    std::string currentVersion = "0.0.1";
    int currentDay = 1;
    std::string offlineTime;
    std::string cashierTimer;
    std::string storeName = "THE BREVANT";
    bool cashierHired = false;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(
            Field("Sensitivity", &GameValues::Sensitivity), Field("storeProgress", &GameValues::storeProgress),
            Field("graphicsIndex", &GameValues::graphicsIndex), Field("tutorialCount", &GameValues::tutorialCount),
            Field("objectiveIndex", &GameValues::objectiveIndex),
            Field("objectivesCount", &GameValues::objectivesCount),
            Field("currentVersion", &GameValues::currentVersion), Field("currentDay", &GameValues::currentDay),
            Field("offlineTime", &GameValues::offlineTime), Field("cashierTimer", &GameValues::cashierTimer),
            Field("storeName", &GameValues::storeName), Field("cashierHired", &GameValues::cashierHired));
    }
};

/// Which licences and floor sections are bought (index = row of the shop).
struct StoreData {
    std::vector<bool> licensePurchased;
    std::vector<bool> sectionPurchased;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("licensePurchased", &StoreData::licensePurchased),
                                 Field("sectionPurchased", &StoreData::sectionPurchased));
    }
};

/// A product's selling price and the highest price ever saved for it.
struct ItemData {
    int itemID = 0;
    float sellingPrice = 0;
    float maxPrice = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("itemID", &ItemData::itemID), Field("sellingPrice", &ItemData::sellingPrice),
                                 Field("maxPrice", &ItemData::maxPrice));
    }
};

/// The stock of one shelf block.
struct ContainerSlot {
    int itemsCount = 0;
    int itemID = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("itemsCount", &ContainerSlot::itemsCount),
                                 Field("itemID", &ContainerSlot::itemID));
    }
};

/// A placed furniture piece and the stock of each of its shelf blocks.
struct ItemContainerData {
    int containerID = 0;
    int containerType = 0;
    glm::vec3 _Position{0};
    glm::vec3 _Rotation{0};
    std::vector<ContainerSlot> slotsList;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("containerID", &ItemContainerData::containerID),
                                 Field("containerType", &ItemContainerData::containerType),
                                 Field("_Position", &ItemContainerData::_Position),
                                 Field("_Rotation", &ItemContainerData::_Rotation),
                                 Field("slotsList", &ItemContainerData::slotsList));
    }
};

/// A delivered carton lying in the store.
struct DeliverBoxData {
    int boxID = 0;
    int itemID = 0;
    int itemsCount = 0;
    bool isOpen = false;
    glm::vec3 _Position{0};
    glm::vec3 _Rotation{0};

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("boxID", &DeliverBoxData::boxID), Field("itemID", &DeliverBoxData::itemID),
                                 Field("itemsCount", &DeliverBoxData::itemsCount),
                                 Field("isOpen", &DeliverBoxData::isOpen),
                                 Field("_Position", &DeliverBoxData::_Position),
                                 Field("_Rotation", &DeliverBoxData::_Rotation));
    }
};

/// An ordered line not yet delivered.
struct DeliveryData {
    int itemID = 0;
    int itemPacks = 0;

    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("itemID", &DeliveryData::itemID), Field("itemPacks", &DeliveryData::itemPacks));
    }
};
