// The box's effects over the scene pass: shards of broken bricks, steel
// sparks, the flash and ring of every contact, and the ball trails. Immediate
// mode from the fixed pools; nothing allocates.
#include "render/EffectsDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <ClanLib/gl.h>

#include "game/BoxEffects.h"
#include "game/EffectEasing.h"
#include "game/Field.h"
#include "game/GameSession.h"
#include "render/FrameView.h"
#include "render/Lighting.h"
#include "render/Renderer.h"

namespace {

constexpr int kRingSegments = 16;
// The scene's lights as Display.cpp sets light 1: white, falling off with the
// square of the distance.
constexpr float kLightFalloff = 1.0f / 48.0f;
constexpr int kMostLights = 7;  // lights 1 to 7; light 0 stays the SDK's
// Impacts lie a hair off their surface, so the depth test keeps them in front of it.
constexpr float kSurfaceLift = 0.03f;
constexpr float kSparkStreak = 0.03f;  // seconds of its flight a spark's streak shows
constexpr float kLinePixelsPerHeight = 1.0f / 600.0f;

struct Circle {
    std::array<float, kRingSegments + 1> c{};
    std::array<float, kRingSegments + 1> s{};
};

const Circle &unitCircle() {
    static const Circle circle = [] {
        Circle made;
        for (int i = 0; i <= kRingSegments; ++i) {
            const float a = 6.2831853f * static_cast<float>(i) / kRingSegments;
            made.c[static_cast<size_t>(i)] = std::cos(a);
            made.s[static_cast<size_t>(i)] = std::sin(a);
        }
        return made;
    }();
    return circle;
}

Vector3 cross(const Vector3 &a, const Vector3 &b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vector3 unit(const Vector3 &v) {
    const float length = v.length();
    return length > 1e-6f ? v / splat(length) : unitX;
}

// v turned by `degrees` about the unit `axis` (Rodrigues).
Vector3 turned(const Vector3 &v, const Vector3 &axis, float degrees) {
    const float a = degrees * 0.017453292f;
    const float c = std::cos(a);
    const float s = std::sin(a);
    return v * splat(c) + cross(axis, v) * splat(s) + axis * splat(dot(axis, v) * (1.0f - c));
}

void vertex(const Vector3 &v) {
    glVertex3f(v.x, v.y, v.z);
}

// The paddle and balls on lights 1 to 7; with `highlights`, the specular part
// of the scene's lights as well.
void placeLights(const FrameView &frame, bool highlights = false) {
    const GLfloat white[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    int light = 0;
    const auto place = [&](const Vector3 &at) {
        if (light >= kMostLights) {
            return;
        }
        const GLenum id = static_cast<GLenum>(GL_LIGHT1 + light);
        const GLfloat where[4] = {at.x, at.y, at.z, 1.0f};
        glLightfv(id, GL_POSITION, where);
        glLightfv(id, GL_DIFFUSE, white);
        glLightfv(id, GL_SPECULAR, highlights ? white : black);
        glLightfv(id, GL_AMBIENT, black);
        glLightf(id, GL_CONSTANT_ATTENUATION, 0.0f);
        glLightf(id, GL_LINEAR_ATTENUATION, 0.0f);
        glLightf(id, GL_QUADRATIC_ATTENUATION, kLightFalloff);
        glEnable(id);
        ++light;
    };
    place(frame.paddle->position);
    for (const Ball &ball : *frame.balls) {
        place(ball.position);
    }
}

// Tumbling chips of the brick's picture, fading over their last part.
void drawShards(const BoxEffects &effects, TextureSet &textures, bool lit, const FrameView &frame) {
    if (effects.shards().size() == 0) {
        return;
    }
    if (lit) {
        // Twice the walls' ambient: a chip in the shade still reads as a piece of its brick.
        const GLfloat ambient[4] = {2.0f * kAmbientLight, 2.0f * kAmbientLight, 2.0f * kAmbientLight, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, 1);
        glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHTING);
        placeLights(frame);
    }
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (int colour = 0; colour < BrickColourCount; ++colour) {
        bool bound = false;
        effects.shards().forEach([&](const BoxEffects::Shard &shard) {
            if (shard.colour != colour) {
                return;
            }
            if (!bound) {
                if (textures.brickTextures[static_cast<size_t>(colour)]) {
                    textures.brickTextures[static_cast<size_t>(colour)]->bind();
                }
                glBegin(GL_QUADS);
                bound = true;
            }
            const float fade = std::clamp((shard.life - shard.age) / (0.4f * shard.life), 0.0f, 1.0f);
            const Vector3 u = turned(unitX, shard.axis, shard.angle) * splat(shard.size);
            const Vector3 v = turned(unitY, shard.axis, shard.angle) * splat(shard.size);
            const Vector3 n = unit(cross(u, v));
            const Vector3 &p = shard.position;
            glColor4f(1.0f, 1.0f, 1.0f, fade);
            glNormal3f(n.x, n.y, n.z);
            // A piece from the middle of the picture, clear of its dark rim.
            glTexCoord2f(0.3f, 0.3f);
            vertex(p - u - v);
            glTexCoord2f(0.7f, 0.3f);
            vertex(p + u - v);
            glTexCoord2f(0.7f, 0.7f);
            vertex(p + u + v);
            glTexCoord2f(0.3f, 0.7f);
            vertex(p - u + v);
        });
        if (bound) {
            glEnd();
        }
    }
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
}

// The countdown's bricks still growing into place, see-through as they are
// grown, lit as the scene's bricks are on the lit paths. They are not in the
// scene passes yet, so they cast no shadow until they stand whole.
void drawFadingBricks(Renderer &renderer, const BoxEffects &effects, bool lit, const FrameView &frame) {
    if (effects.fadingBricks.empty()) {
        return;
    }
    if (lit) {
        const GLfloat ambient[4] = {kAmbientLight, kAmbientLight, kAmbientLight, 1.0f};
        glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        glEnable(GL_COLOR_MATERIAL);
        glEnable(GL_LIGHTING);
        placeLights(frame, true);
    }
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    TextureSet &textures = renderer.textures();
    renderer.meshes.vertexPool.beginDraw();
    for (size_t i = 0; i < effects.fadingBricks.size(); ++i) {
        const Brick &brick = effects.fadingBricks[i];
        if (textures.brickTextures[static_cast<size_t>(brick.colour)]) {
            textures.brickTextures[static_cast<size_t>(brick.colour)]->bind();
        }
        glColor4f(1.0f, 1.0f, 1.0f, effects.fadingOpacity[i]);
        renderer.drawBrickFaces(brick);
    }
    renderer.meshes.vertexPool.endDraw();
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
}

void drawSparks(const BoxEffects &effects, float lineWidth) {
    if (effects.sparks().size() == 0) {
        return;
    }
    glLineWidth(lineWidth * 2.0f);
    glBegin(GL_LINES);
    effects.sparks().forEach([](const BoxEffects::Spark &spark) {
        const float glow = 1.0f - spark.age / spark.life;
        glColor4f(1.0f, 0.9f, 0.5f, glow);
        vertex(spark.position);
        glColor4f(1.0f, 0.5f, 0.1f, 0.0f);
        vertex(spark.position - spark.velocity * splat(kSparkStreak));
    });
    glEnd();
}

// A bright disc fading from its middle, and a ring widening away from it.
void drawImpacts(const BoxEffects &effects) {
    const Circle &circle = unitCircle();
    effects.impacts().forEach([&](const BoxEffects::Impact &impact) {
        const float t = impact.age / BoxEffects::kImpactLife;
        const Vector3 &n = impact.normal;
        const Vector3 u = unit(cross(n, std::fabs(n.y) < 0.9f ? unitY : unitX));
        const Vector3 v = cross(n, u);
        const Vector3 centre = impact.position + n * splat(kSurfaceLift);
        const float scale = 0.6f + 0.8f * impact.strength;
        const Vector3 tint = impact.steel ? Vector3(1.0f, 0.8f, 0.5f) : Vector3(0.8f, 0.9f, 1.0f);

        const float flash = (1.0f - t) * (1.0f - t) * (0.5f + 0.5f * impact.strength);
        const float flashRadius = scale * (0.9f + 0.4f * t);
        glBegin(GL_TRIANGLE_FAN);
        glColor4f(tint.x, tint.y, tint.z, flash);
        vertex(centre);
        glColor4f(tint.x, tint.y, tint.z, 0.0f);
        for (int i = 0; i <= kRingSegments; ++i) {
            const size_t k = static_cast<size_t>(i);
            vertex(centre + (u * splat(circle.c[k]) + v * splat(circle.s[k])) * splat(flashRadius));
        }
        glEnd();

        const float inner = scale * (0.4f + 2.0f * t);
        const float outer = inner + 0.2f * scale;
        const float ring = 0.8f * (1.0f - t);
        glBegin(GL_TRIANGLE_STRIP);
        for (int i = 0; i <= kRingSegments; ++i) {
            const size_t k = static_cast<size_t>(i);
            const Vector3 out = u * splat(circle.c[k]) + v * splat(circle.s[k]);
            glColor4f(tint.x, tint.y, tint.z, ring);
            vertex(centre + out * splat(inner));
            glColor4f(tint.x, tint.y, tint.z, 0.0f);
            vertex(centre + out * splat(outer));
        }
        glEnd();
    });
}

// From the oldest point kept, faint, to the ball, bright.
void drawTrails(const BoxEffects &effects, const FrameView &frame, float lineWidth) {
    const std::vector<Ball> &balls = *frame.balls;
    glLineWidth(lineWidth * 3.0f);
    for (size_t b = 0; b < balls.size() && b < BoxEffects::kTrailCount; ++b) {
        const BoxEffects::Trail &trail = effects.trails()[b];
        if (trail.count == 0 || balls[b].held) {
            continue;
        }
        glBegin(GL_LINE_STRIP);
        for (size_t i = 0; i < trail.count; ++i) {
            const float fresh = 1.0f - trail.ages[i] / BoxEffects::kTrailSeconds;
            glColor4f(1.0f, 0.85f, 0.55f, 0.6f * std::clamp(fresh, 0.0f, 1.0f));
            vertex(trail.points[i]);
        }
        glColor4f(1.0f, 0.9f, 0.7f, 0.6f);
        vertex(balls[b].position);
        glEnd();
    }
}

}  // namespace

void dressFrameView(FrameView &view, BoxEffects &effects, int phase, float phaseTime, bool cameraShake) {
    view.effects = &effects;
    if (cameraShake) {
        const Vector3 &offset = effects.shakeOffset();
        view.camera.eye += offset;
        view.camera.lookAt += offset;
    }
    if (phase == PhaseCountdown && phaseTime < kEaseInSeconds) {
        effects.easeIn(*view.bricks, phaseTime);
        view.bricks = &effects.easedBricks;
    } else {
        effects.fadingBricks.clear();
        effects.fadingOpacity.clear();
    }
}

void Renderer::drawEffects() {
    const BoxEffects *effects = frame.effects;
    if (!effects) {
        return;
    }
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_LIGHTING_BIT |
                 GL_CURRENT_BIT | GL_LINE_BIT | GL_TEXTURE_BIT);
    // Seen through nothing solid, and hiding nothing: no depth writes.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    const float lineWidth = std::max(1.0f, static_cast<float>(sceneH) * kLinePixelsPerHeight);

    // The lit paths light the shards by the same balls and paddle as the walls.
    const bool lit = (currentRenderPath & 2) != 0;
    drawFadingBricks(*this, *effects, lit, frame);
    drawShards(*effects, textureSet, lit, frame);

    // The rest glows: added to what is behind it.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    drawImpacts(*effects);
    drawSparks(*effects, lineWidth);
    drawTrails(*effects, frame, lineWidth);

    glPopAttrib();
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}
