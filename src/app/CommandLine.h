#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// What the command line asks of this run. Parsing touches nothing: no window,
// no file, no output; answering is a separate step.
struct CommandLine {
    enum class Request { Play, ShowHelp, ShowVersion, Verify, Invalid };

    Request request = Request::Play;
    std::string error;           // for Invalid: one line saying what was wrong
    bool errorWithUsage = true;  // for Invalid: the usage follows the line
    std::string levelsFile;      // --levels: the level set of this run only
    std::string editFile;        // --edit: opens the level editor on this file
    std::string replayFile;      // --replay: plays this recorded game in the window, then quits
    std::string verifyFile;      // --verify: replays this file without a window (Request::Verify)
};

// `arguments` without the program name. Every argument is read before anything
// is answered, so a bad option anywhere wins over --help and --version, and
// --help wins over --version. An option that takes a file refuses an empty
// one and being given twice: either way, which file was meant is in doubt.
CommandLine parseCommandLine(const std::vector<std::string> &arguments);

// The environment a run would play with, checked before it opens anything:
// `seed` is ZORVEX_SEED's value, nullptr when it is unset. A run that would
// play (help and version start nothing, a bad option is said first) becomes
// Invalid with one line and no usage when the seed is not a whole number from
// 0 to 2^64 - 1, rather than play some other seed.
void checkEnvironment(CommandLine &commandLine, const char *seed);

// What main() calls: the arguments, then the process's environment.
CommandLine parseCommandLine(int argc, const char *const *argv);

std::string usageText();
std::string versionText();

// Answers every request but Play: help and version to `out`, an error with the
// usage to `err`. Returns the exit status: 0, or 2 for a command line it could
// not read.
int answerCommandLine(const CommandLine &commandLine, std::ostream &out, std::ostream &err);
