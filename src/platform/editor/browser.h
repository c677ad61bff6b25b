#pragma once
// Opening a web page in the system's browser from the data tools.

#include <string>

namespace engine {

/// Starts `xdg-open url` (an argument vector, no shell) and waits for it, after the checks of
/// Application::IsOpenableURL. False, with `error` saying why, when the link is refused or the
/// opener could not be started or failed.
bool OpenInBrowser(const std::string& url, std::string* error = nullptr);

}  // namespace engine
