/*
 * Converts prices to whole cents by way of their displayed text and works out the energy charge
 * from those cents, so the charge follows the amounts the player sees.
 */
#include "store/pricing/price_cents.h"

#include "localization/text_format.h"

#include <charconv>
#include <string>
#include <system_error>

namespace {

constexpr long long kEnergyPerUnitPrice = 2;

}  // namespace

int PriceCents(float value) {
    std::string text = TextFormat::Fixed(value, 2);
    std::erase(text, '.');
    int cents = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), cents);
    return error == std::errc() && end == text.data() + text.size() ? cents : 0;
}

float CentsToDollars(long long cents) {
    return static_cast<float>(cents) / 100.0f;
}

int PriceEnergy(float unitPrice, float maxPrice, int priceCents) {
    const long long unit = PriceCents(unitPrice);
    if (unit <= 0) return 0;
    const long long best = PriceCents(maxPrice);
    long long multiples = best / unit;
    if (best % unit < 0) --multiples;
    // With a unit price of 200, a best price of 500 and a new price of 950 cents, the base is 400;
    // the 550 above it holds two whole units, so the energy is 4.
    const long long above = priceCents - multiples * unit;
    return above > 0 ? static_cast<int>(kEnergyPerUnitPrice * (above / unit)) : 0;
}
