#pragma once

#include <string>
#include <vector>

#include <ClanLib/Core/Math/rect.h>

#include "game/Vector3.h"
#include "menu/MenuGeometry.h"

class CL_DisplayWindow;
class MenuSystem;
struct TextureSet;

// What the item geometry measures against: the window and the loaded pictures.
// Both are read at every call, never cached: a change of screen mode resizes
// the window, and a texture reload replaces textures->gameFont with a new font.
struct MenuScreen {
    CL_DisplayWindow *window = nullptr;  // null until the window is attached
    const TextureSet *textures = nullptr;
};

// One labelled button, centred across the window at a fraction of its height,
// and what a click on it does.
class MenuItem {
public:
    // Called with the page clicked on and the item's own argument (a mode, a
    // level, a colour...), so that one action serves a row of like items.
    using Action = void (MenuSystem::*)(int page, int argument);

    MenuItem(const MenuScreen &screen, float yFraction, std::string label, Action action = nullptr,
             int argument = 0);

    CL_Rect textBox() const;    // where the label is drawn
    CL_Rect buttonBox() const;  // the button picture and the hit area
    bool contains(int x, int y) const;
    Vector3 color() const;  // the button's tint, from themeColor and the glow

    // The boxes as plain numbers, for the drawing code and the tests.
    PixelRect textRect() const;
    PixelRect buttonRect() const;

    // The label as the font draws it, in the language in force.
    std::string shownLabel() const;

    // What `label` holds: an English text the catalogues translate, glyph text to draw as it
    // stands (a level set's fitted name), or a language's own name, never translated.
    enum class LabelKind { Text, Glyphs, OwnName };

    float yFraction;
    std::string label;
    LabelKind labelKind = LabelKind::Text;
    float highlight = 0.0f;  // hover glow, 0 (at rest) to 0.5 (full)
    Action action;
    int argument;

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
