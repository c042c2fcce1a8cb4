#include "game/BrickColour.h"

#include "game/Translate.h"

namespace {

// In BrickColour order. The level files and the texture names use them as written; the
// editor shows them through the catalogues, in the context "brick colour".
const char *const kColourWords[BrickColourCount] = {
    NC_("brick colour", "blue"), NC_("brick colour", "cyan"),   NC_("brick colour", "green"),
    NC_("brick colour", "red"),  NC_("brick colour", "violet"), NC_("brick colour", "yellow"),
    NC_("brick colour", "steel")};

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
