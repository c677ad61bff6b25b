#pragma once
// Prices as the player sees them: whole cents, the amount shown with two decimals (halves away
// from zero) and read back, and the energy a new selling price costs.

/// The amount in cents as shown with two decimals; 0 when it can't be shown as a number.
int PriceCents(float value);

/// Cents back to dollars, the nearest single-precision value.
float CentsToDollars(long long cents);

/// The energy a price costs: 2 for each whole unit price it lies above the base, the largest
/// multiple of the unit price not above the best price so far; 0 when the unit price shows
/// as no cent.
int PriceEnergy(float unitPrice, float maxPrice, int priceCents);
