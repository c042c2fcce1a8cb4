/*
 * Turns mouse and key presses into edits of a level model and into requests for the caller, and
 * lays out and draws the editor's text. The input handlers connected in open only queue events;
 * handleInput works through the queue, sending each event to handlePrompt while a question is up
 * and to handleEdit otherwise. For drawing, prepareFrame copies the current level and frameView
 * hands out pointers to that copy. Layout, camera and aim depend on each other: layOut sets the
 * view's framing, and followMouse needs it to find the point under the pointer. Most of this uses
 * the window, so open has to come first.
 */
#include "editor/LevelEditor.h"

#include <algorithm>

#include <ClanLib/gl.h>

#include "editor/model/KeyHelp.h"
#include "game/FontText.h"
#include "game/Translate.h"

LevelEditor::LevelEditor(TextureSet &textures_) : textures(textures_) {
    presses.actOncePerPress(CL_KEY_ESCAPE);
}

// Besides taking the new levels, this resets what an earlier session left behind: queued events,
// the pending question, the fading brick and the hidden key help.
void LevelEditor::open(CL_DisplayWindow *window_, std::vector<Level> levels, const std::string &savePath_,
                       bool recoveryWaiting) {
    window = window_;
    model = EditorModel(std::move(levels));
    savePath = savePath_;
    status.setUsual(trf(tr("Editing %1$s"), savePath.c_str()));
    prompt = recoveryWaiting ? Prompt::Recovery : Prompt::Nothing;
    leaveAfterSave = false;
    events.clear();
    // A new filter also lacks the Escape setting made in the constructor, so the next line makes
    // it again.
    presses = PressFilter();
    presses.actOncePerPress(CL_KEY_ESCAPE);
    removal = Removal();
    keysShown = true;
    CL_InputContext &input = *window->get_ic();
    keySlot = input.get_keyboard().sig_key_down().connect(this, &LevelEditor::onKeyDown, false);
    keyUpSlot = input.get_keyboard().sig_key_up().connect(this, &LevelEditor::onKeyUp, false);
    mouseSlot = input.get_mouse().sig_key_down().connect(this, &LevelEditor::onKeyDown, true);
    mouseUpSlot = input.get_mouse().sig_key_up().connect(this, &LevelEditor::onKeyUp, true);
    // Until the mouse moves, the ghost stands where a click at the centre would put it.
    CL_InputDevice &mouse = input.get_mouse();
    mouseX = mouse.get_x();
    mouseY = mouse.get_y();
    if (mouseX < 0 && mouseY < 0) {
        mouseX = window->get_width() / 2;
        mouseY = window->get_height() / 2;
    }
    // The view starts straight down the box, whatever the pointer's place.
    cameraX = window->get_width() / 2;
    cameraY = window->get_height() / 2;
    // Before followMouse, which copies the layout's framing into the camera and aims through it.
    layOut();
    followMouse();
}

// Assigning an empty slot drops the connection the old one held, so the handlers stop being
// called. The model, the status and the save path are left as they are; the null window is what
// makes isOpen false and handleInput do nothing.
void LevelEditor::close() {
    keySlot = CL_Slot();
    keyUpSlot = CL_Slot();
    mouseSlot = CL_Slot();
    mouseUpSlot = CL_Slot();
    window = nullptr;
    events.clear();
    prompt = Prompt::Nothing;
}

// Keys and mouse buttons share one press filter, so a button's id is mapped by
// PressFilter::mouseButton before it goes in. The queue keeps the unmapped id, and `fromMouse`
// tells the two apart there.
void LevelEditor::onKeyDown(const CL_InputEvent &event, bool fromMouse) {
    if (!window) {
        return;
    }
    const int key = fromMouse ? PressFilter::mouseButton(event.id) : event.id;
    if (!presses.pressed(key, event.repeat_count)) {
        return;
    }
    CL_InputDevice &keyboard = window->get_ic()->get_keyboard();
    // Read when the press arrives and stored with it: letting go of Control before handleInput
    // runs does not turn a Ctrl+S into a plain S.
    const bool control = keyboard.get_keycode(CL_KEY_LCONTROL) || keyboard.get_keycode(CL_KEY_RCONTROL) ||
                         keyboard.get_keycode(CL_KEY_CONTROL);
    events.push_back(Event{event.id, control, fromMouse});
}

// The key has to be named the way onKeyDown named it, for the filter to match the release with its
// press.
void LevelEditor::onKeyUp(const CL_InputEvent &event, bool fromMouse) {
    presses.released(fromMouse ? PressFilter::mouseButton(event.id) : event.id);
}

// Only looks: the events stay queued until resumeAfterTestPlay drops them, so asking again gives
// the same answer.
bool LevelEditor::menuCalledMeanwhile() const {
    for (const Event &event : events) {
        if ((event.fromMouse && event.key == CL_MOUSE_RIGHT) ||
            (!event.fromMouse && event.key == CL_KEY_ESCAPE)) {
            return true;
        }
    }
    return false;
}

void LevelEditor::resumeAfterTestPlay() {
    events.clear();
    if (!window) {
        return;
    }
    // The keyboard's polled state runs ahead of its events: the press that
    // ended the test play may not have been delivered yet.
    CL_InputContext &input = *window->get_ic();
    // Clearing the queue is not enough, since a press delivered later would count as the editor's
    // own: Escape would leave or ask about leaving, and the right button would remove a brick.
    presses.ignoreUntilReleased(CL_KEY_ESCAPE, input.get_keyboard().get_keycode(CL_KEY_ESCAPE));
    presses.ignoreUntilReleased(PressFilter::mouseButton(CL_MOUSE_RIGHT),
                                input.get_mouse().get_keycode(CL_MOUSE_RIGHT));
}

// Polls the held key or button instead of using the event queue, so the view keeps turning with
// the pointer for as long as it is held. On release the last position stays.
void LevelEditor::steerCamera() {
    CL_InputContext &input = *window->get_ic();
    if (input.get_keyboard().get_keycode(CL_KEY_SPACE) || input.get_mouse().get_keycode(CL_MOUSE_MIDDLE)) {
        cameraX = mouseX;
        cameraY = mouseY;
    }
}

// Two positions are at work: cameraX and cameraY place the eye, while the pointer's own position
// picks the ray. The model aims where that ray meets the plane of the current depth; if they do
// not meet, the aim stays where it was.
void LevelEditor::followMouse() {
    const int w = window->get_width();
    const int h = window->get_height();
    camera = EditorCamera::following(cameraX, cameraY, w, h);
    // The line above replaces the whole camera, so the framing has to be put back before a ray is
    // cast.
    camera.framing = layout.framing;
    Vector3 point;
    if (meetPlane(camera.eye, camera.rayThrough(mouseX, mouseY, w, h), static_cast<float>(model.depth()),
                  point)) {
        model.aimAt(point.x, point.y);
    }
}

// Steering comes before aiming, so a turned view is already in use when this frame's clicks are
// handled. The camera and the aim are brought up to date even when no event is waiting.
LevelEditor::Request LevelEditor::handleInput() {
    if (!window) {
        return Request::Nothing;
    }
    CL_InputDevice &mouse = window->get_ic()->get_mouse();
    // At -1, -1 the mouse reports no position, and the last known one, or the centre chosen in
    // open, is kept.
    if (mouse.get_x() != -1 || mouse.get_y() != -1) {
        mouseX = mouse.get_x();
        mouseY = mouse.get_y();
    }
    steerCamera();
    followMouse();
    // Taken out first: a request ends this frame's events, the rest wait.
    std::vector<Event> pending;
    pending.swap(events);
    for (size_t i = 0; i < pending.size(); ++i) {
        // The prompt is looked at anew for each event: with unsaved changes, an Escape and a D
        // queued in the same frame open the question and then answer it.
        const Request request =
            prompt == Prompt::Nothing ? handleEvent(pending[i]) : handlePrompt(pending[i]);
        followMouse();  // the depth or the level may have changed
        if (request != Request::Nothing) {
            // If the second of three events makes a request, the third goes back to the front of
            // the queue for the next call, and the first two are done with.
            events.insert(events.begin(), pending.begin() + static_cast<long>(i) + 1, pending.end());
            return request;
        }
    }
    return Request::Nothing;
}

// Called only while a question is up. Keys that do not answer it are swallowed and the question
// stays, so no edit can happen behind it.
LevelEditor::Request LevelEditor::handlePrompt(const Event &event) {
    if (prompt == Prompt::Unsaved) {
        if (event.key == CL_KEY_S) {
            prompt = Prompt::Nothing;
            leaveAfterSave = true;  // once the save has worked
            return Request::Save;
        }
        if (event.key == CL_KEY_D) {
            prompt = Prompt::Nothing;
            model = EditorModel(model.levels());  // nothing left to ask about
            return Request::Leave;
        }
        if (event.key == CL_KEY_C || event.key == CL_KEY_ESCAPE) {
            prompt = Prompt::Nothing;
            status.say(trf(tr("Still editing %1$s"), savePath.c_str()));
        }
        return Request::Nothing;
    }
    // The Unsaved branch returns in every case, so from here on the question is the one about
    // recovery.
    if (event.key == CL_KEY_R) {
        prompt = Prompt::Nothing;
        return Request::Restore;
    }
    if (event.key == CL_KEY_D || event.key == CL_KEY_ESCAPE) {
        prompt = Prompt::Nothing;
        status.say(tr("Recovery copy left as it is; the next save replaces it"));
    }
    return Request::Nothing;
}

// Only an edit that took effect reports success. A refusal returns false, which leaves the message
// handleEdit has just set on the status line.
LevelEditor::Request LevelEditor::handleEvent(const Event &event) {
    Request request = Request::Nothing;
    if (handleEdit(event, request)) {
        status.succeeded();
    }
    return request;
}

// The result and `request` are separate: saving, test play and leaving fill in `request` but
// return false, because nothing has been edited.
bool LevelEditor::handleEdit(const Event &event, Request &request) {
    if (event.fromMouse) {
        switch (event.key) {
            case CL_MOUSE_LEFT: {
                // Fetched before the attempt, so that a refusal can be explained by the placement
                // that was tried.
                const Placement placement = model.ghostPlacement();
                if (!model.placeGhost()) {
                    status.refuse(refusalText(placement));
                    return false;
                }
                return true;
            }
            case CL_MOUSE_RIGHT: {
                const int w = window->get_width();
                const int h = window->get_height();
                // Searched along the pointer's ray from the eye, without regard to the depth the
                // ghost is at.
                const int hit = firstBrickOnRay(model.currentLevel(), camera.eye,
                                                camera.rayThrough(mouseX, mouseY, w, h));
                if (hit < 0) {
                    return false;
                }
                // Copied before removeBrick takes it out of the level, as the fading picture still
                // needs it afterwards.
                removal.brick = model.currentLevel().bricks[static_cast<size_t>(hit)];
                removal.at = CL_System::get_time();
                removal.shown = true;
                return model.removeBrick(hit);
            }
            case CL_MOUSE_WHEEL_UP:
                model.moveDepth(1);
                return true;
            case CL_MOUSE_WHEEL_DOWN:
                model.moveDepth(-1);
                return true;
            default:
                return false;
        }
    }
    // With Control held, no event reaches the plain keys below: Ctrl+C does not cycle the colour.
    if (event.control) {
        if (event.key == CL_KEY_Z) {
            return model.undo();
        }
        if (event.key == CL_KEY_Y) {
            return model.redo();
        }
        if (event.key == CL_KEY_S) {
            request = Request::Save;
        }
        return false;
    }
    switch (event.key) {
        case CL_KEY_C:
            model.cycleColour();
            return true;
        case CL_KEY_V:
            model.cycleSize();
            return true;
        case CL_KEY_B:
            model.cycleStrength();
            return true;
        case CL_KEY_PRIOR:
            model.moveDepth(1);
            return true;
        case CL_KEY_NEXT:
            model.moveDepth(-1);
            return true;
        case CL_KEY_N:
            model.nextLevel();
            return true;
        case CL_KEY_P:
            model.previousLevel();
            return true;
        case CL_KEY_HOME:
            // Only the stored position changes here; the followMouse call after each event in
            // handleInput turns the camera.
            cameraX = window->get_width() / 2;
            cameraY = window->get_height() / 2;
            return true;
        case CL_KEY_INSERT:
            if (!model.insertLevelAfterCurrent()) {
                status.refuse(tr("Refused: a set holds no more levels"));
                return false;
            }
            return true;
        case CL_KEY_DELETE:
            if (!model.deleteCurrentLevel()) {
                status.refuse(tr("The only level stays: a set needs one"));
                return false;
            }
            return true;
        case CL_KEY_T:
            request = Request::TestPlay;
            return false;
        case CL_KEY_H:
            keysShown = !keysShown;
            // Done at once, because the help's height affects the framing and handleInput aims
            // again right after this event.
            layOut();
            return false;
        case CL_KEY_ESCAPE:
            if (model.dirty()) {
                prompt = Prompt::Unsaved;
            } else {
                request = Request::Leave;
            }
            return false;
        default:
            return false;
    }
}

// Works on a copy, so advancing the bricks for display does not touch the model. It has to run
// before frameView, whose pointers lead to what is filled in here, and it lays out again in case
// the window has changed size.
void LevelEditor::prepareFrame() {
    shownLevel = model.currentLevel();
    for (Brick &brick : shownLevel.bricks) {
        brick.advance(0.0f);  // full size: no brick is breaking here
    }
    cameraPaddle.position = camera.target;
    cameraPaddle.halfSize = Vector3();  // the camera follows it; there is nothing to see
    layOut();
}

// The order matters: the help is wrapped first, its number of lines goes into the layout, and the
// layout gives the camera its framing. Without a font there are no help lines and the layout is
// made for a text height of zero.
void LevelEditor::layOut() {
    const int w = window->get_width();
    const int h = window->get_height();
    if (textures.gameFont) {
        CL_Font &font = *textures.gameFont;
        const TextWidth measure = [&font](const std::string &text) { return font.get_width(text); };
        std::vector<std::string> pairs;
        for (const std::string &pair : kEditorHelpPairs) {
            pairs.push_back(trShown(pair.c_str()));
        }
        helpLines = keysShown ? wrapPairs(pairs, kEditorHelpGap, helpWidth(w), measure)
                              : wrapWords(trShown(kEditorHelpHidden), helpWidth(w), measure);
        layout = layoutEditor(w, h, font.get_height(), static_cast<int>(helpLines.size()));
    } else {
        helpLines.clear();
        layout = layoutEditor(w, h, 0, 0);
    }
    camera.framing = layout.framing;
}

// The view points into this editor instead of owning its bricks and paddle, so it must not outlive
// the editor, and the next prepareFrame changes what it shows.
FrameView LevelEditor::frameView(int fps) const {
    FrameView view = emptyFrameView();
    view.fps = fps;
    view.bricks = &shownLevel.bricks;
    view.paddle = &cameraPaddle;
    view.camera = camera;
    return view;
}

// Builds the lines in the order they appear: level, brush, last status. Each is wrapped to the
// status area's width, the level's parts with two spaces between them. The index counts from zero,
// so index 1 of 5 levels reads as "Level 2/5".
std::vector<LevelEditor::ShownLine> LevelEditor::statusLines(CL_Font &font) const {
    const Brush &brush = model.brush;
    const int bricks = static_cast<int>(model.currentLevel().bricks.size());
    // TRANSLATORS: the editor's status line: the level shown (%1$d) of how many (%2$d).
    std::vector<std::string> levelParts = {
        fontText(
            trf(tr("Level %1$d/%2$d"), model.currentIndex() + 1, static_cast<int>(model.levels().size()))),
        fontText(trf(trn("%1$d brick", "%1$d bricks", static_cast<unsigned long>(bricks)), bricks)),
        // TRANSLATORS: the editor's status line: how deep in the box the cursor places bricks.
        fontText(trf(tr("depth %1$d"), model.depth()))};
    if (model.dirty()) {
        levelParts.push_back(trShown(N_("(unsaved)")));
    }
    // TRANSLATORS: the editor's brush: %1$s its colour, %2$d its size, %3$d its strength.
    const std::string brushText =
        fontText(trf(tr("Brush: %1$s, size %2$d, strength %3$d"),
                     trc("brick colour", brickColourWord(brush.colour)), brush.size, brush.strength));
    const std::string statusText = fontText(status.text());
    const TextWidth measure = [&font](const std::string &text) { return font.get_width(text); };
    std::vector<ShownLine> lines;
    for (const std::string &line : wrapPairs(levelParts, "  ", layout.status.width(), measure)) {
        lines.push_back(ShownLine{line, false});
    }
    for (const std::string *text : {&brushText, &statusText}) {
        // Compares addresses, not contents, to tell which text this is. Each wrapped line of a
        // refusal gets the flag, so a long one is coloured throughout.
        const bool refusal = text == &statusText && status.refusing();
        for (const std::string &line : wrapWords(*text, layout.status.width(), measure)) {
            lines.push_back(ShownLine{line, refusal});
        }
    }
    return lines;
}

void LevelEditor::drawText() {
    if (!textures.gameFont) {
        return;
    }
    CL_Font &font = *textures.gameFont;
    CL_GraphicContext *gc = window->get_gc();
    const int w = window->get_width();
    const int h = window->get_height();
    const int line = font.get_height();
    const CL_Color backing(0, 0, 0, 150);

    const std::vector<ShownLine> lines = statusLines(font);
    int widest = 0;
    // All lines are measured before drawing starts, because the backing has to be as wide as the
    // widest and must lie under the text.
    for (const ShownLine &shown : lines) {
        widest = std::max(widest, font.get_width(shown.text));
    }
    const EditorRect &s = layout.status;
    int y = s.top;
    gc->fill_rect(CL_Rect(s.left - 2, y, s.left + widest + 4,
                          std::min(s.bottom, y + static_cast<int>(lines.size()) * line) + 2),
                  backing);
    for (const ShownLine &shown : lines) {
        // Only whole lines are drawn: the first that would cross the bottom edge is left out along
        // with those after it.
        if (y + line > s.bottom) {
            break;
        }
        if (shown.refusal) {
            font.set_color(1.0f, 0.75f, 0.3f);  // stands out from the usual lines
        }
        font.draw(s.left, y, shown.text, gc);
        // The colour stays with the font, so without this the lines, the question and the help
        // after a refusal would be tinted too.
        font.set_color(1.0f, 1.0f, 1.0f);
        y += line;
    }

    std::string question;
    if (prompt == Prompt::Unsaved) {
        // TRANSLATORS: the editor's question on leaving; S, D and C are the keys that answer.
        question = trShown(N_("Unsaved changes: S save, D discard, C cancel"));
    } else if (prompt == Prompt::Recovery) {
        // TRANSLATORS: the editor's question on opening; R and D are the keys that answer.
        question = trShown(N_("Unsaved changes were kept: R restore, D ignore"));
    }
    if (!question.empty()) {
        const TextWidth measure = [&font](const std::string &text) { return font.get_width(text); };
        const std::vector<std::string> asked = wrapWords(question, helpWidth(w), measure);
        const int height = static_cast<int>(asked.size()) * line;
        // Centres the block: in a window 600 high, two lines of 16 start at 284, and the dark band
        // runs from 280 to 320 across the full width.
        int top = h / 2 - height / 2;
        gc->fill_rect(CL_Rect(0, top - 4, w, top + height + 4), CL_Color(0, 0, 0, 190));
        for (const std::string &text : asked) {
            font.draw(w / 2 - font.get_width(text) / 2, top, text, gc);
            top += line;
        }
    }

    const EditorRect &help = layout.help;
    gc->fill_rect(CL_Rect(help.left, help.top, help.right, help.bottom), backing);
    for (size_t i = 0; i < helpLines.size(); ++i) {
        // The rows step by the same font height that layOut passed to layoutEditor along with the
        // number of lines.
        font.draw(EditorLayout::kMargin, help.top + EditorLayout::kMargin + static_cast<int>(i) * line,
                  helpLines[i], gc);
    }
}
