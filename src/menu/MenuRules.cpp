// The rules page: Classic or Arcade for the games to come, the one in force
// marked, each with a line that says what it is. A new game takes the rules
// in force and, for Arcade, a seed of its own.

#include <chrono>
#include <cstdlib>
#include <ostream>

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"

namespace {

const std::string kClassicText = "The game as it always was";
const std::string kArcadeText = "Bonuses and hazards fall from broken bricks";
// The lines under the buttons, smaller than the labels.
constexpr float kNoteScale = 0.7f;

// From the clock, so no two games play alike. ZORVEX_SEED fixes it for tests
// and for replaying a game whose seed the log gave.
std::uint64_t freshSeed() {
    if (const char *fixed = std::getenv("ZORVEX_SEED")) {
        return std::strtoull(fixed, nullptr, 10);
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

void MenuSystem::chooseRules(int, int rules) {
    const Rules chosen = rules == static_cast<int>(Rules::Arcade) ? Rules::Arcade : Rules::Classic;
    // The page stands only on the main page's way: no game runs by other rules meanwhile.
    if (session.gameInProgress() || chosen == session.rules) {
        return;
    }
    session.rules = chosen;
    actions.keepRules(chosen);
}

void MenuSystem::seedNewGame() {
    if (session.rules != Rules::Arcade) {
        return;  // Classic draws no random number: its log stays as it always was
    }
    session.gameSeed = freshSeed();
    log << "     Arcade game, seed " << session.gameSeed << "." << std::endl;
}

void MenuSystem::drawRulesPage() {
    drawDetailMarker(itemOnPage(&MenuSystem::chooseRules, static_cast<int>(session.rules)));
    CL_Font &font = *textures.gameFont;
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    for (const auto &[id, text] : {std::pair<MenuItemId, const std::string &>{ItemClassic, kClassicText},
                                   std::pair<MenuItemId, const std::string &>{ItemArcade, kArcadeText}}) {
        const int room = screen.window->get_width() * 9 / 10;
        const float scale = scaleToFit(scaleY * kNoteScale, room, [&](float s) {
            font.set_scale(s, s);
            return font.get_size(text).width;
        });
        font.set_scale(scale, scale);
        drawBelowButton(item(id), text);
    }
    font.set_scale(scaleX, scaleY);
}
