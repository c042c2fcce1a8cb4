#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Replay.h"

// A replay file: a few lines of text that say what the game was (readable
// with `head`), a blank line, then the frame stream (game/Replay.h), deflated,
// with its length and checksum in the header:
//
//   zorvex-replay 1          the rules version the game was recorded under
//   game=0.9.0               the game's version
//   rules=classic  difficulty=normal  seed=N  levels=set  set=NAME  path=PATH
//   hash=16 hex digits       the level set's bytes
//   date=...  name=...       %XX-escaped like the names beside the scores
//   score=N  level=N  ticks=N  frames=N
//   stream=BYTES  check=8 hex digits   as stored (deflated)
//   unpacked=BYTES           the frames' length once inflated
//
// One key a line, in this order. A file without `unpacked` holds its frames as
// they are: the game's first recordings were written so, and still read.

// The whole file's bytes for a game; `pack` false keeps the frames as they are.
std::string formatReplay(const ReplayHeader &header, const std::vector<std::uint8_t> &stream,
                         bool pack = true);

// What is wrong with a replay, in words a catalogue can translate: an N_()-marked English
// message whose one %1$s, if it has one, `detail` fills (a version, a key, a path). The store
// says it; whoever shows it chooses the language (app/ReplayCheck's shownProblem).
struct ReplayProblem {
    const char *message = "";
    std::string detail;
    bool empty() const { return message[0] == '\0'; }
    // The message in English, as the tests and the benchmark read it.
    std::string english() const;
};

struct ReplayRead {
    enum class Result {
        Ok,
        Unreadable,    // missing, not a regular file, too large, not a replay, corrupt
        OtherVersion,  // recorded under other rules: `problem` names the version
    };
    Result result = Result::Unreadable;
    ReplayProblem problem;  // one line, without the file's name
    ReplayHeader header;
    std::vector<std::uint8_t> stream;  // unpacked
    bool packed = false;               // the file holds its frames deflated
};

// Nothing a file holds makes this allocate past the cap on a replay's size,
// loop long or crash; whatever is wrong comes back as Unreadable with a reason.
constexpr std::size_t kMaxReplayFileBytes = kMaxReplayStreamBytes + 1024 * 1024;
ReplayRead parseReplay(const std::string &bytes);
ReplayRead readReplayFile(const std::string &path);

// Atomically, through SafeFile; false with `reason` when it could not be.
bool writeReplayFile(const std::string &path, const ReplayHeader &header,
                     const std::vector<std::uint8_t> &stream, std::string *reason = nullptr,
                     bool pack = true);

// The player's name put into a replay's header once it is known (the name is
// asked after the game was written). The file is written anew atomically, its
// stream byte for byte as it was, packed or not. False with `reason` when the file does not
// read as a replay of these rules or cannot be written; it is then untouched.
bool nameReplayFile(const std::string &path, const std::string &name, std::string *reason = nullptr);

// Whether two files hold the same recorded game, whatever name each gives its player.
bool sameRecordedGame(const ReplayRead &one, const ReplayRead &other);

// The level set a replay names, checked against the file as it is now: empty
// when it is there and unchanged, else the one line that says what is wrong.
ReplayProblem checkReplayLevelSet(const ReplayHeader &header, const std::string &setBytes, bool setRead);
