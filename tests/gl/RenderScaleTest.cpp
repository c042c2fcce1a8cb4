// The render scale: the 3D scene drawn at a share of the window and stretched
// over all of it, on every scene path; the 2D layer at the window's own
// pixels; the editor's ghost where the pointer says.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <ClanLib/display.h>

#include "LightScene.h"
#include "RenderTestSupport.h"
#include "editor/model/LevelWriter.h"
#include "game/RenderScale.h"
#include "render/HudLayout.h"

namespace {

// Puts the player's render scale back.
class ScaleScope {
public:
    explicit ScaleScope(GameApp &app_) : app(app_), choice(app_.settings.renderScale) {}
    ~ScaleScope() { app.settings.renderScale = choice; }
    ScaleScope(const ScaleScope &) = delete;
    ScaleScope &operator=(const ScaleScope &) = delete;

private:
    GameApp &app;
    int choice;
};

// A colour no scene has: any pixel still holding it was never drawn over.
void fillBackBufferMagenta(GameApp &app) {
    app.openGLState->set_active();
    glViewport(0, 0, app.displayWindow->get_width(), app.displayWindow->get_height());
    glClearColor(1.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
}

int magentaPixels(const Frame &frame) {
    int count = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const Rgb p = frame.at(x, y);
            count += p.r == 255 && p.g == 0 && p.b == 255;
        }
    }
    return count;
}

// The mean colour of a quarter of the frame (0 top left .. 3 bottom right),
// and the mean difference between two frames over all channels.
Rgb quarterMean(const Frame &frame, int quarter) {
    const int x0 = (quarter % 2) * frame.width / 2, y0 = (quarter / 2) * frame.height / 2;
    long r = 0, g = 0, b = 0, n = 0;
    for (int y = y0; y < y0 + frame.height / 2; ++y) {
        for (int x = x0; x < x0 + frame.width / 2; ++x) {
            const Rgb p = frame.at(x, y);
            r += p.r;
            g += p.g;
            b += p.b;
            ++n;
        }
    }
    return Rgb{static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n)};
}

double meanDifference(const Frame &a, const Frame &b) {
    double sum = 0.0;
    for (size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i) {
        sum += std::abs(a.rgb[i] - b.rgb[i]);
    }
    return sum / static_cast<double>(std::max<size_t>(1, a.rgb.size()));
}

// How many neighbouring pixels, across and down, differ by more than 96 on
// some channel: hard edges, which a stretched picture softens.
int hardEdges(const Frame &frame, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom - 1; ++y) {
        for (int x = left; x < right - 1; ++x) {
            const Rgb p = frame.at(x, y), q = frame.at(x + 1, y), s = frame.at(x, y + 1);
            const auto hard = [](const Rgb &a, const Rgb &b) {
                return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 96;
            };
            count += hard(p, q) || hard(p, s);
        }
    }
    return count;
}

void busyStage(GameApp &app) {
    std::vector<Brick> &bricks = app.session.currentLevel.bricks;
    bricks.push_back(standingBrick({-6.0f, 3.0f, 12.0f}, 1.5f, Red));
    bricks.push_back(standingBrick({5.0f, -2.0f, 16.0f}, 2.0f, Blue));
    bricks.push_back(standingBrick({0.0f, 5.0f, 24.0f}, 1.0f, Green));
    app.session.balls.push_back(stillBall({-2.0f, -3.0f, 8.0f}));
    app.session.balls.push_back(stillBall({4.0f, 4.0f, 20.0f}));
}

Frame drawAt(GameApp &app, int path, int scale) {
    app.settings.renderScale = scale;
    fillBackBufferMagenta(app);
    drawStill(app, path);
    return readFrame();
}

}  // namespace

// Every scene path, fixed-function and shader, at 75% and 50%: nothing of the
// window is left undrawn, and the picture is the full-scale one, softer; each
// quarter keeps its colour, so it is neither shifted nor turned over.
TEST(RenderScale, EveryPathFillsTheWindowWithTheSamePicture) {
    GameApp &app = testApp();
    ScaleScope keep(app);
    SceneScope scope(app);
    busyStage(app);
    ASSERT_TRUE(app.renderer.lightShader.litReady());
    for (int path = 0; path < 8; ++path) {
        const Frame full = drawAt(app, path, 100);
        ASSERT_EQ(magentaPixels(full), 0) << "path " << path << " at 100%";
        for (const int scale : {75, 50}) {
            SCOPED_TRACE("path " + std::to_string(path) + " at " + std::to_string(scale) + "%");
            const Frame scaled = drawAt(app, path, scale);
            EXPECT_EQ(app.renderer.sceneWidth(), scaledSide(full.width, scale));
            EXPECT_EQ(app.renderer.sceneHeight(), scaledSide(full.height, scale));
            EXPECT_EQ(magentaPixels(scaled), 0);
            // Measured 2.5 to 4 at 50% (edges and the checker's lines soften).
            EXPECT_LT(meanDifference(full, scaled), 8.0);
            for (int q = 0; q < 4; ++q) {
                const Rgb a = quarterMean(full, q), b = quarterMean(scaled, q);
                EXPECT_NEAR(a.r, b.r, 6) << "quarter " << q;
                EXPECT_NEAR(a.g, b.g, 6) << "quarter " << q;
                EXPECT_NEAR(a.b, b.b, 6) << "quarter " << q;
            }
            if (path == 7 && scale == 50) {
                saveBackBuffer("render-scale-50-path7.png");
            }
        }
    }
    drawAt(app, 7, 100);
    saveBackBuffer("render-scale-100-path7.png");
}

// The head-up display is drawn after the stretch, at the window's pixels: its
// score wheels are the very same pixels at every scale and its text keeps its
// hard edges, while the scene under it softens.
TEST(RenderScale, TheHeadUpDisplayStaysSharp) {
    GameApp &app = testApp();
    ScaleScope keep(app);
    SceneScope scope(app);
    busyStage(app);
    app.session.phase = PhasePlay;
    const int w = app.displayWindow->get_width(), h = app.displayWindow->get_height();
    const Frame full = drawAt(app, 1, 100);
    const Frame half = drawAt(app, 1, 50);
    saveBackBuffer("render-scale-50-hud.png");

    // The wheels stand in the top right corner. Where the scene does not
    // show through them (the same pixel over a lit scene as over the plain
    // one), the half-scale frame has the very same pixels.
    const Frame lit = drawAt(app, 3, 100);
    const int unit = hudUnit(w, h);
    const HudRect first = wheelRect(0, unit, w, h), last = wheelRect(ScoreBoard::kWheelCount - 1, unit, w, h);
    int opaque = 0, wheelDifferences = 0;
    for (int y = first.top; y < first.bottom; ++y) {
        for (int x = first.left; x < last.right; ++x) {
            const Rgb a = full.at(x, y), b = half.at(x, y), c = lit.at(x, y);
            if (a.r == c.r && a.g == c.g && a.b == c.b) {
                ++opaque;
                wheelDifferences += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        }
    }
    EXPECT_GT(opaque, (last.right - first.left) * (first.bottom - first.top) / 2);
    EXPECT_EQ(wheelDifferences, 0);

    // "Level 1" at the foot of the window, and a stretch of wall above it.
    const int textEdgesFull = hardEdges(full, w / 3, h - h / 12, 2 * w / 3, h);
    const int textEdgesHalf = hardEdges(half, w / 3, h - h / 12, 2 * w / 3, h);
    EXPECT_GT(textEdgesFull, 50);
    EXPECT_GE(textEdgesHalf, textEdgesFull * 9 / 10) << "the level text as sharp as at full scale";
    const int sceneEdgesFull = hardEdges(full, 0, 0, w / 2, h / 2);
    const int sceneEdgesHalf = hardEdges(half, 0, 0, w / 2, h / 2);
    EXPECT_LT(sceneEdgesHalf, sceneEdgesFull) << "the scene itself is the softer one";
}

// The editor at half scale: the ghost lands under the pointer exactly where it
// does at full scale, in the same brick of the level.
TEST(RenderScale, TheEditorsGhostStaysUnderThePointer) {
    GameApp &app = testApp();
    ScaleScope keep(app);
    const std::string path = "render-scale-levels.b3d";
    {
        Level empty;
        std::ofstream out(path);
        out << levelFileText({empty});
    }
    CL_InputDevice &mouse = app.displayWindow->get_ic()->get_mouse();
    const int w = app.displayWindow->get_width(), h = app.displayWindow->get_height();
    const int pointerX = w * 3 / 10, pointerY = h * 2 / 5;
    ASSERT_TRUE(app.editing.openOn(path));

    // The ghost's footprint: where the frame changes when the pointer moves
    // away to the other side of the window.
    const auto footprint = [&](int scale, Brick &ghost) {
        app.settings.renderScale = scale;
        mouse.set_position(pointerX, pointerY);
        EXPECT_TRUE(pumpUntilPointerAt(pointerX, pointerY));
        app.editing.runFrame();
        ghost = app.editing.editor.model.ghostBrick();
        const Frame here = readFrame();
        if (scale == 50) {
            saveBackBuffer("render-scale-50-editor.png");
        }
        mouse.set_position(w - pointerX, pointerY);
        EXPECT_TRUE(pumpUntilPointerAt(w - pointerX, pointerY));
        app.editing.runFrame();
        const Frame away = readFrame();
        int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w / 2; ++x) {
                const Rgb a = here.at(x, y), b = away.at(x, y);
                if (std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 24) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        return std::array<int, 4>{left, top, right, bottom};
    };
    Brick fullGhost, halfGhost;
    const std::array<int, 4> full = footprint(100, fullGhost);
    const std::array<int, 4> half = footprint(50, halfGhost);
    EXPECT_EQ(halfGhost.position, fullGhost.position) << "the pointer picks the same place";
    ASSERT_LT(full[0], full[2]) << "the ghost was seen at full scale";
    EXPECT_LE(full[0], pointerX);
    EXPECT_GE(full[2], pointerX);
    EXPECT_LE(full[1], pointerY);
    EXPECT_GE(full[3], pointerY);
    for (int i = 0; i < 4; ++i) {
        // A half-scale pixel is two of the window's; its lines are softened.
        EXPECT_NEAR(half[i], full[i], 3) << "edge " << i;
    }

    // Leaves with a frame at full scale, as the tests after this one expect.
    app.settings.renderScale = 100;
    app.editing.runFrame();
    mouse.set_position(w / 2, h / 2);
    pumpUntilPointerAt(w / 2, h / 2);
    CL_InputEvent event;
    event.id = CL_KEY_ESCAPE;
    event.repeat_count = 0;
    event.type = CL_InputEvent::pressed;
    app.displayWindow->get_ic()->get_keyboard().sig_key_down()(event);
    event.type = CL_InputEvent::released;
    app.displayWindow->get_ic()->get_keyboard().sig_key_up()(event);
    app.editing.runFrame();
    EXPECT_FALSE(app.editing.isOpen());
    app.menus.presses.clear();
    app.menus.state.page = MainPage;
    app.menus.state.visible = true;
    std::remove(path.c_str());
}
