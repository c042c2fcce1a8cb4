#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/Arcade.h"
#include "game/Difficulty.h"
#include "game/FrameClock.h"
#include "game/FrameTimer.h"

class GameSession;

// A recorded game is its header and the inputs of every frame the session
// updated, from the new game to its end. The rules read nothing else: the
// frame's time comes in as whole milliseconds, slow-motion keys and the slow
// beat's rate (the very numbers FrameTimer makes the step of), the paddle as
// where the menus put it, the launch and the menu's End Game as flags.
//
// Bump kReplayRulesVersion with every change that changes what a game's inputs
// lead to; the recorded games under tests/replays fail to verify until then.
// The level generator is part of the rules: a change to what it makes is one too.
constexpr int kReplayRulesVersion = 1;

constexpr const char *kLevelsFromSet = "set";
constexpr const char *kLevelsEndless = "endless";

struct ReplayFrame {
    std::uint16_t milliseconds = 0;   // 0 to FrameTimer::kLongestStepMilliseconds
    std::uint8_t slowMotionKeys = 0;  // 0 to FrameTimer::kSlowMotionKeyCount
    bool paused = false;              // the menus covered the game
    bool launch = false;              // the held balls were launched before the update
    bool endGame = false;             // the menu's End Game, before the update
    float timeScale = 1.0f;           // (0, 1]
    // The paddle moved since the last update: to paddleX, paddleY, or (byPointer)
    // where followMouse maps the pointer in the window at the mouse speed.
    bool paddleMoved = false;
    bool byPointer = false;
    float paddleX = 0.0f;
    float paddleY = 0.0f;
    int pointerX = 0;
    int pointerY = 0;
    int windowWidth = 1;
    int windowHeight = 1;
    float mouseSpeed = 1.0f;

    bool operator==(const ReplayFrame &other) const;
    bool operator!=(const ReplayFrame &other) const { return !(*this == other); }
};

// What the game was, and how it ended.
struct ReplayHeader {
    int rulesVersion = kReplayRulesVersion;
    std::string gameVersion;
    Rules rules = Rules::Classic;
    Difficulty difficulty = Difficulty::Normal;
    std::uint64_t seed = 1;
    // Where the levels came from: kLevelsFromSet (a level file, named, with the
    // hash of its bytes) or kLevelsEndless (the generator, from the seed; no file).
    std::string levelSource = kLevelsFromSet;
    std::string levelSetName;
    std::string levelSetPath;  // as the game found it, from its own folder
    std::uint64_t levelSetHash = 0;
    std::string date;        // UTC, "2026-12-18 05:30:00"
    std::string playerName;  // empty when none was given
    int finalScore = 0;
    int finalLevel = 1;  // counted from 1
    std::uint32_t ticks = 0;
    std::uint32_t frames = 0;
};

// Hard caps on what a replay may claim: a hostile file cannot make a reader
// allocate, or a verifier run, past them. Four and a half hours at 1000
// frames a second (the most the game's loop shows) is far beyond a game; the
// stream's cap holds well over that at the measured size.
constexpr std::uint32_t kMaxReplayFrames = 1u << 24;
constexpr std::size_t kMaxReplayStreamBytes = 8u * 1024u * 1024u;

// A 64-bit FNV-1a: the level set's identity in a header.
std::uint64_t hashBytes(const std::string &bytes);

// A fingerprint of everything the rules carry from tick to tick that a
// divergence would show in: checked every so often, so a replay that parts
// from its recording says where.
std::uint32_t sessionFingerprint(const GameSession &session);

// The frame stream. One tag byte a frame: bits 0-1 the slow-motion keys, 2
// paused, 3 launch, 4 the paddle moved, 5-6 the milliseconds: the same as
// the last frame's, one more, one less, or a change that follows. Then that
// change and the paddle's move as zigzag varints. The move is the pointer's
// change in pixels while the pointer steers (a pixel or two a frame: a byte
// each), else the change of the paddle's float bits (keys, a pad). Tags 0x80
// to 0xBF repeat the last frame 1 to 64 times without launch or move (a
// paddle left still at a steady frame rate costs a byte per 64 frames); 0xC0
// marks End Game on the next frame; 0xC1 is a checkpoint: ticks as a varint
// and the session's fingerprint in four bytes; 0xC2 starts the pointer's
// moves (the window's size as varints, the mouse speed's float bits); 0xC3
// starts the floats' (the paddle's place as two floats' bits to move from);
// 0xC4 gives the next frame the slow beat's rate (a float's bits).
class ReplayStreamWriter {
public:
    // Room for an hour and a half of play at 60 frames a second, reserved
    // once: only a game longer than that grows it (by doubling, not per frame).
    static constexpr std::size_t kReservedBytes = 1u << 20;
    // Between checkpoints: this many frames and this much of the game's time,
    // so that a game at a thousand frames a second is not mostly checkpoints.
    static constexpr std::uint32_t kCheckpointFrames = 120;
    static constexpr std::uint32_t kCheckpointMilliseconds = 2000;

    ReplayStreamWriter();
    void clear();
    void add(const ReplayFrame &frame);
    void checkpoint(std::uint32_t ticks, std::uint32_t fingerprint);
    // The stream as it stands, with any run of repeats written out.
    const std::vector<std::uint8_t> &bytes();
    std::uint32_t frameCount() const { return frames; }

private:
    void flushRun();
    void put(std::uint8_t byte) { out.push_back(byte); }
    void putVarint(std::uint32_t value);
    void putSigned(std::int64_t value);

    void putFloat(float value);

    std::vector<std::uint8_t> out;
    ReplayFrame last;
    bool pointerMoves = false;  // the paddle's moves are the pointer's
    int runLength = 0;
    std::uint32_t frames = 0;
};

class ReplayStreamReader {
public:
    enum class Item { Frame, Checkpoint, End, Bad };

    ReplayStreamReader(const std::uint8_t *data, std::size_t size) : at(data), end(data + size) {}
    // The next frame (in `frame`) or checkpoint (in ticks and fingerprint).
    Item next(ReplayFrame &frame);
    std::uint32_t frameLimit = kMaxReplayFrames;  // more frames than this are refused
    std::uint32_t checkpointTicks = 0;
    std::uint32_t checkpointFingerprint = 0;
    std::uint32_t framesRead = 0;
    const char *problem = "";  // why Bad: an N_()-marked sentence, "a corrupt replay (...)"

private:
    bool getByte(std::uint8_t &byte);
    bool getVarint(std::uint32_t &value);
    bool getSigned(std::int64_t &value);
    bool getFloat(float &value);
    Item bad(const char *why);

    const std::uint8_t *at;
    const std::uint8_t *end;
    ReplayFrame last;
    bool pointerMoves = false;
    float nextRate = 1.0f;  // the slow beat's, for the next frame only
    int repeatsLeft = 0;
    bool endGameNext = false;
};

// Follows a session frame by frame and keeps the game it plays. Called by the
// app around every rules update; a game ends when the rules or the menus end
// it, and `finished` then holds it until the app takes it.
class ReplayRecorder {
public:
    // After the menus' input, before the update: what they did to the game.
    void beforeUpdate(const GameSession &session, bool paused);
    // After the update: the frame's time as the timer measured it.
    void afterUpdate(const GameSession &session);
    // The game running now ends here (quit, a signal): a no-op when none runs.
    void endNow(const GameSession &session);

    bool recording() const { return active; }
    // A whole game is waiting to be taken: its header lacks only the
    // versions, the level set and the date and name, which the app knows.
    bool hasFinishedGame() const { return finishedReady; }
    const ReplayHeader &finishedHeader() const { return finished; }
    const std::vector<std::uint8_t> &finishedStream() { return finishedBytes; }
    void takeFinished() { finishedReady = false; }

private:
    void start(const GameSession &session);
    void finish(const GameSession &session);

    ReplayStreamWriter writer;
    ReplayHeader header;
    ReplayFrame pending;
    bool active = false;
    int phaseAfterUpdate = 0;
    float paddleAfterUpdateX = 0.0f;
    float paddleAfterUpdateY = 0.0f;
    std::uint32_t sinceCheckpoint = 0;
    std::uint32_t millisecondsSinceCheckpoint = 0;
    // A frame of play that ran no tick read nothing of the paddle but to
    // carry a held ball: its move is left for the next frame to carry. Past
    // the tick rate that halves a file and more, and the rules still see
    // every place the paddle stood in a tick.
    bool readsNoPaddle = false;
    std::uint32_t ticksBeforeUpdate = 0;
    bool moveOwed = false;
    ReplayHeader finished;
    std::vector<std::uint8_t> finishedBytes;
    bool finishedReady = false;
};

// A clock that runs by the replay's milliseconds and holds its keys.
class ReplayClock : public FrameClock {
public:
    bool slowMotionKeyDown(int key) const override { return key < keysDown; }
    unsigned milliseconds() const override { return now; }
    unsigned now = 0;
    int keysDown = 0;
};

// Plays a recorded stream into a session whose levels, rules and seed are the
// header's: the session starts a new game and takes each frame as the menus
// and the timer gave it. Checkpoints compare as they come.
class ReplayPlayer {
public:
    enum class Progress { Running, Ended, Diverged, Bad };

    // No more than `frameLimit` frames are played: a header's count.
    ReplayPlayer(GameSession &session, const std::uint8_t *stream, std::size_t size,
                 std::uint32_t frameLimit = kMaxReplayFrames);
    // Starts the game; the session's frame timer becomes the player's.
    void begin();
    // One recorded frame into the session (checkpoints between frames are
    // checked on the way). Running while there is more to play.
    Progress step();
    // The frame just played, for the app's watching (its pause and sound).
    const ReplayFrame &lastFrame() const { return frame; }
    std::uint32_t divergedAtTicks = 0;  // the checkpoint's recorded ticks
    const char *problem() const { return reader.problem; }

private:
    GameSession &session;
    ReplayStreamReader reader;
    ReplayClock clock;
    FrameTimer timer{clock};
    ReplayFrame frame;
};
