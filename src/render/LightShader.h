#pragma once

#include <array>
#include <string>

#include "render/ShaderCalls.h"
#include "render/ShaderProgram.h"
#include "render/ShadowMaps.h"

class Renderer;

// The GLSL of the light shader: one vertex shader for both programs, the lit
// fragment shader and its shadowed twin. Tests hand in broken ones.
struct ShaderSources {
    std::string vertex;
    std::string litFragment;
    std::string shadowedFragment;
};

// The game's own, written with the numbers of the light model.
ShaderSources lightShaderSources();

// The programs of the shader paths: every light of a frame in one pass, lit
// per pixel with the light model of the fixed-function passes; the shadowed
// program also looks each light up in its shadow cube map.
class LightShader {
public:
    // Builds both programs and the shadow maps. False, with the reason, when
    // the lit program cannot be had; the shadowed one may still be missing
    // (shadowedReady) where the driver cannot draw into cube maps.
    bool prepare(const ShaderCalls &calls, const ShaderSources &sources, std::string &reason);
    void release();

    bool litReady() const { return lit.program.id != 0; }
    bool shadowedReady() const { return shadowed.program.id != 0 && shadowMaps.ready(); }
    // The lights the shadow maps hold now.
    int shadowMapRows() const { return shadowMaps.lightRows; }

    // Whether each part of the scene looks up only the lights that can shadow
    // it; tests compare with every light looked up everywhere.
    bool lookUpByDepth = true;

    // Why the shadowed program is missing while the lit one is there.
    std::string shadowedReason;

    // Texels per side of each shadow cube face.
    static constexpr int kShadowMapSize = 256;
    // The lights the shadow maps have room for at start-up: three balls and
    // the paddle. A frame with more makes room for them then.
    static constexpr int kShadowedLightsAtStart = 4;

private:
    friend void drawShaderLitScene(Renderer &renderer, LightShader &shader);
    friend void drawShaderShadowedScene(Renderer &renderer, LightShader &shader);

    struct Uniforms {
        int eyeToWorld = -1;
        int lights = -1;
        int lightCount = -1;
        int picture = -1;
        int shadowMaps = -1;
        int shadowRowScale = -1;
        int ambientShare = -1;
        int pictureShare = -1;
    };
    static Uniforms locate(const ShaderCalls &gl, const ShaderProgram &program);

    struct Program {
        ShaderProgram program;
        Uniforms uniforms;
        bool failed = false;
    };
    // The program for a batch of `count` lights, the shadowed one looking up
    // the maps of every light but the run `skip`: one built for exactly that,
    // the first time a frame needs it (a software rasteriser runs a loop of
    // known length several times faster than one bounded by a uniform), or
    // the general one where that cannot be built.
    const Program &programFor(bool withShadows, int count, LightRun skip = LightRun{});
    // Puts the program in use with this frame's camera, picture unit and lights;
    // `firstBatch` adds the ambient share, `onlyBatch` multiplies the pictures in.
    void use(const Program &program, const float eyeToWorld[16], const LightBatch &batch, bool firstBatch,
             bool onlyBatch) const;

    ShaderCalls gl;
    ShaderSources sources;
    Program lit;  // any number of lights up to kLightsPerShaderPass
    Program shadowed;
    Program litFor[kLightsPerShaderPass + 1];  // by light count
    Program shadowedFor[kLightsPerShaderPass + 1];
    // Shadowed programs that leave a run of their lights out, as they are met.
    // Past the last, every light is looked up by the program built for the
    // count: the same picture, a little slower.
    struct RunVariant {
        int count = 0;
        LightRun skip;
        Program program;
    };
    std::array<RunVariant, 48> runVariants;
    int runVariantCount = 0;
    ShadowMaps shadowMaps;
};

// Render path 2: the pictures and every light in one pass, the cracks over
// them. Leaves texturing, blending and the depth test off and no program in use.
void drawShaderLitScene(Renderer &renderer, LightShader &shader);
// Render path 6: the same with the shadows of the bricks from every light.
void drawShaderShadowedScene(Renderer &renderer, LightShader &shader);
