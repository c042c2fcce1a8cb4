#pragma once

#include <vector>

// Two copies of the game may play in one folder and quit in either order. Each
// writes back only the scores its own games added (what it holds now, less the
// table it read at start) into the table the file holds at that moment, so the
// one that quits last neither rolls back nor doubles the other's scores.
// Returns the best `count` of them, ascending; with nothing added, `onDisk`
// as it is.
std::vector<int> mergeScoreTables(const std::vector<int> &onDisk, const std::vector<int> &whenRead,
                                  const std::vector<int> &now, int count);

// The scores in `now` that `whenRead` does not account for (as multisets).
std::vector<int> scoresAdded(const std::vector<int> &whenRead, const std::vector<int> &now);
