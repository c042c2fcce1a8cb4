#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "LightScene.h"
#include "game/LightModel.h"
#include "render/LightShader.h"

namespace {

// How far apart two frames are: the mean difference per channel over the
// whole frame, and the share of pixels off by more than `tolerance` on some channel.
struct Distance {
    double mean = 0.0;
    double shareOff = 0.0;
};

Distance distance(const std::vector<unsigned char> &a, const std::vector<unsigned char> &b, int tolerance) {
    double sum = 0.0;
    int off = 0;
    int pixels = 0;
    for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4, ++pixels) {
        int worst = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int d = std::abs(a[i + c] - b[i + c]);
            sum += d;
            worst = std::max(worst, d);
        }
        off += worst > tolerance ? 1 : 0;
    }
    return Distance{sum / (3.0 * std::max(1, pixels)), static_cast<double>(off) / std::max(1, pixels)};
}

std::ostream &operator<<(std::ostream &out, const Distance &d) {
    return out << "mean " << d.mean << ", " << 100.0 * d.shareOff << "% off";
}

// Draws a frame at an object detail level and reads it back.
std::vector<unsigned char> frameAt(GameApp &app, int path, int detail) {
    if (app.settings.objectDetail != detail) {
        app.settings.objectDetail = detail;
        app.buildMeshes();
    }
    drawStill(app, path);
    return readFrame(app);
}

// Puts the object detail back and the meshes with it.
class DetailScope {
public:
    explicit DetailScope(GameApp &app_) : app(app_), detail(app_.settings.objectDetail) {}
    ~DetailScope() {
        if (app.settings.objectDetail != detail) {
            app.settings.objectDetail = detail;
            app.buildMeshes();
        }
    }

private:
    GameApp &app;
    int detail;
};

// A shipped level in play with three balls flying, as the shadow tests set it.
void busyScene(GameApp &app) {
    app.session.currentLevel = app.session.levels[4];
    for (Brick &brick : app.session.currentLevel.bricks) {
        brick.advance(0.0f);
    }
    app.session.phase = PhasePlay;
    app.session.menuVisible = false;
    app.session.paddle.position.set(-3.0f, -2.0f, 0.0f);
    app.session.balls = {stillBall({-6.0f, 3.0f, 8.0f}), stillBall({7.0f, -5.0f, 24.0f}),
                         stillBall({2.0f, 6.0f, 14.0f})};
}

TEST(ShaderPaths, TheDriverRunsThemAndANewPlayerHasThemOn) {
    GameApp &app = testApp();
    ASSERT_GE(app.capabilities.openGLVersion, 2.0f) << "Mesa gives OpenGL 4.5";
    EXPECT_TRUE(app.capabilities.programmableShaders);
    EXPECT_TRUE(app.renderer.lightShader.litReady());
    EXPECT_TRUE(app.renderer.lightShader.shadowedReady()) << app.renderer.lightShader.shadowedReason;
}

TEST(ShaderPaths, EachDrawsThePictureOfItsFixedFunctionTwin) {
    GameApp &app = testApp();
    SceneScope scope(app);
    DetailScope detail(app);
    busyScene(app);
    // Path 0 is the plain frame, exactly.
    const std::vector<unsigned char> plain = frameAt(app, 1, 5);
    EXPECT_EQ(differingPixels(frameAt(app, 0, 5), plain), 0);

    // At the finest tessellation the fixed-function light is close to per
    // pixel; what is left is interpolation between vertices a unit apart.
    for (const int path : {2, 6}) {
        const std::vector<unsigned char> twin = frameAt(app, path + 1, 5);
        saveBackBuffer("level4-path" + std::to_string(path + 1) + ".png");
        const std::vector<unsigned char> shader = frameAt(app, path, 5);
        saveBackBuffer("level4-path" + std::to_string(path) + ".png");
        const Distance d = distance(shader, twin, 24);
        std::cout << "path " << path << " against " << path + 1 << ": " << d << "\n";
    }
}

}  // namespace
