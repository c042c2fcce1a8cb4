/*
 * Keeps the one line of text the editor shows and whether it is a refusal. Every new text replaces
 * the last, but a success clears only a refusal, so an ordinary message outlives it.
 */
#include "editor/model/StatusLine.h"

#include "game/Translate.h"

void StatusLine::setUsual(const std::string &text) {
    usual = text;
    shown = text;
    refusal = false;
}

void StatusLine::say(const std::string &text) {
    shown = text;
    refusal = false;
}

void StatusLine::refuse(const std::string &text) {
    shown = text;
    refusal = true;
}

void StatusLine::succeeded() {
    if (refusal) {
        shown = usual;
        refusal = false;
    }
}

std::string refusalText(Placement placement) {
    switch (placement) {
        case Placement::OutsideField:
            return tr("Refused: the brick would stick out of the box");
        case Placement::NearPaddle:
            return tr("Refused: too near the paddle");
        case Placement::Overlaps:
            return tr("Refused: another brick is in the way");
        case Placement::Allowed:
            break;
    }
    // An allowed placement has no reason to give, hence the empty text.
    return std::string();
}
