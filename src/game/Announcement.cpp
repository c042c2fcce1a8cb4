#include "game/Announcement.h"

#include <algorithm>

namespace {

// The lane's middle, as a share of the window's height from the top: below
// the score wheels (the top sixth), and high enough that a message under a
// banner still ends above the paddle, which the camera puts in the window's
// middle tenth (with the ball waiting on it in every countdown).
constexpr float kLaneMiddle = 0.27f;

// The score wheels are four layout units tall, a unit being a thirty-second
// of the window's 4:3 middle.
int wheelsBottom(ScreenSize window) {
    return 4 * (fourThirdsWidth(window) / 32);
}

int laneMiddle(ScreenSize window) {
    return static_cast<int>(static_cast<float>(window.height) * kLaneMiddle);
}

TextPlace centredAcross(ScreenSize window, TextSize text, int top, float alpha) {
    return {(window.width - text.width) / 2, top, (window.width + text.width) / 2, top + text.height, alpha};
}

// Rims and all, nothing reaches up into the wheels.
int belowTheWheels(ScreenSize window, TextSize text, int top) {
    return std::max(top, wheelsBottom(window) + announcementRim(text.height) + 1);
}

}  // namespace

const Message *messageShownNow(const std::vector<Message> &messages) {
    const Message *shown = nullptr;
    for (const Message &message : messages) {
        if (message.age >= 0.0f) {
            shown = &message;
        }
    }
    return shown;
}

void HighScoreNotice::reset() {
    entered = false;
    top = false;
}

int HighScoreNotice::placeToAnnounce(const std::vector<int> &table, int score) {
    int lowestReal = 0;
    int highest = 0;
    int above = 0;  // entries the score has not beaten
    for (const int entry : table) {
        if (entry > 0 && (lowestReal == 0 || entry < lowestReal)) {
            lowestReal = entry;
        }
        highest = std::max(highest, entry);
        above += entry >= score ? 1 : 0;
    }
    if (lowestReal == 0 || score <= lowestReal) {
        return 0;  // no real entry beaten yet
    }
    const int place = above + 1;
    if (!entered) {
        entered = true;
        top = place == 1;
        return place;
    }
    if (!top && score > highest) {
        top = true;
        return 1;
    }
    return 0;
}

int announcementRim(int textHeight) {
    return std::max(1, textHeight / 16);
}

float announcementAlpha(const Message &message) {
    constexpr float kFadeInShare = 0.1f;
    constexpr float kFadeOutShare = 0.2f;
    constexpr float kLongestFadeIn = 0.15f;  // seconds
    constexpr float kLongestFadeOut = 0.4f;
    const float fadeIn = std::min(message.duration * kFadeInShare, kLongestFadeIn);
    const float fadeOut = std::min(message.duration * kFadeOutShare, kLongestFadeOut);
    const float left = message.duration - message.age;
    if (message.age < fadeIn) {
        return std::max(0.0f, message.age / fadeIn);
    }
    if (left < fadeOut) {
        return std::max(0.0f, left / fadeOut);
    }
    return 1.0f;
}

TextPlace placeBanner(ScreenSize window, TextSize text, const Message &banner) {
    const int top = belowTheWheels(window, text, laneMiddle(window) - text.height / 2);
    return centredAcross(window, text, top, announcementAlpha(banner));
}

TextPlace placeMessage(ScreenSize window, TextSize text, const Message &message, const TextPlace *banner) {
    const float alpha = announcementAlpha(message);
    if (banner) {
        // Clear of the banner's rim and its own, with a little air between.
        const int bannerRim = announcementRim(banner->bottom - banner->top);
        const int gap = bannerRim + announcementRim(text.height) + text.height / 8;
        return centredAcross(window, text, banner->bottom + gap, alpha);
    }
    const float progress = message.duration > 0.0f ? message.age / message.duration : 0.0f;
    const float rise = static_cast<float>(text.height) * progress * 0.5f;
    const int top = static_cast<int>(static_cast<float>(laneMiddle(window) - text.height / 2) - rise);
    return centredAcross(window, text, belowTheWheels(window, text, top), alpha);
}
