#pragma once

#include <string>
#include <vector>

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "editor/model/EditorCamera.h"
#include "editor/model/EditorModel.h"
#include "game/Paddle.h"
#include "render/FrameView.h"
#include "render/TextureSet.h"

// The level editor in the game's own 3D view: it reads the mouse and the keys
// into its model, shows the level being edited through the game's renderer,
// and draws the ghost brick, the depth outline and a line of help over it.
// Saving, test play and leaving are the application's: it asks for them.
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
    // Takes the level being edited, at full size, for this frame's view.
    void prepareFrame();
    // What the renderer draws under the overlay: the level being edited seen
    // through the editor's camera; no balls, no paddle to see, and no head-up
    // display or messages.
    // `fps` is the frame rate to show, should the settings ask for it.
    FrameView frameView(int fps) const;
    // Over the finished 3D frame; the caller has made the game's OpenGL state current.
    void drawOverlay();
    // The 2D layer, last: the SDK's text switches to its own OpenGL state.
    void drawText();

    // Events that arrived while the game, not the editor, had the frame.
    void dropPendingInput() { events.clear(); }

    EditorModel model;
    std::string savePath;
    std::string status;  // the last thing that happened, shown over the help line
    Prompt prompt = Prompt::Nothing;
    bool leaveAfterSave = false;  // "save" answered to the question on leaving

private:
    struct Event {
        int key;
        bool control;
        bool fromMouse;
    };
    void onKey(const CL_InputEvent &event, bool fromMouse);
    Request handleEvent(const Event &event);
    Request handlePrompt(const Event &event);
    void followMouse();
    void drawGhost(const Brick &ghost, bool allowed);
    void drawDepthOutline();

    TextureSet &textures;
    CL_DisplayWindow *window = nullptr;
    CL_Slot keySlot;
    CL_Slot mouseSlot;
    std::vector<Event> events;
    EditorCamera camera;
    Level shownLevel;     // the level being edited, as drawn this frame
    Paddle cameraPaddle;  // of no size, where the camera follows it
    int mouseX = -1;
    int mouseY = -1;
};

// The line of help shown at the foot of the editor.
extern const char kEditorHelpText[];
