#include <GL/gl.h>
#include <gtest/gtest.h>

#include "GlTestSupport.h"
#include "app/OpenGLVersion.h"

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
    EXPECT_EQ(app.renderPath, 7);
    EXPECT_FLOAT_EQ(app.fontScale[2], 0.5f);
    EXPECT_FLOAT_EQ(app.fontScale[3], 0.64f);
    // Mesa is far beyond 1.5, so buffer objects stay in force.
    EXPECT_GE(app.capabilities.openGLVersion, 1.5f);
    EXPECT_TRUE(app.settings.vertexBufferObjects);
}

TEST(StartUp, VersionIsReadFromTheFirstAndThirdCharacters) {
    const struct {
        const char *text;
        float version;
    } cases[] = {{"1.4.0", 1.4f}, {"1.5.2 vendor", 1.5f}, {"2.1", 2.1f}, {"1.10", 1.1f}, {"", 0.0f}, {nullptr, 0.0f}};
    for (const auto &c : cases) {
        EXPECT_FLOAT_EQ(parseOpenGLVersion(c.text), c.version) << (c.text ? c.text : "(null)");
    }
}
