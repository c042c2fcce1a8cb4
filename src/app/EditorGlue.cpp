// The level editor's place in the game: opening it on a set, saving, test
// play with the normal rules, leaving, and the recovery copy on the way out.

#include <filesystem>
#include <iostream>

#include "app/GameApp.h"
#include "app/SafeFile.h"
#include "editor/model/LevelWriter.h"
#include "game/ShownText.h"

namespace {

bool inFolder(const std::string &path, const std::string &folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path parent = fs::path(path).parent_path();
    return fs::equivalent(parent.empty() ? fs::path(".") : parent, folder, error) && !error;
}

bool writeLevelsTo(const std::string &path, const std::vector<Level> &levels) {
    return makeFolders(folderOf(path)) && replaceFile(path, levelFileText(levels));
}

}  // namespace

void GameApp::openLevelEditor() {
    openEditorOn(levelSets.pathInForce());
}

bool GameApp::openEditorOn(const std::string &path) {
    // The shipped sets are never written: their changes go to a copy of the player's own.
    std::string savePath = path;
    if (inFolder(path, levelSets.folders().shipped)) {
        savePath = levelSets.folders().own + "/" + levelSetNameOf(path) + "-mine.b3d";
    }
    const std::string readPath = fileExists(savePath) ? savePath : path;
    if (!fileExists(readPath) && !writeLevelsTo(path, {Level()})) {
        logLine("EE :: Cannot create the level file " + escapeControl(path));
        return false;
    }
    editedFile.open(readPath, savePath);
    editor.open(displayWindow.get(), editedFile.levels(), savePath, !editedFile.recoveryFound().empty());
    if (!editedFile.notice().empty()) {
        editor.status = editedFile.notice();
        logLine("EE :: " + editor.status);
    }
    editorSaved = false;
    return true;
}

void GameApp::runEditorFrame() {
    frameTimer->tick();
    switch (editor.handleInput()) {
        case LevelEditor::Request::Save:
            if (saveEditedLevels() && editor.leaveAfterSave) {
                leaveEditor();
                return;
            }
            editor.leaveAfterSave = false;
            break;
        case LevelEditor::Request::TestPlay:
            startTestPlay();
            return;
        case LevelEditor::Request::Leave:
            leaveEditor();
            return;
        case LevelEditor::Request::Restore: {
            std::vector<Level> recovered;
            if (editedFile.readRecovery(recovered, editor.status)) {
                editor.model = EditorModel(recovered);
                editor.model.markUnsaved();
            } else {
                logLine("EE :: " + editor.status);
            }
            break;
        }
        case LevelEditor::Request::Nothing:
            break;
    }
    editor.prepareFrame();
    if (session.rebuildMeshes) {
        buildMeshes();
    }
    openGLState->set_active();
    renderer.drawFrame(displayWindow->get_width(), displayWindow->get_height());
    openGLState->set_active();
    editor.drawOverlay();
    editor.drawText();
}

bool GameApp::saveEditedLevels() {
    if (editedFile.save(editor.model.levels(), editor.status) != EditedFile::Save::Saved) {
        logLine("EE :: " + editor.status);
        return false;
    }
    editedFile.removeRecovery();
    editor.model.markSaved();
    editorSaved = true;
    return true;
}

void GameApp::startTestPlay() {
    testPlay.active = true;
    testPlay.levels = session.levels;
    testPlay.highScores = session.highScores;
    session.levels.levels.resize(1);  // the attract level
    session.levels.levels.push_back(editor.model.currentLevel());
    session.paddle.halfSize = Vector3(1.0f, 1.0f, 0.5f);
    session.menuPage = 1;
    session.menuVisible = false;
    session.enterPhase(PhaseNewGame);
}

// Escape (or the right button) shows the menu in play; in a test play it
// brings the editor back instead, as does the end of the game.
void GameApp::endTestPlayIfOver() {
    if (!testPlay.active) {
        return;
    }
    if (!session.menuVisible && session.phase != PhaseGameOver && session.phase != PhaseAttract) {
        return;
    }
    testPlay.active = false;
    session.levels = std::move(testPlay.levels);
    session.highScores = testPlay.highScores;  // a test play is no game: no score is kept
    session.messages.clear();
    session.enterPhase(PhaseAttract);
    session.menuPage = 0;
    editor.dropPendingInput();
}

void GameApp::leaveEditor() {
    const std::string saved = editor.savePath;
    editor.close();
    session.enterPhase(PhaseAttract);
    session.menuVisible = true;
    session.menuPage = 0;
    // What was saved is what the player wants to play next.
    if (editorSaved) {
        levelSets.refresh();
        if (const LevelSetEntry *set = findLevelSet(levelSets.entries(), levelSetNameOf(saved))) {
            if (set->path == saved || inFolder(saved, levelSets.folders().own)) {
                std::string refusal;
                levelSets.choose(*set, refusal);
            }
        }
    }
}

// On the way out the window is going: where the copy went is said on stderr.
void GameApp::writeEditorRecovery() {
    if (editor.isOpen() && editor.model.dirty()) {
        std::string problem;
        const std::string place = editedFile.writeRecovery(editor.model.levels(), problem);
        if (place.empty()) {
            logLine("EE :: The unsaved levels could not be kept: " + problem);
            std::cerr << "zorvex: the unsaved levels could not be kept: " << problem << std::endl;
        } else if (place != editor.savePath + ".recovery") {
            std::cerr << "zorvex: the unsaved levels are kept in " << escapeControl(place) << std::endl;
        }
    }
}
