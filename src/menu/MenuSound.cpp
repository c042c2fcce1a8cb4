// The Sounds and Music pages, and the sounds the menu itself makes. The menu
// only records what happened, in its own queue; the sound system, fed by the
// app, plays it.

#include "game/Translate.h"
#include "menu/MenuSystem.h"

namespace {

// Same order as kVolumeChoices: drawSoundPage walks both with one index, and the items' rows pass
// that index to chooseVolume. The assertion below checks only the count, not the order.
const MenuItemId kVolumeItems[] = {ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100};
static_assert(sizeof kVolumeItems / sizeof kVolumeItems[0] ==
                  sizeof SoundSettings::kVolumeChoices / sizeof SoundSettings::kVolumeChoices[0],
              "one item per volume choice");

const char kNoDeviceText[] = N_("No sound device");

}  // namespace

void MenuSystem::toggleSoundEffects(int, int) {
    settings.sound.effects = !settings.sound.effects;
}

void MenuSystem::toggleMusic(int, int) {
    settings.sound.music = !settings.sound.music;
}

// Both pages share the volume buttons, so the page decides which volume changes. The choice is not
// range-checked; the item rows pass 0 to 4.
void MenuSystem::chooseVolume(int page, int choice) {
    SoundSettings &sound = settings.sound;
    (page == SoundsPage ? sound.effectsVolume : sound.musicVolume) = SoundSettings::kVolumeChoices[choice];
}

void MenuSystem::noteHover(int mouseX, int mouseY) {
    const MenuItem *under = nullptr;
    for (const MenuItem *shown : menuPages[state.page].items) {
        if (shown->contains(mouseX, mouseY)) {
            under = shown;
        }
    }
    // Sounds once on entering a button, not on each call while the pointer rests there.
    if (under && under != hoveredItem) {
        sounds.push(GameEventKind::MenuHover);
    }
    // Stored even when null, so leaving a button for empty space and coming back sounds again.
    hoveredItem = under;
}

void MenuSystem::noteClick(int mouseX, int mouseY) {
    for (const MenuItem *shown : menuPages[state.page].items) {
        if (shown->contains(mouseX, mouseY)) {
            sounds.push(GameEventKind::MenuClick);
            return;
        }
    }
}

void MenuSystem::drawSoundPage() {
    const SoundSettings &sound = settings.sound;
    const int volume = state.page == SoundsPage ? sound.effectsVolume : sound.musicVolume;
    const MenuItem *marked = nullptr;
    int choice = 0;
    for (MenuItemId id : kVolumeItems) {
        // The index advances with the item: ItemVolume60, the third, is compared with
        // kVolumeChoices[2]. If no choice equals the volume, marked stays null.
        if (SoundSettings::kVolumeChoices[choice++] == volume) {
            marked = &item(id);
        }
    }
    drawDetailMarker(marked);
    if (state.page == SoundsPage) {
        drawToggleLamp(item(ItemSoundEffects), sound.effects);
    } else {
        drawToggleLamp(item(ItemMusicSwitch), sound.music);
    }
    // The note goes under the lowest volume button, in the gap above Back.
    if (!capabilities.sound.deviceOpen) {
        drawBelowButton(item(ItemVolume100), trShown(kNoDeviceText));
    }
}
