// The rules page: Classic or Arcade for the games to come, the one in force
// marked, each with the lines that say what it does; and the main page's line
// of the rules and the level set in force. A new game takes the rules
// in force and, for Arcade, a seed of its own.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <ClanLib/core.h>
#include <ClanLib/display.h>

#include "game/Difficulty.h"
#include "game/FontText.h"
#include "game/SeedText.h"
#include "game/Translate.h"
#include "menu/MenuGeometry.h"
#include "menu/MenuSystem.h"

namespace {

// What each rules set does, in the words of play; each line under its button.
const std::vector<std::string> kClassicLines = {
    N_("No capsules: just the balls, the bricks and your paddle."),
    N_("Each hit of the paddle makes the ball a little faster."),
};
const std::vector<std::string> kArcadeLines = {
    N_("One brick in six drops a capsule: catch it with the paddle."),
    N_("Blue, green and violet capsules help; red and orange ones, marked !, hinder."),
    N_("The balls speed up with every hit until one is lost."),
    N_("Help shows every capsule."),
};
// What each difficulty does, one line under the difficulties for the one marked.
const char *const kDifficultyLines[kDifficultyCount] = {
    N_("Slower balls, a larger paddle, a life more; in Arcade more good capsules."),
    N_("The game as it was made."),
    N_("Faster balls, a smaller paddle, a life less; in Arcade more bad capsules."),
};

// The lines in the language in force, as the font draws them.
std::vector<std::string> shownLines(const std::vector<std::string> &english) {
    std::vector<std::string> shown;
    for (const std::string &line : english) {
        shown.push_back(trShown(line.c_str()));
    }
    return shown;
}

// The lines under the buttons and the main page's line, smaller than the labels.
constexpr float kNoteScale = 0.7f;

// From the clock, so no two games play alike. ZORVEX_SEED fixes it for tests
// and for replaying a game whose seed the log gave.
std::uint64_t freshSeed() {
    // The start refused any value that is not a seed.
    std::uint64_t seed = 0;
    if (const char *fixed = std::getenv("ZORVEX_SEED"); fixed && parseSeed(fixed, seed)) {
        return seed;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(now).count());
}

}  // namespace

// The rules' and the difficulty's names as their buttons say them.
const char *rulesName(Rules rules) {
    return rules == Rules::Arcade ? N_("Arcade") : N_("Classic");
}
const char *difficultyName(Difficulty difficulty) {
    return difficulty == Difficulty::Easy   ? N_("Easy")
           : difficulty == Difficulty::Hard ? N_("Hard")
                                            : N_("Normal");
}

void MenuSystem::chooseRules(int, int rules) {
    const Rules chosen = rules == static_cast<int>(Rules::Arcade) ? Rules::Arcade : Rules::Classic;
    // The page stands only on the main page's way: no game runs by other rules meanwhile.
    if (session.gameInProgress() || chosen == session.rules) {
        return;
    }
    session.rules = chosen;
    actions.keepRules(chosen);
}

void MenuSystem::chooseDifficulty(int, int difficulty) {
    const Difficulty chosen = difficulty == static_cast<int>(Difficulty::Easy)   ? Difficulty::Easy
                              : difficulty == static_cast<int>(Difficulty::Hard) ? Difficulty::Hard
                                                                                 : Difficulty::Normal;
    // As the rules: a game in progress keeps the difficulty it began with.
    if (session.gameInProgress() || chosen == session.difficulty) {
        return;
    }
    session.difficulty = chosen;
    actions.keepDifficulty(chosen);
}

void MenuSystem::seedNewGame() {
    if (session.endless) {
        // One seed makes the levels and, in Arcade, throws the dice.
        session.gameSeed = freshSeed();
        log << "     Endless game, seed " << session.gameSeed << "." << std::endl;
        return;
    }
    if (session.rules != Rules::Arcade) {
        return;  // Classic draws no random number: its log stays as it always was
    }
    session.gameSeed = freshSeed();
    log << "     Arcade game, seed " << session.gameSeed << "." << std::endl;
}

void MenuSystem::drawRulesPage() {
    drawChoiceMark(itemOnPage(&MenuSystem::chooseRules, static_cast<int>(session.rules)));
    drawNotesBelow(item(ItemClassic), shownLines(kClassicLines), item(ItemArcade).buttonRect().top);
    drawNotesBelow(item(ItemArcade), shownLines(kArcadeLines), item(ItemEasy).buttonRect().top);
    drawChoiceMark(itemOnPage(&MenuSystem::chooseDifficulty, static_cast<int>(session.difficulty)));
    drawNotesBelow(item(ItemHard), {trShown(kDifficultyLines[static_cast<int>(session.difficulty)])},
                   item(ItemBack).buttonRect().top);
}

// Centred under the button, smaller than the labels and shrunk further where
// the window is narrow or the gap to the next button `roomBottom` is short.
void MenuSystem::drawNotesBelow(const MenuItem &above, const std::vector<std::string> &lines,
                                int roomBottom) {
    CL_Font &font = *textures.gameFont;
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    const PixelRect button = above.buttonRect();
    const int widthRoom = screen.window->get_width() * 9 / 10;
    const int count = static_cast<int>(lines.size());
    // A quarter line of gap above the first and below the last.
    const int heightRoom = (roomBottom - button.bottom) * 2 * count / (2 * count + 1);
    float scale = scaleToFit(scaleY * kNoteScale, widthRoom, [&](float s) {
        font.set_scale(s, s);
        int widest = 0;
        for (const std::string &line : lines) {
            widest = std::max(widest, font.get_size(line).width);
        }
        return widest;
    });
    scale = scaleToFit(scale, heightRoom, [&](float s) {
        font.set_scale(s, s);
        return count * font.get_height();
    });
    font.set_scale(scale, scale);
    const int lineHeight = font.get_height();
    int y = button.bottom + lineHeight / 4;
    for (const std::string &line : lines) {
        const int width = font.get_size(line).width;
        font.draw((button.left + button.right) / 2 - width / 2, y, line, screen.window->get_gc());
        y += lineHeight;
    }
    font.set_scale(scaleX, scaleY);
}

// The main page says what the next game is played by, in one small line under
// Quit, with the names the Rules and Level Sets pages use.
void MenuSystem::drawInForceLine() {
    const int width = screen.window->get_width();
    const int height = screen.window->get_height();
    const std::string setName = levelsInForceName();
    CL_Font &font = *textures.gameFont;
    float scaleX, scaleY;
    font.get_scale(scaleX, scaleY);
    const int clearBelow = item(ItemQuit).buttonRect().bottom;
    const float scale = scaleToFit(scaleY * kNoteScale, footLineRoom(height, clearBelow), [&](float s) {
        font.set_scale(s, s);
        return font.get_height();
    });
    font.set_scale(scale, scale);
    // TRANSLATORS: the main page's foot line: %1$s the rules (Classic, Arcade), %2$s the difficulty
    // (Easy, Normal, Hard), as their buttons say them; the level set's name follows it.
    const std::string rules =
        fontText(trf(tr("Rules: %1$s, %2$s     Level set: "), tr(rulesName(session.rules)),
                     tr(difficultyName(session.difficulty))));
    if (setName != inForceLine.name || session.rules != inForceLine.rules ||
        session.difficulty != inForceLine.difficulty || width != inForceLine.windowWidth ||
        scale != inForceLine.scale || inForceLine.glyphs.compare(0, rules.size(), rules) != 0) {
        inForceLine.name = setName;
        inForceLine.rules = session.rules;
        inForceLine.difficulty = session.difficulty;
        inForceLine.windowWidth = width;
        inForceLine.scale = scale;
        inForceLine.glyphs = rules + levelSetButtonText(setName, width * 9 / 10 - font.get_size(rules).width,
                                                        [&font](const std::string &glyphs) {
                                                            return font.get_size(glyphs).width;
                                                        });
    }
    const CL_Size size = font.get_size(inForceLine.glyphs);
    const PixelRect box = footLineBox(width, height, clearBelow, size.width, font.get_height());
    font.draw(box.left, box.top, inForceLine.glyphs, screen.window->get_gc());
    font.set_scale(scaleX, scaleY);
}

// The rules chosen: a frame around the button and a tick before it, in white
// rimmed with black; nothing round, so it is never taken for a ball.
void MenuSystem::drawChoiceMark(const MenuItem *marked) {
    if (!marked) {
        return;
    }
    CL_GraphicContext *gc = screen.window->get_gc();
    const PixelRect button = marked->buttonRect();
    const int d = button.bottom - button.top;
    const CL_Color white(255, 255, 255);
    const CL_Color black(0, 0, 0);
    const int t = std::max(2, d / 14);  // the frame's thickness
    const int gap = std::max(1, d / 20);
    for (const auto &[colour, grow] :
         {std::pair<CL_Color, int>{black, 1}, std::pair<CL_Color, int>{white, 0}}) {
        const int left = button.left - gap - t - grow;
        const int right = button.right + gap + t + grow;
        const int top = button.top - gap - t - grow;
        const int bottom = button.bottom + gap + t + grow;
        const int inner = t + 2 * grow;
        gc->fill_rect(CL_Rect(left, top, right, top + inner), colour);
        gc->fill_rect(CL_Rect(left, bottom - inner, right, bottom), colour);
        gc->fill_rect(CL_Rect(left, top, left + inner, bottom), colour);
        gc->fill_rect(CL_Rect(right - inner, top, right, bottom), colour);
    }
    // The tick, in the square of the button's height left of the frame.
    const float x0 = static_cast<float>(button.left - gap - t - d);
    const float y0 = static_cast<float>(button.top);
    const float size = static_cast<float>(d);
    const float strokes[2][4] = {{0.12f, 0.52f, 0.4f, 0.82f}, {0.4f, 0.82f, 0.88f, 0.16f}};
    for (const auto &[colour, half] :
         {std::pair<CL_Color, float>{black, 0.12f}, std::pair<CL_Color, float>{white, 0.075f}}) {
        for (const auto &stroke : strokes) {
            const float ax = x0 + stroke[0] * size, ay = y0 + stroke[1] * size;
            const float bx = x0 + stroke[2] * size, by = y0 + stroke[3] * size;
            const float length = std::hypot(bx - ax, by - ay);
            // Across the stroke, and a little past its ends so the two meet cleanly.
            const float nx = -(by - ay) / length * half * size, ny = (bx - ax) / length * half * size;
            const float ex = (bx - ax) / length * half * size * 0.5f,
                        ey = (by - ay) / length * half * size * 0.5f;
            const auto at = [](float v) { return static_cast<int>(std::lround(v)); };
            gc->fill_quad(CL_Quad(at(ax - ex + nx), at(ay - ey + ny), at(bx + ex + nx), at(by + ey + ny),
                                  at(bx + ex - nx), at(by + ey - ny), at(ax - ex - nx), at(ay - ey - ny)),
                          colour);
        }
    }
}
