#include "menu/MenuSystem.h"

#include <ostream>

MenuSystem::MenuSystem(GameSession &session_, Settings &settings_, const Settings &capabilities_,
                       int &renderPath_, TextureSet &textures_, std::ostream &log_, MenuActions &actions_)
    : session(session_),
      settings(settings_),
      capabilities(capabilities_),
      renderPath(renderPath_),
      textures(textures_),
      log(log_),
      actions(actions_) {}

int MenuSystem::setUpMenus() {
    log << "     Setting up menus." << std::endl;
    log << "  :: Menus correctly set up." << std::endl;
    log << std::endl;
    return 0;
}

void MenuSystem::attachWindow(CL_DisplayWindow *window_) { window = window_; }

void MenuSystem::handleMenuInput() {}

void MenuSystem::drawMenus() {}
