/*
 * Works out where a menu button and its label lie in pixels, whether a point hits it, and its
 * tint. Both boxes start from measure(), which sizes the label as shownLabel() gives it, so a
 * translated label that is wider or narrower is measured as drawn. contains() tests the same
 * rectangle that buttonBox() returns, which keeps the clickable area and the picture together.
 */
#include "menu/MenuItem.h"

#include <utility>

#include <ClanLib/display.h>

#include "game/FontText.h"
#include "game/Settings.h"
#include "game/Translate.h"
#include "menu/MenuGlow.h"
#include "render/TextureSet.h"

namespace {
CL_Rect toClRect(const PixelRect &box) {
    return CL_Rect(box.left, box.top, box.right, box.bottom);
}
}  // namespace

// Keeps the address of screen_, not a copy, so the MenuScreen must outlive the item.
MenuItem::MenuItem(const MenuScreen &screen_, float yFraction_, std::string label_, Action action_,
                   int argument_)
    : yFraction(yFraction_),
      label(std::move(label_)),
      action(action_),
      argument(argument_),
      screen(&screen_) {}

MenuItem::Measure MenuItem::measure() const {
    // Without a window or a font the matching sizes stay 0, and the box functions are still called
    // with them.
    Measure m;
    if (screen->window) {
        m.windowWidth = screen->window->get_width();
        m.windowHeight = screen->window->get_height();
    }
    if (screen->textures && screen->textures->gameFont) {
        const CL_Size size = screen->textures->gameFont->get_size(shownLabel());
        m.textWidth = size.width;
        m.textHeight = size.height;
    }
    return m;
}

std::string MenuItem::shownLabel() const {
    switch (labelKind) {
        case LabelKind::Text:
            return fontText(tr(label.c_str()));
        case LabelKind::OwnName:
            return ownNameText(label);
        case LabelKind::Glyphs:
            break;
    }
    return label;
}

PixelRect MenuItem::textRect() const {
    const Measure m = measure();
    return menuTextBox(m.windowWidth, m.windowHeight, m.textWidth, m.textHeight, yFraction);
}

PixelRect MenuItem::buttonRect() const {
    const Measure m = measure();
    return menuButtonBox(m.windowWidth, m.windowHeight, m.textWidth, m.textHeight, yFraction);
}

CL_Rect MenuItem::textBox() const {
    return toClRect(textRect());
}

CL_Rect MenuItem::buttonBox() const {
    return toClRect(buttonRect());
}

bool MenuItem::contains(int x, int y) const {
    return pixelRectContains(buttonRect(), x, y);
}

Vector3 MenuItem::color() const {
    return menuItemColor(highlight, themeColor);
}
