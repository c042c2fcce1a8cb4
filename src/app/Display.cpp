#include <GL/gl.h>

#include <cstdlib>

#include "app/GameApp.h"
#include "app/OpenGLVersion.h"
#include "app/ScreenProbe.h"
#include "app/SdkFrameClock.h"
#include "app/XErrors.h"
#include "game/LightModel.h"
#include "game/ShownText.h"
#include "game/Translate.h"

namespace {
const char *glText(GLenum name) {
    const GLubyte *text = glGetString(name);
    return text ? reinterpret_cast<const char *>(text) : "";
}
}  // namespace

int screenModeWidth(int screenResolution) {
    return screenModeSize(screenResolution).width;
}
int screenModeHeight(int screenResolution) {
    return screenModeSize(screenResolution).height;
}

void GameApp::applyFontScale() {
    if (!textures.gameFont)
        return;
    int mode = screenModeInUse;
    if (mode < 0 || mode >= kScreenModeCount)
        mode = 2;
    float scale = fontScale[mode];
    if (settings.fullscreen && displayWindow) {
        // The screen's own size: text keeps its share of the 4:3 middle.
        const ScreenSize window{displayWindow->get_width(), displayWindow->get_height()};
        scale = static_cast<float>(fourThirdsWidth(window)) / 1600.0f;
    }
    textures.gameFont->set_scale(scale, scale);
}

void GameApp::chooseScreenMode(const ScreenInfo &screen) {
    // A server that cannot be asked leaves the choice as it stands.
    screenModeInUse = screen.screen.width > 0
                          ? screenModeForRun(settings.screenResolution, screen.room, screen.frame)
                          : settings.screenResolution;
}

bool GameApp::screenModeFits(int screenResolution) {
    const ScreenInfo screen = ScreenProbe().read();
    // A server that cannot be asked leaves every mode as it is.
    if (screen.screen.width == 0)
        return true;
    return ::screenModeFits(screenResolution, screen.room, screen.frame);
}

int GameApp::initDisplay() {
    logLine("     Initializing ClanLib.");
    setupCore = std::make_unique<CL_SetupCore>();
    setupGL = std::make_unique<CL_SetupGL>();
    setupDisplay = std::make_unique<CL_SetupDisplay>();

    frameClock = std::make_unique<SdkFrameClock>();
    frameTimer = std::make_unique<FrameTimer>(*frameClock);
    session.frameTimer = frameTimer.get();
    logLine("  :: ClanLib library succussfully initialized!");
    logBlankLine();

    // Held open until the window exists: closing the server's only client
    // would reset it under the window's feet.
    const ScreenProbe probe;
    const char *displayName = std::getenv("DISPLAY");
    const std::string shownDisplay = escapeControl(displayName ? displayName : "");
    if (probe.connected() && !probe.hasGlx()) {
        // The SDK would crash asking for a GLX context here.
        logLine("EE::No GLX on the X display!");
        logLine("  :: Problem creating the screen.");
        startFailure = trf(tr("the X display '%1$s' offers no OpenGL (no GLX extension): start the game on a "
                              "display with OpenGL"),
                           shownDisplay.c_str());
        return -1;
    }
    const ScreenInfo screen = probe.read();
    chooseScreenMode(screen);
    const ScreenSize windowed = screenModeSize(screenModeInUse);
    catchXErrors([this] { lastWords(); });

    try {
        // The plain window constructor gives no stencil bits; the shadows need them.
        CL_OpenGLWindowDescription description;
        description.set_title("Zorvex!");
        description.set_size(CL_Size(windowed.width, windowed.height));
        // Full screen is reached from a window (below), never through the
        // SDK's own, which changes the display's mode.
        description.set_fullscreen(false);
        description.set_allow_resize(false);
        description.set_flipping_buffers(2);
        // 24 depth bits rather than 16: with a near plane of 0.1 a 16-bit buffer
        // makes the far walls and bricks fight.
        description.set_depth_size(24);
        description.set_stencil_size(8);
        displayWindow = std::make_unique<CL_DisplayWindow>(description);
    } catch (CL_Error &error) {
        logLine("EE::" + error.message);
        logLine("  :: Problem creating the screen.");
        if (!probe.connected()) {
            startFailure =
                displayName && *displayName
                    ? trf(tr("cannot open the X display '%1$s': is DISPLAY set?"), shownDisplay.c_str())
                    : std::string(tr("cannot open an X display: DISPLAY is not set"));
        } else {
            startFailure =
                trf(tr("cannot create the game's window: %1$s"), escapeControl(error.message).c_str());
        }
        return -1;
    }
    windowCloseSlot = displayWindow->sig_window_close().connect(this, &GameApp::onWindowClose);
    graphicContext = displayWindow->get_gc();
    if (settings.fullscreen && screen.screen.width > 0) {
        resizeWindow(screen.screen, true);
    }

    textureLoader.load(settings.textureDetail, *displayWindow);
    applyFontScale();
    return 0;
}

int GameApp::initOpenGL() {
    logLine("     Initializing OpenGL.");
    if (!glGetString(GL_VERSION)) {
        logLine("EE::No OpenGL context!");
        startFailure = tr("the window has no OpenGL context: check the OpenGL drivers (glxinfo tells)");
        return -1;
    }
    const char *version = glText(GL_VERSION);
    capabilities.openGLVersion = parseOpenGLVersion(version);

    logLine(std::string("  :: ") + glText(GL_VENDOR));
    logLine(std::string("  :: ") + glText(GL_RENDERER));
    logLine(std::string("  :: Version ") + version);
    logFile << "  :: Recognized as version " << capabilities.openGLVersion << std::endl;

    if (capabilities.openGLVersion < 1.5f)
        capabilities.vertexBufferObjects = false;

    openGLState = std::make_unique<CL_OpenGLState>(graphicContext);
    openGLState->set_active();

    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 0.0f};
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT1);
    glLightModeli(GL_LIGHT_MODEL_LOCAL_VIEWER, 1);
    glLightfv(GL_LIGHT1, GL_AMBIENT, black);
    glMaterialfv(GL_FRONT, GL_AMBIENT, black);
    glLightfv(GL_LIGHT1, GL_SPECULAR, white);
    glLightfv(GL_LIGHT1, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT, GL_SPECULAR, white);
    glLightf(GL_LIGHT1, GL_CONSTANT_ATTENUATION, 0.0f);
    glLightf(GL_LIGHT1, GL_LINEAR_ATTENUATION, 0.0f);
    glLightf(GL_LIGHT1, GL_QUADRATIC_ATTENUATION, kLightQuadraticAttenuation);
    glDisable(GL_LIGHTING);
    glEnable(GL_NORMALIZE);
    glCullFace(GL_BACK);

    checkShaders(lightShaderSources());

    logLine("  :: OpenGL successfully initialized.");
    logBlankLine();
    return 0;
}

void GameApp::resizeWindow(ScreenSize size, bool fullscreen) {
    // An empty fill makes the SDK's own state current, and with it the
    // window's OpenGL context, through which the window itself is found.
    graphicContext->fill_rect(CL_Rect(0, 0, 0, 0), CL_Color(255, 255, 255, 255));
    requestFullscreenState(fullscreen, size, windowedPlace);
    displayWindow->set_size(size.width, size.height);
    // The SDK's 2D drawing learns a window size only from a resize signal
    // sent while its own state is current; set_size sends none. Without this
    // the head-up display and the menus are drawn offset or clipped until the
    // next change.
    displayWindow->sig_resize()(size.width, size.height);
    if (!fullscreen) {
        returnToWindowedPlace(windowedPlace);
    }
}

int GameApp::setScreenMode() {
    logLine("     Setting new screen mode.");
    const ScreenInfo screen = ScreenProbe().read();
    chooseScreenMode(screen);
    if (settings.fullscreen && screen.screen.width > 0) {
        resizeWindow(screen.screen, true);
    } else {
        resizeWindow(screenModeSize(screenModeInUse), false);
    }
    applyFontScale();

    openGLState.reset();
    openGLState = std::make_unique<CL_OpenGLState>(graphicContext);
    openGLState->set_active();
    logLine("  :: Screen mode successfully set.");
    return menus.setUpMenus();
}

int GameApp::releaseOpenGLState() {
    openGLState.reset();
    return 0;
}

int GameApp::releaseDisplay() {
    textureLoader.unload();
    releaseWindowAndSdk();
    return 0;
}

void GameApp::releaseWindowAndSdk() {
    windowCloseSlot = CL_Slot();
    displayWindow.reset();
    graphicContext = nullptr;
    session.frameTimer = nullptr;
    frameTimer.reset();
    frameClock.reset();
    setupDisplay.reset();
    setupGL.reset();
    setupCore.reset();
}
