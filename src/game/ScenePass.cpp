/*
 * Picks the pass with a switch over the whole render path, so no state is kept between frames.
 */
#include "game/ScenePass.h"

ScenePass scenePassFor(int renderPath, bool litShaderReady, bool shadowShaderReady) {
    switch (renderPath) {
        // Lighting 2 plus shadows 4, with the shaders-off bit clear; path 7 is the same with that
        // bit set.
        case 2:
            return litShaderReady ? ScenePass::ShaderLit : ScenePass::FixedLit;
        case 3:
            return ScenePass::FixedLit;
        case 6:
            return shadowShaderReady ? ScenePass::ShaderShadowed : ScenePass::FixedShadowed;
        case 7:
            return ScenePass::FixedShadowed;
        default:
            // 0 and 1, 4 and 5, and anything the game never computes.
            return ScenePass::Plain;
    }
}

bool shadersInForce(bool capable, int storedChoice) {
    return capable && storedChoice != 0;
}
