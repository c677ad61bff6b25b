/*
 * Turns a day's figures into text: amounts stay whole cents until Amount splits them with integer
 * arithmetic, and ToJson writes them without quotes, as JSON numbers.
 */
#include "bot/day_line.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

namespace bot {

std::int64_t ToCents(double money) {
    // Rounds, because a cast alone would cut: 0.29 * 100.0 falls just below 29 and would become
    // 28.
    return static_cast<std::int64_t>(std::llround(money * 100.0));
}

std::string Amount(std::int64_t cents) {
    // The sign is printed apart, since -5 / 100 is 0 and would lose its minus: -5 gives "-0.05".
    const std::int64_t whole = std::llabs(cents);
    return fmt::format("{}{}.{:02}", cents < 0 ? "-" : "", whole / 100, whole % 100);
}

std::string ToJson(const DayLine& d) {
    return fmt::format(
        "{{\"day\":{},\"moneyStart\":{},\"moneyEnd\":{},\"customers\":{},\"served\":{},\"productsNotFound\":{"
        "},"
        "\"income\":{},\"supplyCost\":{},\"tax\":{},\"taxRefund\":{},\"rewarded\":{},\"hires\":{},\"profit\":"
        "{},"
        "\"storeLevel\":{},\"objectiveIndex\":{},\"deliveries\":{},\"offersTaken\":{},\"passedOver\":{}}}",
        d.day, Amount(d.moneyStart), Amount(d.moneyEnd), d.customers, d.served, d.productsNotFound,
        Amount(d.income), Amount(d.supplyCost), Amount(d.tax), Amount(d.taxRefund), Amount(d.rewarded),
        Amount(d.hires), Amount(d.profit), d.storeLevel, d.objectiveIndex, d.deliveries, d.offersTaken,
        d.passedOver);
}

}  // namespace bot
