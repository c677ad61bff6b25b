// Fuzz target of the text formatter: any pattern with arguments of every kind (integers to their
// limits, floats and doubles from the input's bytes, non-finite ones included, and texts), and
// the fixed-decimal numbers the money texts use.

#include "localization/text_format.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Takes the next sizeof(T) bytes of the input (zeros past its end) as a value.
template <class T>
T Take(std::string_view& input) {
    unsigned char bytes[sizeof(T)] = {};
    const std::size_t n = std::min(sizeof(T), input.size());
    if (n > 0) std::memcpy(bytes, input.data(), n);
    input.remove_prefix(n);
    T value;
    std::memcpy(&value, bytes, sizeof(T));
    return value;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    // The pattern is the text up to the first zero byte; the arguments come from what follows.
    const std::size_t end = input.find('\0');
    const std::string_view pattern = input.substr(0, end);
    std::string_view rest = end == std::string_view::npos ? std::string_view{} : input.substr(end + 1);
    const auto integer = Take<long long>(rest);
    const auto single = Take<float>(rest);
    const auto number = Take<double>(rest);
    const std::string text(rest);

    const std::string out = TextFormat::Format(
        pattern, {integer, single, number, text, std::numeric_limits<long long>::min(),
                  std::numeric_limits<long long>::max(), std::numeric_limits<float>::lowest(),
                  std::numeric_limits<double>::denorm_min()});
    // A pattern without braces is copied as it stands.
    if (pattern.find('{') == std::string_view::npos && out != pattern) std::abort();

    for (int decimals = 0; decimals <= 3; ++decimals) {
        for (int digits = 0; digits <= 2; ++digits) {
            const std::string a = TextFormat::Fixed(number, decimals, digits);
            const std::string b = TextFormat::Fixed(single, decimals, digits);
            if (a.empty() || b.empty()) std::abort();
        }
    }
    return 0;
}
