#include "app/EditorWorkflow.h"

#include <filesystem>
#include <ostream>
#include <sstream>

#include <ClanLib/display.h>

#include "app/GameFrame.h"
#include "app/LevelSets.h"
#include "app/SettingsFile.h"
#include "editor/model/LevelWriter.h"
#include "game/Field.h"
#include "menu/MenuState.h"

namespace {

const char *const kRecoverySuffix = ".recovery";

bool inFolder(const std::string &path, const std::string &folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    return fs::equivalent(parent.empty() ? fs::path(".") : parent, folder, error) && !error;
}

bool writeLevelsTo(const std::string &path, const std::vector<Level> &levels) {
    std::error_code error;
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, error);
    }
    return replaceFileContents(path, levelFileText(levels));
}

std::vector<Level> readLevelsQuietly(const std::string &path) {
    std::ostringstream quiet;
    LevelSet set;
    if (loadNamedLevelFile(path, quiet, set, nullptr) != 0) {
        return {};
    }
    return std::vector<Level>(set.levels.begin() + 1, set.levels.end());
}

}  // namespace

EditorWorkflow::EditorWorkflow(GameSession &session_, TextureSet &textures, LevelSets &levelSets_,
                               MenuState &menu_, GameFrame &frame_,
                               const std::unique_ptr<CL_DisplayWindow> &window_, std::ostream &log_)
    : editor(textures),
      session(session_),
      levelSets(levelSets_),
      menu(menu_),
      frame(frame_),
      window(window_),
      log(log_) {}

bool EditorWorkflow::openOn(const std::string &path) {
    // The shipped sets are never written: their changes go to a copy of the player's own.
    std::string savePath = path;
    if (inFolder(path, levelSets.folders().shipped)) {
        savePath = levelSets.folders().own + "/" + levelSetNameOf(path) + "-mine.b3d";
    }
    std::vector<Level> levels;
    if (std::filesystem::exists(savePath)) {
        levels = readLevelsQuietly(savePath);
    } else if (std::filesystem::exists(path)) {
        levels = readLevelsQuietly(path);
    } else if (!writeLevelsTo(path, {Level()})) {
        log << "EE :: Cannot create the level file " << path << std::endl;
        return false;
    }
    const bool recoveryWaiting = std::filesystem::exists(savePath + kRecoverySuffix);
    editor.open(window.get(), std::move(levels), savePath, recoveryWaiting);
    savedSinceOpen = false;
    return true;
}

void EditorWorkflow::runFrame() {
    if (testPlay.active) {
        frame.run(GameFrame::kPlay);
        endTestPlayIfOver();
    } else {
        runEditorFrame();
    }
}

void EditorWorkflow::runEditorFrame() {
    session.frameTimer->tick();
    switch (editor.handleInput()) {
        case LevelEditor::Request::Save:
            if (saveEditedLevels() && editor.leaveAfterSave) {
                leave();
                return;
            }
            editor.leaveAfterSave = false;
            break;
        case LevelEditor::Request::TestPlay:
            startTestPlay();
            return;
        case LevelEditor::Request::Leave:
            leave();
            return;
        case LevelEditor::Request::Restore: {
            const std::vector<Level> recovered = readLevelsQuietly(editor.savePath + kRecoverySuffix);
            if (!recovered.empty()) {
                editor.model = EditorModel(recovered);
                editor.model.markUnsaved();
                editor.status = "Restored the recovery copy: save to keep it";
            }
            break;
        }
        case LevelEditor::Request::Nothing:
            break;
    }
    editor.prepareFrame();
    frame.drawScene(editor.frameView(session.frameTimer->fps));
    frame.useGameOpenGLState();
    editor.drawOverlay();
    editor.drawText();
}

bool EditorWorkflow::saveEditedLevels() {
    if (!writeLevelsTo(editor.savePath, editor.model.levels())) {
        editor.status = "Could not save " + editor.savePath;
        return false;
    }
    std::filesystem::remove(editor.savePath + kRecoverySuffix);
    editor.model.markSaved();
    savedSinceOpen = true;
    editor.status = "Saved " + std::to_string(editor.model.levels().size()) + " levels to " + editor.savePath;
    return true;
}

void EditorWorkflow::startTestPlay() {
    testPlay.active = true;
    testPlay.levels = session.levels;
    testPlay.highScores = session.highScores;
    session.levels.levels.resize(1);  // the attract level
    session.levels.levels.push_back(editor.model.currentLevel());
    session.paddle.halfSize = field::kPaddleHalfSize;
    menu.page = GamePage;
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
}

// Escape (or the right button) shows the menu in play; in a test play it
// brings the editor back instead, as does the end of the game.
void EditorWorkflow::endTestPlayIfOver() {
    if (!testPlay.active) {
        return;
    }
    if (!menu.visible && session.phase != PhaseGameOver && session.phase != PhaseAttract) {
        return;
    }
    testPlay.active = false;
    session.levels = std::move(testPlay.levels);
    session.highScores = testPlay.highScores;  // a test play is no game: no score is kept
    session.messages.clear();
    session.enterPhase(PhaseAttract);
    menu.page = MainPage;
    editor.dropPendingInput();
}

void EditorWorkflow::leave() {
    const std::string saved = editor.savePath;
    editor.close();
    session.enterPhase(PhaseAttract);
    menu.visible = true;
    menu.page = MainPage;
    // What was saved is what the player wants to play next.
    if (savedSinceOpen) {
        levelSets.refresh();
        if (const LevelSetEntry *set = findLevelSet(levelSets.entries(), levelSetNameOf(saved))) {
            if (set->path == saved || inFolder(saved, levelSets.folders().own)) {
                std::string refusal;
                levelSets.choose(*set, refusal);
            }
        }
    }
}

void EditorWorkflow::writeRecovery() {
    if (editor.isOpen() && editor.model.dirty()) {
        writeLevelsTo(editor.savePath + kRecoverySuffix, editor.model.levels());
    }
}
