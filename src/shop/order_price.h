#pragma once
// What packs of a product or furniture piece cost: the unit price times the units in the
// packs. The units are counted in 64 bits and stop at the limit instead of wrapping, so a huge
// count of packs costs a huge amount, never a negative one.

#include "state/item_data.h"

#include <cstdint>
#include <limits>

namespace shop {

/// a × b, held at the 64-bit limit of its sign when it would not fit.
inline std::int64_t SaturatingProduct(std::int64_t a, std::int64_t b) {
    std::int64_t product = 0;
    if (!__builtin_mul_overflow(a, b, &product)) return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<std::int64_t>::min()
                              : std::numeric_limits<std::int64_t>::max();
}

/// a + b, held at the 32-bit limit instead of wrapping.
inline int SaturatingSum(int a, int b) {
    int sum = 0;
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b < 0 ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}

/// The price of `packs` packs of the item, in double precision.
inline double PacksPrice(const QV_ItemData& item, std::int64_t packs) {
    return static_cast<double>(item.unitPrice) *
           static_cast<double>(SaturatingProduct(packs, item.packCount));
}

}  // namespace shop
