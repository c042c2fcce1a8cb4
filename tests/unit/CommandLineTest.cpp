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

std::string joined(const std::vector<std::string> &arguments) {
    std::string text;
    for (const std::string &argument : arguments)
        text += "[" + argument + "]";
    return text.empty() ? "(none)" : text;
}

TEST(CommandLineTest, ReadsEveryArgumentBeforeAnswering) {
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
    };
    for (const Case &c : cases) {
        const CommandLine commandLine = parseCommandLine(c.arguments);
        EXPECT_EQ(commandLine.request, c.request) << joined(c.arguments);
        EXPECT_EQ(commandLine.error, c.error) << joined(c.arguments);
    }
}

TEST(CommandLineTest, SkipsTheProgramName) {
    const char *const argv[] = {"/usr/lib/games/zorvex/zorvex", "--version", nullptr};
    EXPECT_EQ(parseCommandLine(2, argv).request, Request::ShowVersion);
    EXPECT_EQ(parseCommandLine(1, argv).request, Request::Play);
}

struct Answer {
    int status;
    std::string out;
    std::string err;
};

Answer answer(const std::vector<std::string> &arguments) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = answerCommandLine(parseCommandLine(arguments), out, err);
    return {status, out.str(), err.str()};
}

TEST(CommandLineTest, VersionIsTheBuildsVersionOnOneLine) {
    const Answer version = answer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("Zorvex ") + kGameVersion + "\n");
    EXPECT_EQ(version.err, "");
}

TEST(CommandLineTest, HelpListsEveryOptionOnStandardOutput) {
    const Answer help = answer({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("Usage: zorvex [OPTION]...\n", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("\n  -h, --help "), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n      --version "), std::string::npos) << help.out;
    EXPECT_EQ(help.out, usageText());
}

TEST(CommandLineTest, BadOptionNamesItselfThenTheUsageOnStandardErrorWithStatusTwo) {
    const Answer bad = answer({"--frobnicate"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err, "zorvex: unrecognized option '--frobnicate'\n" + usageText());
}

TEST(CommandLineTest, UsageLinesFitATerminal) {
    std::istringstream lines(usageText());
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80u) << line;
    }
}

}  // namespace

namespace {

TEST(CommandLineTest, LevelsAndEditTakeAFile) {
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
