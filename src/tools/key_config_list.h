#pragma once
// The key list asset: every translation key, for choosing a text's key by name.

#include "platform/storage/record_fields.h"

#include <string>
#include <vector>

struct KeyConfigList {
    std::vector<std::string> keys;

    static constexpr auto Fields() { return engine::FieldList(engine::Field("keys", &KeyConfigList::keys)); }
};
