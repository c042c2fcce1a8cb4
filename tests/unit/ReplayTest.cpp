// Replays: the frame stream reads back exactly what was written, a game
// played frame by frame replays to the same end under either rules, a
// replay that parts from its recording says where, and the file refuses
// every damaged or foreign form without crashing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "SessionTestSupport.h"
#include "game/Replay.h"
#include "store/ReplayFile.h"
#include "store/ReplayShelf.h"

namespace {

using sessiontest::ManualClock;

ReplayFrame frameOf(int ms, int slow, bool paused, bool launch, bool endGame, float rate, float x, float y) {
    ReplayFrame frame;
    frame.milliseconds = static_cast<std::uint16_t>(ms);
    frame.slowMotionKeys = static_cast<std::uint8_t>(slow);
    frame.paused = paused;
    frame.launch = launch;
    frame.endGame = endGame;
    frame.timeScale = rate;
    frame.paddleX = x;
    frame.paddleY = y;
    return frame;
}

std::vector<ReplayFrame> readAll(const std::vector<std::uint8_t> &bytes,
                                 ReplayStreamReader::Item *last = nullptr) {
    ReplayStreamReader reader(bytes.data(), bytes.size());
    std::vector<ReplayFrame> frames;
    ReplayFrame frame;
    for (;;) {
        const ReplayStreamReader::Item item = reader.next(frame);
        if (item == ReplayStreamReader::Item::Frame) {
            frames.push_back(frame);
        } else if (item != ReplayStreamReader::Item::Checkpoint) {
            if (last) {
                *last = item;
            }
            return frames;
        }
    }
}

ReplayFrame pointerFrame(int ms, int x, int y, int width, int height, float speed) {
    ReplayFrame frame = frameOf(ms, 0, false, false, false, 1.0f, 0.0f, 0.0f);
    frame.paddleMoved = true;
    frame.byPointer = true;
    frame.pointerX = x;
    frame.pointerY = y;
    frame.windowWidth = width;
    frame.windowHeight = height;
    frame.mouseSpeed = speed;
    return frame;
}

ReplayFrame moved(ReplayFrame frame) {
    frame.paddleMoved = true;
    return frame;
}

TEST(ReplayStreamTest, ReadsBackEveryFrameAsWritten) {
    std::vector<ReplayFrame> frames = {
        moved(frameOf(16, 0, false, false, false, 1.0f, 0.0f, 0.0f)),
        frameOf(17, 0, false, true, false, 1.0f, 0.0f, 0.0f),           // a launch
        frameOf(17, 0, false, false, false, 1.0f, 0.0f, 0.0f),          // the same frame: a repeat
        moved(frameOf(0, 3, false, false, false, 1.0f, 3.25f, -1.5f)),  // every slow key, keys steer
        moved(frameOf(250, 1, true, false, false, 1.0f, -3.25f,
                      11.0f)),                                    // paused, across zero, the longest step
        frameOf(250, 1, true, false, true, 1.0f, -3.25f, 11.0f),  // End Game on an otherwise repeated frame
        pointerFrame(16, 400, 300, 800, 600, 1.0f),               // the pointer takes over
        pointerFrame(16, 402, 299, 800, 600, 1.0f),               // a pixel or two
        pointerFrame(16, -5, 700, 800, 600, 1.0f),                // outside the window
        pointerFrame(16, 10, 20, 1024, 768, 0.5f),                // another window, another speed
        moved(frameOf(16, 0, false, false, false, 0.125f, -15.0f, -11.0f)),  // the keys again; the slow beat
        frameOf(16, 0, false, false, false, 0.25f, -15.0f, -11.0f),
        moved(frameOf(16, 2, false, true, false, 1.0f, 1e-30f, -0.0f)),  // tiny and negative zero bits
        pointerFrame(16, 11, 20, 1024, 768, 0.5f),                       // the pointer once more
    };
    for (int i = 0; i < 200; ++i) {  // a long still run: several repeat marks
        frames.push_back(frames.back());
        frames.back().launch = false;
        frames.back().paddleMoved = false;
    }
    ReplayStreamWriter writer;
    std::size_t beforeTheRun = 0;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == frames.size() - 200) {
            beforeTheRun = writer.bytes().size();
        }
        writer.add(frames[i]);
    }
    writer.checkpoint(1234, 0xDEADBEEF);
    ReplayStreamReader::Item end = ReplayStreamReader::Item::Bad;
    const std::vector<ReplayFrame> read = readAll(writer.bytes(), &end);
    EXPECT_EQ(end, ReplayStreamReader::Item::End);
    ASSERT_EQ(read.size(), frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        EXPECT_EQ(read[i], frames[i]) << "frame " << i;
    }
    EXPECT_EQ(writer.frameCount(), frames.size());
    // A run of still frames costs a byte per 64 (the checkpoint takes seven).
    EXPECT_EQ(writer.bytes().size() - beforeTheRun, 4u + 7u);
}

TEST(ReplayStreamTest, RefusesWhatNoRecordingHolds) {
    const struct {
        const char *what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"a repeat before any frame", {0x80}},
        {"an unknown mark", {0xC2}},
        {"End Game and nothing after it", {0x00, 0xC0}},
        {"End Game twice", {0x00, 0xC0, 0xC0, 0x00}},
        {"a step past the longest", {0x60, 0xF6, 0x03}},  // +251 ms
        {"a negative step", {0x40}},                      // one less than none
        {"a cut varint", {0x60, 0x80}},
        {"a varint past 32 bits", {0xC1, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0, 0, 0, 0}},
        {"a paddle far outside the box", {0x10, 0x80, 0x80, 0x80, 0x80, 0x10, 0x00}},
        {"a slow beat of no rate", {0xC4, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {"a slow beat that speeds up", {0xC4, 0x00, 0x00, 0x00, 0x40, 0x00}},  // 2.0f
        {"a slow beat and no frame", {0xC4, 0x00, 0x00, 0x80, 0x3E}},
        {"a cut checkpoint", {0xC1, 0x05, 0x01}},
    };
    for (const auto &c : cases) {
        ReplayStreamReader::Item end = ReplayStreamReader::Item::End;
        readAll(c.bytes, &end);
        EXPECT_EQ(end, ReplayStreamReader::Item::Bad) << c.what;
    }
}

// A game played as the app plays it: the menus' input (paddle, launch, End
// Game), the recorder around the update, frames of uneven length, slow motion
// and a pause under the menu.
class RecordedGame : public ::testing::Test {
protected:
    RecordedGame() {
        session.frameTimer = &timer;
        session.levels.levels.push_back(makeAttractLevel());
        for (int n = 0; n < 3; ++n) {
            Level level;
            for (int i = 0; i < 6; ++i) {
                level.bricks.push_back(
                    sessiontest::cube(-10.0f + 4.0f * static_cast<float>(i), 2.0f * static_cast<float>(n - 1),
                                      20.0f + static_cast<float>(i % 3), 1.5f, 1 + (i + n) % 3));
            }
            session.levels.levels.push_back(level);
        }
        timer.tick();
    }

    // Plays until the game ends or `frames` pass, then ends it from the menu.
    // `quit`: ended by the menu's Quit (or a signal) rather than End Game.
    void play(Rules rules, std::uint64_t seed, int frames, bool quit = false) {
        session.rules = rules;
        session.gameSeed = seed;
        session.enterPhase(PhaseNewGame);
        // At a steady 1 ms a frame, the menu and the launches come as often in time as at 16.
        const int slower = steadyMilliseconds > 0 ? 16 / static_cast<int>(steadyMilliseconds) : 1;
        for (int f = 0; f < frames && !recorder.hasFinishedGame(); ++f) {
            const bool paused = f / slower % 500 >= 480;  // the menu up now and then
            if (!paused && session.phase == PhasePlay) {
                // Follow a ball, off its centre by a walk that turns it about.
                const Ball *ball = session.balls.empty() ? nullptr : &session.balls.front();
                if (ball) {
                    const float offX = static_cast<float>(f % 7 - 3) * 0.2f;
                    const float offY = static_cast<float>(f % 5 - 2) * 0.2f;
                    const float x = ball->position.x + offX;
                    const float y = ball->position.y + offY;
                    if ((f / 1500) % 2 == 0) {
                        // The pointer steers: brought over where the paddle should go.
                        Paddle target = session.paddle;
                        target.position.set(x, y, 0.0f);
                        int pointerX = 0;
                        int pointerY = 0;
                        target.pointerOver(800, 600, pointerX, pointerY);
                        session.paddle.followMouse(pointerX, pointerY, 800, 600);
                    } else {
                        session.paddle.moveBy(x - session.paddle.position.x, y - session.paddle.position.y);
                    }
                }
                if (f % (40 * slower) == 0) {
                    session.launchHeldBalls();
                }
            }
            recorder.beforeUpdate(session, paused);
            // 0 to 22 ms: uneven, and zero at times; or a steady rate when one is set.
            clock.ms += steadyMilliseconds > 0 ? steadyMilliseconds : static_cast<unsigned>((f * 37) % 23);
            clock.keys[0] = f % 300 < 20;                   // slow motion now and then
            timer.timeScale = f % 1000 < 30 ? 0.5f : 1.0f;  // as the slow beat sets it
            session.update(paused);
            if (!paused) {
                session.ageMessages(timer.step);
            }
            recorder.afterUpdate(session);
        }
        if (!recorder.hasFinishedGame() && quit) {
            session.enterPhase(PhaseQuit);
            recorder.endNow(session);  // the shutdown's part
        }
        if (!recorder.hasFinishedGame()) {
            session.enterPhase(PhaseGameOver);  // End Game
            recorder.beforeUpdate(session, true);
            clock.ms += 16;
            session.update(true);
            recorder.afterUpdate(session);
        }
        ASSERT_TRUE(recorder.hasFinishedGame());
    }

    ManualClock clock;
    FrameTimer timer{clock};
    GameSession session;
    ReplayRecorder recorder;
    unsigned steadyMilliseconds = 0;
};

struct Replayed {
    ReplayPlayer::Progress end;
    int score;
    int level;
    std::uint32_t ticks;
    std::uint32_t divergedAt;
};

Replayed replay(const LevelSet &levels, Rules rules, std::uint64_t seed,
                const std::vector<std::uint8_t> &stream, Difficulty difficulty = Difficulty::Normal,
                bool endless = false) {
    GameSession session;
    session.levels = levels;
    session.rules = rules;
    session.gameSeed = seed;
    session.difficulty = difficulty;
    session.endless = endless;
    ReplayPlayer player(session, stream.data(), stream.size());
    player.begin();
    ReplayPlayer::Progress progress;
    while ((progress = player.step()) == ReplayPlayer::Progress::Running) {
    }
    return {progress, session.scoreBoard.score, session.levelCounter + 1, session.ticksPlayed,
            player.divergedAtTicks};
}

// Endless levels come from the seed, and the difficulty changes the play: both
// are in the header, and a game replays only under both.
TEST_F(RecordedGame, AnEndlessGameOfAnyDifficultyReplaysToTheSameEnd) {
    const struct {
        Rules rules;
        Difficulty difficulty;
    } cases[] = {{Rules::Classic, Difficulty::Hard}, {Rules::Arcade, Difficulty::Easy}};
    for (const auto &c : cases) {
        SCOPED_TRACE(difficultyWord(c.difficulty));
        recorder = ReplayRecorder();
        session.difficulty = c.difficulty;
        session.endless = true;
        play(c.rules, 4242, 40000);
        const ReplayHeader &header = recorder.finishedHeader();
        EXPECT_EQ(header.levelSource, kLevelsEndless);
        EXPECT_EQ(header.difficulty, c.difficulty);
        EXPECT_GT(header.finalScore, 0);
        const Replayed again =
            replay(session.levels, c.rules, 4242, recorder.finishedStream(), c.difficulty, true);
        EXPECT_EQ(again.end, ReplayPlayer::Progress::Ended) << "parted before tick " << again.divergedAt;
        EXPECT_EQ(again.score, header.finalScore);
        EXPECT_EQ(again.ticks, header.ticks);
        // Under Normal, or from the set's levels, the same inputs play another game.
        EXPECT_EQ(
            replay(session.levels, c.rules, 4242, recorder.finishedStream(), Difficulty::Normal, true).end,
            ReplayPlayer::Progress::Diverged);
        EXPECT_EQ(replay(session.levels, c.rules, 4242, recorder.finishedStream(), c.difficulty, false).end,
                  ReplayPlayer::Progress::Diverged);
    }
    session.endless = false;
    session.difficulty = Difficulty::Normal;
}

TEST_F(RecordedGame, ReplaysToTheSameEndUnderEitherRules) {
    for (const Rules rules : {Rules::Classic, Rules::Arcade}) {
        recorder = ReplayRecorder();
        play(rules, 99, 40000);
        const ReplayHeader &header = recorder.finishedHeader();
        // The game went somewhere: points, ticks, the menu's pauses.
        EXPECT_GT(header.finalScore, 0);
        EXPECT_GT(header.ticks, 10000u);
        EXPECT_EQ(header.finalScore, session.scoreBoard.score);
        const Replayed again = replay(session.levels, rules, 99, recorder.finishedStream());
        EXPECT_EQ(again.end, ReplayPlayer::Progress::Ended) << "parted before tick " << again.divergedAt;
        EXPECT_EQ(again.score, header.finalScore);
        EXPECT_EQ(again.level, header.finalLevel);
        EXPECT_EQ(again.ticks, header.ticks);
    }
}

// At a thousand frames a second most frames run no tick: the paddle's moves
// in them are left to the next frame that does, and the game still replays
// exactly, held balls, launches and checkpoints included.
TEST_F(RecordedGame, AGameAboveTheTickRateKeepsOnlyTheMovesTheRulesRead) {
    for (const Rules rules : {Rules::Classic, Rules::Arcade}) {
        recorder = ReplayRecorder();
        steadyMilliseconds = 1;
        play(rules, 7, 120000);
        const ReplayHeader &header = recorder.finishedHeader();
        EXPECT_GT(header.finalScore, 0);
        const Replayed again = replay(session.levels, rules, 7, recorder.finishedStream());
        EXPECT_EQ(again.end, ReplayPlayer::Progress::Ended) << "parted before tick " << again.divergedAt;
        EXPECT_EQ(again.score, header.finalScore);
        EXPECT_EQ(again.ticks, header.ticks);
        // The bot moves the paddle in nearly every frame of play; a tick runs in one frame of four.
        const std::vector<std::uint8_t> &stream = recorder.finishedStream();
        ReplayStreamReader reader(stream.data(), stream.size());
        ReplayFrame frame;
        std::uint32_t moves = 0;
        for (ReplayStreamReader::Item item; (item = reader.next(frame)) != ReplayStreamReader::Item::End;) {
            ASSERT_NE(item, ReplayStreamReader::Item::Bad) << reader.problem;
            moves += item == ReplayStreamReader::Item::Frame && frame.paddleMoved;
        }
        EXPECT_GT(moves, header.frames / 8);
        EXPECT_LT(moves, header.frames / 3) << header.frames << " frames";
    }
    steadyMilliseconds = 0;
}

// Quit while the ball waits on a paddle that moved in a frame without a tick:
// that frame's move never came, yet the game replays to its end.
TEST_F(RecordedGame, AQuitRightAfterAMoveLeftForLaterReplaysToItsEnd) {
    session.rules = Rules::Classic;
    session.gameSeed = 11;
    session.enterPhase(PhaseNewGame);
    bool lastFrameRanNoTick = false;
    for (int f = 0; f < 20000 && !(session.phase == PhasePlay && f > 6000 && lastFrameRanNoTick); ++f) {
        session.paddle.followMouse(300 + f % 200, 300, 800, 600);
        recorder.beforeUpdate(session, false);
        const std::uint32_t ticks = session.ticksPlayed;
        clock.ms += 1;
        session.update(false);
        session.ageMessages(timer.step);
        recorder.afterUpdate(session);
        lastFrameRanNoTick = session.ticksPlayed == ticks;
    }
    ASSERT_EQ(session.phase, PhasePlay);
    ASSERT_TRUE(!session.balls.empty() && session.balls.front().held);
    session.enterPhase(PhaseQuit);
    recorder.endNow(session);
    ASSERT_TRUE(recorder.hasFinishedGame());
    const Replayed again = replay(session.levels, Rules::Classic, 11, recorder.finishedStream());
    EXPECT_EQ(again.end, ReplayPlayer::Progress::Ended) << "parted by tick " << again.divergedAt;
    EXPECT_EQ(again.ticks, recorder.finishedHeader().ticks);
}

TEST_F(RecordedGame, AGameEndedByQuitReplaysToItsEnd) {
    play(Rules::Arcade, 3, 9000, true);
    const ReplayHeader &header = recorder.finishedHeader();
    const Replayed again = replay(session.levels, Rules::Arcade, 3, recorder.finishedStream());
    EXPECT_EQ(again.end, ReplayPlayer::Progress::Ended) << "parted by tick " << again.divergedAt;
    EXPECT_EQ(again.score, header.finalScore);
    EXPECT_EQ(again.ticks, header.ticks);
}

TEST_F(RecordedGame, AnotherSeedPartsAndSaysWhere) {
    play(Rules::Arcade, 5, 40000);
    ASSERT_GT(session.scoreBoard.score, 50);
    const Replayed other = replay(session.levels, Rules::Arcade, 6, recorder.finishedStream());
    EXPECT_EQ(other.end, ReplayPlayer::Progress::Diverged);
    EXPECT_LE(other.divergedAt, recorder.finishedHeader().ticks);
}

TEST_F(RecordedGame, AChangedInputPartsFromTheRecording) {
    play(Rules::Classic, 1, 20000);
    // The same stream, checkpoints and all, but for the first launch: the ball waits on the paddle.
    const std::vector<std::uint8_t> &recorded = recorder.finishedStream();
    ReplayStreamReader reader(recorded.data(), recorded.size());
    ReplayStreamWriter writer;
    bool launchTaken = false;
    ReplayFrame frame;
    for (ReplayStreamReader::Item item; (item = reader.next(frame)) != ReplayStreamReader::Item::End;) {
        ASSERT_NE(item, ReplayStreamReader::Item::Bad);
        if (item == ReplayStreamReader::Item::Checkpoint) {
            writer.checkpoint(reader.checkpointTicks, reader.checkpointFingerprint);
            continue;
        }
        if (frame.launch && !launchTaken) {
            frame.launch = false;
            launchTaken = true;
        }
        writer.add(frame);
    }
    ASSERT_TRUE(launchTaken);
    const std::vector<std::uint8_t> stream = writer.bytes();
    EXPECT_EQ(replay(session.levels, Rules::Classic, 1, recorded).end, ReplayPlayer::Progress::Ended);
    const Replayed changed = replay(session.levels, Rules::Classic, 1, stream);
    EXPECT_EQ(changed.end, ReplayPlayer::Progress::Diverged);
}

TEST_F(RecordedGame, TheRecorderAllocatesNothingWhileAGameRuns) {
    play(Rules::Classic, 1, 2000);
    EXPECT_LE(recorder.finishedStream().size(), ReplayStreamWriter::kReservedBytes);
}

// --- The file ---------------------------------------------------------------

ReplayHeader sampleHeader() {
    ReplayHeader header;
    header.gameVersion = "1.2.3";
    header.rules = Rules::Arcade;
    header.difficulty = Difficulty::Hard;
    header.seed = 18446744073709551615ull;
    header.levelSetName = "my set";
    header.levelSetPath = "mylevels/my set.b3d";
    header.levelSetHash = 0x0123456789abcdefull;
    header.date = "2026-12-18 05:30:00";
    header.playerName = "Zoë 100%";
    header.finalScore = 4560;
    header.finalLevel = 7;
    header.ticks = 123456;
    header.frames = 30000;
    return header;
}

TEST(ReplayFileTest, ReadsBackItsHeaderAndStream) {
    const std::vector<std::uint8_t> stream = {0x40, 0x20, 0x8F, 0xC1, 0x05, 1, 2, 3, 4, 0x0A, 0x0A};
    const ReplayRead read = parseReplay(formatReplay(sampleHeader(), stream));
    ASSERT_EQ(read.result, ReplayRead::Result::Ok) << read.problem.english();
    const ReplayHeader &h = read.header;
    const ReplayHeader w = sampleHeader();
    EXPECT_EQ(h.gameVersion, w.gameVersion);
    EXPECT_EQ(h.rules, w.rules);
    EXPECT_EQ(h.difficulty, w.difficulty);
    EXPECT_EQ(h.seed, w.seed);
    EXPECT_EQ(h.levelSource, "set");
    EXPECT_EQ(h.levelSetName, w.levelSetName);
    EXPECT_EQ(h.levelSetPath, w.levelSetPath);
    EXPECT_EQ(h.levelSetHash, w.levelSetHash);
    EXPECT_EQ(h.date, w.date);
    EXPECT_EQ(h.playerName, w.playerName);
    EXPECT_EQ(h.finalScore, w.finalScore);
    EXPECT_EQ(h.finalLevel, w.finalLevel);
    EXPECT_EQ(h.ticks, w.ticks);
    EXPECT_EQ(h.frames, w.frames);
    EXPECT_EQ(read.stream, stream);
}

TEST(ReplayFileTest, EveryCutIsRefusedWithAReason) {
    const std::string whole = formatReplay(sampleHeader(), std::vector<std::uint8_t>(50, 0x81));
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const ReplayRead read = parseReplay(whole.substr(0, length));
        EXPECT_EQ(read.result, ReplayRead::Result::Unreadable) << length;
        EXPECT_FALSE(read.problem.empty());
    }
}

TEST(ReplayFileTest, RefusesDamageAndForeignForms) {
    const std::string whole = formatReplay(sampleHeader(), std::vector<std::uint8_t>(50, 0x81));
    const auto replaced = [&whole](const std::string &from, const std::string &to) {
        std::string text = whole;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    // A key's whole value, whatever the writer made of it.
    const auto withValue = [&whole](const std::string &key, const std::string &value) {
        std::string text = whole;
        const std::size_t start = text.find("\n" + key + "=") + key.size() + 2;
        text.replace(start, text.find('\n', start) - start, value);
        return text;
    };
    const std::size_t unpacked = whole.find("unpacked=50\n");
    std::string flipped = whole;
    flipped[flipped.size() - 5] ^= 0x01;
    // The same deflated bytes, their checksum right, claimed to unpack longer.
    std::string longer = whole;
    longer.replace(unpacked, 12, "unpacked=51\n");
    const struct {
        const char *what;
        std::string text;
        ReplayRead::Result result;
        const char *said;
    } cases[] = {
        {"a flipped byte", flipped, ReplayRead::Result::Unreadable, "checksum"},
        {"bytes after the end", whole + "x", ReplayRead::Result::Unreadable, "after its end"},
        {"a newer version", replaced("zorvex-replay 1\n", "zorvex-replay 2\n"),
         ReplayRead::Result::OtherVersion, "recorded with version 1.2.3, newer"},
        {"an older version", replaced("zorvex-replay 1\n", "zorvex-replay 0\n"),
         ReplayRead::Result::Unreadable, "no version"},
        {"a huge stream length", withValue("stream", "99999999999"), ReplayRead::Result::Unreadable,
         "header"},
        {"a hostile unpacked length", withValue("unpacked", "4294967295"), ReplayRead::Result::Unreadable,
         "header"},
        {"frames that unpack short of their length", longer, ReplayRead::Result::Unreadable, "do not unpack"},
        {"a stranger after the keys", replaced("unpacked=", "unzipped="), ReplayRead::Result::Unreadable,
         "header"},
        {"a hostile frame count", replaced("frames=30000", "frames=4294967295"),
         ReplayRead::Result::Unreadable, "header"},
        {"other rules", replaced("rules=arcade", "rules=chess"), ReplayRead::Result::Unreadable, "rules"},
        {"another difficulty", replaced("difficulty=hard", "difficulty=ultra"),
         ReplayRead::Result::Unreadable, "difficulty"},
        {"a generator of levels", replaced("levels=set", "levels=maze"), ReplayRead::Result::Unreadable,
         "levels"},
        {"a broken escape", replaced("name=Zo", "name=%G"), ReplayRead::Result::Unreadable, "name"},
        {"a key missing", replaced("seed=", "sees="), ReplayRead::Result::Unreadable, "seed"},
        {"not a replay", "P3\n1 1\n", ReplayRead::Result::Unreadable, "not a Zorvex replay"},
    };
    for (const auto &c : cases) {
        const ReplayRead read = parseReplay(c.text);
        EXPECT_EQ(read.result, c.result) << c.what;
        EXPECT_NE(read.problem.english().find(c.said), std::string::npos)
            << c.what << ": " << read.problem.english();
    }
}

// The first recordings held their frames as they are, with no `unpacked` line;
// they must read as before.
TEST(ReplayFileTest, ReadsFramesStoredUnpacked) {
    const std::vector<std::uint8_t> stream = {0x40, 0x20, 0x8F, 0xC1, 0x05, 1, 2, 3, 4, 0x0A, 0x0A};
    std::string text = formatReplay(sampleHeader(), std::vector<std::uint8_t>());
    const std::size_t streamLine = text.find("stream=");
    text.erase(streamLine);
    char check[9];
    std::uint32_t hash = 2166136261u;  // the header's FNV-1a of the stored bytes
    for (const std::uint8_t byte : stream) {
        hash = (hash ^ byte) * 16777619u;
    }
    std::snprintf(check, sizeof check, "%08x", hash);
    text += "stream=" + std::to_string(stream.size()) + "\ncheck=" + check + "\n\n";
    text.append(stream.begin(), stream.end());
    const ReplayRead read = parseReplay(text);
    ASSERT_EQ(read.result, ReplayRead::Result::Ok) << read.problem.english();
    EXPECT_EQ(read.stream, stream);
}

// Deflated, the frames of a long game of steady pointer moves take a fraction of their bytes.
TEST(ReplayFileTest, StoresFramesDeflated) {
    ReplayStreamWriter writer;
    for (int i = 0; i < 3600; ++i) {
        ReplayFrame frame;
        frame.milliseconds = static_cast<std::uint16_t>(i % 3 == 0 ? 6 : 7);  // 144 frames a second
        frame.paddleMoved = true;
        frame.byPointer = true;
        frame.pointerX = 400 + (i / 4) % 200;
        frame.pointerY = 300 - (i / 7) % 50;
        frame.windowWidth = 800;
        frame.windowHeight = 600;
        writer.add(frame);
    }
    const std::vector<std::uint8_t> frames = writer.bytes();
    const std::string text = formatReplay(sampleHeader(), frames);
    const std::size_t stored = text.size() - text.find("\n\n") - 2;
    EXPECT_LT(stored * 3, frames.size()) << stored << " of " << frames.size();
    EXPECT_NE(text.find("unpacked=" + std::to_string(frames.size()) + "\n"), std::string::npos);
    const ReplayRead read = parseReplay(text);
    ASSERT_EQ(read.result, ReplayRead::Result::Ok) << read.problem.english();
    EXPECT_EQ(read.stream, frames);
}

TEST(ReplayFileTest, AnOlderRulesVersionNamesTheGameThatRecordedIt) {
    ReplayHeader header = sampleHeader();
    header.rulesVersion = kReplayRulesVersion + 1;  // stands for any other
    std::string text = formatReplay(header, {});
    text.replace(text.find("zorvex-replay "), 15, "zorvex-replay " + std::to_string(kReplayRulesVersion + 1));
    const ReplayRead read = parseReplay(text);
    EXPECT_EQ(read.result, ReplayRead::Result::OtherVersion);
    EXPECT_NE(read.problem.english().find("recorded with version 1.2.3"), std::string::npos)
        << read.problem.english();
}

TEST(ReplayFileTest, SaysWhenItsLevelSetIsMissingOrChanged) {
    ReplayHeader header = sampleHeader();
    header.levelSetHash = hashBytes("levels");
    EXPECT_TRUE(checkReplayLevelSet(header, "levels", true).empty());
    EXPECT_NE(checkReplayLevelSet(header, "levels!", true).english().find("has changed"), std::string::npos);
    EXPECT_NE(checkReplayLevelSet(header, "", false).english().find("is missing"), std::string::npos);
}

// --- The shelf --------------------------------------------------------------

class ReplayShelfTest : public ScratchDir {
protected:
    ReplayShelfTest() : ScratchDir("zorvex-shelf-") {}
    void put(const ReplayShelf &shelf, int score, const std::string &stamp) {
        ASSERT_TRUE(writeReplayFile(shelf.entryPath("levels.scores.a/b", score, stamp), sampleHeader(), {}));
    }
};

TEST_F(ReplayShelfTest, TiesEntriesToFilesByScoreAndDropsWhatLeftTheTable) {
    const ReplayShelf shelf(at("replays"));
    // Two copies of the game kept a 500 each, under stamps of their own.
    put(shelf, 500, "20261218-1-1");
    put(shelf, 500, "20261218-2-1");
    put(shelf, 300, "20261218-1-2");
    put(shelf, 40, "20261218-1-3");
    const std::vector<int> table = {50, 60, 70, 80, 90, 95, 100, 300, 500, 500};
    shelf.prune("levels.scores.a/b", table);
    const std::vector<std::string> files = shelf.entryFiles("levels.scores.a/b", table);
    ASSERT_EQ(files.size(), table.size());
    EXPECT_EQ(files[9], shelf.entryPath("levels.scores.a/b", 500, "20261218-1-1"));
    EXPECT_EQ(files[8], shelf.entryPath("levels.scores.a/b", 500, "20261218-2-1"));
    EXPECT_EQ(files[7], shelf.entryPath("levels.scores.a/b", 300, "20261218-1-2"));
    EXPECT_EQ(files[6], "");  // the 100 was never recorded
    EXPECT_EQ(files[0], "");
    EXPECT_FALSE(std::ifstream(shelf.entryPath("levels.scores.a/b", 40, "20261218-1-3")).good());
    // The table's key is one folder, whatever it holds.
    EXPECT_EQ(shelf.tableFolder("levels.scores.a/b"), at("replays") + "/levels.scores.a%2Fb");
}

}  // namespace
