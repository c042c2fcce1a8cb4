/*
 * Pins how a version text becomes a float: one digit on each side of the dot, and 0 when the text
 * is null or too short.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/OpenGLVersion.h"

TEST(OpenGLVersion, IsReadFromTheFirstAndThirdCharactersOnly) {
    const struct {
        const char *text;
        float version;
    } cases[] = {
        {"1.4.0", 1.4f}, {"1.5.2 vendor", 1.5f},
        {"2.1", 2.1f},   {"4.5 (Compatibility Profile) Mesa 22.3.6", 4.5f},
        {"1.10", 1.1f},  // a two-digit minor version is read by its first digit
        {"", 0.0f},      {"1.", 0.0f},
        {nullptr, 0.0f},
    };
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(parseOpenGLVersion(c.text), c.version) << (c.text ? c.text : "(null)");
    }
}

TEST(OpenGLVersion, LogsInDefaultFloatFormatting) {
    std::ostringstream out;
    // A default stream drops trailing zeros, so 2.0 is written as 2, and its six significant
    // digits hide that 1.4f is not exactly 1.4.
    out << parseOpenGLVersion("1.5.2 vendor") << ' ' << parseOpenGLVersion("1.4.0") << ' '
        << parseOpenGLVersion("2.0");
    EXPECT_EQ(out.str(), "1.5 1.4 2");
}
