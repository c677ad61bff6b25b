/*
 * Calls each singleton's own reset in turn; a new run-wide singleton needs its reset added here
 * too.
 */
#include "content/run_state.h"

#include "analytics/log_events.h"
#include "platform/storage/stored_settings.h"
#include "state/game_manager.h"
#include "state/save_data.h"

namespace content {

void ResetRunState() {
    engine::StoredSettings::ResetShared();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    LogEvents::ResetForTests();
}

}  // namespace content
