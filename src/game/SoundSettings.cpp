/*
 * Converts a volume percentage to an amplitude by way of decibels.
 */
#include "game/SoundSettings.h"

#include <cmath>

constexpr int SoundSettings::kVolumeChoices[5];

float volumeGain(int percent) {
    if (percent <= 0) {
        return 0.0f;
    }
    // 60 gives -8 dB, an amplitude of about 0.4.
    const float decibels = -20.0f * (1.0f - static_cast<float>(percent > 100 ? 100 : percent) / 100.0f);
    return std::pow(10.0f, decibels / 20.0f);
}
