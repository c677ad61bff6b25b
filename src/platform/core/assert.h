#pragma once
// Programmer-error checks: logged with their place, then answered by the caller's defence.

#include "platform/app/log.h"

#include <cstdlib>

namespace engine::detail {
/// Logs a failed assertion; aborts only when BREVANT_ASSERT_ABORT is set in the environment.
void AssertFailed(const char* condition, const char* message, const char* file, int line);
}  // namespace engine::detail

/// Checks a programmer's assumption. A failure is logged (and aborts under BREVANT_ASSERT_ABORT);
/// the code after it must still defend itself, as the game never crashes on a broken assumption.
#define ENGINE_ASSERT(cond, message)                                                      \
    do {                                                                                  \
        if (!(cond)) ::engine::detail::AssertFailed(#cond, (message), __FILE__, __LINE__); \
    } while (false)
