/*
 * Draws one still frame with fixed-function OpenGL from corner tables and a fixed brick layout.
 * Opaque walls and bricks go first and fill the depth buffer; the blended cracks, ball and paddle
 * follow, so the order of the passes matters. The frame is completed here but not swapped to the
 * screen.
 */
#include "ScenePreview.h"

#include <GL/gl.h>
#include <GL/glu.h>

namespace {

struct Corner {
    float x, y, z, s, t;
};

// Wall corners and texture coordinates as the game's meshes have them.
const Corner wallCorners[5][4] = {
    {{-16, -12, -32, 0, 0}, {-16, 12, -32, 0, 1}, {-16, 12, 32, 1, 1}, {-16, -12, 32, 1, 0}},  // left
    {{16, -12, 32, 0, 0}, {16, 12, 32, 0, 1}, {16, 12, -32, 1, 1}, {16, -12, -32, 1, 0}},      // right
    {{16, 12, -32, 0, 0}, {16, 12, 32, 0, 1}, {-16, 12, 32, 1, 1}, {-16, 12, -32, 1, 0}},      // top
    {{-16, -12, -32, 0, 0}, {-16, -12, 32, 0, 1}, {16, -12, 32, 1, 1}, {16, -12, -32, 1, 0}},  // bottom
    {{-16, -12, 32, 0, 0}, {-16, 12, 32, 0, 1}, {16, 12, 32, 1, 1}, {16, -12, 32, 1, 0}},      // end
};

// Unit brick faces: left, right, top, bottom, front.
const Corner brickCorners[5][4] = {
    {{-1, -1, 1, 0, 0}, {-1, 1, 1, 0, 1}, {-1, 1, -1, 1, 1}, {-1, -1, -1, 1, 0}},
    {{1, -1, -1, 0, 0}, {1, 1, -1, 0, 1}, {1, 1, 1, 1, 1}, {1, -1, 1, 1, 0}},
    {{1, 1, -1, 0, 0}, {-1, 1, -1, 0, 1}, {-1, 1, 1, 1, 1}, {1, 1, 1, 1, 0}},
    {{-1, -1, -1, 0, 0}, {1, -1, -1, 0, 1}, {1, -1, 1, 1, 1}, {-1, -1, 1, 1, 0}},
    {{-1, -1, -1, 0, 0}, {-1, 1, -1, 0, 1}, {1, 1, -1, 1, 1}, {1, -1, -1, 1, 0}},
};

// Scales the corners by h and moves them to (cx, cy, cz), using whatever texture is bound. Wall
// corners are already in scene units and take the defaults.
void quad(const Corner (&c)[4], float cx = 0, float cy = 0, float cz = 0, float h = 1) {
    glBegin(GL_QUADS);
    for (const Corner &k : c) {
        glTexCoord2f(k.s, k.t);
        glVertex3f(cx + k.x * h, cy + k.y * h, cz + k.z * h);
    }
    glEnd();
}

// colour must be a valid index into pictures.bricks, and crackStage into pictures.cracks.
struct PreviewBrick {
    float x, y, z;
    int colour, crackStage;
};

// Together these show colours 0 to 6 and crack stages 0 to 7.
const PreviewBrick previewBricks[] = {
    {9, 6, 22, 0, 0},  {4.5f, 6, 22, 1, 1}, {0, 6, 22, 2, 2},   {-4.5f, 6, 22, 3, 3}, {-9, 6, 22, 4, 4},
    {9, 1, 18, 5, 5},  {4.5f, 1, 18, 6, 0}, {0, 1, 18, 0, 6},   {-4.5f, 1, 18, 1, 7}, {-9, 1, 18, 2, 0},
    {6, -5, 12, 3, 0}, {0, -5, 12, 4, 3},   {-6, -5, 12, 5, 7},
};

}  // namespace

void drawScenePreview(CL_DisplayWindow &window, ScenePictures &pictures) {
    CL_OpenGLState state(window.get_gc());
    state.set_active();
    glViewport(0, 0, window.get_width(), window.get_height());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 4.0 / 3.0, 0.1, 2048.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    const float px = 3.0f, py = -3.0f;
    // The eye follows the paddle centre by a quarter across and a half up, so (3, -3) puts it at
    // (0.75, -1.5). It looks toward +z with y up, which places +x on the left of the screen.
    gluLookAt(px * 0.25f, py * 0.5f, -24.0f, px, py, 32.0f, 0, 1, 0);

    glColor4f(1, 1, 1, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_DEPTH_TEST);
    // The cracks reuse the exact corners of the bricks, so equal depths must pass; GL_LESS would
    // hide them.
    glDepthFunc(GL_LEQUAL);
    for (int w = 0; w < 5; ++w) {
        pictures.walls[w]->bind();
        quad(wallCorners[w]);
    }
    // Half a brick's edge: the brick at x = 4.5 spans 2.7 to 6.3, and its neighbour at 9 starts at
    // 7.2.
    const float half = 1.8f;
    for (const PreviewBrick &b : previewBricks) {
        pictures.bricks[b.colour]->bind();
        for (const auto &face : brickCorners) {
            quad(face, b.x, b.y, b.z, half);
        }
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const PreviewBrick &b : previewBricks) {
        pictures.cracks[b.crackStage]->bind();
        for (const auto &face : brickCorners) {
            quad(face, b.x, b.y, b.z, half);
        }
    }
    // The ball sprite, mapped as the game maps it.
    const float bx = 1.0f, by = -1.0f, bz = 5.0f - 0.25f;
    pictures.ball->bind();
    // s runs along y and t along x, so the picture appears transposed.
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(0, 0);
    glVertex3f(bx - 0.5f, by - 0.5f, bz);
    glTexCoord2f(1, 0);
    glVertex3f(bx - 0.5f, by + 0.5f, bz);
    glTexCoord2f(0, 1);
    glVertex3f(bx + 0.5f, by - 0.5f, bz);
    glTexCoord2f(1, 1);
    glVertex3f(bx + 0.5f, by + 0.5f, bz);
    glEnd();
    // The paddle's near face at half alpha.
    pictures.paddle->bind();
    // The paddle comes last because it is nearest: drawn earlier, its depth at z = -0.5 would
    // reject the ball behind it at 4.75.
    glColor4f(1, 1, 1, 0.5f);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(px - 1, py - 1, -0.5f);
    glTexCoord2f(1, 0);
    glVertex3f(px + 1, py - 1, -0.5f);
    glTexCoord2f(1, 1);
    glVertex3f(px + 1, py + 1, -0.5f);
    glTexCoord2f(0, 1);
    glVertex3f(px - 1, py + 1, -0.5f);
    glEnd();
    // Back to full white, or later textured drawing would inherit the half alpha.
    glColor4f(1, 1, 1, 1);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_TEXTURE_2D);
    glFinish();
}
