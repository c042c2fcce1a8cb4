#pragma once

#include "game/GameSession.h"
#include "game/Settings.h"
#include "game/Vector3.h"
#include "render/Meshes.h"
#include "render/TextureSet.h"

// Draws the 3D frame and the head-up display from the session's state. Owned
// by GameApp; reads what it draws through the references it is given.
class Renderer {
public:
    Renderer(GameSession &session, const Settings &settings, const int &renderPath, TextureSet &textures);

    // Rebuilds the walls and brick faces for an object detail level.
    void buildMeshes(int objectDetail);

    // One frame into the back buffer, for a window of the given client size.
    // The caller has made the game's OpenGL state current.
    void drawFrame(int windowWidth, int windowHeight);

    void drawPlainScene();

    Meshes meshes;
    Vector3 eyePosition;

private:
    GameSession &session;
    const Settings &settings;
    const int &renderPath;
    TextureSet &textures;
};
