#pragma once

#include <functional>
#include <memory>

#include "game/BoxEffects.h"
#include "game/RenderScale.h"

class CL_DisplayWindow;
class CL_OpenGLState;
struct FrameView;
class GameSession;
class MenuSystem;
class PadInput;
class ReplayKeeper;
class Renderer;
class SoundSystem;
struct Settings;

// The road of one frame of play: the menus' input, the rules, the sound of
// what happened, the picture with the menus over it, and its showing. The main
// loop runs all of it, the editor's test play all but the showing, the GL
// tests the steps they look at.
class GameFrame {
public:
    enum Step : unsigned {
        Input = 1u << 0,    // the menus' input: show and hide, clicks, the paddle
        Update = 1u << 1,   // the rules, paused while the menus are up
        Sound = 1u << 2,    // what the rules and the menus made happen, heard
        Scene = 1u << 3,    // new meshes if asked for, the 3D frame and the head-up display
        Menus = 1u << 4,    // the menus over it while they are up
        Present = 1u << 5,  // the flip, and the window's events
    };
    static constexpr unsigned kPlay = Input | Update | Sound | Scene | Menus;
    static constexpr unsigned kWhole = kPlay | Present;

    // The window and the OpenGL state are the app's, made and remade during
    // the run, and read anew at every frame.
    GameFrame(GameSession &session, MenuSystem &menus, Renderer &renderer, SoundSystem &sound,
              const Settings &settings, const std::unique_ptr<CL_DisplayWindow> &window,
              const std::unique_ptr<CL_OpenGLState> &openGLState);
    GameFrame(const GameFrame &) = delete;
    GameFrame &operator=(const GameFrame &) = delete;

    void run(unsigned steps);

    // The Scene step alone; `menuShown` keeps the messages off, as under the menus.
    void drawScene(bool menuShown);
    // The Scene step for another view of the world, such as the editor's;
    // `overScene` draws into the 3D scene before it is stretched over the
    // window (Renderer::drawFrame).
    void drawScene(const FrameView &view, const std::function<void()> &overScene = {});
    // Makes the game's OpenGL state current again after the SDK's 2D drawing,
    // before OpenGL of one's own.
    void useGameOpenGLState();

    // Shards, impacts, trails, the camera's kick and the slow beat: they hear
    // the rules' events in the Update step and dress the Scene step's view.
    BoxEffects effects;
    // The game controllers, read at the showing and handed to the input; none
    // until the app sets them.
    PadInput *padInput = nullptr;
    // The render scale that Auto has come to, learnt from the frames of play.
    AutoRenderScale autoScale;
    // Records the games played around the Update step; none until the app sets it.
    ReplayKeeper *replays = nullptr;

private:
    // The scene's share of the window this frame: the player's choice, or Auto's.
    int scenePercent();
    // Feeds Auto the time since the last showing.
    void timeShownFrame();

    GameSession &session;
    MenuSystem &menus;
    Renderer &renderer;
    SoundSystem &sound;
    const Settings &settings;
    const std::unique_ptr<CL_DisplayWindow> &window;
    const std::unique_ptr<CL_OpenGLState> &openGLState;
    int lastChoice = 100;  // the choice of the last frame, to start Auto afresh
    bool presentedOnce = false;
    unsigned lastPresent = 0;  // the frame clock at the last showing
};
