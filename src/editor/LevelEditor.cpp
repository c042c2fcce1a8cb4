#include "editor/LevelEditor.h"
#include "render/Projection.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <ClanLib/gl.h>

const char kEditorHelpText[] =
    "Wheel, PgUp/PgDn depth | left place, right remove | C colour, V size, B strength | "
    "N/P level, Ins new, Del delete | Ctrl+Z undo, Ctrl+Y redo, Ctrl+S save | T test play | Esc leave";

namespace {

const char *const kColourNames[BrickColourCount] = {"blue",   "cyan",   "green", "red",
                                                    "violet", "yellow", "steel"};

// Brick colours for the ghost, near the pictures' own.
const float kGhostColours[BrickColourCount][3] = {{0.3f, 0.4f, 1.0f}, {0.2f, 0.9f, 0.9f}, {0.3f, 0.9f, 0.3f},
                                                  {0.9f, 0.5f, 0.2f}, {0.8f, 0.3f, 0.9f}, {0.95f, 0.9f, 0.2f},
                                                  {0.7f, 0.7f, 0.75f}};

constexpr float kGhostAlpha = 0.45f;

// Corners of a unit cube by face, wound outward.
const float kCubeFaces[6][4][3] = {
    {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
};

}  // namespace

LevelEditor::LevelEditor(GameSession &session_, Renderer &renderer_, TextureSet &textures_)
    : session(session_), renderer(renderer_), textures(textures_) {}

void LevelEditor::open(CL_DisplayWindow *window_, std::vector<Level> levels, const std::string &savePath_,
                       bool recoveryWaiting) {
    window = window_;
    model = EditorModel(std::move(levels));
    savePath = savePath_;
    status = "Editing " + savePath;
    prompt = recoveryWaiting ? Prompt::Recovery : Prompt::Nothing;
    leaveAfterSave = false;
    events.clear();
    keySlot = window->get_ic()->get_keyboard().sig_key_down().connect(this, &LevelEditor::onKey, false);
    mouseSlot = window->get_ic()->get_mouse().sig_key_down().connect(this, &LevelEditor::onKey, true);
    // Until the mouse moves, the ghost stands where a click at the centre would put it.
    CL_InputDevice &mouse = window->get_ic()->get_mouse();
    mouseX = mouse.get_x();
    mouseY = mouse.get_y();
    if (mouseX < 0 && mouseY < 0) {
        mouseX = window->get_width() / 2;
        mouseY = window->get_height() / 2;
    }
    followMouse();
}

void LevelEditor::close() {
    keySlot = CL_Slot();
    mouseSlot = CL_Slot();
    window = nullptr;
    events.clear();
    prompt = Prompt::Nothing;
}

void LevelEditor::onKey(const CL_InputEvent &event, bool fromMouse) {
    if (!window) {
        return;
    }
    CL_InputDevice &keyboard = window->get_ic()->get_keyboard();
    const bool control = keyboard.get_keycode(CL_KEY_LCONTROL) || keyboard.get_keycode(CL_KEY_RCONTROL) ||
                         keyboard.get_keycode(CL_KEY_CONTROL);
    events.push_back(Event{event.id, control, fromMouse});
}

void LevelEditor::followMouse() {
    const int w = window->get_width();
    const int h = window->get_height();
    camera = EditorCamera::following(mouseX, mouseY, w, h);
    Vector3 point;
    if (meetPlane(camera.eye, camera.rayThrough(mouseX, mouseY, w, h), static_cast<float>(model.depth()),
                  point)) {
        model.aimAt(point.x, point.y);
    }
}

LevelEditor::Request LevelEditor::handleInput() {
    if (!window) {
        return Request::Nothing;
    }
    CL_InputDevice &mouse = window->get_ic()->get_mouse();
    if (mouse.get_x() != -1 || mouse.get_y() != -1) {
        mouseX = mouse.get_x();
        mouseY = mouse.get_y();
    }
    followMouse();
    // Taken out first: a request ends this frame's events, the rest wait.
    std::vector<Event> pending;
    pending.swap(events);
    for (size_t i = 0; i < pending.size(); ++i) {
        const Request request =
            prompt == Prompt::Nothing ? handleEvent(pending[i]) : handlePrompt(pending[i]);
        followMouse();  // the depth or the level may have changed
        if (request != Request::Nothing) {
            events.insert(events.begin(), pending.begin() + static_cast<long>(i) + 1, pending.end());
            return request;
        }
    }
    return Request::Nothing;
}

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
            status = "Still editing " + savePath;
        }
        return Request::Nothing;
    }
    if (event.key == CL_KEY_R) {
        prompt = Prompt::Nothing;
        return Request::Restore;
    }
    if (event.key == CL_KEY_D || event.key == CL_KEY_ESCAPE) {
        prompt = Prompt::Nothing;
        status = "Recovery copy left as it is; the next save replaces it";
    }
    return Request::Nothing;
}

LevelEditor::Request LevelEditor::handleEvent(const Event &event) {
    if (event.fromMouse) {
        switch (event.key) {
            case CL_MOUSE_LEFT:
                if (!model.placeGhost()) {
                    status =
                        "Refused: the brick would leave the field, overlap a brick or come near the paddle";
                }
                break;
            case CL_MOUSE_RIGHT: {
                const int w = window->get_width();
                const int h = window->get_height();
                const int hit = firstBrickOnRay(model.currentLevel(), camera.eye,
                                                camera.rayThrough(mouseX, mouseY, w, h));
                model.removeBrick(hit);
                break;
            }
            case CL_MOUSE_WHEEL_UP:
                model.moveDepth(1);
                break;
            case CL_MOUSE_WHEEL_DOWN:
                model.moveDepth(-1);
                break;
            default:
                break;
        }
        return Request::Nothing;
    }
    if (event.control) {
        if (event.key == CL_KEY_Z) {
            model.undo();
        } else if (event.key == CL_KEY_Y) {
            model.redo();
        } else if (event.key == CL_KEY_S) {
            return Request::Save;
        }
        return Request::Nothing;
    }
    switch (event.key) {
        case CL_KEY_C:
            model.cycleColour();
            break;
        case CL_KEY_V:
            model.cycleSize();
            break;
        case CL_KEY_B:
            model.cycleStrength();
            break;
        case CL_KEY_PRIOR:
            model.moveDepth(1);
            break;
        case CL_KEY_NEXT:
            model.moveDepth(-1);
            break;
        case CL_KEY_N:
            model.nextLevel();
            break;
        case CL_KEY_P:
            model.previousLevel();
            break;
        case CL_KEY_INSERT:
            model.insertLevelAfterCurrent();
            break;
        case CL_KEY_DELETE:
            if (!model.deleteCurrentLevel()) {
                status = "The only level stays: a set needs one";
            }
            break;
        case CL_KEY_T:
            return Request::TestPlay;
        case CL_KEY_ESCAPE:
            if (model.dirty()) {
                prompt = Prompt::Unsaved;
                return Request::Nothing;
            }
            return Request::Leave;
        default:
            break;
    }
    return Request::Nothing;
}

void LevelEditor::prepareFrame() {
    session.currentLevel = model.currentLevel();
    for (Brick &brick : session.currentLevel.bricks) {
        brick.advance(0.0f);  // full size: no brick is breaking here
    }
    session.balls.clear();
    session.paddle.position = camera.target;
    session.paddle.halfSize = Vector3();  // the camera follows it; there is nothing to see
    session.phase = PhaseAttract;         // no head-up display over the editor
}

void LevelEditor::drawOverlay() {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // The frame's own lens, so the ghost sits where the bricks are drawn.
    const double aspect = viewAspect(window->get_width(), window->get_height());
    gluPerspective(verticalFieldOfView(aspect), aspect, 0.1, 2048.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(camera.eye.x, camera.eye.y, camera.eye.z, camera.target.x, camera.target.y, 32.0, 0.0, 1.0,
              0.0);
    drawDepthOutline();
    if (prompt == Prompt::Nothing) {
        drawGhost(model.ghostBrick(), model.ghostPlacement() == Placement::Allowed);
    }
}

void LevelEditor::drawDepthOutline() {
    // The cursor plane where it meets the four side walls.
    const float z = static_cast<float>(model.depth());
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glLineWidth(2.0f);
    glColor4f(1.0f, 0.9f, 0.2f, 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex3f(-field::kHalfWidth + 0.05f, -field::kHalfHeight + 0.05f, z);
    glVertex3f(field::kHalfWidth - 0.05f, -field::kHalfHeight + 0.05f, z);
    glVertex3f(field::kHalfWidth - 0.05f, field::kHalfHeight - 0.05f, z);
    glVertex3f(-field::kHalfWidth + 0.05f, field::kHalfHeight - 0.05f, z);
    glEnd();
    glLineWidth(1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void LevelEditor::drawGhost(const Brick &ghost, bool allowed) {
    static const float kRefused[3] = {1.0f, 0.1f, 0.1f};
    const float *rgb = allowed ? kGhostColours[ghost.colour] : kRefused;
    const Vector3 &c = ghost.position;
    const Vector3 &h = ghost.size;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glColor4f(rgb[0], rgb[1], rgb[2], kGhostAlpha);
    glBegin(GL_QUADS);
    for (const auto &face : kCubeFaces) {
        for (const auto &corner : face) {
            glVertex3f(c.x + corner[0] * h.x, c.y + corner[1] * h.y, c.z + corner[2] * h.z);
        }
    }
    glEnd();
    // The edges through everything, so a ghost inside a brick still shows.
    glDisable(GL_DEPTH_TEST);
    glColor4f(rgb[0], rgb[1], rgb[2], 1.0f);
    for (const auto &face : kCubeFaces) {
        glBegin(GL_LINE_LOOP);
        for (const auto &corner : face) {
            glVertex3f(c.x + corner[0] * h.x, c.y + corner[1] * h.y, c.z + corner[2] * h.z);
        }
        glEnd();
    }
    if (!allowed) {
        // A cross through the box, so a refusal reads even on a red brick.
        glBegin(GL_LINES);
        glVertex3f(c.x - h.x, c.y - h.y, c.z - h.z);
        glVertex3f(c.x + h.x, c.y + h.y, c.z - h.z);
        glVertex3f(c.x + h.x, c.y - h.y, c.z - h.z);
        glVertex3f(c.x - h.x, c.y + h.y, c.z - h.z);
        glEnd();
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void LevelEditor::drawText() {
    if (!textures.gameFont) {
        return;
    }
    CL_Font &font = *textures.gameFont;
    CL_GraphicContext *gc = window->get_gc();
    const int w = window->get_width();
    const int h = window->get_height();
    const int line = font.get_height() + 2;

    const Brush &brush = model.brush;
    const std::string level = "Level " + std::to_string(model.currentIndex() + 1) + "/" +
                              std::to_string(model.levels().size()) + "  bricks " +
                              std::to_string(model.currentLevel().bricks.size()) + "  depth " +
                              std::to_string(model.depth()) + (model.dirty() ? "  (unsaved)" : "");
    const std::string brushText = std::string("Brush: ") + kColourNames[brush.colour] + ", size " +
                                  std::to_string(brush.size) + ", strength " + std::to_string(brush.strength);
    font.draw(8, 4, level, gc);
    font.draw(8, 4 + line, brushText, gc);
    font.draw(8, 4 + 2 * line, status, gc);

    std::string question;
    if (prompt == Prompt::Unsaved) {
        question = "Unsaved changes: S save, D discard, C cancel";
    } else if (prompt == Prompt::Recovery) {
        question = "Unsaved changes were kept: R restore, D ignore";
    }
    if (!question.empty()) {
        const CL_Size size = font.get_size(question);
        font.draw(w / 2 - size.width / 2, h / 2 - size.height / 2, question, gc);
    }
    font.draw(CL_Rect(8, h - 4 * line, w - 8, h), kEditorHelpText, gc);
}
