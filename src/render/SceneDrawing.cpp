// The walls and bricks: the plain scene pass and the drawers that every scene
// pass builds on.
#include <ClanLib/gl.h>

#include "render/Renderer.h"
#include "render/SurfacePatch.h"

namespace {

struct WallDrawing {
    WallSlot patch;
    TextureSet::Wall picture;
};

// By Renderer::WallIndex. The patches and the pictures are each stored in
// their own order.
constexpr WallDrawing kWalls[Renderer::WallIndexCount] = {
    {WallLeft, TextureSet::CheckerLeft}, {WallRight, TextureSet::CheckerRight},
    {WallTop, TextureSet::CheckerTop},   {WallBottom, TextureSet::CheckerBottom},
    {WallEnd, TextureSet::CheckerEnd},
};

constexpr int kCrackStages = 8;

}  // namespace

void Renderer::drawPlainScene() {
    // No colour clear: every view ray meets a wall or a brick.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);

    glEnable(GL_TEXTURE_2D);
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        textureSet.brickTextures[colour]->bind();
        drawBricksOfColour(colour);
    }

    // The cracks lie exactly on the brick surfaces just drawn.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
    glDepthFunc(GL_EQUAL);
    for (int stage = 0; stage < kCrackStages; ++stage) {
        if (!textureSet.crackShown[stage]) {
            continue;
        }
        textureSet.crackTextures[stage]->bind();
        drawBricksWithHealth(stage);
    }

    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    for (int index = 0; index < WallIndexCount; ++index) {
        bindWallTexture(index);
        drawWall(index);
    }

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
}

void Renderer::drawBricksOfColour(int colour) {
    int done = 0;
    for (const Brick &brick : *frame.bricks) {
        if (frameAbandoned(++done)) {
            return;
        }
        if (brick.state != Gone && brick.colour == colour) {
            drawBrickFaces(brick);
        }
    }
}

void Renderer::drawBricksWithHealth(int stage) {
    const int health = Brick::kFullHealth - stage;
    int done = 0;
    for (const Brick &brick : *frame.bricks) {
        if (frameAbandoned(++done)) {
            return;
        }
        if (brick.state != Gone && brick.health == health) {
            drawBrickFaces(brick);
        }
    }
}

void Renderer::drawAllBricks() {
    int done = 0;
    for (const Brick &brick : *frame.bricks) {
        if (frameAbandoned(++done)) {
            return;
        }
        if (brick.state != Gone) {
            drawBrickFaces(brick);
        }
    }
}

void Renderer::drawBrickFaces(const Brick &brick) {
    drawFaces(brick, facesSeenByEye(brick));
}

void Renderer::drawBrickFront(const Brick &brick) {
    drawFaces(brick, FrontFace);
}

void Renderer::drawBrickSides(const Brick &brick) {
    drawFaces(brick, facesSeenByEye(brick) & ~FrontFace);
}

void Renderer::drawBricksLitFrom(const Vector3 &light) {
    int done = 0;
    for (const Brick &brick : *frame.bricks) {
        if (frameAbandoned(++done)) {
            return;
        }
        if (brick.state != Gone) {
            drawFaces(brick, facesSeenByEye(brick) & facesTurnedTo(brick, light));
        }
    }
}

int Renderer::facesSeenByEye(const Brick &brick) const {
    const Vector3 &e = frame.camera.eye;
    const Vector3 &c = brick.position;
    // The full size: a shrinking brick keeps the faces it had.
    const Vector3 &h = brick.size;
    int faces = FrontFace;
    if (e.y > c.y + h.y) {
        faces |= TopFace;
    }
    if (e.y < c.y - h.y) {
        faces |= BottomFace;
    }
    if (e.x < c.x - h.x) {
        faces |= LeftFace;
    }
    if (e.x > c.x + h.x) {
        faces |= RightFace;
    }
    return faces;
}

int Renderer::facesTurnedTo(const Brick &brick, const Vector3 &light) {
    // A face whose plane has the light on its inner side gets N.L < 0 at every
    // vertex, which the fixed light model turns into exact black: no ambient,
    // and no specular without diffuse. A light in the plane itself is another
    // matter: the driver's rounding may find N.L a hair above zero and add the
    // full specular term, so faces within a margin of the light are drawn all
    // the same. The planes are those of the faces as drawn, at the display size.
    constexpr float kGrazing = 1.0f / 128.0f;
    const Vector3 &c = brick.position;
    const Vector3 &s = brick.displaySize;
    int faces = 0;
    if (light.z < c.z - s.z + kGrazing) {
        faces |= FrontFace;
    }
    if (light.y > c.y + s.y - kGrazing) {
        faces |= TopFace;
    }
    if (light.y < c.y - s.y + kGrazing) {
        faces |= BottomFace;
    }
    if (light.x < c.x - s.x + kGrazing) {
        faces |= LeftFace;
    }
    if (light.x > c.x + s.x - kGrazing) {
        faces |= RightFace;
    }
    return faces;
}

void Renderer::drawFaces(const Brick &brick, int faces) {
    if (faces == 0) {
        return;
    }
    const Vector3 &c = brick.position;
    const Vector3 &s = brick.displaySize;
    glPushMatrix();
    glTranslatef(c.x, c.y, c.z);
    glScalef(s.x, s.y, s.z);
    if (faces & FrontFace) {
        drawStrips(meshes.brickPatches[BrickFront]);
    }
    if (faces & TopFace) {
        drawStrips(meshes.brickPatches[BrickTop]);
    }
    if (faces & BottomFace) {
        drawStrips(meshes.brickPatches[BrickBottom]);
    }
    if (faces & LeftFace) {
        drawStrips(meshes.brickPatches[BrickLeft]);
    }
    if (faces & RightFace) {
        drawStrips(meshes.brickPatches[BrickRight]);
    }
    glPopMatrix();
}

void Renderer::drawWall(int index) {
    drawStrips(meshes.wallPatches[kWalls[index].patch]);
}

void Renderer::bindWallTexture(int index) {
    textureSet.checkerTextures[kWalls[index].picture]->bind();
}

void Renderer::drawTexturedScene() {
    for (int index = 0; index < WallIndexCount; ++index) {
        bindWallTexture(index);
        drawWall(index);
    }
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        textureSet.brickTextures[colour]->bind();
        drawBricksOfColour(colour);
    }
}

void Renderer::drawDepthPrePass() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    drawAllBricks();
    for (int index = 0; index < WallIndexCount; ++index) {
        drawWall(index);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}
