#include "localization/upper_case.h"

#include "localization/language_manager.h"
#include "localization/language_type.h"
#include "platform/app/log.h"

#include <unicode/ustring.h>
#include <unicode/utypes.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

namespace {

// The locale whose case rules each language follows, in LanguageType order.
constexpr std::array<const char*, kLanguageCount> kLocales = {"zh", "en", "fr", "de", "ja",
                                                              "ko", "pt", "es", "tr", "vi"};

const char* CurrentLocale() {
    const LanguageManager* manager = LanguageManager::Instance();
    const int language = static_cast<int>(manager ? manager->languageType : LanguageType::English);
    return language >= 0 && language < kLanguageCount ? kLocales[static_cast<std::size_t>(language)] : "en";
}

}  // namespace

std::string ToUpperCase(std::string_view text) {
    if (text.empty()) return {};
    // A failure of ICU leaves the text as it is, with one logged line.
    auto unchanged = [text](std::string_view step, UErrorCode status) {
        engine::Debug::LogWarningf("upper case: {} failed ({}), text left as it is", step,
                                   u_errorName(status));
        return std::string(text);
    };
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max() / 4))
        return unchanged("a text this long", U_BUFFER_OVERFLOW_ERROR);
    const auto length = static_cast<int32_t>(text.size());

    // UTF-8 to UTF-16 (never more units than bytes); each malformed sequence becomes U+FFFD, so
    // the result is always well-formed.
    std::u16string wide(text.size(), u'\0');
    int32_t wideLength = 0, replaced = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(wide.data(), length, &wideLength, text.data(), length, 0xFFFD, &replaced, &status);
    if (U_FAILURE(status)) return unchanged("reading UTF-8", status);
    if (replaced > 0)
        engine::Debug::LogWarningf("upper case: {} malformed UTF-8 sequence(s) replaced with U+FFFD",
                                   replaced);

    // Full case mapping may lengthen the text ("ß" becomes "SS"): a second pass gets the room.
    const char* locale = CurrentLocale();
    std::u16string upper(wide.size() + 16, u'\0');
    status = U_ZERO_ERROR;
    int32_t upperLength = u_strToUpper(upper.data(), static_cast<int32_t>(upper.size()), wide.data(),
                                       wideLength, locale, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        upper.assign(static_cast<std::size_t>(upperLength), u'\0');
        status = U_ZERO_ERROR;
        upperLength = u_strToUpper(upper.data(), upperLength, wide.data(), wideLength, locale, &status);
    }
    if (U_FAILURE(status)) return unchanged("case mapping", status);

    // Back to UTF-8: at most three bytes a UTF-16 unit.
    std::string out(static_cast<std::size_t>(upperLength) * 3, '\0');
    int32_t outLength = 0;
    status = U_ZERO_ERROR;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &outLength, upper.data(), upperLength, &status);
    if (U_FAILURE(status)) return unchanged("writing UTF-8", status);
    out.resize(static_cast<std::size_t>(outLength));
    return out;
}
