#include "render/TextureSet.h"

#include <ClanLib/display.h>
#include <ClanLib/gl.h>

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
    for (size_t j = 0; j < litPictures.size(); ++j) {
        litPictures[j].reset();
        unlitPictures[j].reset();
    }
    whiteTexture.reset();
    buttonTexture.reset();
    gameFont.reset();
}
