#pragma once
// Field lists of records: each record names its fields once, in order, and every reader and
// writer (JSON, data assets, spreadsheet tabs) walks that one list.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

/// One named field of a record: its name as stored and a pointer to the member.
template <class Class, class Member>
struct FieldInfo {
    std::string_view name;
    Member Class::*member;
};

/// Describes one field: `engine::Field("GameCurrency", &SaveData::GameCurrency)`.
template <class Class, class Member>
constexpr FieldInfo<Class, Member> Field(std::string_view name, Member Class::*member) {
    return {name, member};
}

/// Groups a record's fields in their stored order; the result is what `Fields()` returns.
template <class... Infos>
constexpr std::tuple<Infos...> FieldList(Infos... infos) {
    return std::tuple<Infos...>(infos...);
}

/// A record: a type with `static constexpr auto Fields()` returning a `FieldList`.
template <class T>
concept FieldRecord = requires {
    T::Fields();
};

/// The field list of a record type, built once.
template <FieldRecord T>
inline constexpr auto kRecordFields = T::Fields();

/// The number of fields a record declares.
template <FieldRecord T>
inline constexpr std::size_t kFieldCount = std::tuple_size_v<std::remove_cvref_t<decltype(kRecordFields<T>)>>;

/// True when no two fields of the record share a name (checked at compile time by the readers).
template <FieldRecord T>
consteval bool HasUniqueFieldNames() {
    return std::apply(
        [](const auto&... infos) {
            const std::string_view names[] = {std::string_view(), infos.name...};
            constexpr std::size_t count = sizeof...(infos) + 1;
            for (std::size_t i = 1; i < count; ++i) {
                for (std::size_t j = i + 1; j < count; ++j) {
                    if (names[i] == names[j]) return false;
                }
            }
            return true;
        },
        kRecordFields<T>);
}

/// Calls `fn(name, member)` for every field in order; `member` is const when `record` is.
template <class Record, class Fn>
requires FieldRecord<std::remove_const_t<Record>>
constexpr void ForEachField(Record& record, Fn&& fn) {
    std::apply([&](const auto&... infos) { (fn(infos.name, record.*(infos.member)), ...); },
               kRecordFields<std::remove_const_t<Record>>);
}

/// Calls `fn(member)` for the field named `name`; returns false when the record has no such field.
/// `fn` must accept every field type of the record (a generic lambda with `if constexpr`).
template <class Record, class Fn>
requires FieldRecord<std::remove_const_t<Record>>
constexpr bool VisitFieldByName(Record& record, std::string_view name, Fn&& fn) {
    bool found = false;
    ForEachField(record, [&](std::string_view fieldName, auto& member) {
        if (!found && fieldName == name) {
            found = true;
            fn(member);
        }
    });
    return found;
}

}  // namespace engine
