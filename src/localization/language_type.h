#pragma once
// The game's ten languages; the value is the index stored in the save's SelectedLanguage.

#include "platform/storage/enum_names.h"

#include <array>
#include <string_view>

enum class LanguageType { Chinese, English, French, German, Japanese, Korean, Portuguese, Spanish, Turkish, Vietnamese };

inline constexpr int kLanguageCount = 10;

template <>
struct engine::EnumNames<LanguageType> {
    static constexpr std::array<std::string_view, kLanguageCount> kNames = {
        "Chinese", "English", "French", "German", "Japanese", "Korean", "Portuguese", "Spanish", "Turkish", "Vietnamese"};
};
