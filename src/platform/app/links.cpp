// Outward links: the check of what may be handed to the system, the opener the front end sets
// and the record of what was opened.

#include "platform/app/application.h"

#include "platform/app/log.h"
#include "platform/core/context.h"

#include <array>

namespace engine {
namespace {

struct LinkState {
    // May be empty; OpenURL then logs the link instead of handing it on.
    Application::UrlOpener opener;
    std::vector<std::string> opened;
};

LinkState& State() {
    return Ctx().Module<LinkState>();
}

constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};

}  // namespace

bool Application::IsOpenableURL(std::string_view link) {
    bool schemeKnown = false;
    for (std::string_view scheme : kSchemes)
        if (link.size() > scheme.size() && link.substr(0, scheme.size()) == scheme) schemeKnown = true;
    if (!schemeKnown) return false;
    // A blank or a control character could end the link early or smuggle a second one in.
    for (const char ch : link) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be negative and fall under the
        // 0x20 test; the cast keeps it accepted.
        const auto c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool Application::OpenURL(const std::string& link) {
    if (!IsOpenableURL(link)) {
        Debug::LogWarningf("Open URL refused: '{}' is not an http(s) or mailto link without blanks", link);
        return false;
    }
    LinkState& state = State();
    // Recorded before the opener runs, so the list also holds links whose opener reports failure,
    // but no refused ones.
    state.opened.push_back(link);
    if (!state.opener) {
        Debug::Logf("Open URL: {}", link);
        return true;
    }
    if (state.opener(link)) return true;
    Debug::LogErrorf("Open URL failed: {}", link);
    return false;
}

std::string Application::PercentEncode(std::string_view text, std::string_view kept, bool blankAsPlus) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        // Tested before the kept set, so a blank becomes '+' even if kept contains one.
        if (blankAsPlus && c == ' ') {
            out += '+';
        } else if (alphanumeric || (c != 0 && kept.find(ch) != std::string_view::npos)) {
            out += ch;
        } else {
            // The high four bits give the first digit and the low four the second: '/' is 0x2F and
            // becomes "%2F". Multi-byte UTF-8 characters are encoded byte by byte.
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

// Turns "a b/c" into "a+b%2Fc".
std::string Application::EscapeURL(std::string_view text) {
    return PercentEncode(text, "-_.", true);
}

void Application::SetUrlOpener(UrlOpener opener) {
    State().opener = std::move(opener);
}

const std::vector<std::string>& Application::OpenedURLs() {
    return State().opened;
}

}  // namespace engine
