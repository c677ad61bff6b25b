#pragma once
// The debug log: plain lines to standard error, optionally captured (tests read them).

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// Receives every log line; the default sink writes to standard error.
using LogSink = std::function<void(LogLevel, std::string_view)>;

class Debug {
public:
    /// Writes one plain line.
    static void Log(std::string_view line);
    static void LogWarning(std::string_view line);
    static void LogError(std::string_view line);

    template <class... Args>
    static void Logf(fmt::format_string<Args...> format, Args&&... args) {
        Log(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogWarningf(fmt::format_string<Args...> format, Args&&... args) {
        LogWarning(fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void LogErrorf(fmt::format_string<Args...> format, Args&&... args) {
        LogError(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Replaces the sink (an empty function restores standard error). Returns the previous one.
    static LogSink SetSink(LogSink sink);
    /// Silences standard-error output while still calling the sink (used by tests).
    static void SetQuiet(bool quiet);
};

}  // namespace engine
