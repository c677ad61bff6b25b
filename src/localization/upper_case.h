#pragma once
// Upper-casing of interface texts by the rules of the current language (full case mapping:
// "ß" becomes "SS", a Turkish "i" becomes "İ"); scripts without case are left as they are.

#include <string>
#include <string_view>

/// The text in upper case for the current language (English when there is no language manager).
std::string ToUpperCase(std::string_view text);
