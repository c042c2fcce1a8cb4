#pragma once

#include <string>

// Index into the seven brick pictures; also the order of the level file's colour words.
enum BrickColour { Blue = 0, Cyan, Green, Red, Violet, Yellow, Steel, BrickColourCount };

// The word for a colour, as the level file, the editor's brush line and the
// brick pictures' names spell it; a colour outside the set reads as blue.
const char *brickColourWord(int colour);

// Maps a level file colour word to its BrickColour, or -1 for an unknown word.
int colourFromWord(const std::string &word);
