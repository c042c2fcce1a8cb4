#pragma once

#include <cstdint>
#include <string_view>

// A game's seed as a person writes it (ZORVEX_SEED, the log's "seed N"): a
// decimal whole number from 0 to 2^64 - 1, digits only. Anything else, even a
// sign, a blank or a number one past the top, is refused rather than read as
// some other seed, so a game asked for again is that game or none.
bool parseSeed(std::string_view text, std::uint64_t &seed);
