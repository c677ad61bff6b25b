#pragma once
// One played day as the bot reports it: the report's counters, the money at both ends and what
// moved it, in whole cents so the ledger balances exactly or not at all.

#include <cstdint>
#include <string>

namespace bot {

struct DayLine {
    int day = 0;
    std::int64_t moneyStart = 0, moneyEnd = 0;
    int customers = 0, served = 0, productsNotFound = 0;
    /// Payments taken at the counter.
    std::int64_t income = 0;
    /// Orders, licences and floor sections paid (the report's supply cost).
    std::int64_t supplyCost = 0;
    /// Money paid for hires and services outside the supply cost.
    std::int64_t hires = 0;
    /// Money granted by rewarded offers.
    std::int64_t rewarded = 0;
    /// The tax settled at the report, and what came back of it through the refund offer.
    std::int64_t tax = 0, taxRefund = 0;
    std::int64_t profit = 0;
    int storeLevel = 0, objectiveIndex = 0, deliveries = 0, offersTaken = 0;
    /// Cartons and shelf blocks the bot could not get at that day (left for the next).
    int passedOver = 0;

    /// The money the day should end with: start + payments + rewards - costs - tax + refund.
    std::int64_t ExpectedEnd() const {
        return moneyStart + income + rewarded - supplyCost - hires - tax + taxRefund;
    }
    bool Balances() const { return moneyEnd == ExpectedEnd(); }
};

/// Whole cents of an amount of money held as a float.
std::int64_t ToCents(double money);
/// "12.34", "-0.05": cents as an amount with two decimals.
std::string Amount(std::int64_t cents);
/// The day as one JSON object on one line, its fields always in the same order.
std::string ToJson(const DayLine& line);

}  // namespace bot
