#pragma once

#include <vector>

#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "game/Brick.h"
#include "game/GameSession.h"
#include "game/Vector3.h"

// The whole back buffer, read once; pixels by window coordinates (origin top left).
struct Frame {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;  // bottom-up rows, as OpenGL reads them

    Rgb at(int x, int y) const;
    bool operator==(const Frame &other) const {
        return width == other.width && height == other.height && rgb == other.rgb;
    }
    // Pixels whose colour differs from the other frame's by more than `tolerance` on some channel.
    int countDifferences(const Frame &other, int tolerance = 0) const;
};

Frame readFrame();

// Where a world point lands in the window, with the camera of the last frame
// drawn. Origin top left.
struct WindowPoint {
    int x = 0;
    int y = 0;
};
WindowPoint projectToWindow(const Vector3 &world);

Brick makeBrick(const Vector3 &position, const Vector3 &size, int colour, int health = Brick::kFullHealth,
                int state = Standing);

// A test of what the renderer draws. Saves the parts of the running game that
// the tests change and puts them back afterwards; in between the session is
// a blank stage: attract phase (no head-up display), no bricks, no balls, a
// paddle of zero size at the centre, the plain scene path, no frame-rate
// text, frame step 0 (messages do not age). Drawn as under the menus (no
// messages) unless the test says otherwise.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Draws one frame from the session as it stands (no game update) and
    // reads it back.
    Frame draw();
    bool menuShown = true;

    GameApp &app = testApp();
    GameSession &session = testApp().session;

private:
    int savedPhase = 0;
    Level savedLevel;
    std::vector<Ball> savedBalls;
    Paddle savedPaddle;
    ScoreBoard savedScoreBoard;
    int savedLevelCounter = 0;
    std::vector<Message> savedMessages;
    Message savedBanner;
    int savedRenderPath = 0;
    bool savedFpsCounter = false;
    int savedObjectDetail = 0;
    float savedStep = 0.0f;
    int savedFps = 0;
};
