#include "editor/model/KeyHelp.h"

#include "game/Translate.h"

// TRANSLATORS: the editor's key help, a key and what it does; keep the keys' names (H, Wheel,
// PgUp/PgDn, Space, Home, C, V, B, N/P, Ins, Del, Ctrl+Z...) as printed on the keyboard.
const std::vector<std::string> kEditorHelpPairs = {
    N_("H hide these keys"),
    N_("Wheel, PgUp/PgDn depth"),
    N_("left place"),
    N_("right remove"),
    // The camera holds still while the player aims: it turns only while asked.
    N_("hold Space or middle to turn the view"),
    N_("Home view ahead"),
    N_("C colour"),
    N_("V size"),
    N_("B strength"),
    N_("N/P level"),
    N_("Ins new"),
    N_("Del delete"),
    N_("Ctrl+Z undo"),
    N_("Ctrl+Y redo"),
    N_("Ctrl+S save"),
    N_("T test play"),
    N_("Esc leave"),
};

const char kEditorHelpGap[] = "   ";

const char kEditorHelpHidden[] = N_("H show the keys");
