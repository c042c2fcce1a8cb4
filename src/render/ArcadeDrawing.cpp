// Capsules, lights out and the effect timers, in immediate mode like the
// balls and the paddle: a handful of capsules a frame needs no vertex pool.
#include "render/ArcadeDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include "game/FontText.h"
#include "game/GameSession.h"
#include "game/Translate.h"
#include "render/CapsuleLook.h"
#include "render/HudLayout.h"
#include "render/Renderer.h"

namespace {

// Front and back faces this far either side of the capsule's centre.
constexpr float kHalfDepth = 0.35f;
constexpr float kGlowRadius = 1.6f;
constexpr float kGlowAlpha = 0.6f;
constexpr int kGlowSegments = 20;
constexpr float kOutlineShade = 0.2f;
constexpr float kLinePixelsPerHeight = 2.0f / 600.0f;

// Lights out: what a wall far from every ball keeps, and how far a ball's
// light reaches (half strength about seven units off).
constexpr float kLightsOutFloor = 0.03f;
constexpr float kBallLightConstant = 0.2f;
constexpr float kBallLightQuadratic = 1.0f / 24.0f;
// Light 1 is the scene passes' own; the others are free in this pass.
constexpr GLenum kBallLights[] = {GL_LIGHT0, GL_LIGHT2, GL_LIGHT3, GL_LIGHT4,
                                  GL_LIGHT5, GL_LIGHT6, GL_LIGHT7};

void colour(const Vector3 &c, float shade, float alpha = 1.0f) {
    glColor4f(c.x * shade, c.y * shade, c.z * shade, alpha);
}

void drawGlow(const Capsule &capsule, const CapsuleLook &look) {
    const Vector3 &c = capsule.position;
    const float radius = kGlowRadius * capsule::kHalfSize * 2.0f * glowPulse(c.z);
    const float z = c.z + kHalfDepth;
    glBegin(GL_TRIANGLE_FAN);
    colour(look.glow, 1.0f, kGlowAlpha * glowPulse(c.z));
    glVertex3f(c.x, c.y, z);
    colour(look.glow, 1.0f, 0.0f);
    for (int i = 0; i <= kGlowSegments; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / kGlowSegments;
        glVertex3f(c.x + radius * std::cos(angle), c.y + radius * std::sin(angle), z);
    }
    glEnd();
}

// The outline's pieces as prisms: the face toward the eye in full colour,
// the sides shaded as if lit from above, the back never seen.
void drawBody(const Capsule &capsule, const CapsuleLook &look) {
    const Vector3 &c = capsule.position;
    const float u = capsule::kHalfSize;
    const float nearZ = c.z - kHalfDepth;
    const float farZ = c.z + kHalfDepth;
    for (int p = 0; p < look.pieceCount; ++p) {
        const OutlinePiece &piece = look.pieces[p];
        auto x = [&](int i) { return c.x + u * piece.xy[static_cast<size_t>(2 * (i % piece.count))]; };
        auto y = [&](int i) { return c.y + u * piece.xy[static_cast<size_t>(2 * (i % piece.count) + 1)]; };
        glBegin(GL_QUADS);
        for (int i = 0; i < piece.count; ++i) {
            const float dx = x(i + 1) - x(i);
            const float dy = y(i + 1) - y(i);
            const float length = std::max(1e-6f, std::sqrt(dx * dx + dy * dy));
            // Outward normal of a counter-clockwise outline: (dy, -dx).
            const float shade = 0.55f + 0.3f * (-dx / length) + 0.1f * (dy / length);
            colour(look.colour, shade);
            glVertex3f(x(i), y(i), nearZ);
            glVertex3f(x(i + 1), y(i + 1), nearZ);
            glVertex3f(x(i + 1), y(i + 1), farZ);
            glVertex3f(x(i), y(i), farZ);
        }
        glEnd();
        colour(look.colour, 1.0f);
        glBegin(GL_POLYGON);
        for (int i = 0; i < piece.count; ++i) {
            glVertex3f(x(i), y(i), nearZ);
        }
        glEnd();
        // A dark rim keeps the outline apart from a brick of the same colour.
        colour(look.colour, kOutlineShade);
        glBegin(GL_LINE_LOOP);
        for (int i = 0; i < piece.count; ++i) {
            glVertex3f(x(i), y(i), nearZ - 0.01f);
        }
        glEnd();
    }
}

void triangleAt(float cx, float cy, float z, float half) {
    glBegin(GL_TRIANGLES);
    glVertex3f(cx, cy + half * 1.05f, z);
    glVertex3f(cx - half, cy - half * 0.75f, z);
    glVertex3f(cx + half, cy - half * 0.75f, z);
    glEnd();
}

void rectangleAt(float left, float bottom, float right, float top, float z) {
    glBegin(GL_QUADS);
    glVertex3f(left, bottom, z);
    glVertex3f(right, bottom, z);
    glVertex3f(right, top, z);
    glVertex3f(left, top, z);
    glEnd();
}

// The road sign: a yellow triangle rimmed in black with a black "!", in
// front of the capsule where the eye sees it first.
void drawWarningMark(const Capsule &capsule) {
    const Vector3 &c = capsule.position;
    const float u = capsule::kHalfSize;
    const float z = c.z - kHalfDepth - 0.04f;
    glColor3f(0.0f, 0.0f, 0.0f);
    triangleAt(c.x, c.y, z, 0.78f * u);
    glColor3f(1.0f, 0.9f, 0.1f);
    triangleAt(c.x, c.y, z - 0.01f, 0.6f * u);
    glColor3f(0.0f, 0.0f, 0.0f);
    rectangleAt(c.x - 0.07f * u, c.y - 0.12f * u, c.x + 0.07f * u, c.y + 0.42f * u, z - 0.02f);
    rectangleAt(c.x - 0.07f * u, c.y - 0.38f * u, c.x + 0.07f * u, c.y - 0.24f * u, z - 0.02f);
}

void appendNumber(std::string &text, int number) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", number);
    text.append(digits, static_cast<size_t>(length));
}

}  // namespace

ArcadeView arcadeViewOf(const GameSession &session) {
    ArcadeView view;
    if (session.rules != Rules::Arcade || session.phase == PhaseAttract) {
        return view;
    }
    view.state = &session.arcade;
    // Only balls that Catch holds: the ball held at the start of play waits
    // for the click under either rules, as it always has, without a word.
    view.waitingForClick =
        session.phase == PhasePlay && session.arcade.active(CapsuleKind::Catch) &&
        std::any_of(session.balls.begin(), session.balls.end(), [](const Ball &ball) { return ball.held; });
    return view;
}

void darkenForLightsOut(Renderer &renderer) {
    const ArcadeState *arcade = renderer.frame.arcade.state;
    if (!arcade || !arcade->lightsOut()) {
        return;
    }
    glPushAttrib(GL_LIGHTING_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // The finished scene times the light of the balls alone.
    glEnable(GL_BLEND);
    glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
    glDisable(GL_LIGHT1);
    const GLfloat none[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat floor[4] = {kLightsOutFloor, kLightsOutFloor, kLightsOutFloor, 1.0f};
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_AMBIENT, none);
    glMaterialfv(GL_FRONT, GL_SPECULAR, none);
    glMaterialfv(GL_FRONT, GL_DIFFUSE, white);
    glMaterialfv(GL_FRONT, GL_EMISSION, floor);
    const std::vector<Ball> &balls = *renderer.frame.balls;
    const size_t lights = std::min(balls.size(), sizeof kBallLights / sizeof kBallLights[0]);
    for (size_t i = 0; i < lights; ++i) {
        const GLenum light = kBallLights[i];
        const Vector3 &b = balls[i].position;
        const GLfloat where[4] = {b.x, b.y, b.z, 1.0f};
        glLightfv(light, GL_POSITION, where);
        glLightfv(light, GL_AMBIENT, none);
        glLightfv(light, GL_DIFFUSE, white);
        glLightfv(light, GL_SPECULAR, none);
        glLightf(light, GL_CONSTANT_ATTENUATION, kBallLightConstant);
        glLightf(light, GL_LINEAR_ATTENUATION, 0.0f);
        glLightf(light, GL_QUADRATIC_ATTENUATION, kBallLightQuadratic);
        glEnable(light);
    }
    for (int wall = Renderer::LeftWall; wall < Renderer::WallIndexCount; ++wall) {
        renderer.drawWall(wall);
    }
    renderer.drawAllBricks();
    glPopAttrib();
}

void drawCapsules(Renderer &renderer) {
    const ArcadeState *arcade = renderer.frame.arcade.state;
    if (!arcade || arcade->capsules.empty()) {
        return;
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The glows first, added and leaving no depth, so no capsule hides behind another's halo.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDepthMask(GL_FALSE);
    for (const Capsule &capsule : arcade->capsules) {
        drawGlow(capsule, capsuleLook(capsule.kind));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    GLint viewport[4] = {0, 0, 0, 600};
    glGetIntegerv(GL_VIEWPORT, viewport);
    glLineWidth(std::max(1.0f, static_cast<float>(viewport[3]) * kLinePixelsPerHeight));
    for (const Capsule &capsule : arcade->capsules) {
        const CapsuleLook &look = capsuleLook(capsule.kind);
        drawBody(capsule, look);
        if (look.warningMark) {
            drawWarningMark(capsule);
        }
    }
    glLineWidth(1.0f);
    glColor3f(1.0f, 1.0f, 1.0f);
    glDisable(GL_DEPTH_TEST);
}

void drawCapsulePicture(CapsuleKind kind, int x, int y, int size, int windowWidth, int windowHeight) {
    // The widest outline reaches 1.7 half-sizes either side of the centre.
    constexpr float kWidestReach = 1.7f;
    constexpr float kTiltDegrees = 20.0f;
    const float scale = static_cast<float>(size) / (2.0f * kWidestReach * capsule::kHalfSize);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    const double depth = 4.0 * size + 1.0;
    glOrtho(0.0, windowWidth, windowHeight, 0.0, -depth, depth);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glTranslatef(static_cast<float>(x), static_cast<float>(y), 0.0f);
    // As the game's camera sees the box: +x to the left, +y up, the near face
    // at the smaller z.
    glScalef(-scale, -scale, -scale);
    glRotatef(kTiltDegrees, 1.0f, 0.0f, 0.0f);
    glRotatef(-kTiltDegrees, 0.0f, 1.0f, 0.0f);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);

    Capsule shown;
    shown.kind = kind;
    const CapsuleLook &look = capsuleLook(kind);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    drawGlow(shown, look);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glLineWidth(std::max(1.0f, static_cast<float>(size) / 24.0f));
    drawBody(shown, look);
    if (look.warningMark) {
        drawWarningMark(shown);
    }
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void drawEffectTimers(Renderer &renderer, int windowWidth, int windowHeight) {
    const ArcadeView &view = renderer.frame.arcade;
    if (!view.state || !renderer.textures().gameFont) {
        return;
    }
    CL_Font &font = *renderer.textures().gameFont;
    // Kept between frames, so that the timers cost no allocation.
    static std::string text;
    text.reserve(48);
    std::array<EffectTimer, kCapsuleKindCount> timers;
    const int count = runningEffects(*view.state, timers);
    const int unit = hudUnit(windowWidth, windowHeight);
    const int lineHeight = std::max(unit, font.get_height() + unit / 4);
    // Down the left edge, below where the frame rate is shown.
    int y = 2 * unit;
    for (int i = 0; i < count; ++i, y += lineHeight) {
        const EffectTimer &timer = timers[static_cast<size_t>(i)];
        const Vector3 c = capsuleLook(timer.kind).colour;
        const CL_Color shade(static_cast<int>(c.x * 255), static_cast<int>(c.y * 255),
                             static_cast<int>(c.z * 255));
        const int barTop = y + lineHeight / 4;
        const int barBottom = y + lineHeight * 3 / 4;
        const int barWidth = 4 * unit;
        CL_Display::fill_rect(CL_Rect(unit / 2, barTop, unit / 2 + barWidth, barBottom),
                              CL_Color(0, 0, 0, 160));
        CL_Display::fill_rect(
            CL_Rect(unit / 2, barTop, unit / 2 + static_cast<int>(barWidth * timer.fractionLeft), barBottom),
            shade);
        text.assign(fontText(tr(capsuleTraits(timer.kind).name)));
        text.append(" ");
        appendNumber(text, shownSeconds(timer.secondsLeft));
        font.draw(unit / 2 + barWidth + unit / 2, y + (lineHeight - font.get_height()) / 2, text);
    }
    if (view.waitingForClick) {
        const std::string click = trShown(N_("Click to launch"));
        const CL_Size size = font.get_size(click);
        font.draw((windowWidth - size.width) / 2, windowHeight * 3 / 4, click);
    }
}
