#include "render/LightShader.h"

#include <ClanLib/gl.h>

#include <cstdio>

#include "game/LightModel.h"
#include "render/Lighting.h"
#include "render/Renderer.h"

namespace {

// Eye space comes from OpenGL's own matrices (the bricks are drawn scaled and
// moved, like on the fixed-function path); the light is worked out in the
// world, where the lights and the shadow maps are.
const char *const kVertexShader = R"(
uniform mat4 eyeToWorld;
varying vec3 worldPosition;
varying vec3 worldNormal;
void main() {
    vec4 eyePosition = gl_ModelViewMatrix * gl_Vertex;
    worldPosition = (eyeToWorld * eyePosition).xyz;
    worldNormal = mat3(eyeToWorld) * (gl_NormalMatrix * gl_Normal);
    gl_TexCoord[0] = gl_MultiTexCoord0;
    // ftransform lands on the very depths the fixed-function passes give, so
    // the crack overlays drawn after it with depth equal still meet it.
    gl_Position = ftransform();
}
)";

// One light's share, clamped as the fixed-function vertex colour is: white,
// 1/d^2 falloff, specular of shininess 0 wherever the surface faces the light.
const char *const kLightShare = R"(
uniform sampler2D picture;
uniform vec3 lights[LIGHTS_PER_PASS];
uniform int lightCount;
varying vec3 worldPosition;
varying vec3 worldNormal;
float lightShare(vec3 toLight, vec3 normal) {
    float distanceSquared = dot(toLight, toLight);
    float facing = dot(normal, toLight) * inversesqrt(distanceSquared);
    return facing > 0.0 ? min(1.0, (facing + 1.0) * INVERSE_ATTENUATION / distanceSquared) : 0.0;
}
)";

const char *const kLitMain = R"(
void main() {
    vec3 normal = normalize(worldNormal);
    float light = 0.0;
    for (int i = 0; i < LIGHTS_PER_PASS; ++i) {
        if (i >= lightCount) break;
        light += lightShare(lights[i] - worldPosition, normal);
    }
    // The fixed-function passes sum the lights in the frame buffer, which
    // stops at white, and multiply the pictures in after.
    gl_FragColor = vec4(min(light, 1.0) * texture2D(picture, gl_TexCoord[0].st).rgb, 1.0);
}
)";

// A point is in a light's shadow when the cube map, looked up in the
// direction from the light, holds a nearer depth than the point's own. The
// point's depth is that of the face its direction falls on, as drawn.
const char *const kShadowedMain = R"(
uniform samplerCube shadowMaps[LIGHTS_PER_PASS];
float shadowDepth(vec3 offset) {
    vec3 a = abs(offset);
    // Pulled a little toward the light, so a surface lying on a map's depth
    // counts as lit.
    float viewDepth = max(a.x, max(a.y, a.z)) * 0.995;
    return DEPTH_SCALE + DEPTH_OFFSET / viewDepth;
}
void main() {
    vec3 normal = normalize(worldNormal);
    float light = 0.0;
    for (int i = 0; i < LIGHTS_PER_PASS; ++i) {
        if (i >= lightCount) break;
        vec3 toLight = lights[i] - worldPosition;
        float share = lightShare(toLight, normal);
        if (share > 0.0 && shadowDepth(toLight) > textureCube(shadowMaps[i], -toLight).r) {
            share = 0.0;
        }
        light += share;
    }
    gl_FragColor = vec4(min(light, 1.0) * texture2D(picture, gl_TexCoord[0].st).rgb, 1.0);
}
)";

std::string definitions() {
    // The window depth of cubeShadowDepth, as a + b / viewDepth.
    const double n = kShadowNear;
    const double f = kShadowFar;
    const double scale = 0.5 * (f + n) / (f - n) + 0.5;
    const double offset = -f * n / (f - n);
    char text[320];
    std::snprintf(text, sizeof text,
                  "#version 120\n#define LIGHTS_PER_PASS %d\n#define INVERSE_ATTENUATION %.9g\n"
                  "#define DEPTH_SCALE %.9g\n#define DEPTH_OFFSET %.9g\n",
                  kLightsPerShaderPass, 1.0 / kLightQuadraticAttenuation, scale, offset);
    return text;
}

constexpr int kPictureUnit = 0;
constexpr int kFirstShadowUnit = 1;

}  // namespace

ShaderSources lightShaderSources() {
    const std::string head = definitions();
    return ShaderSources{head + kVertexShader, head + kLightShare + kLitMain,
                         head + kLightShare + kShadowedMain};
}

LightShader::Uniforms LightShader::locate(const ShaderCalls &calls, const ShaderProgram &program) {
    Uniforms u;
    u.eyeToWorld = program.uniform(calls, "eyeToWorld");
    u.lights = program.uniform(calls, "lights");
    u.lightCount = program.uniform(calls, "lightCount");
    u.picture = program.uniform(calls, "picture");
    u.shadowMaps = program.uniform(calls, "shadowMaps");
    return u;
}

bool LightShader::prepare(const ShaderCalls &calls, const ShaderSources &sources, std::string &reason) {
    release();
    gl = calls;
    if (!gl.shaders) {
        reason = "the driver has no shaders";
        return false;
    }
    if (!lit.build(gl, sources.vertex.c_str(), sources.litFragment.c_str(), reason)) {
        return false;
    }
    litUniforms = locate(gl, lit);

    shadowedReason.clear();
    GLint units = 0;
    glGetIntegerv(GL_MAX_TEXTURE_IMAGE_UNITS, &units);
    if (units < kFirstShadowUnit + kLightsPerShaderPass) {
        shadowedReason = "too few texture units for the shadow maps";
    } else if (shadowed.build(gl, sources.vertex.c_str(), sources.shadowedFragment.c_str(), shadowedReason)) {
        shadowedUniforms = locate(gl, shadowed);
        if (!shadowMaps.create(gl, kShadowMapSize, shadowedReason)) {
            shadowed.release(gl);
        }
    }
    return true;
}

void LightShader::release() {
    lit.release(gl);
    shadowed.release(gl);
    shadowMaps.release(gl);
}

void LightShader::use(const ShaderProgram &program, const Uniforms &u, const float eyeToWorld[16]) const {
    gl.useProgram(program.id);
    gl.uniformMatrix4fv(u.eyeToWorld, 1, GL_FALSE, eyeToWorld);
    gl.uniform1i(u.picture, kPictureUnit);
    if (u.shadowMaps >= 0) {
        GLint units[kLightsPerShaderPass];
        for (int i = 0; i < kLightsPerShaderPass; ++i) {
            units[i] = kFirstShadowUnit + i;
        }
        gl.uniform1iv(u.shadowMaps, kLightsPerShaderPass, units);
    }
}

namespace {

// The bricks first: the walls behind them then fail the depth test before
// their lights are worked out.
void drawPicturedScene(Renderer &renderer) {
    TextureSet &textures = renderer.textures();
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        textures.brickTextures[colour]->bind();
        renderer.drawBricksOfColour(colour);
    }
    for (int wall = Renderer::LeftWall; wall < Renderer::WallIndexCount; ++wall) {
        renderer.bindWallTexture(wall);
        renderer.drawWall(wall);
    }
}

// The first batch of lights lays the depth down; a frame with more lights
// than one pass takes adds the rest on exactly the same surface.
void beginBatch(int batch) {
    if (batch == 0) {
        glDisable(GL_BLEND);
        glDepthFunc(GL_LESS);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE);
        glDepthFunc(GL_EQUAL);
    }
}

void finishScene(Renderer &renderer, const ShaderCalls &gl) {
    gl.useProgram(0);
    glEnable(GL_BLEND);
    glDepthFunc(GL_EQUAL);
    drawCrackOverlays(renderer);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
}

void cameraToWorld(float eyeToWorld[16]) {
    // The model-view matrix is the camera's view while a scene pass starts.
    GLfloat view[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, view);
    invertRigidTransform(view, eyeToWorld);
}

void beginScene() {
    // No colour clear: every view ray meets a wall or a brick.
    glClearDepth(1.0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
}

}  // namespace

void drawShaderLitScene(Renderer &renderer, LightShader &shader) {
    float eyeToWorld[16];
    cameraToWorld(eyeToWorld);
    beginScene();
    const FrameView &frame = renderer.frame;
    shader.use(shader.lit, shader.litUniforms, eyeToWorld);
    LightBatch batch;
    for (int first = 0, n = 0; packLightBatch(*frame.balls, frame.paddle->position, first, batch) > 0;
         first += batch.count, ++n) {
        beginBatch(n);
        shader.gl.uniform3fv(shader.litUniforms.lights, batch.count, batch.positions);
        shader.gl.uniform1i(shader.litUniforms.lightCount, batch.count);
        drawPicturedScene(renderer);
    }
    finishScene(renderer, shader.gl);
}

void drawShaderShadowedScene(Renderer &renderer, LightShader &shader) {
    float eyeToWorld[16];
    cameraToWorld(eyeToWorld);
    beginScene();
    const FrameView &frame = renderer.frame;
    VertexPool &pool = renderer.meshes.vertexPool;
    LightBatch batch;
    for (int first = 0, n = 0; packLightBatch(*frame.balls, frame.paddle->position, first, batch) > 0;
         first += batch.count, ++n) {
        // The maps are drawn from arrays of their own.
        pool.endDraw();
        shader.shadowMaps.render(shader.gl, *frame.bricks, batch);
        pool.beginDraw();

        beginBatch(n);
        shader.use(shader.shadowed, shader.shadowedUniforms, eyeToWorld);
        shader.shadowMaps.bind(shader.gl, kFirstShadowUnit, kLightsPerShaderPass);
        shader.gl.uniform3fv(shader.shadowedUniforms.lights, batch.count, batch.positions);
        shader.gl.uniform1i(shader.shadowedUniforms.lightCount, batch.count);
        drawPicturedScene(renderer);
        shader.gl.useProgram(0);
        shader.shadowMaps.unbind(shader.gl, kFirstShadowUnit, kLightsPerShaderPass);
    }
    finishScene(renderer, shader.gl);
}
