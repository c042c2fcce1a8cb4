// A seed is the number written or nothing: never a nearby number by accident.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/SeedText.h"

namespace {

TEST(SeedText, ReadsDecimalWholeNumbersUpToTheTopOf64Bits) {
    struct Case {
        std::string text;
        bool read;
        std::uint64_t seed;
    };
    const Case cases[] = {
        {"0", true, 0},
        {"7", true, 7},
        {"007", true, 7},
        {"000000000000000000000000000000042", true, 42},  // zeros do not count toward the limit
        {"4294967296", true, 4294967296u},
        {"18446744073709551615", true, UINT64_MAX},
        {"18446744073709551614", true, UINT64_MAX - 1},
        {"018446744073709551615", true, UINT64_MAX},
        {"18446744073709551616", false, 0},  // one past the top
        {"18446744073709551620", false, 0},  // past it in the last digit only
        {"18446744073709551625", false, 0},
        {"99999999999999999999", false, 0},
        {"184467440737095516150", false, 0},
        {"", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"-1", false, 0},
        {"-0", false, 0},
        {"+5", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"5\n", false, 0},
        {"0x10", false, 0},
        {"1e3", false, 0},
        {"1.0", false, 0},
        {"1_000", false, 0},
        {std::string("5\0"
                     "1",
                     3),
         false, 0},
        {"\xd9\xa5", false, 0},  // an Arabic-Indic five
    };
    for (const Case &c : cases) {
        std::uint64_t seed = 12345;
        EXPECT_EQ(parseSeed(c.text, seed), c.read) << "[" << c.text << "]";
        EXPECT_EQ(seed, c.read ? c.seed : 12345u) << "[" << c.text << "] left untouched when refused";
    }
}

}  // namespace
