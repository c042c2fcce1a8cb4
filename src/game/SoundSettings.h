#pragma once

// The player's sound choices: plain data that the menus change, the app stores
// in "zorvex.cfg" and the sound system follows. Volumes are percentages from
// the menu's five choices.
struct SoundSettings {
    static constexpr int kVolumeChoices[5] = {20, 40, 60, 80, 100};

    bool effects = true;
    int effectsVolume = 100;
    bool music = true;
    int musicVolume = 60;

    // Not a choice: whether a sound device opened, for the pages to say so.
    bool deviceOpen = false;

    bool sameChoices(const SoundSettings &o) const {
        return effects == o.effects && effectsVolume == o.effectsVolume && music == o.music &&
               musicVolume == o.musicVolume;
    }
};

// Amplitude of a volume percentage: 100 is full, every step of 20 is 4 dB
// quieter, 0 silent.
float volumeGain(int percent);
