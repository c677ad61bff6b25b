/*
 * Runs one blocking libcurl transfer and gathers its outcome in a DownloadResult. A write callback
 * appends the body straight to that result and enforces the size limit. An HTTP error such as 404
 * still counts as a completed transport, so callers must look at the status too.
 */
#include "platform/editor/download.h"

#include <curl/curl.h>

#include <mutex>

namespace engine {
namespace {

// Borrows the result's body, which must outlive the transfer.
struct BodySink {
    std::string* body;
    std::size_t limit;
    bool overLimit = false;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    const std::size_t bytes = size * count;
    // With a limit of 100 and 90 bytes stored, a chunk of 10 fits and one of 11 is refused whole.
    if (sink->body->size() + bytes > sink->limit) {
        sink->overLimit = true;
        return 0;  // makes libcurl stop with a write error
    }
    sink->body->append(data, bytes);
    return bytes;
}

// Threads that start their first download together wait here until the one global initialisation
// is done.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

DownloadResult Download(const std::string& url, const DownloadOptions& options) {
    InitCurlOnce();
    DownloadResult result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "could not start a download";
        return result;
    }
    // Zeroed so that an empty text later means libcurl left no message; the handle keeps a pointer
    // to it.
    char errorText[CURL_ERROR_SIZE] = {};
    BodySink sink{&result.body, options.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Keeps libcurl from using signals for timeouts, which would disturb a program with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, options.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS,
                     static_cast<long>(options.connectTimeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutSeconds * 1000.0));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.status);
    char* contentType = nullptr;
    // The string belongs to the handle, so it is copied before the cleanup.
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        result.contentType = contentType;
    if (code == CURLE_OK) {
        result.transportOk = true;
    } else if (sink.overLimit) {
        // Tested before the general case because libcurl itself would report only a write error.
        // The shift gives whole MiB: 64 << 20 bytes reads as 64.
        result.error = "the response is larger than " + std::to_string(options.maxBodyBytes >> 20) + " MiB";
    } else {
        result.error = errorText[0] ? errorText : curl_easy_strerror(code);
    }
    curl_easy_cleanup(curl);
    return result;
}

}  // namespace engine
