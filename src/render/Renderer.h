#pragma once

#include <functional>
#include <string>

#include "game/Brick.h"
#include "game/Settings.h"
#include "game/Vector3.h"
#include "render/FrameView.h"
#include "render/LightShader.h"
#include "render/Meshes.h"
#include "render/SceneScaler.h"
#include "render/TextureSet.h"

// Draws the 3D frame and the head-up display from the view it is handed each
// frame. Owned by GameApp; reads the settings and pictures through the
// references it is given.
//
// GL state contract of every pass (scene passes, drawBalls, drawPaddle): it
// enables what it needs and returns with GL_TEXTURE_2D, GL_BLEND and
// GL_DEPTH_TEST disabled. Face culling is on only around the scene pass, the
// matrix mode stays GL_MODELVIEW, and drawPaddle leaves the current colour
// opaque white, which the scene passes of the next frame rely on. The brick
// drawers, drawWall and drawTexturedScene change no capability and bind only
// what their comment says.
//
// The scene building blocks below are shared with the lit and shadowed passes
// (Lighting.cpp, Shadows.cpp): their names and meaning are fixed.
// The frame's lens for the window and the view from `camera`; leaves the
// model-view matrix current. Whatever is drawn over the frame (the editor's
// ghost) uses it too, so it sits exactly where the scene put the bricks.
void loadLensAndCamera(const Camera &camera, int windowWidth, int windowHeight);

class Renderer {
public:
    // Wall indices of drawWall.
    enum WallIndex { LeftWall = 0, RightWall, TopWall, BottomWall, EndWall, WallIndexCount };

    Renderer(const Settings &settings, const int &renderPath, TextureSet &textures);

    // Rebuilds the walls and brick faces for an object detail level.
    void buildMeshes(int objectDetail);

    // One frame of `view` into the back buffer, for a window of the given
    // client size: camera, scene pass, balls and paddle, then the 2D layer
    // (which ages nothing: the session's update does). The caller has
    // made the game's OpenGL state current; the 2D layer leaves the SDK's own
    // state current, so the caller makes the game's current again before any
    // further OpenGL of its own.
    //
    // The 3D part is drawn at scenePercent of the window's sides and then
    // stretched over it; `overScene`, if given, draws into the scene before
    // the stretch (against its depth, under its lens), the 2D layer after it
    // at the window's own pixels.
    void drawFrame(const FrameView &view, int windowWidth, int windowHeight,
                   const std::function<void()> &overScene = {});

    // The share of the window's sides the 3D scene is drawn at, a percentage
    // of kRenderScales (game/RenderScale.h); the caller sets it before each
    // frame. Where the driver cannot stretch a scene, it is drawn whole.
    int scenePercent = 100;
    // The scene's size in pixels in the frame being drawn (the window's at 100%).
    int sceneWidth() const { return sceneW; }
    int sceneHeight() const { return sceneH; }

    // Asked every 256 bricks in the brick loops: true leaves the rest of the
    // frame undrawn, so a quit signal is not held up by a level of thousands.
    bool (*abandonFrame)() = nullptr;
    bool frameAbandoned(int bricksDone) const {
        return (bricksDone & 255) == 0 && abandonFrame != nullptr && abandonFrame();
    }

    // --- Scene passes and their building blocks (SceneDrawing.cpp) ---------

    // Pictures only, no lights; clears depth but not colour (the walls cover
    // the whole view).
    void drawPlainScene();
    // The bricks that are not Gone and have this BrickColour.
    void drawBricksOfColour(int colour);
    // The bricks that are not Gone and whose health is 7 - stage (crack stage
    // 0 = full health).
    void drawBricksWithHealth(int stage);
    // Every brick that is not Gone.
    void drawAllBricks();
    // One brick: the unit faces under its translate and display scale, the
    // front always, the sides only where the eye can see them.
    void drawBrickFaces(const Brick &brick);
    // The same faces split in two: the front alone, and the sides alone (the
    // shader path looks up different lights on them).
    void drawBrickFront(const Brick &brick);
    void drawBrickSides(const Brick &brick);
    // Every brick that is not Gone, under a light: the faces the eye sees,
    // less those that the light cannot reach (they would add black).
    void drawBricksLitFrom(const Vector3 &light);
    // Wall by WallIndex, under the caller's state; binds no picture.
    void drawWall(int index);
    // The walls and bricks, each with its picture bound; nothing else changes.
    void drawTexturedScene();
    // Depth of every brick and wall, colour writes off. Returns with the depth
    // test on and GL_LEQUAL.
    void drawDepthPrePass();

    // Binds the picture of a wall (by WallIndex).
    void bindWallTexture(int index);

    // --- Moving objects (BallsAndPaddle.cpp) --------------------------------

    // Aim lines of the flying balls, then a sprite for every ball.
    void drawBalls();
    // The translucent paddle box, far face left out.
    void drawPaddle();

    // --- Effects over the scene (EffectsDrawing.cpp) ------------------------

    // The frame's shards, sparks, impacts and ball trails, blended against
    // the depth the scene pass left, lit by the balls and paddle on the lit
    // paths; nothing without frame.effects. Leaves the GL state as it found it.
    void drawEffects();

    // --- 2D layer over the frame (HeadUpDisplay.cpp) ------------------------

    // Score wheels, lives and level text.
    void drawHeadUpDisplay();
    // The message due last and the level banner, large and outlined.
    void drawMessages();
    void drawFpsCounter();
    void drawCaption();

    // --- What the passes draw from -----------------------------------------

    // The frame being drawn; drawFrame sets it first thing, and tests that run
    // single passes set it by hand.
    FrameView frame = emptyFrameView();
    TextureSet &textures() { return textureSet; }

    Meshes meshes;
    // OpenGL 2.0 counts the front and back faces of the shadow volumes in one
    // pass (separate stencil operations per face); older drivers take two
    // culled passes. Set at start-up from the driver's version.
    bool twoSidedStencil = false;
    // The programs of the shader paths; where they are not ready, those paths
    // draw their fixed-function twins.
    LightShader lightShader;

private:
    // Brick faces as bits, for the drawers that choose among them.
    enum BrickFaceBit { FrontFace = 1, TopFace = 2, BottomFace = 4, LeftFace = 8, RightFace = 16 };
    int facesSeenByEye(const Brick &brick) const;
    static int facesTurnedTo(const Brick &brick, const Vector3 &light);
    void drawFaces(const Brick &brick, int faces);

    const Settings &gameSettings;
    const int &currentRenderPath;
    TextureSet &textureSet;

    // Client size of the frame being drawn, for the 2D layout.
    int frameWidth = 0;
    int frameHeight = 0;
    // The 3D scene's share of it, drawn in the lower left corner.
    int sceneW = 0;
    int sceneH = 0;
    SceneScaler sceneScaler;
    // Reused every frame so the text of the 2D layer costs no allocation.
    std::string levelText;
    std::string fpsText;
};
