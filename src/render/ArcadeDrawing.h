#pragma once

#include "game/Capsule.h"
#include "render/ArcadeView.h"

class GameSession;
class Renderer;

// The Arcade rules on screen, on every fixed-function path (plain, lit,
// shadowed); each pass keeps the Renderer's GL state contract.

// The capsules, lights out and timers of an Arcade game in play; nothing for
// Classic and the attract phase.
ArcadeView arcadeViewOf(const GameSession &session);

// Right after the scene pass, on the scene's depth: under lights out every
// wall and brick is darkened to what the balls' own lights give it, so the
// ambient, the paddle's light and the pictures away from a ball go dark. A
// shader path does the same by dropping its ambient and the paddle's light.
void darkenForLightsOut(Renderer &renderer);
// After the balls, before the translucent paddle: each capsule as its glow,
// its extruded outline in its colour and, on the bad kinds, the warning mark.
void drawCapsules(Renderer &renderer);
// In the 2D layer: every running timed effect, its colour, name, seconds
// left and a bar; and, while Catch holds balls, the click that launches them.
void drawEffectTimers(Renderer &renderer, int windowWidth, int windowHeight);
// One capsule as a picture in the 2D layer, drawn as it falls in play (glow,
// outline, warning mark) and seen a little from above and the side so that its
// depth shows: centred on window pixel (x, y), `size` pixels across the widest
// kind. Clears the depth buffer; leaves every other OpenGL state as it was.
void drawCapsulePicture(CapsuleKind kind, int x, int y, int size, int windowWidth, int windowHeight);
