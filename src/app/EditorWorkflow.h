#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "editor/LevelEditor.h"
#include "game/GameSession.h"
#include "game/Level.h"
#include "store/EditedFile.h"

class CL_DisplayWindow;
class GameFrame;
class LevelSets;
struct MenuState;

// The level editor's place in the game: opening it on a set, saving,
// restoring the recovery copy, test play with the normal rules, leaving, and
// the recovery copy on the way out. While it is open it has the frame.
class EditorWorkflow {
public:
    EditorWorkflow(GameSession &session, TextureSet &textures, LevelSets &levelSets, MenuState &menu,
                   GameFrame &frame, const std::unique_ptr<CL_DisplayWindow> &window, std::ostream &log);
    EditorWorkflow(const EditorWorkflow &) = delete;
    EditorWorkflow &operator=(const EditorWorkflow &) = delete;

    // Opens the editor on a level file; one that is not there is created with
    // one empty level. False, with a line in the log, when it cannot be.
    bool openOn(const std::string &path);
    bool isOpen() const { return editor.isOpen(); }

    // One frame while the editor is open: its own, or one of the test play,
    // which hands the editor back when the game ends or the menu is called.
    // The caller presents it.
    void runFrame();

    // On the way out of the game: unsaved edits go into a recovery copy.
    void writeRecovery();

    LevelEditor editor;

private:
    void runEditorFrame();
    bool saveEditedLevels();
    void startTestPlay();
    void endTestPlayIfOver();
    void leave();

    GameSession &session;
    LevelSets &levelSets;
    MenuState &menu;
    GameFrame &frame;
    const std::unique_ptr<CL_DisplayWindow> &window;
    std::ostream &log;

    // What a test play puts aside, to give back afterwards.
    struct TestPlay {
        bool active = false;
        LevelSet levels;
        std::vector<int> highScores;
        bool endless = false;
    } testPlay;
    bool savedSinceOpen = false;  // the editor wrote its file
    EditedFile editedFile;        // what the editor opened: unread rest, stamp, recovery copy
};
