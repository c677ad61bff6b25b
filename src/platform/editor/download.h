#pragma once
// Blocking download of one address over HTTP or HTTPS (libcurl).

#include <cstddef>
#include <string>

namespace engine {

/// What a download gave: the transport's verdict, the final response's status and content type,
/// and the body as received.
struct DownloadResult {
    bool transportOk = false;  ///< false: no complete response (refused, timed out, cut short...)
    long status = 0;           ///< the final response's HTTP status, 0 when there was none
    std::string contentType;   ///< the final response's Content-Type, as sent
    std::string body;
    std::string error;  ///< why the transport failed, empty when it did not
};

/// Options of a download.
struct DownloadOptions {
    double timeoutSeconds = 60.0;         ///< the whole transfer, redirects included
    double connectTimeoutSeconds = 10.0;  ///< each connection
    long maxRedirects = 5;
    std::size_t maxBodyBytes = std::size_t{64} << 20;
};

/// A plain GET of `url`, waiting on the calling thread until it is done. Redirects are followed
/// (up to `maxRedirects`), each only to http or https; certificates are checked. A body beyond
/// `maxBodyBytes` ends the transfer as a transport failure.
DownloadResult Download(const std::string& url, const DownloadOptions& options = {});

}  // namespace engine
