#include <algorithm>

#define GL_GLEXT_PROTOTYPES 1
#include <ClanLib/gl.h>
#include <GL/glext.h>

#include "game/Field.h"
#include "render/Lighting.h"
#include "render/Renderer.h"
#include "render/ShadowVolumes.h"

namespace {

// The stencil value a point outside every volume of this light holds after
// the volume passes. Each volume face in front of the point counts +1 seen
// from outside and -1 seen from inside; with the eye inside k volumes every
// view ray starts inside them and leaves each through a back face, so an
// unshadowed point ends at -k, and a shadowed one at some other value. The
// stencil wraps, so -k is compared as its value modulo the stencil range.
GLint unshadowedStencilValue(int eyeCount) {
    GLint stencilBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    if (stencilBits <= 0) {
        return 0;  // no stencil buffer: the test passes everywhere anyway
    }
    const GLuint range = (1u << std::min(stencilBits, 16)) - 1u;
    return static_cast<GLint>(static_cast<GLuint>(-eyeCount) & range);
}

// Nothing behind the walls is ever seen, so the parts of the volumes out
// there only cost fill: the volumes reach forty units and more past the field.
// Cutting them off a unit beyond the walls changes no count, since every view
// ray ends on a surface inside them, and saves a good part of the stencil work.
void clipVolumesToField(bool clip) {
    constexpr GLdouble kMargin = 1.0;
    constexpr GLdouble kSide = field::kHalfWidth + kMargin;
    constexpr GLdouble kFloor = field::kHalfHeight + kMargin;
    constexpr GLdouble kEnd = field::kFarWall + kMargin;
    static const GLdouble planes[5][4] = {{-1.0, 0.0, 0.0, kSide},
                                          {1.0, 0.0, 0.0, kSide},
                                          {0.0, -1.0, 0.0, kFloor},
                                          {0.0, 1.0, 0.0, kFloor},
                                          {0.0, 0.0, -1.0, kEnd}};
    for (int i = 0; i < 5; ++i) {
        if (clip) {
            // Given under the camera's view, so the planes are in world coordinates.
            glClipPlane(GL_CLIP_PLANE0 + i, planes[i]);
            glEnable(GL_CLIP_PLANE0 + i);
        } else {
            glDisable(GL_CLIP_PLANE0 + i);
        }
    }
}

}  // namespace

void drawShadowQuad(const Vector3 &a, const Vector3 &b, const Vector3 &farB, const Vector3 &farA) {
    // Strip order a, b, farA, farB: its first triangle a, b, farA has the
    // winding of the quad a, b, farB, farA.
    glBegin(GL_TRIANGLE_STRIP);
    glVertex3f(a.x, a.y, a.z);
    glVertex3f(b.x, b.y, b.z);
    glVertex3f(farA.x, farA.y, farA.z);
    glVertex3f(farB.x, farB.y, farB.z);
    glEnd();
}

void drawShadowVolumes(Renderer &renderer, const Vector3 &light) {
    // One volume at a time on the stack, drawn as soon as it is built.
    ShadowVolume volume;
    int done = 0;
    for (const Brick &brick : *renderer.frame.bricks) {
        if (renderer.frameAbandoned(++done)) {
            return;
        }
        if (brick.state == Gone) {
            continue;
        }
        buildShadowVolume(brick.position, brick.displaySize, light, volume);
        for (int q = 0; q < volume.quadCount; ++q) {
            const ShadowQuad &quad = volume.quads[q];
            drawShadowQuad(quad.a, quad.b, quad.farB, quad.farA);
        }
    }
}

void drawShadowedLight(Renderer &renderer, const Vector3 &light) {
    glDisable(GL_LIGHTING);
    // Only the stencil is written here: no picture to look up, nothing to blend.
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glClear(GL_STENCIL_BUFFER_BIT);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, 1, ~0u);
    // Count only the volume faces in front of the visible surface. The light
    // pass before this one left the depth test at equal, under which hardly
    // any volume fragment passes, and every light after the first would come
    // out unshadowed.
    glDepthFunc(GL_LEQUAL);

    clipVolumesToField(true);
    if (renderer.twoSidedStencil) {
        // Both counts in one pass: the faces seen from behind count down, those
        // seen from the front up, exactly as in the two culled passes (wrapping
        // sums do not depend on order), but every quad is sent and set up once.
        glDisable(GL_CULL_FACE);
        glStencilOpSeparate(GL_BACK, GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        glStencilOpSeparate(GL_FRONT, GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        drawShadowVolumes(renderer, light);
        glEnable(GL_CULL_FACE);
    } else {
        glCullFace(GL_FRONT);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR_WRAP_EXT);
        drawShadowVolumes(renderer, light);

        glCullFace(GL_BACK);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR_WRAP_EXT);
        drawShadowVolumes(renderer, light);
    }
    clipVolumesToField(false);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);

    const int eyeCount = eyeShadowCount(*renderer.frame.bricks, renderer.frame.camera.eye, light);
    glStencilFunc(GL_EQUAL, unshadowedStencilValue(eyeCount), ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);

    beginLightPass(renderer);
    drawLitByLight(renderer, light);
}

void drawShadowedScene(Renderer &renderer) {
    glClearStencil(0);
    clearToAmbient();
    renderer.drawDepthPrePass();

    // Volumes must not hide each other, and the lit passes change no depth.
    glDepthMask(GL_FALSE);
    glEnable(GL_STENCIL_TEST);
    const FrameView &frame = renderer.frame;
    for (const Ball &ball : *frame.balls) {
        drawShadowedLight(renderer, ball.position);
    }
    drawShadowedLight(renderer, frame.paddle->position);

    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    multiplyByPictures(renderer);
}
