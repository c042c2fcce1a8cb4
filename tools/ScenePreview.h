// A still of the play field drawn the way the game maps its pictures: walls, bricks with crack
// overlays, a ball sprite and the translucent paddle, seen from the game's camera. Only for
// looking at the pictures in place.
#pragma once

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include <vector>

struct ScenePictures {
    std::vector<CL_OpenGLSurface *> walls;   // left, right, top, bottom, end
    std::vector<CL_OpenGLSurface *> bricks;  // the seven brick colours
    std::vector<CL_OpenGLSurface *> cracks;  // stages 0..7
    CL_OpenGLSurface *ball = nullptr;
    CL_OpenGLSurface *paddle = nullptr;
};

void drawScenePreview(CL_DisplayWindow &window, ScenePictures &pictures);
