/*
 * Checks a link, hands it to xdg-open as a child process and blocks until that process exits, so
 * its exit status decides the result.
 */
#include "platform/editor/browser.h"

#include "platform/app/application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace engine {

bool OpenInBrowser(const std::string& url, std::string* error) {
    if (!Application::IsOpenableURL(url)) {
        if (error) *error = "refused to open '" + url + "': not an http(s) or mailto link without blanks";
        return false;
    }
    std::string program = "xdg-open";
    // argv needs mutable characters, so both strings are local copies that live through the spawn.
    std::string link = url;
    char* argv[] = {program.data(), link.data(), nullptr};
    pid_t child = 0;
    const int started = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    // posix_spawnp returns its error code directly and need not set errno.
    if (started != 0) {
        if (error) *error = "cannot start xdg-open: " + std::string(std::strerror(started));
        return false;
    }
    int status = 0;
    if (::waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = "xdg-open could not open " + url;
        return false;
    }
    return true;
}

}  // namespace engine
