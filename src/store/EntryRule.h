#pragma once

#include <functional>
#include <string>
#include <string_view>

// The one rule for every entry of every file the game keeps for the player
// (a score of a table, a name beside it, a value of zorvex.dat, a line of
// zorvex.cfg, the rest of a level file): an entry that reads is taken; one
// that does not is kept exactly as it stood, written back with its file, and
// never costs an entry that does. A file format with no room for the kept text
// (zorvex.dat, seventeen positional values) keeps its whole old file beside it
// instead.
//
// This file holds the rule for lines of blank-separated entries, the form of
// the score tables and the names beside them.

// Offers every blank-separated entry of `line` to `take`, in order; `take`
// returns false for an entry that does not read. Returns those entries as they
// stood, joined by single blanks (so writing them back changes no entry).
std::string takeEntries(std::string_view line, const std::function<bool(std::string_view)> &take);

// `entries` followed by the kept text, one blank between when both are there.
std::string withKeptEntries(std::string entries, std::string_view kept);

// Undoes the %XX escapes the files use for names and keys; false (with `out`
// unspecified) for a broken escape.
bool percentDecoded(std::string_view text, std::string &out);
