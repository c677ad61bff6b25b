#pragma once
// The reports of the outside services: what the game sends to analytics, the social and the
// attribution services, and the ad simulation's own record, each as JSON lines in "reports/" of
// the data folder, so a player or tester can read what was sent. The main thread only queues a
// call; a writer thread turns the queue into text and appends it several times a second, and the
// rest is written when the engine context ends or on Flush.

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/app/date_time.h"

namespace engine {

/// The report files: "analytics.jsonl", "social.jsonl", "attribution.jsonl" and "ads.jsonl".
enum class ReportStream { Analytics, Social, Attribution, Ads };

/// The file name of a stream ("analytics.jsonl").
std::string_view ReportFileName(ReportStream stream);

/// One parameter value: a text, a whole number, a double or a float (written as the shortest text
/// that reads back to it in its own precision) or a boolean.
struct ReportValue {
    std::variant<std::string, std::int64_t, double, float, bool> value;

    ReportValue(const char* text) : value(std::string(text)) {}
    ReportValue(std::string text) : value(std::move(text)) {}
    ReportValue(std::string_view text) : value(std::string(text)) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) ReportValue(T number)
        : value(static_cast<std::int64_t>(number)) {}
    ReportValue(double number) : value(number) {}
    ReportValue(float number) : value(number) {}
    ReportValue(bool flag) : value(flag) {}
};

/// A named parameter of a report; a report's parameters are written in the order given.
struct ReportParameter {
    std::string name;
    ReportValue value;
};
using ReportParameters = std::vector<ReportParameter>;

/// The report files of one engine context (a context module). Each line is one object:
/// {"time": round-trip stamp, "run_seconds": real seconds since start, "kind", "name",
/// "parameters": {...}}. A file or folder that cannot be written logs one line (once until it
/// works again) and only that file's lines are lost.
class ReportLog {
public:
    /// Seconds between two appends of the writer thread.
    static constexpr double kWriteInterval = 0.25;

    /// Queues one report line for `stream` of the current context. Main thread only.
    static void Write(ReportStream stream, std::string_view kind, std::string_view name,
                      ReportParameters parameters);
    /// Writes every queued line of the current context before returning. Main thread only.
    static void Flush();
    /// The folder of the report files of the current context.
    static std::string Directory();

    ReportLog();
    ~ReportLog();
    ReportLog(const ReportLog&) = delete;
    ReportLog& operator=(const ReportLog&) = delete;

    /// Write and Flush on this log.
    void Queue(ReportStream stream, std::string_view kind, std::string_view name,
               ReportParameters parameters);
    void WriteAll();
    const std::string& Folder() const { return folder_; }

private:
    struct Entry {
        ReportStream stream;
        DateTime time;
        double runSeconds;
        std::string kind;
        std::string name;
        ReportParameters parameters;
    };
    static constexpr int kStreamCount = 4;

    void Run();
    // Takes the queue and appends it to the files; problems wait for LogProblems.
    void WriteBatch();
    static void AppendLine(const Entry& entry, std::string& text);
    void Problem(bool& reported, std::string line);
    void LogProblems();

    std::string folder_;

    std::mutex queueMutex_;
    std::condition_variable wake_;
    std::vector<Entry> queue_;
    bool stopping_ = false;
    bool hasProblems_ = false;
    std::vector<std::string> problems_;

    // Held while a batch is taken and written, so batches reach the files in queue order.
    std::mutex writeMutex_;
    std::vector<Entry> batch_;
    std::string texts_[kStreamCount];
    bool folderReported_ = false;
    bool fileReported_[kStreamCount] = {};

    std::thread writer_;
    bool writerFailed_ = false;
};

}  // namespace engine
