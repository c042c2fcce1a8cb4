// The player's name, asked after the game was written, put into its replays:
// the header takes it, the stream stays byte for byte, the game still
// verifies, and last.zrp takes it only while it holds that same game.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "ScratchDir.h"
#include "app/ReplayCheck.h"
#include "store/ReplayFile.h"
#include "store/ReplayShelf.h"

namespace {

const std::string kRecordings = ZORVEX_SOURCE_DIR "/tests/replays/";
// Endless games: their levels come from the seed, so they verify without a level file.
const char *const kGames[] = {"endless_classic_hard.zrp", "endless_arcade_easy.zrp"};

class ReplayNameTest : public ScratchDir {
protected:
    ReplayNameTest() : ScratchDir("zorvex-replay-name-") {}

    // The file as it was, with its name line saying `name` instead.
    static std::string withName(const std::string &bytes, const std::string &name) {
        const std::size_t start = bytes.find("\nname=") + 1;
        const std::size_t end = bytes.find('\n', start);
        return bytes.substr(0, start) + "name=" + name + bytes.substr(end);
    }
    static std::string streamOf(const std::string &bytes) { return bytes.substr(bytes.find("\n\n") + 2); }
};

TEST_F(ReplayNameTest, TheHeaderTakesTheNameTheStreamStaysAndTheGameStillVerifies) {
    for (const char *game : kGames) {
        SCOPED_TRACE(game);
        const std::string path = at(game);
        const std::string before = slurp(kRecordings + game);
        ASSERT_FALSE(before.empty());
        spit(path, before);
        std::string reason;
        ASSERT_TRUE(nameReplayFile(path, "Zoë 100%", &reason)) << reason;
        const std::string after = slurp(path);
        EXPECT_EQ(after, withName(before, "Zo\xC3\xAB%20100%25")) << "only the name's line changed";
        EXPECT_EQ(streamOf(after), streamOf(before));
        const ReplayRead read = readReplayFile(path);
        ASSERT_EQ(read.result, ReplayRead::Result::Ok) << read.problem.english();
        EXPECT_EQ(read.header.playerName, "Zoë 100%");
        EXPECT_TRUE(sameRecordedGame(read, parseReplay(before)));
        std::ostringstream out, err;
        EXPECT_EQ(verifyReplay(path, out, err), 0) << out.str() << err.str();
        EXPECT_NE(out.str().find("they agree"), std::string::npos) << out.str();
    }
}

TEST_F(ReplayNameTest, AFileThatIsNoReplayIsLeftAsItWas) {
    const std::string path = at("damaged.zrp");
    std::string bytes = slurp(kRecordings + kGames[0]);
    bytes[bytes.size() - 3] ^= 0x10;  // the checksum no longer agrees
    spit(path, bytes);
    std::string reason;
    EXPECT_FALSE(nameReplayFile(path, "Ann", &reason));
    EXPECT_NE(reason.find("checksum"), std::string::npos) << reason;
    EXPECT_EQ(slurp(path), bytes);
    EXPECT_FALSE(nameReplayFile(at("missing.zrp"), "Ann", &reason));
    EXPECT_FALSE(std::filesystem::exists(at("missing.zrp")));
}

// The entry's file always; last.zrp only while it is the same game: the next
// game, or another copy of the game, may have written its own there since.
TEST_F(ReplayNameTest, LastTakesTheNameOnlyWhileItHoldsTheSameGame) {
    const std::string game = slurp(kRecordings + kGames[0]);
    const std::string other = slurp(kRecordings + kGames[1]);
    ReplayRead read = parseReplay(game);
    ASSERT_EQ(read.result, ReplayRead::Result::Ok);
    read.stream.back() ^= 0x01;  // the same header over other inputs
    const std::string otherInputs = formatReplay(read.header, read.stream);
    read = parseReplay(game);
    read.header.finalScore += 10;  // the same inputs said to end elsewhere
    const std::string otherEnd = formatReplay(read.header, read.stream);
    const struct {
        const char *what;
        std::string last;  // empty: no last.zrp
        bool named;
    } cases[] = {
        {"the same game", game, true},
        {"the same game, already named", withName(game, "Bob"), true},
        {"another game", other, false},
        {"the same header over other inputs", otherInputs, false},
        {"the same inputs ending elsewhere", otherEnd, false},
        {"no last game", "", false},
    };
    const ReplayShelf shelf(at("replays"));
    const std::string entry = shelf.entryPath("levels.scores.default", 220, "20261218-1-1");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(at("replays"));
        std::filesystem::create_directories(shelf.tableFolder("levels.scores.default"));
        spit(entry, game);
        if (!c.last.empty()) {
            spit(shelf.lastPath(), c.last);
        }
        std::string reason;
        ASSERT_TRUE(shelf.nameEntry(entry, "Cy", &reason)) << reason;
        EXPECT_EQ(readReplayFile(entry).header.playerName, "Cy");
        if (c.last.empty()) {
            EXPECT_FALSE(std::filesystem::exists(shelf.lastPath()));
        } else if (c.named) {
            EXPECT_EQ(slurp(shelf.lastPath()), withName(c.last, "Cy"));
        } else {
            EXPECT_EQ(slurp(shelf.lastPath()), c.last) << "left byte for byte";
        }
    }
    std::filesystem::remove(entry);
    std::string reason;
    EXPECT_FALSE(shelf.nameEntry(entry, "Cy", &reason)) << "the entry's file is gone";
    EXPECT_FALSE(reason.empty());
}

}  // namespace
