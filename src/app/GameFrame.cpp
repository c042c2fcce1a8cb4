/*
 * Carries one frame through the steps asked for in a bit mask, in the same order whatever the
 * caller picks. The rules leave their events in the session; the effects follow them in the same
 * step, and the sound step plays them and then empties the list. The time between showings feeds
 * back into the automatic scale that the next scene is drawn at.
 */
#include "app/GameFrame.h"
#include "app/TestCapsules.h"

#include <ClanLib/core.h>
#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "app/PadInput.h"
#include "app/ReplayKeeper.h"
#include "audio/SoundSystem.h"
#include "audio/SoundView.h"
#include "game/GameSession.h"
#include "game/Settings.h"
#include "menu/MenuSystem.h"
#include "render/EffectsDrawing.h"
#include "render/FrameView.h"
#include "render/Renderer.h"

GameFrame::GameFrame(GameSession &session_, MenuSystem &menus_, Renderer &renderer_, SoundSystem &sound_,
                     const Settings &settings_, const std::unique_ptr<CL_DisplayWindow> &window_,
                     const std::unique_ptr<CL_OpenGLState> &openGLState_)
    : session(session_),
      menus(menus_),
      renderer(renderer_),
      sound(sound_),
      settings(settings_),
      window(window_),
      openGLState(openGLState_) {}

void GameFrame::run(unsigned steps) {
    if (steps & Input) {
        if (padInput) {
            padInput->deliver(menus);
        }
        menus.handleMenuInput();
    }
    if (steps & Update) {
        // The scale comes from the effects as the previous update left them; follow() runs after
        // the rules, so an event can change the pace only from the next update on.
        session.frameTimer->timeScale = effects.timeScale();
        if (replays) {
            replays->beforeUpdate(menus.state.visible);
        }
        updateUnderMenus(session, menus.state);
        if (replays) {
            replays->afterUpdate();
        }
        effects.follow(session);
        dropTestCapsules(session);
    }
    if (steps & Sound) {
        // The rules' events first: the menu's own kinds come last in a frame's
        // sounds, as they always have.
        // Heard from the camera of the frame on screen.
        sound.frame(soundViewOf(session, settings.sound, renderer.frame.camera, menus.state.visible));
        sound.playEvents(menus.sounds);
        // Emptied only after both were heard; a run without the Sound step leaves both lists as
        // they are.
        session.events.clear();
        menus.sounds.clear();
    }
    if (steps & Scene) {
        drawScene(menus.state.visible);
    }
    if ((steps & Menus) && menus.state.visible) {
        menus.drawMenus();
    }
    if (steps & Present) {
        window->flip(-1);
        timeShownFrame();
        CL_System::keep_alive(1);
        if (padInput) {
            padInput->collect();
        }
    }
}

void GameFrame::drawScene(bool menuShown) {
    FrameView view = frameViewOf(session, menuShown);
    dressFrameView(view, effects, session.phase, session.phaseTime, settings.cameraShake);
    drawScene(view);
}

void GameFrame::drawScene(const FrameView &view, const std::function<void()> &overScene) {
    if (menus.rebuildMeshes) {
        renderer.buildMeshes(settings.objectDetail);
        menus.rebuildMeshes = false;
    }
    openGLState->set_active();
    renderer.scenePercent = scenePercent();
    renderer.drawFrame(view, window->get_width(), window->get_height(), overScene);
}

// A fixed choice is remembered and returned as it is. Going from, say, 75 to Auto finds 75 in
// lastChoice, resets once and remembers Auto, so later Auto frames keep what they learn.
int GameFrame::scenePercent() {
    if (settings.renderScale != kRenderScaleAuto) {
        lastChoice = settings.renderScale;
        return settings.renderScale;
    }
    if (lastChoice != kRenderScaleAuto) {
        // Chosen anew: what was learnt before may be of another window or level.
        autoScale.reset();
        lastChoice = kRenderScaleAuto;
    }
    return autoScale.percent();
}

// The first showing has nothing to measure from; after that, 1000 then 1016 on the clock gives
// 0.016 s. lastPresent is noted under a fixed scale too, so a switch to Auto measures one frame,
// not a long gap.
void GameFrame::timeShownFrame() {
    const unsigned now = session.frameTimer->clock().milliseconds();
    if (presentedOnce && settings.renderScale == kRenderScaleAuto) {
        // Play only: under the menus the frame is still and says nothing of play.
        autoScale.frame(static_cast<float>(now - lastPresent) / 1000.0f, !menus.state.visible);
    }
    presentedOnce = true;
    lastPresent = now;
}

void GameFrame::useGameOpenGLState() {
    openGLState->set_active();
}
