/*
 * Turns the program's arguments and the seed variable into a CommandLine, and prints the answers
 * that need no game. One table of options drives both the parser and the help text: the parser
 * finds a row, settles its value, then lets the row's own function write into the result. The
 * first mistake ends the parsing with an Invalid result. The environment is looked at after the
 * arguments, and printing is a last step of its own.
 */
#include "app/CommandLine.h"

#include "game/Translate.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <ostream>

#include "app/Version.h"
#include "game/SeedText.h"
#include "game/ShownText.h"

namespace {

// One row per option; the parser and the usage text both read this table, so a
// new option is one more row and its handling.
struct Option {
    const char *longName;   // without the leading dashes
    char shortName;         // 0 for none
    const char *valueName;  // nullptr for an option that takes no value
    const char *help;
    // Called once the value has passed the parser's checks; an option without a value gets an
    // empty string.
    void (*apply)(CommandLine &commandLine, const std::string &value);
};

// The order of the rows is the order of the help text, and a row's index is also its place in the
// parser's record of options already given.
const Option kOptions[] = {
    {"help", 'h', nullptr, N_("show this help and exit"),
     [](CommandLine &commandLine, const std::string &) {
         commandLine.request = CommandLine::Request::ShowHelp;
     }},
    {"version", 0, nullptr, N_("show the version and exit"),
     [](CommandLine &commandLine, const std::string &) {
         // Makes --help win in either order: a later --version leaves it alone, while a later
         // --help overwrites ShowVersion.
         if (commandLine.request != CommandLine::Request::ShowHelp) {
             commandLine.request = CommandLine::Request::ShowVersion;
         }
     }},
    // TRANSLATORS: --help's lines: FILE stands as written in the option's column.
    {"levels", 0, "FILE", N_("play the level set in FILE for this run only"),
     [](CommandLine &commandLine, const std::string &value) { commandLine.levelsFile = value; }},
    {"edit", 0, "FILE", N_("open the level editor on FILE (created when missing)"),
     [](CommandLine &commandLine, const std::string &value) { commandLine.editFile = value; }},
    {"replay", 0, "FILE", N_("watch the recorded game in FILE, then quit"),
     [](CommandLine &commandLine, const std::string &value) { commandLine.replayFile = value; }},
    {"verify", 0, "FILE",
     // TRANSLATORS: two lines of at most 55 characters.
     N_("replay FILE without a window: exit status 0 when it\n"
        "reproduces its score, 1 when not, 2 when unreadable"),
     [](CommandLine &commandLine, const std::string &value) { commandLine.verifyFile = value; }},
};
constexpr std::size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];

const char kSeedVariable[] = "ZORVEX_SEED";

const Option *findLong(const std::string &name) {
    for (const Option &option : kOptions) {
        if (name == option.longName)
            return &option;
    }
    return nullptr;
}

const Option *findShort(char name) {
    for (const Option &option : kOptions) {
        // Without the test for 0, a null character after the dash would match the first row that
        // has no short name.
        if (option.shortName != 0 && name == option.shortName)
            return &option;
    }
    return nullptr;
}

// Starts from a fresh CommandLine, so nothing read before the mistake is carried along with the
// error.
CommandLine invalid(const std::string &error) {
    CommandLine commandLine;
    commandLine.request = CommandLine::Request::Invalid;
    commandLine.error = error;
    return commandLine;
}

std::string optionColumn(const Option &option) {
    // Four spaces take the place of "-h, ", so that the long names line up.
    std::string column = option.shortName != 0 ? std::string("-") + option.shortName + ", " : "    ";
    column += std::string("--") + option.longName;
    if (option.valueName != nullptr)
        column += std::string(" ") + option.valueName;
    return column;
}

}  // namespace

CommandLine parseCommandLine(const std::vector<std::string> &arguments) {
    CommandLine commandLine;
    bool given[kOptionCount] = {};
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        const Option *option = nullptr;
        std::string shown;  // the option as the player wrote it, for messages
        std::string value;
        bool hasValue = false;

        // The length test leaves a bare "--" to its own branch below.
        if (argument.size() > 2 && argument.compare(0, 2, "--") == 0) {
            const size_t equals = argument.find('=');
            // Splits at the first '=' only: "--levels=a=b" gives the option "--levels" and the
            // value "a=b". Without '=', find returns npos and substr takes the whole argument.
            shown = argument.substr(0, equals);
            option = findLong(shown.substr(2));
            if (equals != std::string::npos) {
                value = argument.substr(equals + 1);
                hasValue = true;
            }
        } else if (argument.size() >= 2 && argument[0] == '-' && argument[1] != '-') {
            shown = argument.substr(0, 2);
            option = findShort(argument[1]);
            if (argument.size() > 2) {
                // Letters cannot be bundled: what follows a short option is its value, so "-hx" is
                // refused whole because -h takes none.
                if (option == nullptr || option->valueName == nullptr) {
                    return invalid(trf(tr("unrecognized option '%1$s'"), argument.c_str()));
                }
                value = argument.substr(2);
                hasValue = true;
            }
        } else if (argument == "--") {
            // "--" ends the options, and since no plain arguments are accepted, anything after it
            // is an error.
            if (i + 1 < arguments.size())
                return invalid(trf(tr("unexpected argument '%1$s'"), arguments[i + 1].c_str()));
            break;
        } else {
            return invalid(trf(tr("unexpected argument '%1$s'"), argument.c_str()));
        }

        if (option == nullptr)
            return invalid(trf(tr("unrecognized option '%1$s'"), shown.c_str()));
        if (option->valueName == nullptr && hasValue) {
            return invalid(trf(tr("option '%1$s' takes no value"), shown.c_str()));
        }
        if (option->valueName != nullptr && !hasValue) {
            if (i + 1 >= arguments.size())
                return invalid(trf(tr("option '%1$s' needs a value"), shown.c_str()));
            // Takes the next argument whatever it looks like, and skips it in the loop: "--levels
            // --help" names a file called "--help".
            value = arguments[++i];
        }
        // Catches both "--levels=" and an empty argument after "--levels".
        if (option->valueName != nullptr && value.empty()) {
            return invalid(trf(tr("option '--%1$s' needs a value, not an empty one"), option->longName));
        }
        // The option points into kOptions, so the subtraction gives its row. This is a reference:
        // setting it below marks the array.
        bool &seen = given[option - kOptions];
        // Options without a value may be repeated, as a second --help changes nothing.
        if (option->valueName != nullptr && seen) {
            return invalid(trf(tr("option '--%1$s' is given twice"), option->longName));
        }
        seen = true;
        option->apply(commandLine, value);
    }
    // A recorded game plays its own level set, and a verification opens
    // nothing at all: what else was asked could not be honoured.
    const int fileOptions = !commandLine.levelsFile.empty() + !commandLine.editFile.empty() +
                            !commandLine.replayFile.empty() + !commandLine.verifyFile.empty();
    // The sum counts the file options given. --levels with --edit makes 2 and still passes,
    // because neither replay nor verify is among them.
    if (fileOptions > 1 && (!commandLine.replayFile.empty() || !commandLine.verifyFile.empty())) {
        return invalid(std::string("option '--") + (commandLine.verifyFile.empty() ? "replay" : "verify") +
                       "' goes with no other file option");
    }
    // Done after the loop, and only from Play, so that --help or --version keeps its request
    // wherever it stood.
    if (!commandLine.verifyFile.empty() && commandLine.request == CommandLine::Request::Play) {
        commandLine.request = CommandLine::Request::Verify;
    }
    return commandLine;
}

void checkEnvironment(CommandLine &commandLine, const char *seed) {
    if (commandLine.request != CommandLine::Request::Play || seed == nullptr) {
        return;
    }
    // Only whether the text parses matters here; the number itself is dropped.
    std::uint64_t unused = 0;
    if (!parseSeed(seed, unused)) {
        commandLine = invalid(std::string(kSeedVariable) + " is '" + seed +
                              "', not a whole number from 0 to 18446744073709551615");
        // Has to follow the assignment above, which replaces the whole structure and brings back
        // the default of true.
        commandLine.errorWithUsage = false;
    }
}

CommandLine parseCommandLine(int argc, const char *const *argv) {
    std::vector<std::string> arguments;
    // Skips the program's name. A null entry becomes an empty string, which the parser refuses
    // either as an unexpected argument or as an empty value.
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    CommandLine commandLine = parseCommandLine(arguments);
    checkEnvironment(commandLine, std::getenv(kSeedVariable));
    return commandLine;
}

std::string usageText() {
    const std::string seedColumn = std::string(kSeedVariable) + "=N";
    // The widest left column, the seed's included, sets where all the help texts begin. Here it is
    // "    --levels FILE" with 17 characters.
    size_t width = seedColumn.size();
    for (const Option &option : kOptions)
        width = std::max(width, optionColumn(option).size());

    // TRANSLATORS: the first lines of --help; "zorvex [OPTION]..." is the command as typed.
    std::string text =
        tr("Usage: zorvex [OPTION]...\n"
           "Zorvex, a 3D brick-breaker. With no option the game starts.\n");
    text += "\n";
    for (const Option &option : kOptions) {
        const std::string column = optionColumn(option);
        // A help of two lines goes on under its own column.
        std::string help = tr(option.help);
        // Two leading spaces and a gap of three make the 5: with a width of 17, help starts after
        // 22 characters, and so must its second line.
        for (std::size_t at = help.find('\n'); at != std::string::npos; at = help.find('\n', at + 1)) {
            help.insert(at + 1, width + 5, ' ');
        }
        // Pads short columns to the same place: "-h, --help" has 10 characters, so 17 - 10 + 3
        // gives 10 spaces, and 2 + 10 + 10 is 22 again.
        text += "  " + column + std::string(width - column.size() + 3, ' ') + help + "\n";
    }
    text += "\n";
    text += tr("Environment:\n");
    const std::string indent(width + 5, ' ');
    // TRANSLATORS: --help's line on ZORVEX_SEED, in lines of at most 55 characters: each line
    // after the first is indented to the column of the first.
    std::string seedHelp =
        tr("play every Arcade game from seed N (0 to\n"
           "18446744073709551615), the number the log gives a game,\n"
           "to play that game again\n");
    // The newline that ends the text gets no indent, or the blank line after it would begin with
    // stray spaces. The search resumes past the indent just inserted.
    for (size_t at = seedHelp.find('\n'); at != std::string::npos && at + 1 < seedHelp.size();
         at = seedHelp.find('\n', at + 1 + indent.size())) {
        seedHelp.insert(at + 1, indent);
    }
    text += "  " + seedColumn + std::string(width - seedColumn.size() + 3, ' ') + seedHelp;
    text += "\n";
    // TRANSLATORS: --help's last lines: levels/, textures/, zorvex.dat, log.txt, zorvex and the
    // ${XDG_DATA_HOME...} path are names on disk and stay as they are.
    text +=
        tr("The game reads levels/ and textures/ and keeps zorvex.dat (scores and settings)\n"
           "and log.txt in the folder it runs in; the installed zorvex command runs it in\n"
           "${XDG_DATA_HOME:-~/.local/share}/zorvex. See zorvex(6).\n");
    // TRANSLATORS: replays/ is a folder's name and stays as it is.
    text += tr("It keeps the games played in replays/ beside zorvex.dat.\n");
    return text;
}

std::string versionText() {
    return std::string("Zorvex ") + kGameVersion + "\n";
}

int answerCommandLine(const CommandLine &commandLine, std::ostream &out, std::ostream &err) {
    switch (commandLine.request) {
        case CommandLine::Request::ShowHelp:
            out << usageText() << std::flush;
            return 0;
        case CommandLine::Request::ShowVersion:
            out << versionText() << std::flush;
            return 0;
        case CommandLine::Request::Invalid:
            // The error can quote arguments or the seed as typed, so it is escaped before it
            // reaches the terminal.
            err << "zorvex: " << escapeControl(commandLine.error) << "\n"
                << (commandLine.errorWithUsage ? usageText() : std::string()) << std::flush;
            return 2;
        // Neither is answered here: nothing is printed and the status is 0, so the caller has to
        // look at the request itself.
        case CommandLine::Request::Play:
        case CommandLine::Request::Verify:
            break;
    }
    return 0;
}
