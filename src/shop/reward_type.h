#pragma once
// The kinds of rewarded offer the computer starts; the grant of each is the shop's.

enum class RewardType {
    None = 0,
    Currency = 1,
    Energy = 2,
    SpeedupDelivery = 3,
    GiftBox = 4,
    TaxFree = 5,
    GameSpeed = 6,
    Discount = 7,
    StoreName = 8,
    HireCashier = 9,
};
