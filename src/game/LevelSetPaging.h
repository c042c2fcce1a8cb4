#pragma once

#include <string>
#include <vector>

#include "game/LevelSetCatalog.h"

// Moving through a long list of level sets a page at a time. `first` is the index of the set at
// the top of the page. Page Down, Page Up and the wheel stop at the ends of the list, as a
// scrolled list does: a hard spin of the wheel must not loop the player back to the start (the
// "Next Page" button keeps its wrap, a different promise).
int levelSetPageDown(int first, int count, int perPage);
int levelSetPageUp(int first, int perPage);

// A letter (or digit) key: the top set becomes the next set after the present top one whose name
// is found by that letter (jumpLetterOf), wrapping past the end, so pressing the letter again
// steps through every set with it. The set found goes to the top of the page, where the eye
// goes first. Returns `first` unchanged when no set has the letter.
int levelSetWithLetter(const std::vector<LevelSetEntry> &sets, int first, char letter);

// The letter a key id of the SDK stands for on the level sets page: letters arrive as their
// lower-case keysyms, digits as themselves; 0 for any other key.
char jumpLetterOfKey(int keyId);

// The widest label a level set button may carry: the button, half as wide again as its label and
// centred, keeps room on its left for the marker of the set in force (a button-high square) and
// half a marker more, so neither touches the window's edge. lineHeight is the font's, as scaled.
int levelSetLabelMaxWidth(int windowWidth, int lineHeight);
