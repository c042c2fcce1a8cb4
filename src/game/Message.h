#pragma once

#include <string>

// A timed line of text in the middle of the screen.
struct Message {
    std::string text;
    float age = 0.0f;       // seconds; negative while not yet due
    float duration = 0.0f;  // removed once age reaches this
};
