/*
 * Enlarges a scene drawn in the lower left corner of the back buffer to fill the window: the
 * corner is copied into a texture of exactly the scene's size, which is then drawn as one quad.
 * That size need not be a power of two, hence the driver test. The texture name, its size and its
 * context last between calls, so storage is made again only when the size or context changes.
 */
#include "render/SceneScaler.h"

#include <cstdlib>
#include <cstring>

#include <GL/glx.h>

#ifndef GL_CLAMP_TO_EDGE
#define GL_CLAMP_TO_EDGE 0x812F
#endif

bool SceneScaler::available() {
    // Settled on the first call and kept. atoi reads only the leading number: "2.1" gives 2 and
    // passes, "1.4" gives 1 and leaves it to the extension.
    if (anySize < 0) {
        const char *version = reinterpret_cast<const char *>(glGetString(GL_VERSION));
        const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
        anySize = (version && std::atoi(version) >= 2) ||
                          (extensions && std::strstr(extensions, "GL_ARB_texture_non_power_of_two"))
                      ? 1
                      : 0;
    }
    return anySize == 1;
}

void SceneScaler::stretch(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight) {
    // A new window brings a new context, which knows nothing of the old name
    // (and may have given it to a picture since).
    const void *current = glXGetCurrentContext();
    if (texture == 0 || current != context) {
        context = current;
        glGenTextures(1, &texture);
        // A zero size forces the branch below, so the new name gets storage before the copy.
        textureWidth = 0;
        textureHeight = 0;
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    if (sceneWidth != textureWidth || sceneHeight != textureHeight) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        // The edge texels stretch to the window's edge, never wrapping round.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sceneWidth, sceneHeight, 0, GL_BGRA, GL_UNSIGNED_BYTE,
                     nullptr);
        textureWidth = sceneWidth;
        textureHeight = sceneHeight;
    }
    // Copied before the quad is drawn, since the quad paints over this corner.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, sceneWidth, sceneHeight);

    // The viewport is not put back: it stays at the whole window.
    glViewport(0, 0, windowWidth, windowHeight);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPushAttrib(GL_ENABLE_BIT | GL_TEXTURE_BIT | GL_CURRENT_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_FOG);
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    // With both matrices at identity, -1 to 1 spans the viewport. A 400x300 scene in an 800x600
    // window spreads each texel over 2x2 pixels.
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(-1.0f, -1.0f);
    glTexCoord2f(1.0f, 0.0f);
    glVertex2f(1.0f, -1.0f);
    glTexCoord2f(1.0f, 1.0f);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, 1.0f);
    glVertex2f(-1.0f, 1.0f);
    glEnd();
    glPopAttrib();
    // The pop brings back the binding made before the push, so it is cleared here.
    glBindTexture(GL_TEXTURE_2D, 0);
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}
