#pragma once

#include <vector>

#include "game/Ball.h"
#include "game/Brick.h"
#include "game/Vector3.h"

// The moving lights as both render paths see them: every ball and the paddle
// is a white point light falling off with the square of the distance, with no
// ambient part and a specular part (shininess 0) wherever a surface faces it.
// The fixed-function passes set these numbers on light 1, the light shader is
// written with them, so switching between the two changes where the light is
// computed and nothing else.

// Intensity 48 / d^2: a surface facing a light squarely is white within ~9.8 units.
constexpr float kLightQuadraticAttenuation = 1.0f / 48.0f;

// One light's share of a point's brightness, 0..1, before the picture is
// multiplied in: (N.L + 1) / (d^2 / 48) where the surface faces the light, 0
// elsewhere. `normal` need not be of unit length.
float lightShare(const Vector3 &point, const Vector3 &normal, const Vector3 &light);

// The lights of a frame, in the order the passes add them: every ball in list
// order (held ones too), then the paddle.
int frameLightCount(const std::vector<Ball> &balls);
Vector3 frameLight(const std::vector<Ball> &balls, const Vector3 &paddle, int index);

// How many lights one shader pass takes: fifteen balls and the paddle. A frame
// with more takes further passes that sum the light alone in the frame buffer,
// and the pictures are multiplied in after, as on the fixed-function path.
constexpr int kLightsPerShaderPass = 16;

// The positions of lights [first, first + count) of a frame, packed as the
// shader's vec3 array takes them.
struct LightBatch {
    int count = 0;
    float positions[kLightsPerShaderPass * 3] = {};
};

// Packs the batch that starts at light `first`: up to `most` lights (at most
// kLightsPerShaderPass), none when `first` is past the last. Returns the count.
int packLightBatch(const std::vector<Ball> &balls, const Vector3 &paddle, int first, LightBatch &batch,
                   int most = kLightsPerShaderPass);

// The inverse of a rigid transform (rotation and translation only, as the
// camera's view is), in OpenGL's column-major order: it takes the shader's
// eye-space points back to the world, where the lights are.
void invertRigidTransform(const float matrix[16], float inverse[16]);

// The depth range of the light's cube maps: from within a ball to past the
// far corner of the field. A near plane this far out keeps 16 depth bits
// finer than a tenth of a unit across the field.
constexpr float kShadowNear = 0.5f;
constexpr float kShadowFar = 128.0f;

// The depth a cube face of a light at the origin stores for a point at
// `offset` from it (0 at the near plane, 1 at the far plane): the face is the
// one of offset's largest component, so its view depth is that component.
float cubeShadowDepth(const Vector3 &offset);

// Whether any point of the box [low, high] lies within the view of a light's
// cube face, +x, -x, +y, -y, +z, -z in that order, up to the far plane. Errs
// towards yes at the edges: a face that sees no box is left empty.
bool cubeFaceSeesBox(const Vector3 &light, int face, const Vector3 &low, const Vector3 &high);

// The depths the standing bricks fill (as drawn), as a few spans from the
// paddle toward the far wall. A shadow falls only across a span: a line from
// a point to a light meets a brick only where the depths between them take
// in part of one. So a point in a gap between spans (or in front of the
// first, or behind the last) is shadowed by no light standing in that gap.
// Gaps narrower than kNarrowestBrickGap are filled, and past kMostBrickSpans
// spans the narrowest gap is filled: a span may hold a little empty depth,
// which only ever means a lookup more.
constexpr int kMostBrickSpans = 4;
constexpr float kNarrowestBrickGap = 0.5f;
struct BrickSpans {
    int count = 0;
    float nearZ[kMostBrickSpans + 1] = {};
    float farZ[kMostBrickSpans + 1] = {};
    bool empty() const { return count == 0; }
    float front() const { return nearZ[0]; }
    float back() const { return farZ[count - 1]; }
};
BrickSpans brickSpans(const std::vector<Brick> &bricks);

// Orders a batch's lights from the far wall toward the paddle, so that the
// lights at any range of depths are a run of the batch.
void orderFarthestFirst(LightBatch &batch);

// Lights [first, end) of an ordered batch, which need not be looked up in
// their shadow maps: none can shadow the points in question.
struct LightRun {
    int first = 0;
    int end = 0;
    bool empty() const { return first >= end; }
};
// The lights of an ordered batch that stand at depths [nearZ, farZ].
LightRun lightsAtDepths(const LightBatch &ordered, float nearZ, float farZ);

// The lights that cannot shadow the walls in front of the first span (index
// 0), in the gap after span k (k + 1), or behind the last (spans.count):
// those standing in that gap.
LightRun lightsInGap(const LightBatch &ordered, const BrickSpans &spans, int gap);

// The lights that cannot shadow a brick's front face, which lies at depth
// `frontZ`: those at its depth or beyond (they light it not at all) and those
// in front of it with no span reaching into the depths between.
LightRun lightsMissingFront(const LightBatch &ordered, const BrickSpans &spans, float frontZ);
