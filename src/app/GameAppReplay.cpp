// Recorded games in the window: the High Scores page's marks and picks, and
// the frames of a replay being watched.
#include <algorithm>

#include "app/GameApp.h"
#include "audio/SoundView.h"
#include "game/FontText.h"
#include "game/Translate.h"
#include "render/EffectsDrawing.h"
#include "render/FrameView.h"

namespace {

// Long enough that listing the folder is no cost at a frame; short enough that
// a score another copy of the game kept shows its mark soon.
constexpr unsigned kRelistMilliseconds = 2000;

}  // namespace

void GameApp::listEntryReplays() {
    const unsigned now = CL_System::get_time();
    const std::string key = levelSets.tableKey();
    const std::vector<int> &table = session.keptScores();
    if (key == entryReplays.key && table == entryReplays.table &&
        now - entryReplays.listedAt < kRelistMilliseconds) {
        return;
    }
    entryReplays.key = key;
    entryReplays.table = table;
    entryReplays.listedAt = now;
    entryReplays.files = replays.entryFiles();
}

bool GameApp::entryHasReplay(int row) {
    listEntryReplays();
    return row >= 0 && row < static_cast<int>(entryReplays.files.size()) &&
           !entryReplays.files[static_cast<std::size_t>(row)].empty();
}

void GameApp::watchEntry(int row) {
    if (!entryHasReplay(row)) {
        return;
    }
    const NamedScores &shown = menus.namePrompt.shown;
    std::string name;
    if (shown.scores == session.keptScores() && row < static_cast<int>(shown.names.size())) {
        name = shown.names[static_cast<std::size_t>(row)];
    }
    std::string problem;
    menus.replayProblem.clear();
    if (!startWatching(entryReplays.files[static_cast<std::size_t>(row)], name, problem)) {
        menus.replayProblem = fontText(trf(tr("Cannot replay: %1$s"), problem.c_str()));
    }
}

bool GameApp::startWatching(const std::string &path, const std::string &name, std::string &problem) {
    auto watch = std::make_unique<ReplayWatch>();
    if (!watch->open(path, name, problem)) {
        return false;
    }
    watching = std::move(watch);
    frame.effects.clear();
    lastWatchTime = 0;
    menus.presses.clear();
    return true;
}

void GameApp::stopWatching() {
    watching.reset();
    frame.effects.clear();
    menus.presses.clear();
    if (!commandLine.replayFile.empty()) {
        session.enterPhase(PhaseQuit);  // --replay: the game is over, and so is the run
    }
}

void GameApp::runWatchFrame() {
    ReplayWatch &watch = *watching;
    padInput.deliver(menus, true);  // the pad's buttons come as the keys they stand for here
    bool leave = false;
    for (const PressedKey &press : menus.presses) {
        if (press.mouse) {
            leave = leave || press.id == CL_MOUSE_RIGHT;
            continue;
        }
        switch (press.id) {
            case CL_KEY_SPACE:
            case CL_KEY_RETURN:
                watch.togglePause();
                break;
            case CL_KEY_RIGHT:
                watch.faster();
                break;
            case CL_KEY_LEFT:
                watch.slower();
                break;
            case CL_KEY_ESCAPE:
            case CL_KEY_BACKSPACE:
                leave = true;
                break;
            default:
                break;
        }
    }
    menus.pressesRead();

    const unsigned now = CL_System::get_time();
    const unsigned elapsed = lastWatchTime == 0 ? 0u : std::min(now - lastWatchTime, 250u);
    lastWatchTime = now;
    GameSession &watched = watch.session();
    // The box's effects and the sound hear every recorded frame's events, as in the game.
    const bool more = watch.advance(elapsed, [&] {
        frame.effects.follow(watched);
        sound.playEvents(watched.events);
        watched.events.clear();
    });
    sound.frame(soundViewOf(watched, settings.sound, renderer.frame.camera, false));

    FrameView view = frameViewOf(watched, false);
    dressFrameView(view, frame.effects, watched.phase, watched.phaseTime, settings.cameraShake);
    view.caption = &watch.caption();
    frame.drawScene(view);
    if (!more || leave) {
        stopWatching();
    }
}
