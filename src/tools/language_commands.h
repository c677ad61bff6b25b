#pragma once
// The translation table's data commands on rows already in memory: dropping rows without a
// usable key and copying the keys into the key list.

#include "localization/language_config.h"
#include "tools/key_config_list.h"

/// Removes, from the last row down to row 1, every row whose key is empty or "#VALUE!" (the
/// spreadsheet's failed formula). Row 0 is never examined.
void ClearUnnecessaryEntries(LanguageConfigList& list);

/// Writes row i's key into slot i of the key list. With no rows nothing changes; a list shorter
/// than the rows grows to hold every key, a longer one keeps its extra keys.
void EnterKeys(const LanguageConfigList& list, KeyConfigList& keyList);
