#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestSupport.h"

TEST(StartUp, WindowHasTheDefaultModeWithDepthAndStencil) {
    GameApp &app = testApp();
    EXPECT_EQ(app.displayWindow->get_width(), 800);
    EXPECT_EQ(app.displayWindow->get_height(), 600);
    app.openGLState->set_active();
    GLint stencilBits = 0, depthBits = 0;
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_EQ(stencilBits, 8);
    EXPECT_GE(depthBits, 16);
}

TEST(StartUp, DefaultsGiveTheShadowedPathAndHalfFontScale) {
    GameApp &app = testApp();
    // Mesa runs the light shader, and a new player has it on.
    EXPECT_EQ(app.renderPath, 6);
    EXPECT_FLOAT_EQ(app.fontScale[2], 0.5f);
    EXPECT_FLOAT_EQ(app.fontScale[3], 0.64f);
    // Mesa is far beyond 1.5, so buffer objects stay in force.
    EXPECT_GE(app.capabilities.openGLVersion, 1.5f);
    EXPECT_TRUE(app.settings.vertexBufferObjects);
}
