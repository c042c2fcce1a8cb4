/*
 * Index arithmetic for paging through the level sets, with the key mapping and label width that
 * page needs.
 */
#include "game/LevelSetPaging.h"

#include <algorithm>

#include "game/FontText.h"

int levelSetPageDown(int first, int count, int perPage) {
    return first + perPage < count ? first + perPage : first;
}

int levelSetPageUp(int first, int perPage) {
    return std::max(0, first - perPage);
}

int levelSetWithLetter(const std::vector<LevelSetEntry> &sets, int first, char letter) {
    const int count = static_cast<int>(sets.size());
    if (letter == 0 || count == 0) {
        return first;
    }
    // The empty list has returned already, so the clamp's bounds are in order. The last step comes
    // back to start itself.
    const int start = std::clamp(first, 0, count - 1);
    for (int step = 1; step <= count; ++step) {
        const int index = (start + step) % count;
        if (jumpLetterOf(sets[static_cast<size_t>(index)].name) == letter) {
            return index;
        }
    }
    return first;
}

char jumpLetterOfKey(int keyId) {
    if ((keyId >= 'a' && keyId <= 'z') || (keyId >= '0' && keyId <= '9')) {
        return static_cast<char>(keyId);
    }
    return 0;
}

int levelSetLabelMaxWidth(int windowWidth, int lineHeight) {
    // One pixel over the button box's own height, for its rounding of the centre.
    const int marker = 2 * ((3 * lineHeight) / 4) + 3;
    // A window 640 wide with line height 20 gives marker 33, room 270 and label 360: the button,
    // 540 wide, starts at 50, past the 49 kept free.
    const int room = windowWidth / 2 - 1 - marker - marker / 2;
    return std::max(0, (4 * room) / 3);
}
