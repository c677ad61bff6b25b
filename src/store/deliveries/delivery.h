#pragma once
// One paid order line: the product or furniture piece and how many cartons (packs) of it. The
// shop builds the lines of a paid cart and hands them to the store, which keeps them as its
// pending deliveries until their cartons have arrived.

struct QV_ItemData;

struct Delivery {
    QV_ItemData* itemData = nullptr;
    /// The line is a furniture piece (identifier 80 or above).
    bool isFurniture = false;
    int itemPacks = 0;
};
