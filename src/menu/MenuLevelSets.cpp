// The level sets page: the sets five at a time, the one in force marked, and
// a refused choice explained under the list.

#include <algorithm>

#include <ClanLib/display.h>

#include "game/ShownText.h"
#include "menu/MenuSystem.h"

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
    Menu &page = menuPages[LevelSetsPage];
    page.items.clear();
    page.items.reserve(kLevelSetsPerPage + 2);  // with Next Page and Back: no allocation per turn
    for (int slot = 0; slot < kLevelSetsPerPage && firstLevelSetShown + slot < count; ++slot) {
        MenuItem &shown = item(kSlots[slot]);
        shown.label = levelSetLabel(sets[static_cast<size_t>(firstLevelSetShown + slot)].name);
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
    layOutLevelSetsPage();
}

void MenuSystem::showNextLevelSets(int, int) {
    if (levelSets.entries().size() > static_cast<size_t>(kLevelSetsPerPage)) {
        firstLevelSetShown += kLevelSetsPerPage;  // past the last page it wraps to the first
        layOutLevelSetsPage();
    }
}

void MenuSystem::drawLevelSetsPage() {
    const std::string &inForce = levelSets.nameInForce();
    for (const MenuItemId slot : kSlots) {
        const MenuItem &shown = item(slot);
        const bool onPage =
            std::find(menuPages[LevelSetsPage].items.begin(), menuPages[LevelSetsPage].items.end(), &shown) !=
            menuPages[LevelSetsPage].items.end();
        if (onPage && shown.label == levelSetLabel(inForce)) {
            drawDetailMarker(&shown);
        }
    }
    if (!levelSetRefusal.empty()) {
        drawBelowButton(item(ItemNextPage), levelSetRefusal);
    }
}
