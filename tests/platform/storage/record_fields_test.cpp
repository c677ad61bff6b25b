/*
 * Checks the field-list helpers on two small records, partly while compiling and partly at run
 * time. Settings is the well-formed record and Duplicated the rejected one; a failed static_assert
 * stops the build before a test can run.
 */
#include "platform/storage/record_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace {

struct Settings {
    int volume = 5;
    std::string language = "en";
    bool vibration = true;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("Volume", &Settings::volume),
                                 engine::Field("Language", &Settings::language),
                                 engine::Field("Vibration", &Settings::vibration));
    }
};

// Two different members are listed under the one name "a", which gives HasUniqueFieldNames
// something to reject.
struct Duplicated {
    int a = 0;
    int b = 0;
    static constexpr auto Fields() {
        return engine::FieldList(engine::Field("a", &Duplicated::a), engine::Field("a", &Duplicated::b));
    }
};

static_assert(engine::kFieldCount<Settings> == 3);
static_assert(engine::HasUniqueFieldNames<Settings>());
static_assert(!engine::HasUniqueFieldNames<Duplicated>());

TEST(RecordFields, ForEachFieldVisitsInDeclaredOrder) {
    const Settings settings;
    std::vector<std::string_view> names;
    engine::ForEachField(settings, [&](std::string_view name, const auto& member) {
        // The record is const, so a member must arrive as a reference to const.
        static_assert(std::is_const_v<std::remove_reference_t<decltype(member)>>);
        names.push_back(name);
    });
    EXPECT_EQ(names, (std::vector<std::string_view>{"Volume", "Language", "Vibration"}));
}

TEST(RecordFields, VisitFieldByNameReachesOnlyThatField) {
    Settings settings;
    // How a spreadsheet filler sets a field from a text cell without knowing the record.
    const auto setFromText = [](std::string_view name, std::string_view cell, Settings& target) {
        return engine::VisitFieldByName(target, name, [&](auto& member) {
            using T = std::remove_reference_t<decltype(member)>;
            // The branches must be if constexpr: the body is compiled for each member type, and
            // std::stoi's int cannot stand in for the text.
            if constexpr (std::is_same_v<T, std::string>) {
                member = std::string(cell);
            } else if constexpr (std::is_same_v<T, bool>) {
                // Exactly "TRUE" gives true; "true" or "1" gives false.
                member = cell == "TRUE";
            } else {
                // std::stoi throws when the cell does not begin with a number.
                member = std::stoi(std::string(cell));
            }
        });
    };
    EXPECT_TRUE(setFromText("Language", "ja", settings));
    EXPECT_TRUE(setFromText("Volume", "9", settings));
    // Names match by case, so "volume" finds nothing and the 9 set above stays.
    EXPECT_FALSE(setFromText("volume", "1", settings));
    EXPECT_EQ(settings.language, "ja");
    EXPECT_EQ(settings.volume, 9);
    EXPECT_TRUE(settings.vibration);
}

}  // namespace
