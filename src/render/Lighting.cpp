#include "render/Lighting.h"

#include "render/Renderer.h"

// Until the light and shadow passes land, both paths draw the plain scene.
void drawLitScene(Renderer &renderer) { renderer.drawPlainScene(); }

void drawShadowedScene(Renderer &renderer) { renderer.drawPlainScene(); }
