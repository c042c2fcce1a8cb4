#pragma once

class Renderer;

// The scene passes with moving point lights: every flying ball and the paddle
// light the walls and bricks; with shadows, every brick shadows every light.
// Both leave texturing, blending and the depth test off, like every pass.
void drawLitScene(Renderer &renderer);
void drawShadowedScene(Renderer &renderer);
