/*
 * Checks how command-line arguments become a request, an error text, printed output and an exit
 * status. Most tests hand parseCommandLine a list of words and compare the fields it returns. The
 * seed tests pass that result through checkEnvironment, which can turn it into a refusal, and the
 * output tests pass it to answerCommandLine with string streams to catch what is written. Messages
 * are compared word for word, so rewording one in the parser means changing it here too.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Version.h"

namespace {

using Request = CommandLine::Request;

struct Case {
    std::vector<std::string> arguments;
    Request request;
    std::string error;
};

// Brackets keep empty arguments visible in a failure message: {"--levels", ""} becomes
// "[--levels][]", while no arguments at all become "(none)".
std::string joined(const std::vector<std::string> &arguments) {
    std::string text;
    for (const std::string &argument : arguments)
        text += "[" + argument + "]";
    return text.empty() ? "(none)" : text;
}

TEST(CommandLineTest, ReadsEveryArgumentBeforeAnswering) {
    // The rows fix an order of precedence: a mistake beats help, help beats version whichever
    // comes first, and version beats playing. Help and version may be repeated, but a file option
    // given twice is refused even when both name the same file. Option names are matched whole and
    // by case, short ones cannot be bundled, and after "--" even "--help" counts as a plain
    // argument.
    const Case cases[] = {
        {{}, Request::Play, ""},
        {{"--help"}, Request::ShowHelp, ""},
        {{"-h"}, Request::ShowHelp, ""},
        {{"--version"}, Request::ShowVersion, ""},
        {{"--version", "--help"}, Request::ShowHelp, ""},
        {{"--help", "--version"}, Request::ShowHelp, ""},
        {{"--"}, Request::Play, ""},
        // A bad option anywhere stops the run, even after --help.
        {{"--help", "--fullscreen"}, Request::Invalid, "unrecognized option '--fullscreen'"},
        {{"--verbose"}, Request::Invalid, "unrecognized option '--verbose'"},
        {{"--verbose=yes"}, Request::Invalid, "unrecognized option '--verbose'"},
        {{"-x"}, Request::Invalid, "unrecognized option '-x'"},
        {{"-hv"}, Request::Invalid, "unrecognized option '-hv'"},
        {{"--help=now"}, Request::Invalid, "option '--help' takes no value"},
        {{"--HELP"}, Request::Invalid, "unrecognized option '--HELP'"},
        {{"-help"}, Request::Invalid, "unrecognized option '-help'"},
        {{"---help"}, Request::Invalid, "unrecognized option '---help'"},
        {{"levels.b3d"}, Request::Invalid, "unexpected argument 'levels.b3d'"},
        {{"-"}, Request::Invalid, "unexpected argument '-'"},
        {{""}, Request::Invalid, "unexpected argument ''"},
        {{"--", "--help"}, Request::Invalid, "unexpected argument '--help'"},
        // A file option with nothing in it, or twice: which file was meant is in doubt.
        {{"--levels="}, Request::Invalid, "option '--levels' needs a value, not an empty one"},
        {{"--levels", ""}, Request::Invalid, "option '--levels' needs a value, not an empty one"},
        {{"--edit="}, Request::Invalid, "option '--edit' needs a value, not an empty one"},
        {{"--help", "--edit", ""}, Request::Invalid, "option '--edit' needs a value, not an empty one"},
        {{"--levels=a.b3d", "--levels", "b.b3d"}, Request::Invalid, "option '--levels' is given twice"},
        {{"--levels=a.b3d", "--levels=a.b3d"}, Request::Invalid, "option '--levels' is given twice"},
        {{"--edit", "a.b3d", "--levels", "a.b3d", "--edit=b.b3d"},
         Request::Invalid,
         "option '--edit' is given twice"},
        {{"--levels", "--levels"}, Request::Play, ""},  // a file may be named so
        {{"--help", "--help", "-h"}, Request::ShowHelp, ""},
        {{"--version", "--version"}, Request::ShowVersion, ""},
    };
    for (const Case &c : cases) {
        // Request and error are both compared for each row, so an accepted command line must also
        // leave the error empty.
        const CommandLine commandLine = parseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.request, c.request) << joined(c.arguments);
        EXPECT_EQ(commandLine.error, c.error) << joined(c.arguments);
    }
}

TEST(CommandLineTest, SkipsTheProgramName) {
    // The second call passes a count of 1 over the same array. "--version" is still there, so
    // getting Play shows that the count, not the closing null, ends the reading.
    const char *const argv[] = {"/usr/lib/games/zorvex/zorvex", "--version", nullptr};
    EXPECT_EQ(parseCommandLine(2, argv).request, Request::ShowVersion);
    EXPECT_EQ(parseCommandLine(1, argv).request, Request::Play);
}

struct Answer {
    int status;
    std::string out;
    std::string err;
};

// Goes from arguments to output without calling checkEnvironment, so tests built on this helper
// see only what the arguments cause.
Answer answer(const std::vector<std::string> &arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = answerCommandLine(parseCommandLine(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, VersionIsTheBuildsVersionOnOneLine) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    // The expected text is built from kGameVersion, so a new version number needs no change here.
    EXPECT_EQ(version.out, std::string("Zorvex ") + kGameVersion + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLineTest, HelpListsEveryOptionOnStandardOutput) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // Searching backwards from position 0 can only match at the very start, so this is a "begins
    // with" test; any other place gives npos.
    EXPECT_EQ(help.out.rfind("Usage: zorvex [OPTION]...\n", 0), 0u) << help.out;
    // The newline and indent tie the match to the start of a line, and the space after the name
    // makes sure that the name ends there.
    EXPECT_NE(help.out.find("\n  -h, --help "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n      --version "), std::string::npos) << help.out;
    EXPECT_EQ(help.out, usageText());
}

TEST(CommandLineTest, BadOptionNamesItselfThenTheUsageOnStandardErrorWithStatusTwo) {
    const Answer bad = answer({"--frobnicate"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // One line says what was wrong, then the whole usage follows. Standard output stays empty, so
    // a program reading it gets no usage text by mistake.
    EXPECT_EQ(bad.err, "zorvex: unrecognized option '--frobnicate'\n" + usageText());
}

TEST(CommandLineTest, UsageLinesFitATerminal) {
    std::istringstream lines(usageText());
    for (std::string line; std::getline(lines, line);) {
        // getline drops the newline, so 80 is the limit for the text alone. size() counts bytes,
        // so a letter outside ASCII would count more than once.
        EXPECT_LE(line.size(), 80u) << line;
    }
}

}  // namespace

namespace {

TEST(CommandLineTest, LevelsAndEditTakeAFile) {
    // Covers both spellings, the value as the next argument and the value after "=", and shows
    // that the two options may be used together. The space in "new set.b3d" survives because each
    // argument is already one whole string.
    const CommandLine both = parseCommandLine({"--levels", "mine.b3d", "--edit=new set.b3d"});
    EXPECT_EQ(both.request, Request::Play);
    EXPECT_EQ(both.levelsFile, "mine.b3d");
    EXPECT_EQ(both.editFile, "new set.b3d");
    EXPECT_EQ(parseCommandLine({"--levels"}).error, "option '--levels' needs a value");
    EXPECT_EQ(parseCommandLine({"--edit"}).request, Request::Invalid);
    EXPECT_NE(usageText().find("--levels FILE"), std::string::npos);
    EXPECT_NE(usageText().find("--edit FILE"), std::string::npos);
}

}  // namespace

namespace {

TEST(CommandLineTest, ASeedOtherThanAWholeNumberStopsARunThatWouldPlay) {
    struct SeedCase {
        std::vector<std::string> arguments;
        // A pointer, because unset and empty are different cases: nullptr lets the game start,
        // while "" is refused.
        const char *seed;  // nullptr: ZORVEX_SEED unset
        Request request;
        std::string error;
    };
    // Begins with the quote that closes the refused value, so a row adds only the opening part.
    // The limit is 2^64 - 1, the largest unsigned 64-bit number; one more must be refused, not
    // wrap round to 0.
    const std::string refusal = "', not a whole number from 0 to 18446744073709551615";
    const SeedCase cases[] = {
        {{}, nullptr, Request::Play, ""},
        {{}, "7", Request::Play, ""},
        {{}, "18446744073709551615", Request::Play, ""},
        {{"--levels", "mine.b3d"}, "0", Request::Play, ""},
        {{}, "abc", Request::Invalid, "ZORVEX_SEED is 'abc" + refusal},
        {{}, "-1", Request::Invalid, "ZORVEX_SEED is '-1" + refusal},
        {{}, "18446744073709551616", Request::Invalid, "ZORVEX_SEED is '18446744073709551616" + refusal},
        {{}, "", Request::Invalid, "ZORVEX_SEED is '" + refusal},
        {{"--edit", "new.b3d"}, " 5", Request::Invalid, "ZORVEX_SEED is ' 5" + refusal},
        // Help and version start no game; a bad option is the first thing to mend.
        {{"--help"}, "abc", Request::ShowHelp, ""},
        {{"--version"}, "abc", Request::ShowVersion, ""},
        {{"--bogus"}, "abc", Request::Invalid, "unrecognized option '--bogus'"},
    };
    for (const SeedCase &c : cases) {
        CommandLine commandLine = parseCommandLine(c.arguments);
        // Changes the parsed result in place. A bad seed turns only Play into Invalid; help,
        // version and an earlier error keep their request and their text.
        checkEnvironment(commandLine, c.seed);
        const std::string what = joined(c.arguments) + " seed " + (c.seed ? c.seed : "(unset)");
        EXPECT_EQ(commandLine.request, c.request) << what;
        EXPECT_EQ(commandLine.error, c.error) << what;
    }
}

TEST(CommandLineTest, ABadSeedIsOneEscapedLineWithoutTheUsage) {
    CommandLine commandLine = parseCommandLine(std::vector<std::string>{});
    checkEnvironment(commandLine, "\x1b]0;x\x07\xc2\x85");
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(answerCommandLine(commandLine, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(),
              "zorvex: ZORVEX_SEED is '\\x1b]0;x\\x07\\u0085', not a whole number from 0 to "
              "18446744073709551615\n");
}

TEST(CommandLineTest, AnEmptyOrRepeatedFileIsFollowedByTheUsage) {
    // The vector type is spelled out for each element because the loop cannot deduce it from
    // nested braces.
    for (const std::vector<std::string> &arguments :
         {std::vector<std::string>{"--levels="}, std::vector<std::string>{"--edit=a", "--edit=b"}}) {
        const Answer bad = answer(arguments);
        EXPECT_EQ(bad.status, 2) << joined(arguments);
        EXPECT_EQ(bad.out, "") << joined(arguments);
        // Takes the first line with its newline. With no newline at all, npos + 1 wraps to 0,
        // firstLine is empty and the next check fails.
        const std::string firstLine = bad.err.substr(0, bad.err.find('\n') + 1);
        EXPECT_EQ(firstLine.rfind("zorvex: option '--", 0), 0u) << bad.err;
        EXPECT_EQ(bad.err, firstLine + usageText());
    }
}

TEST(CommandLineTest, UsageNamesTheSeedVariable) {
    EXPECT_NE(usageText().find("\n  ZORVEX_SEED=N "), std::string::npos) << usageText();
}

}  // namespace

TEST(CommandLineTest, ReplayAndVerifyTakeAFileAndGoAlone) {
    const CommandLine verify = parseCommandLine(std::vector<std::string>{"--verify", "a.zrp"});
    EXPECT_EQ(verify.request, CommandLine::Request::Verify);
    EXPECT_EQ(verify.verifyFile, "a.zrp");
    // A replay is a Play request with replayFile filled in, while a verification has a request of
    // its own.
    const CommandLine replay = parseCommandLine(std::vector<std::string>{"--replay=b.zrp"});
    EXPECT_EQ(replay.request, CommandLine::Request::Play);
    EXPECT_EQ(replay.replayFile, "b.zrp");
    // The clash message names the option that insists on being alone, not the one that came last:
    // "--edit a --verify b" and "--verify a --replay b" are both put down to --verify.
    const struct {
        std::vector<std::string> arguments;
        const char *error;
    } refused[] = {
        {{"--verify", "a", "--replay", "b"}, "option '--verify' goes with no other file option"},
        {{"--replay", "a", "--levels", "b"}, "option '--replay' goes with no other file option"},
        {{"--edit", "a", "--verify", "b"}, "option '--verify' goes with no other file option"},
        {{"--replay", "a", "--replay", "b"}, "option '--replay' is given twice"},
        {{"--verify="}, "option '--verify' needs a value, not an empty one"},
        {{"--replay"}, "option '--replay' needs a value"},
    };
    for (const auto &c : refused) {
        const CommandLine commandLine = parseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.request, CommandLine::Request::Invalid) << c.error;
        EXPECT_EQ(commandLine.error, c.error);
    }
    // --help still wins over a verification: nothing is replayed.
    EXPECT_EQ(parseCommandLine(std::vector<std::string>{"--verify", "a", "--help"}).request,
              CommandLine::Request::ShowHelp);
}
