#pragma once

#include <array>
#include <memory>

class CL_Font;
class CL_OpenGLSurface;

// Every picture and the font of one texture detail level. The app loads and
// unloads the whole set; the renderer and the menus only draw with it.
struct TextureSet {
    enum Wall { CheckerTop = 0, CheckerBottom, CheckerLeft, CheckerRight, CheckerEnd, WallCount };

    using Surface = std::unique_ptr<CL_OpenGLSurface>;

    std::array<Surface, WallCount> checkerTextures;  // indexed by Wall
    std::array<Surface, 7> brickTextures;            // indexed by BrickColour
    std::array<Surface, 8> crackTextures;            // crack stage 0..7
    // False for a crack picture with nothing to see in it (stage 0 is fully
    // transparent): the passes leave it out rather than blend it over every
    // brick at full health.
    std::array<bool, 8> crackShown{true, true, true, true, true, true, true, true};
    Surface ballTexture;
    Surface paddleTexture;
    std::array<Surface, 100> numberPictures;
    std::array<Surface, 32> litPictures;
    std::array<Surface, 32> unlitPictures;
    Surface whiteTexture;
    Surface buttonTexture;
    std::unique_ptr<CL_Font> gameFont;

    TextureSet();
    ~TextureSet();

    // Destroys every picture and the font, each only if present, in the order
    // the unloader promises: walls (bottom, left, right, top, end), bricks,
    // cracks, ball, paddle, numbers, lamps (lit j then unlit j), white, button, font.
    void releaseAll();
    TextureSet(const TextureSet &) = delete;

    // Whether every texel of the picture has alpha 0 (read back from OpenGL).
    static bool fullyTransparent(CL_OpenGLSurface &picture);
    TextureSet &operator=(const TextureSet &) = delete;
};
