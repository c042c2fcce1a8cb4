// The Sounds and Music pages, and the sounds the menu itself makes. The menu
// only records what happened; the sound system, fed by the app, plays it.

#include "menu/MenuSystem.h"

namespace {

const MenuItemId kVolumeItems[] = {ItemVolume20, ItemVolume40, ItemVolume60, ItemVolume80, ItemVolume100};
static_assert(sizeof kVolumeItems / sizeof kVolumeItems[0] ==
                  sizeof SoundSettings::kVolumeChoices / sizeof SoundSettings::kVolumeChoices[0],
              "one item per volume choice");

const char kNoDeviceText[] = "No sound device";

}  // namespace

void MenuSystem::clickAudioPage(int x, int y) {
    const bool effectsPage = session.menuPage == SoundsPage;
    SoundSettings &sound = settings.sound;
    if (effectsPage && item(ItemSoundEffects).contains(x, y)) {
        sound.effects = !sound.effects;
    }
    if (!effectsPage && item(ItemMusicSwitch).contains(x, y)) {
        sound.music = !sound.music;
    }
    int volume = 0;
    for (MenuItemId id : kVolumeItems) {
        if (item(id).contains(x, y)) {
            (effectsPage ? sound.effectsVolume : sound.musicVolume) = SoundSettings::kVolumeChoices[volume];
        }
        ++volume;
    }
    if (item(ItemBack).contains(x, y)) {
        session.menuPage = OptionsPage;
    }
}

void MenuSystem::noteHover(int mouseX, int mouseY) {
    const MenuItem *under = nullptr;
    for (const MenuItem *shown : menuPages[session.menuPage].items) {
        if (shown->contains(mouseX, mouseY)) {
            under = shown;
        }
    }
    if (under && under != hoveredItem) {
        session.events.push(GameEventKind::MenuHover);
    }
    hoveredItem = under;
}

void MenuSystem::noteClick(int mouseX, int mouseY) {
    for (const MenuItem *shown : menuPages[session.menuPage].items) {
        if (shown->contains(mouseX, mouseY)) {
            session.events.push(GameEventKind::MenuClick);
            return;
        }
    }
}

void MenuSystem::drawSoundPage() {
    const SoundSettings &sound = settings.sound;
    const int volume = session.menuPage == SoundsPage ? sound.effectsVolume : sound.musicVolume;
    const MenuItem *marked = nullptr;
    int choice = 0;
    for (MenuItemId id : kVolumeItems) {
        if (SoundSettings::kVolumeChoices[choice++] == volume) {
            marked = &item(id);
        }
    }
    drawDetailMarker(marked);
    if (session.menuPage == SoundsPage) {
        drawToggleLamp(item(ItemSoundEffects), sound.effects);
    } else {
        drawToggleLamp(item(ItemMusicSwitch), sound.music);
    }
    if (!capabilities.sound.deviceOpen) {
        static const std::string text(kNoDeviceText);
        drawBelowButton(item(ItemVolume100), text);
    }
}
