// The store's money rounding: every sum shown or compared (sales, change, the day's tax) is
// rounded to cents, halves away from zero.

#include "store/controller/gameplay.h"

#include <cmath>

float QV_Gameplay::ParseFloat(float value) {
    return static_cast<float>(std::round(static_cast<double>(value) * 100.0) / 100.0);
}
