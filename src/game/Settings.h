#pragma once

#include <string>

#include "game/ProgramWide.h"
#include "game/SoundSettings.h"
#include "game/Vector3.h"

// Graphics and display settings. GameApp keeps two of these: `capabilities`
// (what may be switched on) and `settings` (what is in force and saved).
struct Settings {
    bool programmableShaders = false;
    bool vertexBufferObjects = true;
    bool dynamicLighting = true;
    bool dynamicShadows = true;
    bool fpsCounter = false;
    int screenResolution = 2;  // index into the five screen modes; 2 = 800 x 600
    bool fullscreen = false;
    int textureDetail = 2;       // 1..5
    int objectDetail = 1;        // 0..5
    float openGLVersion = 0.0f;  // only ever set in `capabilities`
    SoundSettings sound;         // kept in "zorvex.cfg", not "zorvex.dat"
    bool cameraShake = true;     // the view's kick on a break or a lost ball; in "zorvex.cfg"
    int mouseSpeed = 2;          // a step of kMouseSpeeds (game/MouseSpeed.h), kept in "zorvex.cfg"
    // The 3D scene's share of the window: 100, 75, 50 or kRenderScaleAuto
    // (game/RenderScale.h); kept in "zorvex.cfg".
    int renderScale = 100;
    std::string language =
        "auto";  // "auto" (the environment's) or a code of game/Language.h; in "zorvex.cfg"
};

// 1 when programmable shaders are off, + 2 for lighting, + 4 for shadows.
inline int computeRenderPath(const Settings &s) {
    return (s.programmableShaders ? 0 : 1) + (s.dynamicLighting ? 2 : 0) + (s.dynamicShadows ? 4 : 0);
}

// The seven menu button colours, in the settings file's index order.
constexpr int kThemeColourCount = 7;
extern const Vector3 kThemeColours[kThemeColourCount];  // blue, cyan, green, red, violet, yellow, white
constexpr int kDefaultThemeIndex = 1;                   // cyan

// Index of the theme colour within 1/128 of `colour`, or -1 when none is.
int themeIndexOf(const Vector3 &colour);
