// The shader paths' part of the application: whether the driver runs the light
// shader, checked once at start-up, and the player's choice in "zorvex.cfg".

#include <GL/gl.h>

#include "app/GameApp.h"
#include "game/ScenePass.h"
#include "render/ShaderCalls.h"
#include "store/PreferencesFile.h"

namespace {

const char *const kShadersKey = "graphics.shaders";

const char *glExtensions() {
    const GLubyte *text = glGetString(GL_EXTENSIONS);
    return text ? reinterpret_cast<const char *>(text) : "";
}

}  // namespace

void GameApp::checkShaders(const ShaderSources &sources) {
    std::string reason;
    const ShaderCalls calls = fetchShaderCalls(capabilities.openGLVersion, glExtensions(), reason);
    capabilities.programmableShaders = calls.shaders && renderer.lightShader.prepare(calls, sources, reason);
    // A player who never switched them on hears nothing of it: a normal run's
    // log stays as it was.
    if (storedShaderChoice != 1) {
        return;
    }
    if (!capabilities.programmableShaders) {
        logLine("  :: Programmable shaders not available: " + reason + ".");
    } else if (!renderer.lightShader.shadowedReady()) {
        logLine("  :: Shadows drawn without shaders: " + renderer.lightShader.shadowedReason + ".");
    }
}

void GameApp::readShaderChoice(const Preferences &preferences) {
    storedShaderChoice = preferences.getInt(kShadersKey, -1, 0, 1);
}

bool GameApp::shaderChoiceChanged() const {
    // Where the driver cannot run them the toggle never moves, and the
    // player's choice is kept for a machine that can.
    return capabilities.programmableShaders &&
           settings.programmableShaders != shadersInForce(true, storedShaderChoice);
}

void GameApp::writeShaderChoice(Preferences &preferences) {
    if (shaderChoiceChanged()) {
        preferences.setInt(kShadersKey, settings.programmableShaders ? 1 : 0);
    }
}
