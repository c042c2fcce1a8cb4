#pragma once

#include <string>
#include <vector>

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "editor/model/EditorCamera.h"
#include "editor/model/EditorLayout.h"
#include "editor/model/EditorModel.h"
#include "editor/model/PressFilter.h"
#include "editor/model/StatusLine.h"
#include "game/Paddle.h"
#include "render/FrameView.h"
#include "render/TextureSet.h"

// The level editor in the game's own 3D view: it reads the mouse and the keys
// into its model, shows the level being edited through the game's renderer,
// and draws the ghost brick, the depth outline, a plan of the level and the
// key help over it. Saving, test play and leaving are the application's: it
// asks for them.
class LevelEditor {
public:
    enum class Request { Nothing, Save, TestPlay, Leave, Restore };
    enum class Prompt { Nothing, Unsaved, Recovery };

    explicit LevelEditor(TextureSet &textures);
    LevelEditor(const LevelEditor &) = delete;
    LevelEditor &operator=(const LevelEditor &) = delete;

    // Opens on `levels`; `savePath` is where Ctrl+S writes, shown to the player.
    void open(CL_DisplayWindow *window, std::vector<Level> levels, const std::string &savePath,
              bool recoveryWaiting);
    void close();
    bool isOpen() const { return window != nullptr; }

    // Once per frame, before drawing.
    Request handleInput();
    // Takes the level being edited, at full size, for this frame's view, and
    // lays out the 2D layer for the window as it is now.
    void prepareFrame();
    // What the renderer draws under the overlay: the level being edited seen
    // through the editor's camera; no balls, no paddle to see, and no head-up
    // display or messages.
    // `fps` is the frame rate to show, should the settings ask for it.
    FrameView frameView(int fps) const;
    // The ghost, the depth outline and a brick just removed: drawn into the 3D
    // scene before it is stretched over the window, against its depth, at
    // its pixels (the viewport the renderer set).
    void drawOverlayInScene();
    // The plan, over the finished frame at the window's pixels; the caller
    // has made the game's OpenGL state current.
    void drawOverlay();
    // The 2D layer, last: the SDK's text switches to its own OpenGL state.
    void drawText();

    // While another part of the game has the frame (a test play), the
    // editor's events wait here. True when one of them calls for the menu
    // (Escape, the right button): in a test play that brings the editor back.
    bool menuCalledMeanwhile() const;
    // The frame comes back to the editor: what arrived meanwhile is dropped,
    // and the press that ended the other part is ignored until let go.
    void resumeAfterTestPlay();

    EditorModel model;
    std::string savePath;
    StatusLine status;  // the last thing that happened, under the brush
    Prompt prompt = Prompt::Nothing;
    bool leaveAfterSave = false;  // "save" answered to the question on leaving

private:
    struct Event {
        int key;
        bool control;
        bool fromMouse;
    };
    // A brick just removed, shown fading where it was.
    struct Removal {
        Brick brick;
        unsigned at = 0;  // ms
        bool shown = false;
    };
    void onKeyDown(const CL_InputEvent &event, bool fromMouse);
    void onKeyUp(const CL_InputEvent &event, bool fromMouse);
    Request handleEvent(const Event &event);
    // False when the event was refused or did nothing.
    bool handleEdit(const Event &event, Request &request);
    Request handlePrompt(const Event &event);
    void steerCamera();
    void followMouse();
    // The 2D layer for the window as it is now, and the view's framing with it.
    void layOut();
    struct ShownLine {
        std::string text;
        bool refusal;
    };
    std::vector<ShownLine> statusLines(CL_Font &font) const;

    // Drawing (LevelEditorDrawing.cpp).
    void drawGhost(const Brick &ghost, bool allowed, float pulse);
    void drawRemoval(float fade);
    void drawDepthOutline();
    void drawPlan(bool ghostAllowed, float fade);

    TextureSet &textures;
    CL_DisplayWindow *window = nullptr;
    CL_Slot keySlot;
    CL_Slot keyUpSlot;
    CL_Slot mouseSlot;
    CL_Slot mouseUpSlot;
    std::vector<Event> events;
    PressFilter presses;
    EditorCamera camera;
    // Where the pointer was when the camera was last turned: the camera holds
    // still while the player aims.
    int cameraX = -1;
    int cameraY = -1;
    Level shownLevel;     // the level being edited, as drawn this frame
    Paddle cameraPaddle;  // of no size, where the camera follows it
    int mouseX = -1;
    int mouseY = -1;
    Removal removal;
    // What the scene's part of the overlay found this frame, for the plan's.
    bool ghostWasAllowed = false;
    float removalFadeShown = 0.0f;
    // The scene's pixels per window pixel, for the widths of its lines.
    float sceneLineScale = 1.0f;
    EditorLayout layout;
    std::vector<std::string> helpLines;
    bool keysShown = true;  // H hides the key help, leaving one line that says how to bring it back
};
