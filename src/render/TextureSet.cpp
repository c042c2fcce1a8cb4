/*
 * Destroys one detail level's pictures and font in a fixed order, and reads a texture back from
 * OpenGL to learn whether it has anything to show.
 */
#include "render/TextureSet.h"

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

#include <algorithm>
#include <vector>

// Out of line so that the members' deleters see the complete SDK types.
TextureSet::TextureSet() = default;
TextureSet::~TextureSet() = default;

void TextureSet::releaseAll() {
    for (Wall wall : {CheckerBottom, CheckerLeft, CheckerRight, CheckerTop, CheckerEnd}) {
        checkerTextures[wall].reset();
    }
    for (Surface &brick : brickTextures)
        brick.reset();
    for (Surface &crack : crackTextures)
        crack.reset();
    ballTexture.reset();
    paddleTexture.reset();
    for (Surface &number : numberPictures)
        number.reset();
    // The lit array's size bounds both resets, so the two lamp arrays must stay equally long.
    for (size_t j = 0; j < litPictures.size(); ++j) {
        litPictures[j].reset();
        unlitPictures[j].reset();
    }
    whiteTexture.reset();
    buttonTexture.reset();
    gameFont.reset();
}

bool TextureSet::fullyTransparent(CL_OpenGLSurface &picture) {
    picture.bind();
    GLint width = 0;
    GLint height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    // Without a size there is nothing to inspect, and the picture counts as visible.
    if (width <= 0 || height <= 0) {
        return false;
    }
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    GLint alignment = 4;
    glGetIntegerv(GL_PACK_ALIGNMENT, &alignment);
    // Rows must come without padding: at alignment 4 a 5 x 2 picture would have its second row
    // start at byte 8 and run past the 10-byte buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_PACK_ALIGNMENT, alignment);
    return std::all_of(alpha.begin(), alpha.end(), [](unsigned char a) { return a == 0; });
}
