#include "game/BrickColour.h"

namespace {

// In BrickColour order.
const char *const kColourWords[BrickColourCount] = {"blue",   "cyan",   "green", "red",
                                                    "violet", "yellow", "steel"};

}  // namespace

const char *brickColourWord(int colour) {
    return kColourWords[colour >= 0 && colour < BrickColourCount ? colour : Blue];
}

int colourFromWord(const std::string &word) {
    for (int i = 0; i < BrickColourCount; ++i) {
        if (word == kColourWords[i]) {
            return i;
        }
    }
    return -1;
}
