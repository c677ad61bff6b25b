#pragma once
// The card keypad's rules on the typed amount, and how a typed amount is read at submit.

#include <optional>
#include <string>
#include <string_view>

namespace card_keypad {

/// The typed text after one key ("0" to "9", "." or "x" for delete): no leading zeros, at most
/// one ".", at most two decimals and at most eight characters.
std::string Press(std::string text, std::string_view key);

/// The amount of a typed text: digits with at most one "."; anything else (empty, a sign, a
/// comma, letters) is no amount.
std::optional<double> Read(std::string_view text);

}  // namespace card_keypad
