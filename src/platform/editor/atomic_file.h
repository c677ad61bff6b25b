#pragma once
// Replacing a file in one step: the new text goes to a temporary file beside it, which is synced
// and then renamed over the target, so a reader sees the old file or the new one, never a part.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Writes `text` to `path` atomically. On any failure the temporary file is removed, the target
/// is left as it was, `error` (when given) says why, and the result is false.
bool WriteFileAtomically(const std::string& path, std::string_view text, std::string* error = nullptr);

/// Tests only: called with the temporary file's path once it is written and synced, before the
/// rename; returning false fails the write there. An empty function removes the hook.
void SetAtomicWriteHookForTests(std::function<bool(const std::string& temporaryPath)> hook);

}  // namespace engine
