// The choices kept in "zorvex.cfg" (the sound's, the FPS counter) and the
// opening of the sound device.

#include <iostream>

#include "app/GameApp.h"
#include "game/Translate.h"
#include "store/PreferencesFile.h"
#include "store/RulesChoice.h"

namespace {

const char *const kPreferencesPath = "zorvex.cfg";

}  // namespace

void GameApp::readPreferences() {
    Preferences preferences;
    std::string problem;
    readPreferencesFile(kPreferencesPath, preferences, &problem);
    if (!problem.empty()) {
        std::cerr << "zorvex: "
                  << trf(tr("%1$s: its choices are not read, nor this run's kept"), problem.c_str())
                  << std::endl;
    }
    readStoredChoices(preferences, settings);
    storedChoices = settings;
    readShaderChoice(preferences);
    session.rules = readRulesChoice(preferences);
    session.difficulty = readDifficultyChoice(preferences);
}

// Written only when a choice changed: a run that changes nothing leaves the
// file as it was, or absent, and a read-only directory is no concern. Read
// afresh first: the level sets write their lines into it during the run.
void GameApp::writePreferences() {
    const bool shadersChanged = shaderChoiceChanged();
    if (!storedChoicesDiffer(settings, storedChoices) && !shadersChanged) {
        return;
    }
    std::string problem;
    const bool stored = updatePreferencesFile(
        kPreferencesPath,
        [this](Preferences &preferences) {
            storeChoices(settings, preferences, &storedChoices);
            writeShaderChoice(preferences);
        },
        problem);
    if (stored) {
        storedChoices = settings;
        if (shadersChanged) {
            storedShaderChoice = settings.programmableShaders ? 1 : 0;
        }
    } else {
        const bool soundLost = !settings.sound.sameChoices(storedChoices.sound);
        const bool fpsLost = settings.fpsCounter != storedChoices.fpsCounter;
        const bool shakeLost = settings.cameraShake != storedChoices.cameraShake;
        const bool speedLost = settings.mouseSpeed != storedChoices.mouseSpeed;
        const bool languageLost = settings.language != storedChoices.language;
        const char *notSaved = soundLost      ? tr("sound choices not saved: %1$s")
                               : fpsLost      ? tr("FPS counter choice not saved: %1$s")
                               : shakeLost    ? tr("camera shake choice not saved: %1$s")
                               : speedLost    ? tr("mouse speed choice not saved: %1$s")
                               : languageLost ? tr("language choice not saved: %1$s")
                                              : tr("shader choice not saved: %1$s");
        std::cerr << "zorvex: " << trf(notSaved, problem.c_str()) << std::endl;
    }
}

void GameApp::openSound() {
    capabilities.sound.deviceOpen = sound.open();
    settings.sound.deviceOpen = capabilities.sound.deviceOpen;
}
