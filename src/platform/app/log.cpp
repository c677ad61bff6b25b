/*
 * Log, LogWarning and LogError all pass through Write, which offers the line to the sink and then
 * prints it to standard error unless quiet is set. Sink and quiet flag are static, shared by the
 * whole process.
 */
#include "platform/app/log.h"

#include <cstdio>

namespace engine {
namespace {

LogSink& Sink() {
    static LogSink sink;
    return sink;
}
bool& Quiet() {
    static bool quiet = false;
    return quiet;
}

void Write(LogLevel level, std::string_view line) {
    if (Sink()) Sink()(level, line);
    if (Quiet()) return;
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

}  // namespace

void Debug::Log(std::string_view line) { Write(LogLevel::Info, line); }
void Debug::LogWarning(std::string_view line) { Write(LogLevel::Warning, line); }
void Debug::LogError(std::string_view line) { Write(LogLevel::Error, line); }

LogSink Debug::SetSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void Debug::SetQuiet(bool quiet) { Quiet() = quiet; }

}  // namespace engine
