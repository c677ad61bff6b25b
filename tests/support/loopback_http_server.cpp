/*
 * Serves scripted answers over a loopback socket from one worker thread, one connection at a time.
 * The constructor opens the socket and starts Serve, which takes answers in order and records
 * request lines under the mutex that Requests also locks. The destructor raises the stop flag,
 * which the waiting loops poll.
 */
#include "support/loopback_http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace testsupport {

HttpAnswer HttpResponse(int status, const std::string& contentType, const std::string& body,
                        const std::string& extraHeaders) {
    std::string raw = "HTTP/1.1 " + std::to_string(status) + " Scripted\r\n";
    if (!contentType.empty()) raw += "Content-Type: " + contentType + "\r\n";
    // extraHeaders is followed directly by the blank line, so each header in it must end with its
    // own CRLF. A body of "hi" gives Content-Length: 2.
    raw += "Content-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" + extraHeaders +
           "\r\n";
    raw += body;
    return HttpAnswer{raw, false};
}

LoopbackHttpServer::LoopbackHttpServer(std::vector<HttpAnswer> scripted) : answers(std::move(scripted)) {
    listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one.
    address.sin_port = 0;
    ::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listenFd, 8);
    socklen_t length = sizeof address;
    ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    // Started last, so the worker sees a listening socket.
    worker = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Set before the join, or Serve would never return; the socket is closed only after the worker
    // has stopped using it.
    stopping = true;
    worker.join();
    ::close(listenFd);
}

std::string LoopbackHttpServer::BaseUrl() const {
    return "http://127.0.0.1:" + std::to_string(port);
}

std::vector<std::string> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return requests;
}

void LoopbackHttpServer::Serve() {
    std::size_t next = 0;
    while (!stopping) {
        pollfd waiting{listenFd, POLLIN, 0};
        // The 20 ms timeout lets the loop notice the stop flag when nobody connects.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        const int client = ::accept(listenFd, nullptr, nullptr);
        if (client < 0) continue;
        // Read the request's head.
        std::string head;
        char buffer[4096];
        // Searches everything received so far, as the blank line may be split between two reads.
        while (head.find("\r\n\r\n") == std::string::npos && !stopping) {
            pollfd readable{client, POLLIN, 0};
            if (::poll(&readable, 1, 20) <= 0) continue;
            const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            head.append(buffer, static_cast<std::size_t>(got));
        }
        {
            std::lock_guard lock(mutex);
            // Recorded before answering, so a client that has its answer also finds its request in
            // Requests().
            requests.push_back(head.substr(0, head.find("\r\n")));
        }
        const HttpAnswer answer =
            next < answers.size() ? answers[next] : HttpResponse(500, "text/plain", "unscripted");
        ++next;
        std::size_t sent = 0;
        // send may accept only part of the data, so continue from the first unsent byte.
        while (sent < answer.raw.size()) {
            const ssize_t step =
                ::send(client, answer.raw.data() + sent, answer.raw.size() - sent, MSG_NOSIGNAL);
            if (step <= 0) break;
            sent += static_cast<std::size_t>(step);
        }
        // A stall holds the only worker, so no later connection is answered until the server
        // stops.
        if (answer.stall)
            while (!stopping) ::usleep(10000);
        ::close(client);
    }
}

}  // namespace testsupport
