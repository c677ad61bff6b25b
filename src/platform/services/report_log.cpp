/*
 * Queues report lines on the main thread and appends them as JSON to one file per stream, from a
 * writer thread or from WriteAll. Queue starts the thread at the first line; Run then calls
 * WriteBatch at each interval until the destructor stops it. queueMutex_ guards the queue, the
 * stop flag and the waiting problems, while writeMutex_ covers a whole batch; where both are
 * needed, writeMutex_ is taken first. Failures met while writing are kept as text and logged from
 * the main thread.
 */
#include "platform/services/report_log.h"

#include "platform/app/application.h"
#include "platform/app/log.h"
#include "platform/core/context.h"
#include "platform/core/time.h"
#include "platform/storage/json_text.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {

std::string_view ReportFileName(ReportStream stream) {
    switch (stream) {
        case ReportStream::Analytics:
            return "analytics.jsonl";
        case ReportStream::Social:
            return "social.jsonl";
        case ReportStream::Attribution:
            return "attribution.jsonl";
        case ReportStream::Ads:
            return "ads.jsonl";
    }
    return "reports.jsonl";
}

void ReportLog::Write(ReportStream stream, std::string_view kind, std::string_view name,
                      ReportParameters parameters) {
    Ctx().Module<ReportLog>().Queue(stream, kind, name, std::move(parameters));
}

void ReportLog::Flush() {
    Ctx().Module<ReportLog>().WriteAll();
}

std::string ReportLog::Directory() {
    return Ctx().Module<ReportLog>().Folder();
}

ReportLog::ReportLog()
    : folder_((std::filesystem::path(Application::PersistentDataPath()) / "reports").string()) {}

// Stops and joins the writer before the last WriteAll, so lines queued after its final batch, or
// never taken because no thread started, are still written.
ReportLog::~ReportLog() {
    {
        std::lock_guard lock(queueMutex_);
        // Set under the lock so the writer cannot test the flag, miss the notification and then
        // sleep a full interval.
        stopping_ = true;
    }
    wake_.notify_one();
    if (writer_.joinable()) writer_.join();
    WriteAll();
}

void ReportLog::Queue(ReportStream stream, std::string_view kind, std::string_view name,
                      ReportParameters parameters) {
    Entry entry{stream,
                DateTime::Now(),
                Time::RealtimeSinceStartup(),
                std::string(kind),
                std::string(name),
                std::move(parameters)};
    bool problems = false;
    {
        std::lock_guard lock(queueMutex_);
        queue_.push_back(std::move(entry));
        problems = hasProblems_;
    }
    // Only the main thread touches writer_ and writerFailed_, so neither needs a lock; after one
    // failed start no other is tried.
    if (!writer_.joinable() && !writerFailed_) {
        try {
            writer_ = std::thread([this] { Run(); });
        } catch (const std::system_error& error) {
            // The lines stay queued and are written by Flush and at the end of the context.
            writerFailed_ = true;
            Debug::LogWarningf("reports: the writer thread cannot start ({}); lines wait for the end",
                               error.what());
        }
    }
    if (problems) LogProblems();
}

void ReportLog::Run() {
    const auto interval = std::chrono::duration<double>(kWriteInterval);
    std::unique_lock lock(queueMutex_);
    while (!stopping_) {
        // Only stopping_ ends the wait early; a newly queued line does not, so lines gather for
        // about 0.25 seconds and go out together.
        wake_.wait_for(lock, interval, [this] { return stopping_; });
        // WriteBatch locks queueMutex_ itself, so holding it here would deadlock.
        lock.unlock();
        WriteBatch();
        lock.lock();
    }
}

void ReportLog::WriteAll() {
    WriteBatch();
    LogProblems();
}

void ReportLog::WriteBatch() {
    {
        // Held from taking the queue to the last append: a Flush that meets the writer in
        // mid-batch waits for it, so older lines land first and none is still on its way when
        // Flush returns.
        std::lock_guard writing(writeMutex_);
        {
            std::lock_guard lock(queueMutex_);
            // batch_ is empty here, so the swap leaves an empty queue and holds up the main thread
            // only briefly.
            batch_.swap(queue_);
        }
        if (!batch_.empty()) {
            for (const Entry& entry : batch_) AppendLine(entry, texts_[static_cast<int>(entry.stream)]);
            batch_.clear();

            std::error_code ec;
            std::filesystem::create_directories(folder_, ec);
            if (ec) {
                Problem(folderReported_, "reports: the folder " + folder_ + " cannot be made (" +
                                             ec.message() + "); its lines are lost");
                // Drops the text too, or these lines would reappear with a later batch.
                for (std::string& text : texts_) text.clear();
            } else {
                folderReported_ = false;
                for (int i = 0; i < kStreamCount; ++i) {
                    std::string& text = texts_[i];
                    if (text.empty()) continue;
                    const std::string path =
                        (std::filesystem::path(folder_) / ReportFileName(static_cast<ReportStream>(i)))
                            .string();
                    std::ofstream out(path, std::ios::binary | std::ios::app);
                    out.write(text.data(), static_cast<std::streamsize>(text.size()));
                    // Flushing first brings a failed buffered write into the stream's state, where
                    // the test below also catches a failed open.
                    out.flush();
                    if (!out) {
                        Problem(fileReported_[i],
                                "reports: " + path + " cannot be written; its lines are lost");
                    } else {
                        fileReported_[i] = false;
                    }
                    text.clear();
                }
            }
        }
    }
}

void ReportLog::AppendLine(const Entry& entry, std::string& text) {
    JsonTextWriter writer(false, 256);
    writer.BeginObject();
    writer.PlainKey("time");
    writer.String(ToRoundTripString(entry.time));
    writer.PlainKey("run_seconds");
    writer.Double(entry.runSeconds);
    writer.PlainKey("kind");
    writer.String(entry.kind);
    writer.PlainKey("name");
    writer.String(entry.name);
    writer.PlainKey("parameters");
    writer.BeginObject();
    for (const ReportParameter& parameter : entry.parameters) {
        writer.Key(parameter.name);
        std::visit(
            [&writer](const auto& value) {
                using V = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    writer.String(value);
                } else if constexpr (std::is_same_v<V, std::int64_t>) {
                    writer.Integer(value);
                } else if constexpr (std::is_same_v<V, double>) {
                    // Float has its own branch below: 0.1f widened to double would read
                    // 0.10000000149011612 instead of 0.1.
                    writer.Double(value);
                } else if constexpr (std::is_same_v<V, float>) {
                    writer.Float(value);
                } else {
                    writer.Bool(value);
                }
            },
            parameter.value.value);
    }
    writer.EndObject();
    writer.EndObject();
    text += writer.Take();
    text += '\n';
}

// Called with writeMutex_ held: the line waits for the main thread, as the log is not shared
// with other threads.
void ReportLog::Problem(bool& reported, std::string line) {
    // With five failing batches in a row, the first stores a line and the other four return here;
    // a success resets the flag.
    if (reported) return;
    reported = true;
    std::lock_guard lock(queueMutex_);
    problems_.push_back(std::move(line));
    hasProblems_ = true;
}

void ReportLog::LogProblems() {
    std::vector<std::string> lines;
    {
        std::lock_guard lock(queueMutex_);
        // Taken out under the lock and logged after it, so the writer is not held up by logging.
        lines.swap(problems_);
        hasProblems_ = false;
    }
    for (const std::string& line : lines) Debug::LogWarning(line);
}

}  // namespace engine
