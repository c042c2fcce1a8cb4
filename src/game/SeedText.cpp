/*
 * Reads the digits one by one and writes `seed` only once the whole text has passed.
 */
#include "game/SeedText.h"

#include <limits>

bool parseSeed(std::string_view text, std::uint64_t &seed) {
    if (text.empty()) {
        return false;
    }
    constexpr std::uint64_t kMost = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char ch : text) {
        if (ch < '0' || ch > '9') {
            return false;
        }
        const auto digit = static_cast<std::uint64_t>(ch - '0');
        // Tested before multiplying, as unsigned overflow would wrap silently: with a limit of
        // 255, 25 accepts 5 but not 6.
        if (value > (kMost - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    seed = value;
    return true;
}
