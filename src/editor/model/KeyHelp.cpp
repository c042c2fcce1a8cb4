#include "editor/model/KeyHelp.h"

const std::vector<std::string> kEditorHelpPairs = {
    "H hide these keys",
    "Wheel, PgUp/PgDn depth",
    "left place",
    "right remove",
    // The camera holds still while the player aims: it turns only while asked.
    "hold Space or middle to turn the view",
    "Home view ahead",
    "C colour",
    "V size",
    "B strength",
    "N/P level",
    "Ins new",
    "Del delete",
    "Ctrl+Z undo",
    "Ctrl+Y redo",
    "Ctrl+S save",
    "T test play",
    "Esc leave",
};

const char kEditorHelpGap[] = "   ";

const char kEditorHelpHidden[] = "H show the keys";
