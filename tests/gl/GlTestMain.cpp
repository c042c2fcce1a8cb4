/*
 * Hosts the GL test program: main settles the screenshot directory and registers an environment,
 * which GoogleTest sets up before the first test and tears down after the last. Set-up builds a
 * scratch directory, moves the process into it and starts one game there. The helper functions all
 * work on that game through the shared pointer, which is null outside this span, so nothing may
 * call them from static initialisers or before RUN_ALL_TESTS.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "app/Languages.h"

namespace fs = std::filesystem;

namespace {
GameApp *app = nullptr;
std::string shots;

class GameAppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        const fs::path runDir = ZORVEX_RUN_DIR;
        const fs::path work = fs::temp_directory_path() / ("zorvex-gl-" + std::to_string(getpid()));
        // Process ids get reused, so a directory left by an aborted run may already have this
        // name.
        fs::remove_all(work);
        fs::create_directories(work);
        fs::copy(runDir / "levels", work / "levels", fs::copy_options::recursive);
        fs::copy(runDir / "textures", work / "textures", fs::copy_options::recursive);
        workDir = work;
        // Must come before the game starts: relative names such as log.txt resolve against the
        // working directory from here on.
        if (chdir(work.c_str()) != 0)
            std::abort();

        // English whatever the tester's desktop speaks; the catalogues of this build's run
        // directory for the tests that choose a language.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        applyLanguage("en", (runDir / "locale").string());

        app = new GameApp();
        app->logFile.open("log.txt");
        app->resetSettings();
        try {
            if (app->startUp() != 0) {
                std::cerr << "GL tests: start-up failed, see " << (work / "log.txt") << "\n";
                // Aborting skips TearDown, so the work directory and the log named in the message
                // stay on disk.
                std::abort();
            }
            app->openDevices();  // as the game does after its first frame
        } catch (CL_Error &error) {
            std::cerr << "GL tests: SDK error at start-up: " << error.message << "\n";
            std::abort();
        }
    }

    void TearDown() override {
        app->shutDown();
        delete app;
        app = nullptr;
        fs::remove_all(workDir);
    }

private:
    fs::path workDir;
};
}  // namespace

GameApp &testApp() {
    return *app;
}

std::string screenshotDir() {
    return shots;
}

bool pumpUntilPointerAt(int x, int y) {
    CL_InputDevice &mouse = testApp().displayWindow->get_ic()->get_mouse();
    // Checks before each pump, so a pointer already in place returns at once; gives up after 200
    // pumps.
    for (int i = 0; i < 200; ++i) {
        if (mouse.get_x() == x && mouse.get_y() == y)
            return true;
        CL_System::keep_alive(1);
    }
    return false;
}

Rgb readPixel(int x, int y) {
    unsigned char pixel[4] = {0, 0, 0, 0};
    const int height = app->displayWindow->get_height();
    glReadBuffer(GL_BACK);
    // OpenGL counts rows from the bottom: in a window 600 high, y = 0 reads row 599.
    glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return Rgb{pixel[0], pixel[1], pixel[2]};
}

void saveBackBuffer(const std::string &fileName) {
    app->graphicContext->flush();
    CL_ProviderFactory::save(app->displayWindow->get_back_buffer(), shots + "/" + fileName);
}

void drawOneFrame(GameApp &game, bool update) {
    game.frame.run(update ? GameFrame::Update | GameFrame::Scene : GameFrame::Scene);
    game.graphicContext->flush();
    game.openGLState->set_active();
}

void buildMeshes(GameApp &game) {
    game.renderer.buildMeshes(game.settings.objectDetail);
    // The rebuild has just been done, so a pending request is dropped.
    game.menus.rebuildMeshes = false;
}

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const char *dir = std::getenv("ZORVEX_GL_SHOTS");
    shots = dir ? dir : ZORVEX_GL_SHOTS_DEFAULT;
    fs::create_directories(shots);
    ::testing::AddGlobalTestEnvironment(new GameAppEnvironment);
    return RUN_ALL_TESTS();
}
