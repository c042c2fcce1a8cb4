#pragma once

#include <string>
#include <vector>

// The key help at the foot of the editor: each a key and its action, never
// broken across two lines.
extern const std::vector<std::string> kEditorHelpPairs;
// What goes between two pairs on a line.
extern const char kEditorHelpGap[];
// The one line left at the foot while the key help is hidden.
extern const char kEditorHelpHidden[];
