#pragma once
// A small HTTP server on 127.0.0.1 for download tests: it listens on a free port and answers
// each connection with the next scripted answer, then closes it. It records the request lines.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

/// One scripted answer: the raw bytes to send (status line, headers, body), and what to do after.
struct HttpAnswer {
    std::string raw;
    /// Keep the connection open without sending anything until the server stops (a stall).
    bool stall = false;
};

/// A full answer with a status, a content type and a body (Content-Length and Connection: close).
HttpAnswer HttpResponse(int status, const std::string& contentType, const std::string& body,
                        const std::string& extraHeaders = {});

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(std::vector<HttpAnswer> answers);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    /// "http://127.0.0.1:PORT".
    std::string BaseUrl() const;
    int Port() const { return port; }
    /// The request lines received so far ("GET /path?query HTTP/1.1").
    std::vector<std::string> Requests() const;

private:
    void Serve();

    std::vector<HttpAnswer> answers;
    int listenFd = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread worker;
};

}  // namespace testsupport
