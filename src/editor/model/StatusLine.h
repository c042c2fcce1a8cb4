#pragma once

#include <string>

#include "editor/model/Placement.h"

// The editor's status line: the last thing that happened. A refusal says why
// in a few words and gives way to the usual line as soon as something works.
class StatusLine {
public:
    // The usual line, such as where the editor saves.
    void setUsual(const std::string &text);
    void say(const std::string &text);
    void refuse(const std::string &text);
    // An action worked: a refusal has had its answer.
    void succeeded();

    const std::string &text() const { return shown; }
    bool refusing() const { return refusal; }

private:
    std::string usual;
    std::string shown;
    bool refusal = false;
};

// Why a brick cannot go where the ghost is, short enough for the smallest window.
std::string refusalText(Placement placement);
