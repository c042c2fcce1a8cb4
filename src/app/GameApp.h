#pragma once

#include <array>
#include <fstream>
#include <memory>
#include <string>

#include <ClanLib/application.h>
#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "app/CommandLine.h"
#include "app/EditorWorkflow.h"
#include "app/GameFrame.h"
#include "app/HighScoreNames.h"
#include "app/LevelSets.h"
#include "app/PadInput.h"
#include "app/ReplayKeeper.h"
#include "app/ReplayWatch.h"
#include "app/ScreenProbe.h"
#include "audio/SoundSystem.h"
#include "game/GameSession.h"
#include "game/ScreenModes.h"
#include "game/Settings.h"
#include "menu/MenuSystem.h"
#include "render/Renderer.h"
#include "render/TextureLoader.h"
#include "render/TextureSet.h"

class Preferences;
class SdkFrameClock;

// The one application object: owns the session, the SDK objects, the pictures
// and the log, and runs start-up, the frame loop and shutdown.
class GameApp : public CL_ClanApplication, public MenuActions {
public:
    static constexpr int kScreenModeCount = ::kScreenModeCount;

    GameApp();
    ~GameApp() override;

    int main(int argc, char **argv) override;

    int resetSettings();
    int startUp();
    int shutDown();

    // Settings file and levels.
    int readSettings();
    void writeSettings();
    // The table in force written now, as the shutdown would: a new high score is not left to the end.
    void keepScoresNow();
    // "zorvex.cfg" and the sound device (GameAppSound.cpp).
    void readPreferences();
    void writePreferences();
    void openSound();
    // The sound device and the game controllers: after the first frame (GameApp.cpp).
    void openDevices();
    // The light shader (GameAppShaders.cpp): built once at start-up, which
    // sets capabilities.programmableShaders; tests hand in broken sources.
    void checkShaders(const ShaderSources &sources);
    void readShaderChoice(const Preferences &preferences);
    bool shaderChoiceChanged() const;
    void writeShaderChoice(Preferences &preferences);
    int loadLevels();

    // Window, screen modes and OpenGL.
    int initDisplay();
    int initOpenGL();
    int setScreenMode() override;
    bool screenModeFits(int screenResolution) override;
    int releaseOpenGLState();
    int releaseDisplay();

    void reloadTextures() override;
    void applyLanguageSetting() override;  // GameAppLanguage.cpp

    void openLevelEditor() override;
    void keepRules(Rules rules) override;                 // GameAppRules.cpp
    void keepDifficulty(Difficulty difficulty) override;  // GameAppRules.cpp

    // Recorded games (GameAppReplay.cpp): kept as they are played, watched
    // from the High Scores page or --replay.
    bool entryHasReplay(int row) override;
    void watchEntry(int row) override;
    bool startWatching(const std::string &path, const std::string &name, std::string &problem);
    void runWatchFrame();
    void stopWatching();

    GameSession session;
    Settings capabilities;
    Settings settings;
    int renderPath = 0;

    CL_GraphicContext *graphicContext = nullptr;  // owned by the window
    std::unique_ptr<CL_OpenGLState> openGLState;
    std::unique_ptr<CL_DisplayWindow> displayWindow;

    TextureSet textures;

    std::array<float, kScreenModeCount> fontScale{};
    // The windowed mode of this run: settings.screenResolution where the
    // screen has room for it, else a smaller one; the setting is what is saved.
    int screenModeInUse = 2;
    std::ofstream logFile;
    TextureLoader textureLoader{textures, logFile};

    LevelSets levelSets{session, logFile};
    CommandLine commandLine;      // --levels: this run's set; --edit: the editor opens on it
    Settings storedChoices;       // the choices as "zorvex.cfg" held them (the sound, the FPS counter)
    int storedShaderChoice = -1;  // "zorvex.cfg"'s shader switch, -1 when the player never chose
    SoundSystem sound;
    PadInput padInput{logFile};  // game controllers

    // Declared last: they keep references to the members above.
    Renderer renderer{settings, renderPath, textures};
    MenuSystem menus{session, settings, capabilities, renderPath, textures, logFile, *this, levelSets};
    GameFrame frame{session, menus, renderer, sound, settings, displayWindow, openGLState};
    EditorWorkflow editing{session, textures, levelSets, menus.state, frame, displayWindow, logFile};
    HighScoreNames highScoreNames{session, levelSets, menus.state, menus.namePrompt,
                                  [this] { keepScoresNow(); }};
    // replays/ beside zorvex.cfg.
    ReplayKeeper replays{session, levelSets, "replays"};
    std::unique_ptr<ReplayWatch> watching;  // a recorded game in the box, or none

    void logLine(const std::string &line);
    void logBlankLine();

    // The exit status of a start that found no X display, no GLX, or could
    // not make the window or its OpenGL context; 2 is a bad command line.
    static constexpr int kExitCannotStart = 3;
    // Why the window or its OpenGL context could not be had, for stderr; empty
    // otherwise. A start that failed so writes none of the player's files.
    std::string startFailure;

private:
    void applyFontScale();
    // Gives the window a new client size, full screen at (0, 0) or windowed.
    void resizeWindow(ScreenSize size, bool fullscreen);
    // Sets screenModeInUse from the setting and the room on the screen.
    void chooseScreenMode(const ScreenInfo &screen);
    void discardOpenGLErrors();
    void releaseAfterError();
    // The window, the frame timer and the SDK modules (display, OpenGL, core).
    void releaseWindowAndSdk();
    void onWindowClose();
    void endIfQuitRequested();
    // What the shutdown writes, when the X connection is lost and no shutdown can run.
    void lastWords();

    // Set up in initDisplay in the order core, OpenGL, display; shut down in reverse.
    std::unique_ptr<CL_SetupCore> setupCore;
    std::unique_ptr<CL_SetupGL> setupGL;
    std::unique_ptr<CL_SetupDisplay> setupDisplay;

    WindowedPlace windowedPlace;  // kept while full screen, to go back to
    std::unique_ptr<SdkFrameClock> frameClock;
    std::unique_ptr<FrameTimer> frameTimer;
    CL_Slot windowCloseSlot;
    bool closeRequested = false;
    bool devicesOpened = false;  // the sound and the pads, opened after the first frame
    bool startedUp = false;      // start-up ran to its end: the files read are the player's to save
    // The High Scores page's marks, listed anew when the table shown changes
    // or a game was kept, not at every frame.
    struct {
        std::string key;
        std::vector<int> table;
        unsigned listedAt = 0;
        std::vector<std::string> files;
    } entryReplays;
    void listEntryReplays();
    unsigned lastWatchTime = 0;
};

// Window size of a screen mode; any index outside 0..4 is 800 x 600.
int screenModeWidth(int screenResolution);
int screenModeHeight(int screenResolution);
