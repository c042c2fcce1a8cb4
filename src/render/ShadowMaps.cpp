#include "render/ShadowMaps.h"

#include <GL/glu.h>

#include <algorithm>
#include <string>

#include "render/ShaderCalls.h"

namespace {

// The six faces in the order of a cube map (+x, -x, +y, -y, +z, -z). Each is
// drawn so that its picture holds the direction d at (d[u], d[v]) / |d[a]|,
// its two other axes taken in turn after its own axis a (y, z for x; z, x for
// y; x, y for z), whichever side it faces: the lookup then picks the face's
// coordinates with one swizzle. The faces of the + sides come out mirrored.
void loadFaceView(const float light[3], int face) {
    const int axis = face / 2;
    const float side = face % 2 == 0 ? 1.0f : -1.0f;
    const int u = (axis + 1) % 3;
    const int v = (axis + 2) % 3;
    // Rows of the rotation (or reflection): eye x along u, eye y along v, and
    // the view direction (eye -z) along the face's side of its axis.
    float rows[3][3] = {};
    rows[0][u] = 1.0f;
    rows[1][v] = 1.0f;
    rows[2][axis] = -side;
    GLfloat m[16] = {};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            m[4 * c + r] = rows[r][c];
        }
        m[12 + r] = -(rows[r][0] * light[0] + rows[r][1] * light[1] + rows[r][2] * light[2]);
    }
    m[15] = 1.0f;
    glLoadMatrixf(m);
}

// Whether a face's view is mirrored, which turns its triangles' winding.
bool mirrored(int face) {
    return face % 2 == 0;
}

constexpr int kFloatsPerBox = 6 * 4 * 3;

}  // namespace

bool ShadowMaps::create(const ShaderCalls &gl, int size, int lights, std::string &reason) {
    release(gl);
    if (!gl.framebuffers) {
        reason = "the driver has no framebuffer objects";
        return false;
    }
    faceSize = size;
    glGenTextures(1, &atlas);
    makeRows(lights);
    glBindTexture(GL_TEXTURE_2D, atlas);
    // The driver compares the point's depth with each of the four nearest
    // texels and blends the answers: the edge of a shadow fades across a
    // texel instead of stepping from one texel to the next.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_R_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);

    gl.genFramebuffers(1, &framebuffer);
    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    gl.framebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, atlas, 0);
    // Depth only: no colour is drawn or read.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const GLenum status = gl.checkFramebufferStatus(GL_FRAMEBUFFER);
    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        reason = "the driver cannot draw into a depth texture";
        release(gl);
        return false;
    }
    return true;
}

void ShadowMaps::makeRows(int lights) {
    glBindTexture(GL_TEXTURE_2D, atlas);
    // 16 bits: half the memory to clear and to make, and fine enough with the
    // near plane where it is.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, 6 * faceSize, lights * faceSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    lightRows = lights;
}

void ShadowMaps::release(const ShaderCalls &gl) {
    if (framebuffer && gl.deleteFramebuffers) {
        gl.deleteFramebuffers(1, &framebuffer);
    }
    framebuffer = 0;
    if (atlas) {
        glDeleteTextures(1, &atlas);
    }
    atlas = 0;
    lightRows = 0;
}

void ShadowMaps::gatherBoxes(const std::vector<Brick> &bricks) {
    size_t needed = 0;
    for (const Brick &brick : bricks) {
        needed += brick.state != Gone ? kFloatsPerBox : 0;
    }
    if (boxVertices.size() < needed) {
        boxVertices.resize(needed);
        boxCorners.resize(needed / kFloatsPerBox * 2);
    }
    float *out = boxVertices.data();
    Vector3 *corners = boxCorners.data();
    for (const Brick &brick : bricks) {
        if (brick.state == Gone) {
            continue;
        }
        const float c[3] = {brick.position.x, brick.position.y, brick.position.z};
        const float h[3] = {brick.displaySize.x, brick.displaySize.y, brick.displaySize.z};
        *corners++ = brick.position - brick.displaySize;
        *corners++ = brick.position + brick.displaySize;
        // Face a of sign s spans the axes u and v with u x v = +a: its corners
        // (-u,-v) (+u,-v) (+u,+v) (-u,+v) run counter-clockwise seen from
        // outside on the + side, and are taken backwards on the - side.
        for (int a = 0; a < 3; ++a) {
            const int u = (a + 1) % 3;
            const int v = (a + 2) % 3;
            for (const float s : {1.0f, -1.0f}) {
                const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
                for (int k = 0; k < 4; ++k) {
                    const int corner = s > 0.0f ? k : 3 - k;
                    float p[3];
                    p[a] = c[a] + s * h[a];
                    p[u] = c[u] + corners[corner][0] * h[u];
                    p[v] = c[v] + corners[corner][1] * h[v];
                    *out++ = p[0];
                    *out++ = p[1];
                    *out++ = p[2];
                }
            }
        }
    }
    boxVertexCount = static_cast<int>(needed / 3);
}

int ShadowMaps::gatherSeenBoxes(const float light[3], int face) {
    const Vector3 from(light[0], light[1], light[2]);
    const int boxes = boxVertexCount * 3 / kFloatsPerBox;
    constexpr unsigned int kVerticesPerBox = kFloatsPerBox / 3;
    if (seenIndices.size() < static_cast<size_t>(boxVertexCount)) {
        seenIndices.resize(static_cast<size_t>(boxVertexCount));
    }
    unsigned int *out = seenIndices.data();
    for (int box = 0; box < boxes; ++box) {
        if (cubeFaceSeesBox(from, face, boxCorners[2 * box], boxCorners[2 * box + 1])) {
            const unsigned int first = static_cast<unsigned int>(box) * kVerticesPerBox;
            for (unsigned int k = 0; k < kVerticesPerBox; ++k) {
                *out++ = first + k;
            }
        }
    }
    return static_cast<int>(out - seenIndices.data());
}

void ShadowMaps::render(const ShaderCalls &gl, const std::vector<Brick> &bricks, const LightBatch &lights,
                        int rows) {
    gatherBoxes(bricks);
    rows = std::max(rows, lights.count);
    if (rows != lightRows) {
        makeRows(rows);
    }

    glPushAttrib(GL_VIEWPORT_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_DEPTH_BUFFER_BIT | GL_SCISSOR_BIT);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPerspective(90.0, 1.0, kShadowNear, kShadowFar);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();

    gl.bindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);

    // Only the rows of the lights in use are cleared.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 6 * faceSize, lights.count * faceSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    glEnableClientState(GL_VERTEX_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, boxVertices.data());
    for (int i = 0; i < lights.count && boxVertexCount > 0; ++i) {
        const float *l = &lights.positions[3 * i];
        for (int face = 0; face < 6; ++face) {
            // A face that sees no brick keeps its cleared depth: nothing
            // there is in shadow.
            const int seen = gatherSeenBoxes(l, face);
            if (seen == 0) {
                continue;
            }
            glViewport(face * faceSize, i * faceSize, faceSize, faceSize);
            loadFaceView(l, face);
            // The far sides, whichever way the view turns them.
            glCullFace(mirrored(face) ? GL_BACK : GL_FRONT);
            // Only the boxes the face sees: the rest would be clipped one
            // triangle at a time.
            glDrawElements(GL_QUADS, seen, GL_UNSIGNED_INT, seenIndices.data());
        }
    }
    glDisableClientState(GL_VERTEX_ARRAY);

    gl.bindFramebuffer(GL_FRAMEBUFFER, 0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glPopAttrib();
}

void ShadowMaps::bind(const ShaderCalls &gl, int unit) const {
    gl.activeTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, atlas);
    gl.activeTexture(GL_TEXTURE0);
}

void ShadowMaps::unbind(const ShaderCalls &gl, int unit) const {
    gl.activeTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, 0);
    gl.activeTexture(GL_TEXTURE0);
}
