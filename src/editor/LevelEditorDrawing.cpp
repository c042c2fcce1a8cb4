// The editor's pictures over the 3D frame: the depth outline, the ghost brick,
// a removed brick fading, and the plan of the level in a corner.
#include <algorithm>
#include <cmath>

#include <GL/gl.h>
#include <GL/glu.h>

#include <ClanLib/gl.h>

#include "editor/LevelEditor.h"
#include "game/Field.h"
#include "render/Renderer.h"

namespace {

// Brick colours for the ghost and the plan, near the pictures' own.
const float kBrickColours[BrickColourCount][3] = {
    {0.3f, 0.4f, 1.0f}, {0.2f, 0.9f, 0.9f},  {0.3f, 0.9f, 0.3f}, {0.95f, 0.3f, 0.25f},
    {0.8f, 0.3f, 0.9f}, {0.95f, 0.9f, 0.2f}, {0.7f, 0.7f, 0.75f}};
const float kDepthColour[3] = {1.0f, 0.9f, 0.2f};

const float *brickColour(int colour) {
    return kBrickColours[colour >= 0 && colour < BrickColourCount ? colour : 0];
}

// Corners of a unit cube by face, wound outward.
const float kCubeFaces[6][4][3] = {
    {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1}}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}},
    {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}, {{1, -1, -1}, {1, 1, -1}, {1, 1, 1}, {1, -1, 1}},
    {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}, {{-1, 1, -1}, {-1, 1, 1}, {1, 1, 1}, {1, 1, -1}},
};

void boxFaces(const Vector3 &c, const Vector3 &h) {
    glBegin(GL_QUADS);
    for (const auto &face : kCubeFaces) {
        for (const auto &corner : face) {
            glVertex3f(c.x + corner[0] * h.x, c.y + corner[1] * h.y, c.z + corner[2] * h.z);
        }
    }
    glEnd();
}

void boxEdges(const Vector3 &c, const Vector3 &h) {
    for (const auto &face : kCubeFaces) {
        glBegin(GL_LINE_LOOP);
        for (const auto &corner : face) {
            glVertex3f(c.x + corner[0] * h.x, c.y + corner[1] * h.y, c.z + corner[2] * h.z);
        }
        glEnd();
    }
}

// Black under white dashes: the mark of a refusal, unlike any brick colour
// and seen on any wall. `draw` is called twice. `scale` shrinks the lines
// with a scene drawn smaller than the window, so they keep their width on screen.
template <typename Draw>
void hazardLines(Draw draw, float width, float scale = 1.0f) {
    glLineWidth(std::max(1.0f, (width + 2.0f) * scale));
    glColor4f(0.0f, 0.0f, 0.0f, 1.0f);
    draw();
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(3, 0x0F0F);
    glLineWidth(std::max(1.0f, width * scale));
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    draw();
    glDisable(GL_LINE_STIPPLE);
    glLineWidth(1.0f);
}

void rectFill(float left, float top, float right, float bottom) {
    glBegin(GL_QUADS);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glVertex2f(left, bottom);
    glEnd();
}

void rectEdges(float left, float top, float right, float bottom) {
    glBegin(GL_LINE_LOOP);
    glVertex2f(left, top);
    glVertex2f(right, top);
    glVertex2f(right, bottom);
    glVertex2f(left, bottom);
    glEnd();
}

}  // namespace

void LevelEditor::drawOverlayInScene() {
    const int w = window->get_width();
    const int h = window->get_height();
    loadLensAndCamera(camera, w, h);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    // The outline and the ghost stop above the key help, so no line runs
    // through its text; the plan still shows a ghost aimed down there. The
    // scene may be drawn smaller than the window: the line is where it lands.
    GLint scene[4] = {0, 0, w, h};
    glGetIntegerv(GL_VIEWPORT, scene);
    const int clearHeight = static_cast<int>(static_cast<long>(layout.help.top) * scene[3] / std::max(1, h));
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, scene[3] - clearHeight, scene[2], clearHeight);
    sceneLineScale = static_cast<float>(scene[3]) / static_cast<float>(std::max(1, h));
    drawDepthOutline();

    const unsigned now = CL_System::get_time();
    const float pulse = ghostPulse(now);
    const float fade = removal.shown ? removalFade(now - removal.at) : 0.0f;
    removal.shown = fade > 0.0f;
    const bool allowed = model.ghostPlacement() == Placement::Allowed;
    if (removal.shown) {
        drawRemoval(fade);
    }
    if (prompt == Prompt::Nothing) {
        drawGhost(model.ghostBrick(), allowed, pulse);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    ghostWasAllowed = allowed;
    removalFadeShown = fade;
}

void LevelEditor::drawOverlay() {
    const int w = window->get_width();
    const int h = window->get_height();
    const bool allowed = ghostWasAllowed;
    const float fade = removalFadeShown;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, w, h, 0.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_DEPTH_TEST);
    drawPlan(allowed && prompt == Prompt::Nothing, fade);

    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

void LevelEditor::drawDepthOutline() {
    // The cursor plane where it meets the four side walls.
    const float z = static_cast<float>(model.depth());
    glDisable(GL_DEPTH_TEST);
    glLineWidth(std::max(1.0f, 2.0f * sceneLineScale));
    glColor4f(kDepthColour[0], kDepthColour[1], kDepthColour[2], 1.0f);
    glBegin(GL_LINE_LOOP);
    glVertex3f(-field::kHalfWidth + 0.05f, -field::kHalfHeight + 0.05f, z);
    glVertex3f(field::kHalfWidth - 0.05f, -field::kHalfHeight + 0.05f, z);
    glVertex3f(field::kHalfWidth - 0.05f, field::kHalfHeight - 0.05f, z);
    glVertex3f(-field::kHalfWidth + 0.05f, field::kHalfHeight - 0.05f, z);
    glEnd();
    glLineWidth(1.0f);
}

// Allowed: a glass brick of the brush's colour that gently beats, unlike the
// solid pictures of the placed ones. Refused: no colour at all, a dark box
// in black and white dashes with a cross, whatever the brush.
void LevelEditor::drawGhost(const Brick &ghost, bool allowed, float pulse) {
    const Vector3 &c = ghost.position;
    const Vector3 &h = ghost.size;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    if (allowed) {
        const float *rgb = brickColour(ghost.colour);
        glColor4f(rgb[0], rgb[1], rgb[2], 0.15f + 0.3f * pulse);
        boxFaces(c, h);
        // The edges through everything, so a ghost inside a brick still shows.
        glDisable(GL_DEPTH_TEST);
        glLineWidth(std::max(1.0f, 2.0f * sceneLineScale));
        glColor4f(0.5f + 0.5f * rgb[0], 0.5f + 0.5f * rgb[1], 0.5f + 0.5f * rgb[2], 0.6f + 0.4f * pulse);
        boxEdges(c, h);
        glLineWidth(1.0f);
    } else {
        glColor4f(0.0f, 0.0f, 0.0f, 0.45f);
        boxFaces(c, h);
        glDisable(GL_DEPTH_TEST);
        hazardLines(
            [&c, &h] {
                boxEdges(c, h);
                glBegin(GL_LINES);
                glVertex3f(c.x - h.x, c.y - h.y, c.z - h.z);
                glVertex3f(c.x + h.x, c.y + h.y, c.z - h.z);
                glVertex3f(c.x + h.x, c.y - h.y, c.z - h.z);
                glVertex3f(c.x - h.x, c.y + h.y, c.z - h.z);
                glEnd();
            },
            1.5f, sceneLineScale);
    }
    glDepthMask(GL_TRUE);
}

// The brick that went, in its colour, swelling a little as it fades, with white edges.
void LevelEditor::drawRemoval(float fade) {
    const Brick &gone = removal.brick;
    const Vector3 size = gone.size * splat(1.0f + 0.3f * (1.0f - fade));
    const float *rgb = brickColour(gone.colour);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glColor4f(rgb[0], rgb[1], rgb[2], 0.6f * fade);
    boxFaces(gone.position, size);
    glLineWidth(std::max(1.0f, 2.0f * sceneLineScale));
    glColor4f(1.0f, 1.0f, 1.0f, fade);
    boxEdges(gone.position, size);
    glLineWidth(1.0f);
    glDepthMask(GL_TRUE);
}

// The box seen from above: the bricks, the plane at the current depth, the
// paddle's clearance, the ghost and a brick just removed.
void LevelEditor::drawPlan(bool ghostAllowed, float fade) {
    const EditorRect &plan = layout.plan;
    const auto corner = [&plan](float x, float z) { return planPoint(plan, x, z); };
    glColor4f(0.0f, 0.0f, 0.0f, 0.8f);
    rectFill(plan.left, plan.top, plan.right, plan.bottom);
    // Where no brick may go: the paddle's clearance.
    const PlanPoint clearance = corner(field::kHalfWidth, field::kPaddlePlane + field::kPaddleClearance);
    glColor4f(0.5f, 0.5f, 0.55f, 0.35f);
    rectFill(plan.left, clearance.y, plan.right, plan.bottom);

    const float depth = static_cast<float>(model.depth());
    for (const Brick &brick : model.currentLevel().bricks) {
        const PlanPoint a = corner(brick.position.x - brick.size.x, brick.position.z + brick.size.z);
        const PlanPoint b = corner(brick.position.x + brick.size.x, brick.position.z - brick.size.z);
        const float *rgb = brickColour(brick.colour);
        // Bricks the plane cuts through are the ones a placement meets.
        const bool onPlane = std::fabs(brick.position.z - depth) < brick.size.z;
        glColor4f(rgb[0], rgb[1], rgb[2], onPlane ? 0.95f : 0.45f);
        rectFill(a.x, a.y, b.x, b.y);
    }

    const float depthY = corner(0.0f, depth).y;
    glColor4f(kDepthColour[0], kDepthColour[1], kDepthColour[2], 1.0f);
    glBegin(GL_LINES);
    glVertex2f(static_cast<float>(plan.left), depthY);
    glVertex2f(static_cast<float>(plan.right), depthY);
    glEnd();

    if (removal.shown) {
        const Brick &gone = removal.brick;
        const PlanPoint a = corner(gone.position.x - gone.size.x, gone.position.z + gone.size.z);
        const PlanPoint b = corner(gone.position.x + gone.size.x, gone.position.z - gone.size.z);
        glColor4f(1.0f, 1.0f, 1.0f, fade);
        rectEdges(a.x, a.y, b.x, b.y);
    }
    if (prompt == Prompt::Nothing) {
        const Brick ghost = model.ghostBrick();
        const PlanPoint a = corner(ghost.position.x - ghost.size.x, ghost.position.z + ghost.size.z);
        const PlanPoint b = corner(ghost.position.x + ghost.size.x, ghost.position.z - ghost.size.z);
        // Inside the plan only: a ghost beyond the walls shows at its edge.
        glEnable(GL_SCISSOR_TEST);
        glScissor(plan.left, window->get_height() - plan.bottom, plan.width(), plan.height());
        if (ghostAllowed) {
            const float *rgb = brickColour(ghost.colour);
            glColor4f(rgb[0], rgb[1], rgb[2], 0.45f);  // a map: it holds still
            rectFill(a.x, a.y, b.x, b.y);
            glColor4f(1.0f, 1.0f, 1.0f, 0.9f);
            rectEdges(a.x, a.y, b.x, b.y);
        } else {
            hazardLines([&a, &b] { rectEdges(a.x, a.y, b.x, b.y); }, 1.0f);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glColor4f(1.0f, 1.0f, 1.0f, 0.8f);
    rectEdges(plan.left + 0.5f, plan.top + 0.5f, plan.right - 0.5f, plan.bottom - 0.5f);
}
