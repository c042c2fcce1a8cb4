// The level sets page: the sets five at a time, the one in force marked, and
// a refused choice explained under the list. Names are drawn as written, in
// the font's own glyphs, and shortened to fit their buttons; a long list is
// paged with the keys and the wheel, or searched by its first letters.

#include <algorithm>

#include <ClanLib/display.h>

#include "game/FontText.h"
#include "game/LevelSetPaging.h"
#include "game/Translate.h"
#include "menu/MenuSystem.h"
#include "render/TextureSet.h"

namespace {

const MenuItemId kSlots[MenuSystem::kLevelSetsPerPage] = {ItemLevelSet1, ItemLevelSet2, ItemLevelSet3,
                                                          ItemLevelSet4, ItemLevelSet5};

}  // namespace

void MenuSystem::openLevelSetsPage() {
    firstLevelSetShown = 0;
    levelSetRefusal.clear();
    levelSets.refresh();
    layOutLevelSetsPage();
    state.page = LevelSetsPage;
}

void MenuSystem::layOutLevelSetsPage() {
    if (menuItems.size() != MenuItemCount) {
        return;
    }
    const std::vector<LevelSetEntry> &sets = levelSets.entries();
    const int count = static_cast<int>(sets.size());
    if (firstLevelSetShown >= count) {
        firstLevelSetShown = 0;
    }
    // Measured with the font and window as they are now: a new screen mode or
    // a texture reload sets the menus up again, and this with them.
    GlyphWidth width = [](const std::string &) { return 0; };
    int widest = 0;
    if (textures.gameFont && screen.window) {
        const CL_Font &font = *textures.gameFont;
        width = [&font](const std::string &glyphs) { return font.get_size(glyphs).width; };
        widest = levelSetLabelMaxWidth(screen.window->get_width(), font.get_size("X").height);
    }
    Menu &page = menuPages[LevelSetsPage];
    page.items.clear();
    page.items.reserve(kLevelSetsPerPage + 3);  // with Endless, Next Page and Back: no allocation per turn
    page.items.push_back(&item(ItemEndless));
    for (int slot = 0; slot < kLevelSetsPerPage && firstLevelSetShown + slot < count; ++slot) {
        MenuItem &shown = item(kSlots[slot]);
        shown.labelKind = MenuItem::LabelKind::Glyphs;
        shown.label =
            levelSetButtonText(sets[static_cast<size_t>(firstLevelSetShown + slot)].name, widest, width);
        page.items.push_back(&shown);
    }
    if (count > kLevelSetsPerPage) {
        page.items.push_back(&item(ItemNextPage));
    }
    page.items.push_back(&item(ItemBack));
}

void MenuSystem::chooseLevelSet(int, int slot) {
    const std::vector<LevelSetEntry> &sets = levelSets.entries();
    const size_t index = static_cast<size_t>(firstLevelSetShown + slot);
    if (index >= sets.size()) {
        return;
    }
    const LevelSetEntry chosen = sets[index];
    // A refusal, or a choice played but not kept, stays said under the list.
    levelSets.choose(chosen, levelSetRefusal);
    levelSetRefusal = fontText(levelSetRefusal);  // once here, not at every frame's drawing
    layOutLevelSetsPage();
}

void MenuSystem::chooseEndless(int, int) {
    levelSets.chooseEndless(levelSetRefusal);
    levelSetRefusal = fontText(levelSetRefusal);
}

std::string MenuSystem::levelsInForceName() const {
    return levelSets.endlessInForce() ? std::string(tr("Endless")) : levelSets.nameInForce();
}

void MenuSystem::showNextLevelSets(int, int) {
    if (levelSets.entries().size() > static_cast<size_t>(kLevelSetsPerPage)) {
        firstLevelSetShown += kLevelSetsPerPage;  // past the last page it wraps to the first
        layOutLevelSetsPage();
    }
}

// Read from the menu's presses, so a short tap between two frames still
// counts. The wheel turns pages as Page Up and Page Down do: up shows the sets
// above; any other key jumps by its letter.
void MenuSystem::turnLevelSetsPage(const PressedKey &press) {
    int key = press.id;
    if (press.mouse) {
        if (key != CL_MOUSE_WHEEL_UP && key != CL_MOUSE_WHEEL_DOWN) {
            return;
        }
        key = key == CL_MOUSE_WHEEL_UP ? CL_KEY_PRIOR : CL_KEY_NEXT;
    }
    const std::vector<LevelSetEntry> &sets = levelSets.entries();
    const int count = static_cast<int>(sets.size());
    int first = firstLevelSetShown;
    if (key == CL_KEY_NEXT) {
        first = levelSetPageDown(first, count, kLevelSetsPerPage);
    } else if (key == CL_KEY_PRIOR) {
        first = levelSetPageUp(first, kLevelSetsPerPage);
    } else {
        first = levelSetWithLetter(sets, first, jumpLetterOfKey(key));
    }
    if (first != firstLevelSetShown) {
        firstLevelSetShown = first;
        layOutLevelSetsPage();
    }
}

void MenuSystem::drawLevelSetsPage() {
    // By name, not by label: two long names may shorten alike.
    if (levelSets.endlessInForce()) {
        drawDetailMarker(&item(ItemEndless));
    }
    // Endless in force: no set is.
    const std::string &inForce = levelSets.endlessInForce() ? std::string() : levelSets.nameInForce();
    const std::vector<LevelSetEntry> &sets = levelSets.entries();
    const std::vector<MenuItem *> &onPage = menuPages[LevelSetsPage].items;
    for (int slot = 0; slot < kLevelSetsPerPage; ++slot) {
        const size_t index = static_cast<size_t>(firstLevelSetShown + slot);
        const MenuItem &shown = item(kSlots[slot]);
        if (index < sets.size() && sets[index].name == inForce &&
            std::find(onPage.begin(), onPage.end(), &shown) != onPage.end()) {
            drawDetailMarker(&shown);
        }
    }
    if (!levelSetRefusal.empty()) {
        drawBelowButton(item(ItemNextPage), levelSetRefusal);
    }
}
