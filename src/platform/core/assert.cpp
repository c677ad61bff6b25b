/*
 * Logs a failed check, then returns to the caller unless the environment asks for an abort.
 */
#include "platform/core/assert.h"

#include <cstdlib>

namespace engine::detail {

void AssertFailed(const char* condition, const char* message, const char* file, int line) {
    Debug::LogErrorf("assertion failed: {} ({}) at {}:{}", message, condition, file, line);
    // The value is not read: 0 aborts too.
    if (std::getenv("BREVANT_ASSERT_ABORT")) std::abort();
}

}  // namespace engine::detail
