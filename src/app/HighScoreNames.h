#pragma once

#include <functional>
#include <string>
#include <vector>

class GameSession;
class LevelSets;
struct MenuState;
class NamePrompt;
class Preferences;

// The players' names beside the high scores: loaded from "zorvex.cfg" for the
// table in force, asked for after a game whose score entered it, and stored
// beside its numbers. The score itself is kept first, at the game over, so a
// quit or a crash while the player writes loses nothing but the name.
class HighScoreNames {
public:
    // `keepScores` writes the numbers of the table in force to their file now.
    HighScoreNames(GameSession &session, LevelSets &levelSets, MenuState &menu, NamePrompt &prompt,
                   std::function<void()> keepScores);

    // Once a frame of play, after the rules: keeps a new score and opens the
    // question once the game over has given way to the high scores; stores
    // the answer; follows the table in force.
    void afterFrame();

    const std::string &lastName() const { return offered; }

    // The millisecond clock the menus' presses are timed by, for the
    // question's quiet first moment.
    std::function<unsigned()> clock = [] { return 0u; };

    // Told the name given to the score just kept, once it is stored beside it.
    std::function<void(const std::string &)> named;

    // The shipped set's numbers; every other table's numbers, and all the names.
    std::string settingsPath = "zorvex.dat";
    std::string configPath = "zorvex.cfg";

private:
    void keepNewScore();
    void storeName(const std::string &name);
    void loadNames();
    // The numbers of the table in force as its file holds them now.
    std::vector<int> storedTable(const Preferences &config) const;

    GameSession &session;
    LevelSets &levelSets;
    MenuState &menu;
    NamePrompt &prompt;
    std::function<void()> keepScores;
    std::string loadedKey;
    std::string offered;
    int pendingScore = -1;  // kept, its name not asked for yet
    int askedScore = -1;
};
