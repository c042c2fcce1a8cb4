#pragma once

class Renderer;
struct Vector3;

// The scene passes with moving point lights: every ball and the paddle light
// the walls and bricks, one additive pass per light on light 1, and the sum is
// multiplied by the pictures at the end; with shadows, every brick shadows
// every light through the stencil buffer. Both leave texturing, blending and
// the depth test off, like every pass, and lighting off.

// The light every surface has before the moving lights add theirs, so that a
// shadowed wall keeps a faint trace of its picture instead of going black;
// small enough that a lit patch still stands out clearly.
constexpr float kAmbientLight = 0.15f;
// Starts the light sum at the ambient light, with the depth cleared.
void clearToAmbient();

// Render path 3: lights without shadows.
void drawLitScene(Renderer &renderer);
// Additive blending, depth equal (only the visible surface takes light),
// lighting on, the white picture bound so the texture unit changes nothing.
void beginLightPass(Renderer &renderer);
// Moves light 1 to `position` and draws the walls and every brick under it
// (the brick faces turned away from it add nothing and are left out).
void drawLitByLight(Renderer &renderer, const Vector3 &position);
// Light 1 at `position`, given in world coordinates: the model-view matrix
// must be the camera's view when this is called.
void placeLight(const Vector3 &position);
// The crack pictures of every crack stage, laid over the finished colour.
void drawCrackOverlays(Renderer &renderer);
// The summed light times the pictures on the visible surface, then the cracks;
// ends the pass with lighting, texturing, blending and the depth test off.
void multiplyByPictures(Renderer &renderer);

// Render path 7: lights with stencil shadows (Shadows.cpp).
void drawShadowedScene(Renderer &renderer);
// Counts the volumes of one light into the stencil buffer, then adds the light
// where the count says the point is outside every volume.
void drawShadowedLight(Renderer &renderer, const Vector3 &light);
// The side quads of the volume of every brick that casts one from `light`.
void drawShadowVolumes(Renderer &renderer, const Vector3 &light);
// One side quad, a, b, farB, farA counter-clockwise seen from outside.
void drawShadowQuad(const Vector3 &a, const Vector3 &b, const Vector3 &farB, const Vector3 &farA);
