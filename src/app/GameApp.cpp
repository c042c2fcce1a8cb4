#include "app/GameApp.h"

#include <GL/gl.h>

#include <iostream>

#include "app/CommandLine.h"
#include "app/Languages.h"
#include "app/QuitSignals.h"
#include "app/ReplayCheck.h"
#include "app/SdkFrameClock.h"
#include "app/Version.h"
#include "app/XErrors.h"
#include "game/Language.h"
#include "game/ScenePass.h"
#include "game/ShownText.h"
#include "game/Translate.h"
#include "store/SettingsFile.h"

namespace {
const char *const kLogPath = "log.txt";
const char *const kSettingsPath = "zorvex.dat";
}  // namespace

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

void GameApp::logLine(const std::string &line) {
    logFile << line << std::endl;
}

void GameApp::logBlankLine() {
    logFile << std::endl;
}

int GameApp::main(int argc, char **argv) {
    // Before any SDK set-up: --help, --version and a bad option open no window
    // and touch no file.
    // The environment's language speaks until zorvex.cfg is read: the command line's answers
    // come before any file is touched.
    applyLanguage(kAutomaticLanguage);
    commandLine = parseCommandLine(argc, argv);
    if (commandLine.request == CommandLine::Request::Verify) {
        return verifyReplay(commandLine.verifyFile, std::cout, std::cerr);
    }
    if (commandLine.request != CommandLine::Request::Play) {
        return answerCommandLine(commandLine, std::cout, std::cerr);
    }
    // A set that cannot be played is said before any window opens; so is a
    // file to edit that is there but holds no level, or that cannot be created.
    if (!commandLine.replayFile.empty()) {
        const LoadedReplay replay = loadReplay(commandLine.replayFile);
        if (!replay.ok) {
            std::cerr << "zorvex: " << escapeControl(commandLine.replayFile) << ": "
                      << escapeControl(problemText(replay.problem)) << std::endl;
            return 2;
        }
    }
    for (const std::string &problem :
         {commandLine.levelsFile.empty() ? std::string() : checkLevelFile(commandLine.levelsFile),
          commandLine.editFile.empty() ? std::string() : checkEditFile(commandLine.editFile)}) {
        if (!problem.empty()) {
            std::cerr << problem << std::endl;
            return 2;
        }
    }
    catchQuitSignals();

    logFile.open(kLogPath, std::ios::out | std::ios::trunc);
    resetSettings();

    try {
        if (startUp() == -1) {
            session.enterPhase(PhaseQuit);
        }
        discardOpenGLErrors();

        logBlankLine();
        logLine("     Beginning game loop.");
        logBlankLine();

        if (session.phase != PhaseQuit && !commandLine.editFile.empty() &&
            !editing.openOn(commandLine.editFile)) {
            session.enterPhase(PhaseQuit);
        }
        std::string replayProblem;
        if (session.phase != PhaseQuit && !commandLine.replayFile.empty() &&
            !startWatching(commandLine.replayFile, std::string(), replayProblem)) {
            session.enterPhase(PhaseQuit);
        }

        while (session.phase != PhaseQuit) {
            if (editing.isOpen()) {
                editing.runFrame();
            } else if (watching) {
                runWatchFrame();
            } else {
                frame.run(GameFrame::kPlay);
                highScoreNames.afterFrame();
            }
            frame.run(GameFrame::Present);
            if (!devicesOpened) {
                openDevices();
            }
            endIfQuitRequested();
        }

        logLine("     Ending game loop.");
        logBlankLine();
        shutDown();
    } catch (CL_Error &error) {
        logLine("EE:" + error.message);
        releaseAfterError();
    }

    logFile.close();
    if (!startFailure.empty()) {
        std::cerr << "zorvex: " << startFailure << std::endl;
        return kExitCannotStart;
    }
    return 0;
}

// The sound device and the game controllers wait for the first frame: the
// window shows the menu sooner, and a frame without them is silent and reads
// no pad, as the frames of a run without either are.
void GameApp::openDevices() {
    openSound();
    padInput.start();
    devicesOpened = true;
}

int GameApp::resetSettings() {
    capabilities = Settings();
    settings = capabilities;
    return 0;
}

int GameApp::startUp() {
    logLine(std::string("     Zorvex version ") + kGameVersion + " log.");
    logLine("     Game initialization begun.");

    for (int mode = 0; mode < kScreenModeCount; ++mode) {
        fontScale[mode] = static_cast<float>(screenModeWidth(mode)) / 1600.0f;
    }

    if (readSettings() == -1)
        return -1;
    readPreferences();
    applyLanguage(settings.language);
    if (initDisplay() == -1)
        return -1;
    if (initOpenGL() == -1)
        return -1;
    if (loadLevels() == -1)
        return -1;

    settings.programmableShaders = shadersInForce(capabilities.programmableShaders, storedShaderChoice);
    settings.vertexBufferObjects = settings.vertexBufferObjects && capabilities.vertexBufferObjects;
    renderPath = computeRenderPath(settings);
    currentVertexPool = &renderer.meshes.vertexPool;
    renderer.abandonFrame = [] { return receivedQuitSignal() != 0; };
    renderer.twoSidedStencil = capabilities.openGLVersion >= 2.0f;
    useBufferObjects = settings.vertexBufferObjects;

    if (menus.setUpMenus() == -1)
        return -1;

    menus.state.visible = true;
    session.enterPhase(PhaseAttract);
    menus.state.page = MainPage;
    session.phaseTime = 0.0f;
    menus.rebuildMeshes = true;
    session.messages.clear();
    menus.attachWindow(displayWindow.get());
    highScoreNames.clock = [] { return CL_System::get_time(); };
    highScoreNames.named = [this](const std::string &name) { replays.nameLastKept(name); };
    frame.padInput = &padInput;
    frame.replays = &replays;

    logLine("  :: Game initialization completed.");
    logBlankLine();
    startedUp = true;

    // A close request or a quit signal during start-up must not be lost.
    endIfQuitRequested();
    return 0;
}

int GameApp::shutDown() {
    replays.endNow();
    if (!replays.problem().empty()) {
        // TRANSLATORS: %1$s says why the file could not be written, in English.
        std::cerr << "zorvex: " << trf(tr("replay not kept: %1$s"), replays.problem().c_str()) << std::endl;
    }
    if (!replays.nameProblem().empty()) {
        // TRANSLATORS: %1$s says why the file could not be written, in English.
        std::cerr << "zorvex: " << trf(tr("replay not named: %1$s"), replays.nameProblem().c_str())
                  << std::endl;
    }
    // With no window to play in, nothing was played: the files stay as they are.
    if (startFailure.empty()) {
        writeSettings();
        writePreferences();
    }
    padInput.stop();
    sound.close();
    renderer.lightShader.release();
    clearPatches(renderer.meshes.wallPatches);
    releaseOpenGLState();
    releaseDisplay();
    return 0;
}

int GameApp::readSettings() {
    readSettingsFile(kSettingsPath, settings, session.highScores, themeColor);
    // From here on a save adds only what this run's games added, even a save
    // made before the level sets are read (a lost X connection, say).
    levelSets.settingsFileScoresKept();
    return 0;
}

// At shutdown the window is on its way out: what could not be kept is said on stderr.
void GameApp::writeSettings() {
    std::string notice;
    saveSettingsFile(kSettingsPath, settings, levelSets.settingsFileScoresWhenRead(),
                     levelSets.settingsFileScores(), themeColor, notice);
    if (!notice.empty()) {
        std::cerr << "zorvex: " << notice << std::endl;
    }
    if (!levelSets.saveScores()) {
        std::cerr << "zorvex: " << trf(tr("scores not saved: %1$s"), levelSets.problem().c_str())
                  << std::endl;
    }
}

void GameApp::keepScoresNow() {
    if (!levelSets.tableInSettingsFile()) {
        if (!levelSets.saveScores()) {
            std::cerr << "zorvex: " << trf(tr("scores not saved: %1$s"), levelSets.problem().c_str())
                      << std::endl;
        }
        return;
    }
    std::string notice;
    if (saveSettingsFile(kSettingsPath, settings, levelSets.settingsFileScoresWhenRead(),
                         levelSets.settingsFileScores(), themeColor, notice)) {
        levelSets.settingsFileScoresKept();
    }
    if (!notice.empty()) {
        std::cerr << "zorvex: " << notice << std::endl;
    }
}

int GameApp::loadLevels() {
    return levelSets.loadAtStartUp(commandLine.levelsFile);
}

void GameApp::openLevelEditor() {
    editing.openOn(levelSets.pathInForce());
}

void GameApp::reloadTextures() {
    textureLoader.unload();
    textureLoader.load(settings.textureDetail, *displayWindow);
    applyFontScale();
}

void GameApp::discardOpenGLErrors() {
    if (!displayWindow)
        return;
    // Bounded: a lost context can report the same error forever.
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

void GameApp::onWindowClose() {
    closeRequested = true;
}

// The window's close button and a quit signal end the game like the menu's
// Quit, after the frame, so that the scores are saved on the way out.
void GameApp::endIfQuitRequested() {
    if (!closeRequested && receivedQuitSignal() == 0 && !xErrorReceived())
        return;
    editing.writeRecovery();
    menus.state.visible = false;
    session.enterPhase(PhaseQuit);
}

void GameApp::lastWords() {
    if (!startedUp)
        return;
    editing.writeRecovery();
    replays.endNow();
    writeSettings();
    writePreferences();
    logFile.flush();
}

// After an escaped SDK error the settings file is not written and nothing more
// is logged, but the SDK objects still go in order, while the SDK is up, rather
// than in the global destructor after the SDK's own statics are gone.
void GameApp::releaseAfterError() {
    try {
        padInput.stop();
        sound.close();
        openGLState.reset();
        textures.releaseAll();
        textureLoader.releaseQuietly();
        releaseWindowAndSdk();
    } catch (CL_Error &) {
        // Already on the way out after an error; nothing left to report to.
    }
}
