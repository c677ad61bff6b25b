/*
 * Resetting assigns over the one record, so references to it stay valid.
 */
#include "state/save_data.h"

SaveData& SaveData::Instance() {
    static SaveData instance;
    return instance;
}

void SaveData::ResetForTests() { Instance() = SaveData(); }
