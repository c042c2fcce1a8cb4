#pragma once

// The driver's version string reduced to a number from its first and third
// characters only: "1.5.2 vendor" is 1.5, "2.1" is 2.1. A two-digit minor
// version is read by its first digit. A missing or too short string (no
// context, broken driver) counts as version 0 rather than reading past it.
inline float parseOpenGLVersion(const char *version) {
    if (version == nullptr || version[0] == '\0' || version[1] == '\0' || version[2] == '\0') {
        return 0.0f;
    }
    return static_cast<float>(version[0] - '0') + static_cast<float>(version[2] - '0') * 0.1f;
}
