#pragma once

#include <string>
#include <string_view>

#include <X11/keysym.h>

#include "game/NameEditor.h"
#include "game/ScoreNames.h"
#include "menu/PressedKeys.h"

// The names beside the high scores on their page, and the question for a new
// one after a score entered the table. While it is open it takes every press
// before the menus see it, so that arrows and Return write the name rather
// than walk the menus: the keyboard's keys, and a pad's buttons sent as them.
class NamePrompt {
public:
    enum class Answer {
        Nothing,  // still open, or nothing to tell
        Name,     // Return, or the page left another way: the name as it stands
        NoName,   // Escape or the right button: the score stays without one
    };

    // The names shown beside the table in force; the app keeps them.
    NamedScores shown;

    // A press this soon after the question opened was meant for the game
    // that just ended (a launch, a last arrow), not for the name.
    static constexpr unsigned kQuietMilliseconds = 600;

    // Asks for the name of the entry at `place` of `shown`, offering the last
    // one used. `now` is a free-running millisecond clock.
    void open(std::string_view offered, int place, unsigned now) {
        editor.start(offered);
        entry = place;
        asking = true;
        answer = Answer::Nothing;
        openedAt = now;
    }
    bool isOpen() const { return asking; }
    int place() const { return entry; }
    const NameEditor &name() const { return editor; }

    // One of the frame's presses at `now`; true when the prompt took it (a
    // press in the quiet moment after it opened is taken and does nothing).
    bool take(const PressedKey &press, unsigned now) {
        if (!asking) {
            return false;
        }
        if (now - openedAt < kQuietMilliseconds) {
            return true;
        }
        if (press.mouse) {
            if (press.id == kRightButton) {
                close(Answer::NoName);
            }
            return true;
        }
        switch (press.id) {
            case XK_Return:
            case XK_KP_Enter:
                close(Answer::Name);
                break;
            case XK_Escape:
                close(Answer::NoName);
                break;
            case XK_BackSpace:
                editor.backspace();
                break;
            case XK_Left:
            case XK_KP_Left:
                editor.left();
                break;
            case XK_Right:
            case XK_KP_Right:
                editor.right();
                break;
            case XK_Up:
            case XK_KP_Up:
                editor.up();
                break;
            case XK_Down:
            case XK_KP_Down:
                editor.down();
                break;
            default:
                editor.type(press.text);
                break;
        }
        return true;
    }

    // The page was left by a click (Back): what was written is kept.
    void closeKeeping() {
        if (asking) {
            close(Answer::Name);
        }
    }

    // The answer of a prompt that closed since the last call, with the name
    // for Answer::Name.
    Answer takeAnswer(std::string &written) {
        const Answer given = answer;
        answer = Answer::Nothing;
        written = given == Answer::Name ? editor.name() : std::string();
        return given;
    }

private:
    static constexpr int kRightButton = 1;  // the SDK's number for it

    void close(Answer given) {
        asking = false;
        answer = given;
    }

    NameEditor editor;
    int entry = -1;
    unsigned openedAt = 0;
    bool asking = false;
    Answer answer = Answer::Nothing;
};
