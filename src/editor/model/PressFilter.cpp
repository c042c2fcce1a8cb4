#include "editor/model/PressFilter.h"

bool PressFilter::pressed(int key, int repeat) {
    held.insert(key);
    if (ignored.count(key) != 0) {
        return false;
    }
    return repeat <= 0 || oncePerPress.count(key) == 0;
}

void PressFilter::released(int key) {
    held.erase(key);
    ignored.erase(key);
}

void PressFilter::ignoreUntilReleased(int key, bool heldNow) {
    // A tap whose release has already arrived is over: the next press is a new one.
    if (heldNow || held.count(key) != 0) {
        ignored.insert(key);
    }
}
