#pragma once
// The record filler: one record per data row of a tab, each field named in the header row set
// from its cell by the field's type. Row 0 names the fields, row 1 is free for notes, data runs
// from row 2 to the first row whose first cell is empty. Only fields of the record's field list
// can be set. The whole tab is converted before anything is handed back.

#include "platform/app/log.h"
#include "platform/editor/asset_database.h"
#include "platform/storage/asset_name.h"
#include "platform/storage/enum_names.h"
#include "platform/storage/record_fields.h"
#include "tools/cell_conversion.h"
#include "tools/read_google_sheets.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Where and why a cell could not be converted.
struct FillError {
    std::size_t sheetRow = 0;  ///< 1-based, as the spreadsheet numbers its rows
    std::size_t column = 0;    ///< 1-based
    std::string header;
    std::string text;
    std::string message;
    /// "row 5, column 3 (unlockType) \"coin\": not a value of this list".
    std::string Describe() const;
};

namespace fill_detail {

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

std::string WithoutCarriageReturns(std::string_view text);

// Lists of asset references are filled for every kind but audio clips, which are left as they are.
template <class E>
constexpr bool IsFilledAssetElement() {
    if constexpr (engine::kIsAssetName<E>) {
        return E::kKind != engine::AssetKind::AudioClip;
    } else {
        return false;
    }
}

// Converts one non-empty cell into `field`; false with `message` when it cannot.
template <class F>
bool ConvertCell(std::string_view text, F& field, std::string& message) {
    if constexpr (IsVector<F>::value) {
        using E = typename F::value_type;
        F list;
        for (const std::string_view piece : cells::SplitPieces(text)) {
            if constexpr (std::is_same_v<E, std::string>) {
                if (!piece.empty()) list.emplace_back(piece);
            } else if constexpr (IsFilledAssetElement<E>()) {
                if (!piece.empty()) list.push_back(engine::AssetDatabase::Find<E::kKind>(piece));
            } else if constexpr (std::is_same_v<E, int> || std::is_same_v<E, float> || engine::NamedEnum<E>) {
                E element{};
                if (!ConvertCell(piece, element, message)) {
                    message = "element \"" + std::string(piece) + "\": " + message;
                    return false;
                }
                list.push_back(element);
            } else {
                engine::Debug::Log(
                    "Fill: list of an element type the filler does not set; field left as it was");
                return true;
            }
        }
        field = std::move(list);
        return true;
    } else if constexpr (engine::NamedEnum<F>) {
        const auto value = cells::ParseEnum<F>(text);
        if (!value) {
            message = "not the name or the number of a value";
            return false;
        }
        field = *value;
        return true;
    } else if constexpr (std::is_same_v<F, glm::vec3>) {
        const auto value = cells::ParseVector3(text);
        if (!value) {
            message = "not a vector of three numbers";
            return false;
        }
        field = *value;
        return true;
    } else if constexpr (engine::kIsAssetName<F>) {
        // A name that matches no asset gives none, as an editor's reference would.
        field = engine::AssetDatabase::Find<F::kKind>(text);
        return true;
    } else if constexpr (std::is_same_v<F, glm::vec4>) {
        field = cells::ParseColor(text);
        return true;
    } else if constexpr (std::is_same_v<F, std::string>) {
        field.assign(text);
        return true;
    } else if constexpr (std::is_same_v<F, bool>) {
        const auto value = cells::ParseBool(text);
        if (!value) {
            message = "not true or false";
            return false;
        }
        field = *value;
        return true;
    } else if constexpr (std::is_same_v<F, int>) {
        const auto value = cells::ParseInt(text);
        if (!value) {
            message = "not a whole number of 32 bits";
            return false;
        }
        field = *value;
        return true;
    } else if constexpr (std::is_same_v<F, float>) {
        const auto value = cells::ParseFloat(text);
        if (!value) {
            message = "not a number";
            return false;
        }
        field = *value;
        return true;
    } else if constexpr (std::is_same_v<F, double>) {
        const auto value = cells::ParseDouble(text);
        if (!value) {
            message = "not a number";
            return false;
        }
        field = *value;
        return true;
    } else {
        message = "this field has no conversion from text";
        return false;
    }
}

}  // namespace fill_detail

/// The number of data records a table gives: rows from 2 up to the first empty first cell.
std::size_t CountDataRows(const SheetTable& table);

/// True when some header cell of the table (CRs removed) names a field of `T`.
template <engine::FieldRecord T>
bool HeaderNamesAField(const SheetTable& table) {
    if (table.empty()) return false;
    T probe{};
    for (const SheetCell& cell : table[0]) {
        if (!cell || cell->empty()) continue;
        const std::string name = fill_detail::WithoutCarriageReturns(*cell);
        if (engine::VisitFieldByName(probe, name, [](auto&) {})) return true;
    }
    return false;
}

/// Fills `out` with one record per data row of `table`. On a cell that cannot be converted,
/// returns false with `error` set and leaves `out` as it was. Columns are applied in order, so a
/// later column naming the same field wins where its cell is not empty.
template <engine::FieldRecord T>
bool FillData(const SheetTable& table, std::vector<T>& out, FillError* error = nullptr) {
    std::vector<T> records(CountDataRows(table));
    if (!records.empty()) {
        const SheetRow& header = table[0];
        for (std::size_t c = 0; c < header.size(); ++c) {
            if (!header[c] || header[c]->empty()) continue;
            const std::string name = fill_detail::WithoutCarriageReturns(*header[c]);
            T probe{};
            if (!engine::VisitFieldByName(probe, name, [](auto&) {})) {
                engine::Debug::Logf("Fill: column {} \"{}\" names no field; skipped", c + 1, name);
                continue;
            }
            for (std::size_t k = 0; k < records.size(); ++k) {
                const SheetCell& cell = table[k + 2][c];
                const std::string text = cell ? fill_detail::WithoutCarriageReturns(*cell) : std::string();
                if (text.empty()) continue;
                std::string message;
                bool converted = true;
                engine::VisitFieldByName(records[k], name, [&](auto& field) {
                    converted = fill_detail::ConvertCell(text, field, message);
                });
                if (!converted) {
                    if (error) *error = FillError{k + 3, c + 1, name, text, message};
                    return false;
                }
            }
        }
    }
    out = std::move(records);
    return true;
}
