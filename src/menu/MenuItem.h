#pragma once

#include <string>
#include <vector>

#include <ClanLib/Core/Math/rect.h>

#include "game/Vector3.h"
#include "menu/MenuGeometry.h"

class CL_DisplayWindow;
struct TextureSet;

// What the item geometry measures against: the window and the loaded pictures.
// Both are read at every call, never cached: a change of screen mode resizes
// the window, and a texture reload replaces textures->gameFont with a new font.
struct MenuScreen {
    CL_DisplayWindow *window = nullptr;  // null until the window is attached
    const TextureSet *textures = nullptr;
};

// One labelled button, centred across the window at a fraction of its height.
// It holds no action: the page it is clicked on decides what it does.
class MenuItem {
public:
    MenuItem(const MenuScreen &screen, float yFraction, std::string label);

    CL_Rect textBox() const;    // where the label is drawn
    CL_Rect buttonBox() const;  // the button picture and the hit area
    bool contains(int x, int y) const;
    Vector3 color() const;  // the button's tint, from themeColor and the glow

    // The boxes as plain numbers, for the drawing code and the tests.
    PixelRect textRect() const;
    PixelRect buttonRect() const;

    float yFraction;
    std::string label;
    float highlight = 0.0f;  // hover glow, 0 (at rest) to 0.5 (full)

private:
    struct Measure {
        int windowWidth = 0;
        int windowHeight = 0;
        int textWidth = 0;
        int textHeight = 0;
    };
    Measure measure() const;

    const MenuScreen *screen;
};

// One page: the items it shows, top to bottom, pointing into the pool. An item
// on several pages is one object, so its glow follows it from page to page.
struct Menu {
    std::vector<MenuItem *> items;
};
