#include "app/EditorWorkflow.h"

#include <filesystem>
#include <iostream>
#include <ostream>

#include <ClanLib/display.h>

#include "app/GameFrame.h"
#include "app/LevelSets.h"
#include "app/QuitSignals.h"
#include "editor/model/LevelWriter.h"
#include "game/Field.h"
#include "game/ShownText.h"
#include "game/Translate.h"
#include "menu/MenuState.h"
#include "store/SafeFile.h"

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

EditorWorkflow::EditorWorkflow(GameSession &session_, TextureSet &textures, LevelSets &levelSets_,
                               MenuState &menu_, GameFrame &frame_,
                               const std::unique_ptr<CL_DisplayWindow> &window_, std::ostream &log_)
    : editor(textures),
      session(session_),
      levelSets(levelSets_),
      menu(menu_),
      frame(frame_),
      window(window_),
      log(log_) {
    editedFile.giveUp = [] { return receivedQuitSignal() != 0; };
}

bool EditorWorkflow::openOn(const std::string &path) {
    // The shipped sets are never written, however reached (a link of the
    // player's to one, say): their changes go to a copy of the player's own.
    const LevelSets::Folders &folders = levelSets.folders();
    std::string savePath = path;
    if (inFolder(path, folders.shipped) || writesInto(path, folders.shipped)) {
        savePath = folders.own + "/" + levelSetNameOf(path) + "-mine.b3d";
    }
    editedFile.protectedFolders = {folders.shipped, "textures"};
    // TRANSLATORS: follows "Not saved: FILE is part of the game's own levels"; %1$s is a folder.
    editedFile.copyHint = trf(tr("a copy can go in %1$s/"), escapeControl(folders.own).c_str());
    const std::string readPath = fileExists(savePath) ? savePath : path;
    if (!fileExists(readPath) && !writeLevelsTo(savePath, {Level()})) {
        log << "EE :: Cannot create the level file " << escapeControl(savePath) << std::endl;
        return false;
    }
    editedFile.open(readPath, savePath);
    editor.open(window.get(), editedFile.levels(), savePath, !editedFile.recoveryFound().empty());
    if (!editedFile.notice().empty()) {
        editor.status.say(editedFile.notice());
        log << "EE :: " << editedFile.notice() << std::endl;
    }
    savedSinceOpen = false;
    return true;
}

void EditorWorkflow::runFrame() {
    if (testPlay.active) {
        // A test play is a game of one level: the new game counts it as the
        // first. It is counted as the level it is in the set instead, before
        // the frame is drawn, so the head-up display and "Level N Complete!"
        // name it, and its balls fly as fast as they do there in a game.
        const bool starting = session.phase == PhaseNewGame;
        frame.run(GameFrame::Input | GameFrame::Update | GameFrame::Sound);
        if (starting && session.phase == PhaseCountdown) {
            session.levelCounter = editor.model.currentIndex();
        }
        frame.run(GameFrame::Scene | GameFrame::Menus);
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
            std::vector<Level> recovered;
            std::string said;
            if (editedFile.readRecovery(recovered, said)) {
                editor.model = EditorModel(recovered);
                editor.model.markUnsaved();
            } else {
                log << "EE :: " << said << std::endl;
            }
            editor.status.say(said);
            break;
        }
        case LevelEditor::Request::Nothing:
            break;
    }
    editor.prepareFrame();
    frame.drawScene(editor.frameView(session.frameTimer->fps), [this] { editor.drawOverlayInScene(); });
    frame.useGameOpenGLState();
    editor.drawOverlay();
    editor.drawText();
}

bool EditorWorkflow::saveEditedLevels() {
    std::string said;
    const bool saved = editedFile.save(editor.model.levels(), said) == EditedFile::Save::Saved;
    editor.status.say(said);
    if (!saved) {
        log << "EE :: " << said << std::endl;
        return false;
    }
    editedFile.removeRecovery();
    editor.model.markSaved();
    savedSinceOpen = true;
    return true;
}

void EditorWorkflow::startTestPlay() {
    testPlay.active = true;
    testPlay.levels = session.levels;
    testPlay.highScores = session.highScores;
    testPlay.endless = session.endless;
    session.endless = false;          // the level being edited, whatever the player plays otherwise
    session.levels.levels.resize(1);  // the attract level
    session.levels.levels.push_back(editor.model.currentLevel());
    session.paddle.halfSize = field::kPaddleHalfSize;
    session.scoresKept = false;
    menu.page = GamePage;
    menu.visible = false;
    session.enterPhase(PhaseNewGame);
}

// Escape (or the right button) shows the menu in play; in a test play it
// brings the editor back instead, as does the end of the game. The editor's
// own events see a tap that the menu's reading may miss.
void EditorWorkflow::endTestPlayIfOver() {
    if (!testPlay.active) {
        return;
    }
    if (!menu.visible && !editor.menuCalledMeanwhile() && session.phase != PhaseGameOver &&
        session.phase != PhaseAttract) {
        return;
    }
    testPlay.active = false;
    session.scoresKept = true;
    session.levels = std::move(testPlay.levels);
    session.endless = testPlay.endless;
    session.highScores = testPlay.highScores;  // a test play is no game: no score is kept
    session.messages.clear();
    session.enterPhase(PhaseAttract);
    menu.page = MainPage;
    editor.resumeAfterTestPlay();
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

// On the way out the window is going: where the copy went is said on stderr.
void EditorWorkflow::writeRecovery() {
    if (editor.isOpen() && editor.model.dirty()) {
        std::string problem;
        const std::string place = editedFile.writeRecovery(editor.model.levels(), problem);
        if (place.empty()) {
            log << "EE :: The unsaved levels could not be kept: " << problem << std::endl;
            std::cerr << "zorvex: " << trf(tr("the unsaved levels could not be kept: %1$s"), problem.c_str())
                      << std::endl;
        } else if (place != editor.savePath + ".recovery") {
            std::cerr << "zorvex: "
                      << trf(tr("the unsaved levels are kept in %1$s"), escapeControl(place).c_str())
                      << std::endl;
        }
    }
}
