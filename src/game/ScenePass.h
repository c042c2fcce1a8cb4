#pragma once

// Which scene pass draws a frame, and whether the light shader is in force.

// The render path's bits: 1 the fixed-function pipeline (shaders off), 2 the
// moving lights, 4 their shadows.
enum class ScenePass {
    Plain,          // pictures only: no lights (shadows alone have none to shadow)
    FixedLit,       // one additive pass per light, lit per vertex
    FixedShadowed,  // the same with stencil shadow volumes per light
    ShaderLit,      // every light in one pass, lit per pixel
    ShaderShadowed  // the same with a shadow cube map per light
};

// The pass for a render path. A shader path whose programs are not ready
// draws its fixed-function twin, so a path never draws nothing.
ScenePass scenePassFor(int renderPath, bool litShaderReady, bool shadowShaderReady);

// Whether the shaders are in force at start-up: where the driver runs them,
// as the player last chose (`storedChoice` 0 or 1), and on for a player who
// never chose (-1).
bool shadersInForce(bool capable, int storedChoice);
