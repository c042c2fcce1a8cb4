#include "render/LightShader.h"

#include <ClanLib/gl.h>

#include <algorithm>
#include <cstdio>

#include "game/Field.h"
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
    // For the clip planes that split the walls by the lights that can shadow them.
    gl_ClipVertex = eyePosition;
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
// The ambient share in the first batch of lights; the batches after it add
// only their lights.
uniform float ambientShare;
// 1: the picture is multiplied in here. 0: the light alone, summed in the frame
// buffer over several batches, which stops at white like the light sum, and
// the pictures multiplied in after.
uniform float pictureShare;
vec3 pictured(float light) {
    return min(light, 1.0) * mix(vec3(1.0), texture2D(picture, gl_TexCoord[0].st).rgb, pictureShare);
}
#ifndef lightCount
uniform int lightCount;
#endif
varying vec3 worldPosition;
varying vec3 worldNormal;
// Not clamped to white one by one: a share past white takes the sum past it
// too, and the sum is clamped.
float lightShare(vec3 toLight, vec3 normal) {
    // One reciprocal square root gives both 1/d and 1/d^2: no division.
    float inverseDistance = inversesqrt(dot(toLight, toLight));
    float facing = dot(normal, toLight);
    float share = (facing * inverseDistance + 1.0) * (INVERSE_ATTENUATION * inverseDistance * inverseDistance);
    return facing > 0.0 ? share : 0.0;
}
)";

const char *const kLitMain = R"(
void main() {
    vec3 normal = normalize(worldNormal);
    // The light sum starts at the ambient share, as the fixed-function passes clear to it.
    float light = ambientShare;
    // Bounded by the light count, not the array: a constant where the
    // program was built for that many lights, else the uniform.
    for (int i = 0; i < lightCount; ++i) {
        light += lightShare(lights[i] - worldPosition, normal);
    }
    // The fixed-function passes sum the lights in the frame buffer, which
    // stops at white, and multiply the pictures in after.
    gl_FragColor = vec4(pictured(light), 1.0);
}
)";

// A point is in a light's shadow when its cube map, looked up in the direction
// from the light, holds a nearer depth than the point's own. The lookup is a
// cube map's, done by hand on the row of faces of that light: the face of the
// direction's largest component, each face drawn with its two other axes in
// turn after its own (y, z for x; z, x for y; x, y for z). The point's depth
// is that of the face it falls on, as drawn. The driver compares it with the
// four nearest texels and blends their answers, so the edge of a shadow is a
// ramp a texel wide, not a staircase of texels.
const char *const kShadowedMain = R"(
uniform sampler2DShadow shadowMaps;
// One over the rows of lights the maps hold.
uniform float shadowRowScale;
// 1 where the light reaches the point, 0 where a brick is in between, and
// between the two across a shadow's edge.
float litFrom(vec3 d, float row) {
    vec3 a = abs(d);
    bool xMajor = a.x >= max(a.y, a.z);
    bool yMajor = !xMajor && a.y >= a.z;
    // The face's two axes, then its own.
    vec3 c = xMajor ? d.yzx : (yMajor ? d.zxy : d);
    float size = 1.0 / abs(c.z);
    float face = (xMajor ? 0.0 : (yMajor ? 2.0 : 4.0)) + (c.z > 0.0 ? 0.0 : 1.0);
    // Kept half a texel inside the face: the next face lies beside it.
    vec2 uv = clamp(c.xy * (0.5 * size) + 0.5, 0.5 / FACE_TEXELS, 1.0 - 0.5 / FACE_TEXELS);
    // Pulled a little toward the light, so a surface lying on a map's depth
    // counts as lit.
    float depth = DEPTH_SCALE + (DEPTH_OFFSET / 0.995) * size;
    return shadow2D(shadowMaps, vec3((face + uv.x) * (1.0 / 6.0), (row + uv.y) * shadowRowScale, depth)).r;
}
void main() {
    vec3 normal = normalize(worldNormal);
    // The light sum starts at the ambient share, as the fixed-function passes clear to it.
    float light = ambientShare;
    // Bounded by the light count, not the array: a constant where the
    // program was built for that many lights, else the uniform.
    for (int i = 0; i < lightCount; ++i) {
        vec3 fromLight = worldPosition - lights[i];
        float share = lightShare(-fromLight, normal);
        // A run of lights that can cast no shadow here is not looked up: a
        // constant test, gone from the built program.
#ifdef skipFirst
        if (i < skipFirst || i >= skipEnd)
#endif
            // Looked up from a little off the surface, out along its normal,
            // by as much as a texel spans there: the four texels a lookup
            // blends then stay clear of the surface's own brick, whose far
            // sides graze a face near its rim.
            share *= litFrom(fromLight + normal * (NORMAL_OFFSET * length(fromLight)), float(i));
        light += share;
    }
    gl_FragColor = vec4(pictured(light), 1.0);
}
)";

std::string definitions(int lightsPerPass) {
    // The window depth of cubeShadowDepth, as a + b / viewDepth.
    const double n = kShadowNear;
    const double f = kShadowFar;
    const double scale = 0.5 * (f + n) / (f - n) + 0.5;
    const double offset = -f * n / (f - n);
    char text[400];
    std::snprintf(text, sizeof text,
                  "#version 120\n#define LIGHTS_PER_PASS %d\n#define INVERSE_ATTENUATION %.9g\n"
                  "#define DEPTH_SCALE %.9g\n#define DEPTH_OFFSET %.9g\n#define FACE_TEXELS %d.0\n"
                  "#define NORMAL_OFFSET (1.5 * 2.0 / FACE_TEXELS)\n",
                  lightsPerPass, 1.0 / kLightQuadraticAttenuation, scale, offset,
                  LightShader::kShadowMapSize);
    return text;
}

constexpr int kPictureUnit = 0;
constexpr int kShadowUnit = 1;

}  // namespace

ShaderSources lightShaderSources() {
    const std::string head = definitions(kLightsPerShaderPass);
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
    u.shadowRowScale = program.uniform(calls, "shadowRowScale");
    u.ambientShare = program.uniform(calls, "ambientShare");
    u.pictureShare = program.uniform(calls, "pictureShare");
    return u;
}

bool LightShader::prepare(const ShaderCalls &calls, const ShaderSources &givenSources, std::string &reason) {
    release();
    gl = calls;
    if (!gl.shaders) {
        reason = "the driver has no shaders";
        return false;
    }
    sources = givenSources;
    if (!lit.program.build(gl, sources.vertex.c_str(), sources.litFragment.c_str(), reason)) {
        return false;
    }
    lit.uniforms = locate(gl, lit.program);

    shadowedReason.clear();
    if (shadowed.program.build(gl, sources.vertex.c_str(), sources.shadowedFragment.c_str(),
                               shadowedReason)) {
        shadowed.uniforms = locate(gl, shadowed.program);
        if (!shadowMaps.create(gl, kShadowMapSize, kShadowedLightsAtStart, shadowedReason)) {
            shadowed.program.release(gl);
        }
    }
    return true;
}

void LightShader::release() {
    lit.program.release(gl);
    shadowed.program.release(gl);
    for (int count = 0; count <= kLightsPerShaderPass; ++count) {
        litFor[count].program.release(gl);
        litFor[count] = Program();
        shadowedFor[count].program.release(gl);
        shadowedFor[count] = Program();
    }
    for (int i = 0; i < runVariantCount; ++i) {
        runVariants[static_cast<size_t>(i)].program.program.release(gl);
        runVariants[static_cast<size_t>(i)] = RunVariant();
    }
    runVariantCount = 0;
    shadowMaps.release(gl);
}

const LightShader::Program &LightShader::programFor(bool withShadows, int count, LightRun skip) {
    if (skip.empty()) {
        skip = LightRun{};
    }
    if (withShadows && skip.first <= 0 && skip.end >= count) {
        withShadows = false;  // no light to look up: the lit program is the same
    }
    const Program &general = withShadows ? shadowed : lit;
    const bool allLookedUp = skip.empty();
    Program *exact = nullptr;
    if (!withShadows || allLookedUp) {
        exact = withShadows ? &shadowedFor[count] : &litFor[count];
    } else {
        for (int i = 0; i < runVariantCount && !exact; ++i) {
            RunVariant &v = runVariants[static_cast<size_t>(i)];
            exact = v.count == count && v.skip.first == skip.first && v.skip.end == skip.end ? &v.program
                                                                                             : nullptr;
        }
        if (!exact) {
            if (runVariantCount == static_cast<int>(runVariants.size())) {
                // Every light looked up: the same picture, a little slower, and
                // still a loop of known length, which the general program's
                // is not (several times slower on a software rasteriser).
                return programFor(withShadows, count);
            }
            RunVariant &v = runVariants[static_cast<size_t>(runVariantCount++)];
            v = RunVariant{count, skip, Program()};
            exact = &v.program;
        }
    }
    if (exact->program.id == 0 && !exact->failed) {
        // The counts as constants, defined right after the version line.
        std::string fragment = withShadows ? sources.shadowedFragment : sources.litFragment;
        const size_t afterVersion = fragment.find('\n') + 1;
        std::string constants = "#define lightCount " + std::to_string(count) + "\n";
        if (withShadows && !allLookedUp) {
            constants += "#define skipFirst " + std::to_string(skip.first) + "\n#define skipEnd " +
                         std::to_string(skip.end) + "\n";
        }
        fragment.insert(afterVersion, constants);
        std::string reason;
        exact->failed = !exact->program.build(gl, sources.vertex.c_str(), fragment.c_str(), reason);
        if (!exact->failed) {
            exact->uniforms = locate(gl, exact->program);
        }
    }
    return exact->failed ? general : *exact;
}

void LightShader::use(const Program &p, const float eyeToWorld[16], const LightBatch &batch, bool firstBatch,
                      bool onlyBatch) const {
    const Uniforms &u = p.uniforms;
    gl.useProgram(p.program.id);
    gl.uniform1f(u.ambientShare, firstBatch ? kAmbientLight : 0.0f);
    gl.uniform1f(u.pictureShare, onlyBatch ? 1.0f : 0.0f);
    gl.uniformMatrix4fv(u.eyeToWorld, 1, GL_FALSE, eyeToWorld);
    gl.uniform1i(u.picture, kPictureUnit);
    gl.uniform3fv(u.lights, batch.count, batch.positions);
    // Neither is there in every program; a location of -1 sets nothing.
    gl.uniform1i(u.lightCount, batch.count);
    if (u.shadowMaps >= 0) {
        gl.uniform1i(u.shadowMaps, kShadowUnit);
        gl.uniform1f(u.shadowRowScale, 1.0f / static_cast<float>(shadowMaps.lightRows));
    }
}

namespace {

void drawPicturedBricks(Renderer &renderer) {
    TextureSet &textures = renderer.textures();
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        textures.brickTextures[colour]->bind();
        renderer.drawBricksOfColour(colour);
    }
}

void drawPicturedWalls(Renderer &renderer) {
    for (int wall = Renderer::LeftWall; wall < Renderer::WallIndexCount; ++wall) {
        renderer.bindWallTexture(wall);
        renderer.drawWall(wall);
    }
}

// The bricks first: the walls behind them then fail the depth test before
// their lights are worked out.
void drawPicturedScene(Renderer &renderer) {
    drawPicturedBricks(renderer);
    drawPicturedWalls(renderer);
}

// Keeps what lies at depths [nearZ, farZ] of the box, on the planes the
// frame is set under (the camera's view, so they are in world coordinates).
void clipToDepths(float nearZ, float farZ) {
    const GLdouble keepBeyond[4] = {0.0, 0.0, 1.0, -nearZ};
    const GLdouble keepShort[4] = {0.0, 0.0, -1.0, farZ};
    glClipPlane(GL_CLIP_PLANE0, keepBeyond);
    glClipPlane(GL_CLIP_PLANE1, keepShort);
    glEnable(GL_CLIP_PLANE0);
    glEnable(GL_CLIP_PLANE1);
}

// The middle of the box reaches this far over each side's part: the two
// parts overlap, so no pixel falls between them, and the one drawn first
// keeps the overlap (the depth test is less-than).
constexpr float kSideOverlap = 0.05f;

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

// More lights than one pass takes: the batches sum the light alone and the
// pictures are multiplied in after, as on the fixed-function path.
bool severalBatches(const FrameView &frame) {
    return frameLightCount(*frame.balls) > kLightsPerShaderPass;
}

void finishBatches(Renderer &renderer, const ShaderCalls &gl, bool several) {
    if (several) {
        gl.useProgram(0);
        glEnable(GL_BLEND);
        multiplyByPictures(renderer);
    } else {
        finishScene(renderer, gl);
    }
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
    const bool several = severalBatches(frame);
    LightBatch batch;
    for (int first = 0, n = 0; packLightBatch(*frame.balls, frame.paddle->position, first, batch) > 0;
         first += batch.count, ++n) {
        beginBatch(n);
        shader.use(shader.programFor(false, batch.count), eyeToWorld, batch, n == 0, !several);
        drawPicturedScene(renderer);
    }
    finishBatches(renderer, shader.gl, several);
}

namespace {

// The bricks' front faces, each with the lookups of the lights that can
// shadow it: a front face has the lights beyond it at its back, and the
// nearest ones no brick in front at all.
// `useSkipping(run)` puts in use the batch's program that leaves `run` out.
template <typename UseSkipping>
void drawFrontFacesByLookups(Renderer &renderer, const LightBatch &batch, const BrickSpans &spans,
                             const UseSkipping &useSkipping) {
    const std::vector<Brick> &bricks = *renderer.frame.bricks;
    auto skippedEnd = [&](const Brick &brick) {
        return lightsMissingFront(batch, spans, brick.position.z - brick.displaySize.z).end;
    };
    unsigned int ends = 0;
    for (const Brick &brick : bricks) {
        ends |= brick.state != Gone ? 1u << skippedEnd(brick) : 0u;
    }
    TextureSet &textures = renderer.textures();
    for (int end = 0; end <= batch.count; ++end) {
        if ((ends & (1u << end)) == 0) {
            continue;
        }
        useSkipping(LightRun{0, end});
        for (int colour = 0; colour < BrickColourCount; ++colour) {
            textures.brickTextures[colour]->bind();
            int done = 0;
            for (const Brick &brick : bricks) {
                if (renderer.frameAbandoned(++done)) {
                    return;
                }
                if (brick.state != Gone && brick.colour == colour && skippedEnd(brick) == end) {
                    renderer.drawBrickFront(brick);
                }
            }
        }
    }
}

void drawBrickSides(Renderer &renderer) {
    TextureSet &textures = renderer.textures();
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        textures.brickTextures[colour]->bind();
        int done = 0;
        for (const Brick &brick : *renderer.frame.bricks) {
            if (renderer.frameAbandoned(++done)) {
                return;
            }
            if (brick.state != Gone && brick.colour == colour) {
                renderer.drawBrickSides(brick);
            }
        }
    }
}

// One batch of lights over the whole scene, each part looking up only the
// lights that can shadow it: the walls level with a span of bricks and the
// bricks' sides every light, the walls in each gap between spans (and in
// front of and behind them all) every light but those in that gap, the front
// faces as above. Seen down the box, most of the frame is a gap.
template <typename UseSkipping>
void drawSceneByLookups(Renderer &renderer, const LightBatch &batch, const BrickSpans &spans,
                        const UseSkipping &useSkipping) {
    // The bricks first: the walls behind them then fail the depth test
    // before their lights are worked out.
    drawFrontFacesByLookups(renderer, batch, spans, useSkipping);
    useSkipping(LightRun{});
    drawBrickSides(renderer);
    // The spans' walls first, reaching over the gaps' edges: what they
    // overlap stays theirs, as looked up by every light.
    for (int k = 0; k < spans.count; ++k) {
        clipToDepths(spans.nearZ[k] - kSideOverlap, spans.farZ[k] + kSideOverlap);
        drawPicturedWalls(renderer);
    }
    for (int gap = 0; gap <= spans.count; ++gap) {
        useSkipping(lightsInGap(batch, spans, gap));
        clipToDepths(gap == 0 ? field::kWallsBehind - 1.0f : spans.farZ[gap - 1],
                     gap == spans.count ? field::kFarWall + 1.0f : spans.nearZ[gap]);
        drawPicturedWalls(renderer);
    }
    glDisable(GL_CLIP_PLANE0);
    glDisable(GL_CLIP_PLANE1);
}

}  // namespace

void drawShaderShadowedScene(Renderer &renderer, LightShader &shader) {
    float eyeToWorld[16];
    cameraToWorld(eyeToWorld);
    beginScene();
    const FrameView &frame = renderer.frame;
    VertexPool &pool = renderer.meshes.vertexPool;
    const bool several = severalBatches(frame);
    const BrickSpans spans = brickSpans(*frame.bricks);
    LightBatch batch;
    for (int first = 0, n = 0; packLightBatch(*frame.balls, frame.paddle->position, first, batch) > 0;
         first += batch.count, ++n) {
        orderFarthestFirst(batch);
        // The maps are drawn from arrays of their own.
        pool.endDraw();
        shader.shadowMaps.render(shader.gl, *frame.bricks, batch,
                                 std::min(frameLightCount(*frame.balls), kLightsPerShaderPass));
        pool.beginDraw();

        beginBatch(n);
        shader.shadowMaps.bind(shader.gl, kShadowUnit);
        // Later batches add on equal depths, where an overlap of parts would
        // count twice, so they light the scene whole.
        if (several || spans.empty() || !shader.lookUpByDepth) {
            shader.use(shader.programFor(true, batch.count), eyeToWorld, batch, n == 0, !several);
            drawPicturedScene(renderer);
        } else {
            drawSceneByLookups(renderer, batch, spans, [&](LightRun skip) {
                shader.use(shader.programFor(true, batch.count, skip), eyeToWorld, batch, n == 0, true);
            });
        }
        shader.gl.useProgram(0);
        shader.shadowMaps.unbind(shader.gl, kShadowUnit);
    }
    finishBatches(renderer, shader.gl, several);
}
