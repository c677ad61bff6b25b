// Fuzz target of the record filler's cell conversions: the input is one cell, converted into a
// field of every kind the filler sets, and then read as a whole tab filled into records of those
// fields. A conversion that succeeds gives a value of its field's range; one that fails says why.

#include "tools/character_config.h"
#include "tools/fill_data.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A record with a field of every kind the filler converts.
struct EveryKind {
    std::string name;
    int count = 0;
    float weight = 0.0f;
    double rate = 0.0;
    bool enabled = false;
    UnlockType unlock = UnlockType::Free;
    glm::vec3 place{0.0f};
    glm::vec4 tint{0.0f};
    std::vector<int> costs;
    std::vector<float> rates;
    std::vector<std::string> tags;
    std::vector<UnlockType> unlocks;
    engine::AssetName<engine::AssetKind::Sprite> icon;
    engine::AssetName<engine::AssetKind::Material> material;
    std::vector<engine::AssetName<engine::AssetKind::Sprite>> icons;
    std::vector<engine::AssetName<engine::AssetKind::AudioClip>> clips;

    // Pairs each member with the name it goes by in a sheet. A new kind of field needs an entry
    // here for the whole-tab fill as well as its own direct check in the test below.
    static constexpr auto Fields() {
        using engine::Field;
        return engine::FieldList(Field("name", &EveryKind::name), Field("count", &EveryKind::count),
                                 Field("weight", &EveryKind::weight), Field("rate", &EveryKind::rate),
                                 Field("enabled", &EveryKind::enabled), Field("unlock", &EveryKind::unlock),
                                 Field("place", &EveryKind::place), Field("tint", &EveryKind::tint),
                                 Field("costs", &EveryKind::costs), Field("rates", &EveryKind::rates),
                                 Field("tags", &EveryKind::tags), Field("unlocks", &EveryKind::unlocks),
                                 Field("icon", &EveryKind::icon), Field("material", &EveryKind::material),
                                 Field("icons", &EveryKind::icons), Field("clips", &EveryKind::clips));
    }
};

// Aborts through an ordinary function call, so the check stays in builds that define NDEBUG, and
// conversions written inside its argument always run.
void Check(bool condition) {
    if (!condition) std::abort();
}

bool IsNamed(UnlockType value) {
    return !engine::EnumName(value).empty();
}

// Starts each conversion with an empty message and holds it to one rule: the message stays empty
// exactly when the conversion succeeds. Callers then need to check only the value.
template <class F>
bool Convert(std::string_view text, F& field) {
    std::string message;
    const bool converted = fill_detail::ConvertCell(text, field, message);
    Check(converted == message.empty());
    return converted;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The piece count is the yardstick for the list fields: number and enum lists must match it
    // exactly, while tags and icons may come out shorter.
    const std::size_t pieces = cells::SplitPieces(text).size();
    EveryKind record;

    Check(Convert(text, record.name) && record.name == text);
    // Compares the values, not the spelling, so the cell itself need not look like what to_string
    // writes.
    if (Convert(text, record.count)) Check(cells::ParseInt(std::to_string(record.count)) == record.count);
    if (Convert(text, record.weight)) Check(std::isfinite(record.weight));
    if (Convert(text, record.rate)) Check(std::isfinite(record.rate));
    // The length must be that of "true" (4) or "false" (5), so a cell with a space around the word
    // may not convert.
    if (Convert(text, record.enabled)) Check(text.size() == (record.enabled ? 4 : 5));
    if (Convert(text, record.unlock)) Check(IsNamed(record.unlock));
    if (Convert(text, record.place))
        for (int axis = 0; axis < 3; ++axis) Check(std::isfinite(record.place[axis]));
    // A colour cell has no failing case: any text must convert, and each channel must end in [0,
    // 1]. A NaN channel fails both comparisons.
    Check(Convert(text, record.tint));
    for (int c = 0; c < 4; ++c) Check(record.tint[c] >= 0.0f && record.tint[c] <= 1.0f);
    if (Convert(text, record.costs)) Check(record.costs.size() == pieces);
    if (Convert(text, record.rates)) Check(record.rates.size() == pieces);
    if (Convert(text, record.unlocks)) {
        Check(record.unlocks.size() == pieces);
        for (const UnlockType value : record.unlocks) Check(IsNamed(value));
    }
    Check(Convert(text, record.tags) && record.tags.size() <= pieces);
    for (const std::string& tag : record.tags) Check(!tag.empty());
    Check(Convert(text, record.icon) && record.icon.name == text);
    // Unlike the icon above, which keeps the cell text as its name, a material converts from any
    // text but its name stays empty.
    Check(Convert(text, record.material) && record.material.name.empty());
    Check(Convert(text, record.icons) && record.icons.size() <= pieces);
    Check(Convert(text, record.clips) && record.clips.empty());

    // The same text as a whole tab: the filler converts all of it or hands back nothing.
    const SheetTable table = ReadGoogleSheets::SplitCsvGrid(text);
    // Starts with one record so that a failed fill can be told apart: the size must still be 1
    // afterwards, whatever number of rows the tab holds.
    std::vector<EveryKind> records(1);
    FillError error;
    if (FillData(table, records, &error)) {
        Check(records.size() == CountDataRows(table));
    } else {
        // A failure must also carry a message and a sheet row of 3 or more.
        Check(records.size() == 1 && !error.message.empty() && error.sheetRow >= 3);
    }
    return 0;
}
