// The sound's part of the application: its choices in "zorvex.cfg" and the
// opening of the device.

#include <iostream>

#include "app/GameApp.h"
#include "app/PreferencesFile.h"

namespace {

const char *const kPreferencesPath = "zorvex.cfg";

const char *const kEffectsKey = "sound.effects";
const char *const kEffectsVolumeKey = "sound.effectsVolume";
const char *const kMusicKey = "sound.music";
const char *const kMusicVolumeKey = "sound.musicVolume";

}  // namespace

void GameApp::readPreferences() {
    Preferences preferences;
    std::string problem;
    readPreferencesFile(kPreferencesPath, preferences, &problem);
    if (!problem.empty()) {
        std::cerr << "zorvex: " << problem << ": its choices are not read, nor this run's kept" << std::endl;
    }
    SoundSettings &s = settings.sound;
    const SoundSettings defaults;
    s.effects = preferences.getInt(kEffectsKey, defaults.effects ? 1 : 0, 0, 1) == 1;
    s.effectsVolume = preferences.getInt(kEffectsVolumeKey, defaults.effectsVolume, 0, 100);
    s.music = preferences.getInt(kMusicKey, defaults.music ? 1 : 0, 0, 1) == 1;
    s.musicVolume = preferences.getInt(kMusicVolumeKey, defaults.musicVolume, 0, 100);
    storedSound = s;
    readShaderChoice(preferences);
}

// Written only when a choice changed: a run that changes nothing leaves the
// file as it was, or absent, and a read-only directory is no concern. Read
// afresh first: the level sets write their lines into it during the run.
void GameApp::writePreferences() {
    const SoundSettings &s = settings.sound;
    const bool soundChanged = !s.sameChoices(storedSound);
    const bool shadersChanged = shaderChoiceChanged();
    if (!soundChanged && !shadersChanged) {
        return;
    }
    std::string problem;
    const bool stored = updatePreferencesFile(
        kPreferencesPath,
        [&](Preferences &preferences) {
            if (soundChanged) {
                preferences.setInt(kEffectsKey, s.effects ? 1 : 0);
                preferences.setInt(kEffectsVolumeKey, s.effectsVolume);
                preferences.setInt(kMusicKey, s.music ? 1 : 0);
                preferences.setInt(kMusicVolumeKey, s.musicVolume);
            }
            writeShaderChoice(preferences);
        },
        problem);
    if (stored) {
        storedSound = s;
        if (shadersChanged) {
            storedShaderChoice = settings.programmableShaders ? 1 : 0;
        }
    } else {
        std::cerr << "zorvex: sound and shader choices not saved: " << problem << std::endl;
    }
}

void GameApp::openSound() {
    capabilities.sound.deviceOpen = sound.open();
    settings.sound.deviceOpen = capabilities.sound.deviceOpen;
}
