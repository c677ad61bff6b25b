// The store's money rounding: every sum shown or compared (sales, change, the day's tax) is
// rounded to cents, halves away from zero.

#include "store/controller/gameplay.h"

#include <cmath>

float QV_Gameplay::ParseFloat(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}

float QV_Gameplay::AddMoney(float amount, float change) {
    // Summed in double precision so that a cent is never lost to the float's rounding before
    // the sum is taken back to cents.
    const double sum = static_cast<double>(amount) + static_cast<double>(change);
    return static_cast<float>(std::round(sum * 100.0) / 100.0);
}
