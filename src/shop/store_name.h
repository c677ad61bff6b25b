#pragma once
// The store's name is typed by the player and read back from the save: what may enter it.

#include <optional>
#include <string>
#include <string_view>

/// The name as it may be shown and saved: invalid UTF-8 and control characters (U+0000-U+001F,
/// U+007F-U+009F) dropped, blanks trimmed at both ends; none when nothing is left.
std::optional<std::string> CleanStoreName(std::string_view name);
