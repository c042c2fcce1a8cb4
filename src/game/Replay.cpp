/*
 * Records a game as a compact byte stream and plays it back through the same GameSession code. The
 * recorder wraps each session update: beforeUpdate() takes the input, afterUpdate() adds the
 * timer's values and hands the frame to the stream writer. The writer stores changes against the
 * last frame and folds uneventful frames into runs; the reader keeps the same running state, so
 * both sides must change it in step. Fingerprints of the session, written at checkpoints, let the
 * player notice where a replay parts from the recorded game.
 */
#include "game/Replay.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/Field.h"
#include "game/GameSession.h"
#include "game/Translate.h"

namespace {

// A plain frame's tag uses bits 0 to 6 and leaves bit 7 clear, which is how the reader tells it
// from runs and marks.
constexpr std::uint8_t kSlowKeysMask = 0x03;
constexpr std::uint8_t kPausedBit = 0x04;
constexpr std::uint8_t kLaunchBit = 0x08;
constexpr std::uint8_t kPaddleBit = 0x10;
// Bits 5-6: the milliseconds as the last frame's, one more, one less, or a change that follows.
constexpr int kMillisecondsShift = 5;
constexpr std::uint8_t kSameMilliseconds = 0, kOneMore = 1, kOneLess = 2, kChangeFollows = 3;
// The longest run gives 0xBF, just below kEndGameTag; a longer one would collide with the marks.
constexpr std::uint8_t kRepeatTag = 0x80;  // 0x80 + (n - 1), n from 1 to 64
constexpr int kLongestRun = 64;
constexpr std::uint8_t kEndGameTag = 0xC0;
constexpr std::uint8_t kCheckpointTag = 0xC1;
constexpr std::uint8_t kPointerTag = 0xC2;
constexpr std::uint8_t kFloatsTag = 0xC3;
constexpr std::uint8_t kRateTag = 0xC4;
// Far beyond any screen; the mouse speed's choices lie well inside its range.
constexpr std::uint32_t kLargestWindow = 65535;
constexpr std::int64_t kFarthestPointer = 1 << 20;
constexpr float kFastestMouse = 16.0f;

// The paddle never leaves the box; anything far outside it is no recording of ours.
constexpr float kFarestPaddle = 64.0f;

// Floats are compared and stored by their bits, so a replay gets back exactly the value recorded:
// 0.0 and -0.0 count as different, and a NaN equals itself.
std::int32_t bitsOf(float value) {
    std::int32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOf(std::int32_t bits) {
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// One FNV-1a round for each byte, lowest first, so the result does not depend on the machine's
// byte order.
std::uint32_t mix(std::uint32_t hash, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        hash = (hash ^ ((value >> (8 * i)) & 0xFFu)) * 16777619u;
    }
    return hash;
}

std::uint32_t mixFloat(std::uint32_t hash, float value) {
    return mix(hash, static_cast<std::uint32_t>(bitsOf(value)));
}

// A frame that a repeat tag can stand for: nothing happened in it but time.
bool repeats(const ReplayFrame &frame, const ReplayFrame &last) {
    // The paddle's place need not be compared, since a frame that moves it is no repeat. The time
    // scale is, because a repeat takes it over from the last frame.
    return !frame.launch && !frame.endGame && !frame.paddleMoved && frame.milliseconds == last.milliseconds &&
           frame.slowMotionKeys == last.slowMotionKeys && frame.paused == last.paused &&
           bitsOf(frame.timeScale) == bitsOf(last.timeScale);
}

bool samePointerWindow(const ReplayFrame &a, const ReplayFrame &b) {
    return a.windowWidth == b.windowWidth && a.windowHeight == b.windowHeight &&
           bitsOf(a.mouseSpeed) == bitsOf(b.mouseSpeed);
}

}  // namespace

// Compares what a frame does: with no move its paddle and pointer fields are ignored, and with one
// only the fields of the form in use count.
bool ReplayFrame::operator==(const ReplayFrame &other) const {
    if (!(milliseconds == other.milliseconds && slowMotionKeys == other.slowMotionKeys &&
          paused == other.paused && launch == other.launch && endGame == other.endGame &&
          bitsOf(timeScale) == bitsOf(other.timeScale) && paddleMoved == other.paddleMoved)) {
        return false;
    }
    if (!paddleMoved) {
        return true;  // where it stands is the last update's
    }
    if (byPointer != other.byPointer) {
        return false;
    }
    return byPointer
               ? pointerX == other.pointerX && pointerY == other.pointerY && samePointerWindow(*this, other)
               : bitsOf(paddleX) == bitsOf(other.paddleX) && bitsOf(paddleY) == bitsOf(other.paddleY);
}

// 64-bit FNV-1a. An empty string gives the starting value.
std::uint64_t hashBytes(const std::string &bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : bytes) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
}

std::uint32_t sessionFingerprint(const GameSession &session) {
    // Not the phase: a game ended by Quit or a signal is finished with the
    // menus' phase in force, which its replay never enters.
    std::uint32_t hash = 2166136261u;
    // Both the recorder and the player call this, and the order of the values matters: adding,
    // dropping or swapping one makes the checkpoints of replays already recorded fail to match.
    hash = mix(hash, static_cast<std::uint32_t>(session.scoreBoard.score));
    hash = mix(hash, static_cast<std::uint32_t>(session.scoreBoard.lives));
    hash = mix(hash, static_cast<std::uint32_t>(session.levelCounter));
    hash = mix(hash, session.ticksPlayed);
    hash = mix(hash, static_cast<std::uint32_t>(session.random.currentState()));
    hash = mix(hash, static_cast<std::uint32_t>(session.balls.size()));
    for (const Ball &ball : session.balls) {
        hash = mixFloat(hash, ball.position.x);
        hash = mixFloat(hash, ball.position.y);
        hash = mixFloat(hash, ball.position.z);
        hash = mixFloat(hash, ball.velocity.z);
    }
    hash = mix(hash, static_cast<std::uint32_t>(session.breakableCount));
    return hash;
}

// --- Writing -----------------------------------------------------------------

ReplayStreamWriter::ReplayStreamWriter() {
    out.reserve(kReservedBytes);
}

void ReplayStreamWriter::clear() {
    out.clear();  // keeps the room reserved
    last = ReplayFrame();
    pointerMoves = false;
    runLength = 0;
    frames = 0;
}

// Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xAC 0x02.
void ReplayStreamWriter::putVarint(std::uint32_t value) {
    while (value >= 0x80u) {
        put(static_cast<std::uint8_t>(value | 0x80u));
        value >>= 7;
    }
    put(static_cast<std::uint8_t>(value));
}

// Signs alternate in the zigzag: 0, -1, 1, -2 become 0, 1, 2, 3. Negating value + 1 rather than
// value keeps even the lowest 64-bit number from overflowing.
void ReplayStreamWriter::putSigned(std::int64_t value) {
    // Zigzag: small changes either way take one byte. A float's bits change by
    // at most 2^32 - 1, which fits the varint's 32 bits after the zigzag.
    const std::uint64_t zigzag = value < 0 ? (static_cast<std::uint64_t>(-(value + 1)) << 1) | 1u
                                           : static_cast<std::uint64_t>(value) << 1;
    // The loop is written out in 64 bits because the zigzag of a float's change can need 33, one
    // more than putVarint() takes.
    std::uint64_t rest = zigzag;
    while (rest >= 0x80u) {
        put(static_cast<std::uint8_t>(rest | 0x80u));
        rest >>= 7;
    }
    put(static_cast<std::uint8_t>(rest));
}

void ReplayStreamWriter::putFloat(float value) {
    const std::uint32_t bits = static_cast<std::uint32_t>(bitsOf(value));
    for (int i = 0; i < 4; ++i) {
        put(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
}

// Splits a long run over several tags: 130 repeats are written as 0xBF, 0xBF and 0x81, for 64, 64
// and 2.
void ReplayStreamWriter::flushRun() {
    while (runLength > 0) {
        const int n = runLength < kLongestRun ? runLength : kLongestRun;
        put(static_cast<std::uint8_t>(kRepeatTag + (n - 1)));
        runLength -= n;
    }
}

void ReplayStreamWriter::add(const ReplayFrame &frame) {
    ++frames;
    // The first frame is written out in full even when it equals the default one, because the
    // reader refuses a repeat with nothing before it.
    if (frames > 1 && repeats(frame, last)) {
        ++runLength;
        return;
    }
    // The waiting run repeats the previous frame, so it must go out before any mark or change of
    // this one.
    flushRun();
    if (frame.endGame) {
        put(kEndGameTag);
    }
    const bool paddleMoved = frame.paddleMoved;
    // The window and mouse speed are sent only when pointer moves begin or one of them changes;
    // later moves cost just the two pointer changes.
    if (paddleMoved && frame.byPointer && (!pointerMoves || !samePointerWindow(frame, last))) {
        put(kPointerTag);
        putVarint(static_cast<std::uint32_t>(frame.windowWidth));
        putVarint(static_cast<std::uint32_t>(frame.windowHeight));
        putFloat(frame.mouseSpeed);
        pointerMoves = true;
        last.windowWidth = frame.windowWidth;
        last.windowHeight = frame.windowHeight;
        last.mouseSpeed = frame.mouseSpeed;
    } else if (paddleMoved && !frame.byPointer && pointerMoves) {
        // The reader cannot know where the pointer put the paddle: say where it moves from.
        put(kFloatsTag);
        putFloat(frame.paddleX);
        putFloat(frame.paddleY);
        pointerMoves = false;
        // With the last place set to the new one, the two changes written below are zero and take
        // one byte each.
        last.paddleX = frame.paddleX;
        last.paddleY = frame.paddleY;
    }
    // The rate holds for one written frame, and the reader falls back to 1 after it. A slowed
    // frame therefore carries its own mark, except in a run, which takes the rate from the frame
    // it repeats.
    if (frame.timeScale != 1.0f) {
        put(kRateTag);
        putFloat(frame.timeScale);
    }
    // Frame times jitter by a millisecond (16, 17, 16...): that costs no byte.
    const int change = static_cast<int>(frame.milliseconds) - last.milliseconds;
    // From 16 to 17 the tag says it all; from 16 to 20 it says a change follows, and 4 is written
    // as the byte 0x08.
    const std::uint8_t milliseconds = change == 0    ? kSameMilliseconds
                                      : change == 1  ? kOneMore
                                      : change == -1 ? kOneLess
                                                     : kChangeFollows;
    std::uint8_t tag = static_cast<std::uint8_t>(frame.slowMotionKeys & kSlowKeysMask);
    tag |= frame.paused ? kPausedBit : 0;
    tag |= frame.launch ? kLaunchBit : 0;
    tag |= paddleMoved ? kPaddleBit : 0;
    tag |= static_cast<std::uint8_t>(milliseconds << kMillisecondsShift);
    put(tag);
    if (milliseconds == kChangeFollows) {
        putSigned(change);
    }
    if (paddleMoved && pointerMoves) {
        putSigned(static_cast<std::int64_t>(frame.pointerX) - last.pointerX);
        putSigned(static_cast<std::int64_t>(frame.pointerY) - last.pointerY);
        last.pointerX = frame.pointerX;
        last.pointerY = frame.pointerY;
    } else if (paddleMoved) {
        // Neighbouring floats of one sign have neighbouring bit patterns, so a small move gives a
        // small whole number, and adding it back restores the float exactly.
        putSigned(static_cast<std::int64_t>(bitsOf(frame.paddleX)) - bitsOf(last.paddleX));
        putSigned(static_cast<std::int64_t>(bitsOf(frame.paddleY)) - bitsOf(last.paddleY));
        last.paddleX = frame.paddleX;
        last.paddleY = frame.paddleY;
    }
    // Launch, end and move are not carried over: they belong to one frame, and repeats() looks for
    // them only in the new one.
    last.milliseconds = frame.milliseconds;
    last.slowMotionKeys = frame.slowMotionKeys;
    last.paused = frame.paused;
    last.timeScale = frame.timeScale;
}

void ReplayStreamWriter::checkpoint(std::uint32_t ticks, std::uint32_t fingerprint) {
    // The fingerprint describes the session after the frames added so far, so those still waiting
    // in a run must come before it.
    flushRun();
    put(kCheckpointTag);
    putVarint(ticks);
    for (int i = 0; i < 4; ++i) {
        put(static_cast<std::uint8_t>(fingerprint >> (8 * i)));
    }
}

const std::vector<std::uint8_t> &ReplayStreamWriter::bytes() {
    // Without this the frames of an unfinished run would be missing from the bytes. The reference
    // is to the writer's own buffer, which clear() empties.
    flushRun();
    return out;
}

// --- Reading -----------------------------------------------------------------

ReplayStreamReader::Item ReplayStreamReader::bad(const char *why) {
    problem = why;
    // No further byte is decoded after an error.
    at = end;
    return Item::Bad;
}

bool ReplayStreamReader::getByte(std::uint8_t &byte) {
    if (at == end) {
        return false;
    }
    byte = *at++;
    return true;
}

bool ReplayStreamReader::getVarint(std::uint32_t &value) {
    value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        std::uint8_t byte = 0;
        if (!getByte(byte)) {
            return false;
        }
        // The fifth byte has room for four bits only. The test refuses a continuation bit there as
        // well, so a value ends within five bytes.
        if (shift == 28 && byte > 0x0F) {
            return false;  // past 32 bits
        }
        value |= static_cast<std::uint32_t>(byte & 0x7Fu) << shift;
        if ((byte & 0x80u) == 0) {
            return true;
        }
    }
    return false;
}

bool ReplayStreamReader::getFloat(float &value) {
    std::uint8_t b[4] = {};
    if (!getByte(b[0]) || !getByte(b[1]) || !getByte(b[2]) || !getByte(b[3])) {
        return false;
    }
    // Joined as unsigned numbers, since shifting a high byte into a signed one's top bit is a
    // trap; the order mirrors putFloat().
    value = floatOf(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
        static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24));
    return true;
}

bool ReplayStreamReader::getSigned(std::int64_t &value) {
    std::uint64_t zigzag = 0;
    for (int shift = 0; shift < 42; shift += 7) {
        std::uint8_t byte = 0;
        if (!getByte(byte)) {
            return false;
        }
        zigzag |= static_cast<std::uint64_t>(byte & 0x7Fu) << shift;
        if ((byte & 0x80u) == 0) {
            // The limit is 33 bits, one for the sign and 32 for the size. Five bytes can carry 35,
            // so the length alone would not keep larger values out.
            if (zigzag > 0x1FFFFFFFFull) {
                return false;  // more than any float's bits can change by
            }
            // Undoes putSigned(): 3 has its low bit set and gives -1 - 1 = -2, while 4 gives 2.
            value = (zigzag & 1u) ? -static_cast<std::int64_t>(zigzag >> 1) - 1
                                  : static_cast<std::int64_t>(zigzag >> 1);
            return true;
        }
    }
    return false;
}

ReplayStreamReader::Item ReplayStreamReader::next(ReplayFrame &frame) {
    // A run is handed out one frame per call before another byte is read, so a mark behind it
    // takes effect after its last frame.
    if (repeatsLeft > 0) {
        if (framesRead >= frameLimit) {
            // TRANSLATORS: why zorvex --verify cannot play a replay to its end, after "zorvex: FILE: ".
            // A replay's frames are the player's moves, one for each picture the game drew.
            return bad(N_("a corrupt replay (it holds more frames than its header says)"));
        }
        --repeatsLeft;
        ++framesRead;
        frame = last;
        return Item::Frame;
    }
    // Marks that set up the next frame come first, any number of them; a loop,
    // not a call per mark, so no file can make the reading run deep.
    std::uint8_t tag = 0;
    for (;;) {
        if (!getByte(tag)) {
            // The stream may stop only between frames: an end mark or a rate still waiting for its
            // frame means something was cut off.
            return endGameNext || nextRate != 1.0f ? bad(N_("a corrupt replay (it ends inside a frame)"))
                                                   : Item::End;
        }
        // The frame is left untouched; the caller compares the two checkpoint values with its
        // session and calls again.
        if (tag == kCheckpointTag) {
            std::uint8_t b[4] = {};
            if (!getVarint(checkpointTicks) || !getByte(b[0]) || !getByte(b[1]) || !getByte(b[2]) ||
                !getByte(b[3])) {
                return bad(N_("a corrupt replay (it ends inside a checkpoint)"));
            }
            checkpointFingerprint = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                                    static_cast<std::uint32_t>(b[2]) << 16 |
                                    static_cast<std::uint32_t>(b[3]) << 24;
            return Item::Checkpoint;
        }
        if (tag == kEndGameTag) {
            if (endGameNext) {
                return bad(N_("a corrupt replay (its frames end the game twice)"));
            }
            endGameNext = true;
            continue;
        }
        if (tag == kPointerTag) {
            std::uint32_t width = 0;
            std::uint32_t height = 0;
            float speed = 0.0f;
            if (!getVarint(width) || !getVarint(height) || !getFloat(speed)) {
                return bad(N_("a corrupt replay (it ends inside a window's size)"));
            }
            // A side of zero would be divided by in followMouse(). The speed is tested for being
            // inside its range and then negated, so a NaN, which fails every comparison, is
            // refused too.
            if (width == 0 || height == 0 || width > kLargestWindow || height > kLargestWindow ||
                !(speed > 0.0f && speed <= kFastestMouse)) {
                return bad(N_(
                    "a corrupt replay (its frames hold a window or a mouse speed the game does not have)"));
            }
            last.windowWidth = static_cast<int>(width);
            last.windowHeight = static_cast<int>(height);
            last.mouseSpeed = speed;
            pointerMoves = true;
            continue;
        }
        if (tag == kFloatsTag) {
            float x = 0.0f;
            float y = 0.0f;
            if (!getFloat(x) || !getFloat(y)) {
                return bad(N_("a corrupt replay (it ends inside the paddle's place)"));
            }
            // Negated for the same reason: a NaN place must not pass.
            if (!(std::fabs(x) <= kFarestPaddle && std::fabs(y) <= kFarestPaddle)) {
                return bad(N_("a corrupt replay (its frames move the paddle out of the box)"));
            }
            last.paddleX = x;
            last.paddleY = y;
            // From here on moves are read as changes of the paddle's floats, starting at this
            // place, until another pointer mark.
            pointerMoves = false;
            continue;
        }
        if (tag == kRateTag) {
            if (!getFloat(nextRate)) {
                return bad(N_("a corrupt replay (it ends inside a frame)"));
            }
            // Zero would stop the game's time. The writer sends no mark for exactly 1, but one is
            // accepted.
            if (!(nextRate > 0.0f && nextRate <= 1.0f)) {
                return bad(
                    N_("a corrupt replay (its frames slow the game by a rate the game does not have)"));
            }
            continue;
        }
        if (tag > kRateTag) {
            return bad(N_("a corrupt replay (its frames hold an unknown mark)"));
        }
        break;
    }
    // Checked before the frame is decoded. Marks and checkpoints do not count towards the limit.
    if (framesRead >= frameLimit) {
        return bad(N_("a corrupt replay (it holds more frames than its header says)"));
    }
    if (tag >= kRepeatTag) {
        // A repeat has no flags of its own, so it cannot carry a waiting end of the game.
        if (framesRead == 0 || endGameNext) {
            return bad(N_("a corrupt replay (its frames repeat a frame that is not there)"));
        }
        // This call returns the run's first frame, so tag 0x82, a run of three, leaves two.
        repeatsLeft = tag - kRepeatTag;
        ++framesRead;
        frame = last;
        return Item::Frame;
    }

    // Works on a copy: the running state changes only once the whole frame has been read and found
    // good.
    ReplayFrame read = last;
    read.slowMotionKeys = static_cast<std::uint8_t>(tag & kSlowKeysMask);
    read.paused = (tag & kPausedBit) != 0;
    read.launch = (tag & kLaunchBit) != 0;
    read.endGame = endGameNext;
    endGameNext = false;
    // Two bits can say 3, so the count is held against the number of keys there are.
    if (read.slowMotionKeys > FrameTimer::kSlowMotionKeyCount) {
        return bad(N_("a corrupt replay (its frames hold more slow-motion keys than there are)"));
    }
    const std::uint8_t milliseconds = (tag >> kMillisecondsShift) & 3u;
    if (milliseconds != kSameMilliseconds) {
        std::int64_t change = milliseconds == kOneMore ? 1 : -1;
        if (milliseconds == kChangeFollows && !getSigned(change)) {
            return bad(N_("a corrupt replay (it ends inside a frame)"));
        }
        // Added in 64 bits and checked before narrowing; otherwise a huge change could wrap round
        // into a believable time.
        const std::int64_t ms = static_cast<std::int64_t>(last.milliseconds) + change;
        if (ms < 0 || ms > FrameTimer::kLongestStepMilliseconds) {
            return bad(N_("a corrupt replay (one of its frames is longer than the game allows)"));
        }
        read.milliseconds = static_cast<std::uint16_t>(ms);
    }
    read.paddleMoved = (tag & kPaddleBit) != 0;
    read.byPointer = pointerMoves;
    if (read.paddleMoved && pointerMoves) {
        std::int64_t dx = 0;
        std::int64_t dy = 0;
        if (!getSigned(dx) || !getSigned(dy)) {
            return bad(N_("a corrupt replay (it ends inside a frame)"));
        }
        // The change may be far larger than an int, so the sum stays in 64 bits until it is known
        // to lie within bounds.
        const std::int64_t x = read.pointerX + dx;
        const std::int64_t y = read.pointerY + dy;
        if (x < -kFarthestPointer || x > kFarthestPointer || y < -kFarthestPointer || y > kFarthestPointer) {
            return bad(N_("a corrupt replay (its frames move the pointer beyond any screen)"));
        }
        read.pointerX = static_cast<int>(x);
        read.pointerY = static_cast<int>(y);
    } else if (read.paddleMoved) {
        std::int64_t dx = 0;
        std::int64_t dy = 0;
        if (!getSigned(dx) || !getSigned(dy)) {
            return bad(N_("a corrupt replay (it ends inside a frame)"));
        }
        const std::int64_t x = static_cast<std::int64_t>(bitsOf(last.paddleX)) + dx;
        const std::int64_t y = static_cast<std::int64_t>(bitsOf(last.paddleY)) + dy;
        // First the sum must be a 32-bit pattern at all; only then can it be turned into a float
        // and that float checked against the box.
        if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX) {
            return bad(N_("a corrupt replay (its frames move the paddle out of the box)"));
        }
        read.paddleX = floatOf(static_cast<std::int32_t>(x));
        read.paddleY = floatOf(static_cast<std::int32_t>(y));
        if (!(std::fabs(read.paddleX) <= kFarestPaddle && std::fabs(read.paddleY) <= kFarestPaddle)) {
            return bad(N_("a corrupt replay (its frames move the paddle out of the box)"));
        }
    }
    read.timeScale = nextRate;
    // The rate was for this frame alone; repeats of it take theirs from the stored frame.
    nextRate = 1.0f;
    frame = read;
    last = read;
    last.launch = false;
    last.endGame = false;
    last.paddleMoved = false;  // a repeat moves nothing
    ++framesRead;
    return Item::Frame;
}

// --- Recording ---------------------------------------------------------------

void ReplayRecorder::start(const GameSession &session) {
    writer.clear();
    header = ReplayHeader();
    // Rules, difficulty, level source and seed are the game's starting conditions, kept in the
    // header because the stream holds only what happens afterwards.
    header.rules = session.rules;
    header.difficulty = session.difficulty;
    header.levelSource = session.endless ? kLevelsEndless : kLevelsFromSet;
    header.seed = session.gameSeed;
    active = true;
    sinceCheckpoint = 0;
    millisecondsSinceCheckpoint = 0;
    moveOwed = false;
}

void ReplayRecorder::finish(const GameSession &session) {
    header.finalScore = session.scoreBoard.score;
    // The counter starts below the level's number: a counter of 0 is stored as level 1.
    header.finalLevel = session.levelCounter + 1;
    header.ticks = session.ticksPlayed;
    header.frames = writer.frameCount();
    // A game quit just after a frame whose move was left for later ends
    // without its last checkpoint: a held ball would stand where the paddle
    // was. The score, level and ticks are still compared at the end.
    if (!moveOwed) {
        writer.checkpoint(session.ticksPlayed, sessionFingerprint(session));
    }
    finished = header;
    // A copy at the end of a game, not per frame: the writer's room stays for the next game.
    finishedBytes = writer.bytes();
    finishedReady = true;
    // From here endNow() does nothing, and updates record nothing until start() is called again.
    active = false;
}

void ReplayRecorder::beforeUpdate(const GameSession &session, bool paused) {
    // Must run just before the session's update and be paired with afterUpdate(), which completes
    // this same pending frame and writes it.
    pending = ReplayFrame();
    if (session.phase == PhaseNewGame) {
        if (active) {
            finish(session);  // a new game over the one running ends it
        }
        if (session.scoresKept) {
            start(session);  // the editor's test play is no game to keep
        }
    } else if (active && session.phase != phaseAfterUpdate) {
        // The phase was changed between two updates, not by one. A game over is recorded as part
        // of this frame, so that the player makes the same change before its update; any other
        // change closes the recording at once.
        if (session.phase == PhaseGameOver) {
            pending.endGame = true;
        } else {
            finish(session);
        }
    }
    if (!active) {
        return;
    }
    pending.paused = paused;
    pending.launch = session.launchAsked;
    const Paddle &paddle = session.paddle;
    pending.paddleX = paddle.position.x;
    pending.paddleY = paddle.position.y;
    // Compares with the place after the last update, so a move made by the update itself is not
    // recorded as input. The first frame states its place in any case, and a move held back
    // earlier is made good here.
    pending.paddleMoved = bitsOf(pending.paddleX) != bitsOf(paddleAfterUpdateX) ||
                          bitsOf(pending.paddleY) != bitsOf(paddleAfterUpdateY) || writer.frameCount() == 0 ||
                          moveOwed;
    ticksBeforeUpdate = session.ticksPlayed;
    // Only a guess at this point: whether the update really left the paddle unread shows
    // afterwards, when the tick counts are compared.
    readsNoPaddle = session.phase == PhasePlay && !pending.launch && writer.frameCount() > 0;
    // The pointer is kept when followMouse of it is exactly where the paddle stands.
    const Paddle::Pointer &pointer = paddle.lastPointer;
    if (pending.paddleMoved && pointer.given) {
        // Tries the pointer on a copy, leaving the real paddle alone. After a move by keys the
        // last pointer is stale, the copy lands elsewhere, and the floats are kept instead.
        Paddle probe = paddle;
        probe.mouseSpeed = pointer.mouseSpeed;
        probe.followMouse(pointer.x, pointer.y, pointer.windowWidth, pointer.windowHeight);
        if (bitsOf(probe.position.x) == bitsOf(paddle.position.x) &&
            bitsOf(probe.position.y) == bitsOf(paddle.position.y) && pointer.windowWidth > 0 &&
            pointer.windowHeight > 0) {
            pending.byPointer = true;
            pending.pointerX = pointer.x;
            pending.pointerY = pointer.y;
            pending.windowWidth = pointer.windowWidth;
            pending.windowHeight = pointer.windowHeight;
            pending.mouseSpeed = pointer.mouseSpeed;
        }
    }
}

void ReplayRecorder::afterUpdate(const GameSession &session) {
    // Noted even when nothing is being recorded, because the next beforeUpdate() compares the
    // phase and the paddle with these.
    phaseAfterUpdate = session.phase;
    paddleAfterUpdateX = session.paddle.position.x;
    paddleAfterUpdateY = session.paddle.position.y;
    if (!active) {
        return;
    }
    const FrameTimer &timer = *session.frameTimer;
    pending.milliseconds = static_cast<std::uint16_t>(timer.elapsedMilliseconds);
    pending.slowMotionKeys = static_cast<std::uint8_t>(timer.slowMotionKeysDown);
    pending.timeScale = timer.timeScale;
    millisecondsSinceCheckpoint += pending.milliseconds;
    // Both limits must be reached. The count stands first so that it goes up on every frame,
    // whichever way the time test turns out.
    const bool checkpointDue = ++sinceCheckpoint >= ReplayStreamWriter::kCheckpointFrames &&
                               millisecondsSinceCheckpoint >= ReplayStreamWriter::kCheckpointMilliseconds;
    const bool ended = !session.gameInProgress();
    // A held ball rides on the paddle, and ball positions are in the
    // checkpoint's fingerprint: a checkpoint's frame carries its move. A held
    // ball left a frame behind is put back on the paddle by the next tick or
    // launch, before anything reads it.
    if (pending.paddleMoved && readsNoPaddle && session.phase == PhasePlay &&
        session.ticksPlayed == ticksBeforeUpdate && !checkpointDue && !ended) {
        // No tick ran, so nothing depended on this place. The frame is written without its move
        // and may join a run; the next frame that does carry one gives the paddle's place at that
        // time, which covers the moves skipped between.
        pending.paddleMoved = false;
        pending.byPointer = false;
        moveOwed = true;
    } else if (pending.paddleMoved) {
        moveOwed = false;
    }
    // The frame goes in before its checkpoint, since the player compares fingerprints after the
    // update that the frame describes.
    writer.add(pending);
    if (checkpointDue) {
        sinceCheckpoint = 0;
        millisecondsSinceCheckpoint = 0;
        writer.checkpoint(session.ticksPlayed, sessionFingerprint(session));
    }
    if (ended) {
        finish(session);
    }
}

void ReplayRecorder::endNow(const GameSession &session) {
    if (active) {
        finish(session);
    }
}

// --- Playing -----------------------------------------------------------------

ReplayPlayer::ReplayPlayer(GameSession &session_, const std::uint8_t *stream, std::size_t size,
                           std::uint32_t frameLimit)
    : session(session_), reader(stream, size) {
    // The caller's limit is itself capped, so an inflated frame count cannot make the playing run
    // past kMaxReplayFrames.
    reader.frameLimit = std::min(frameLimit, kMaxReplayFrames);
}

// Must be called once before step(). Afterwards the session points at this player's timer, so the
// player has to outlive any further update of the session.
void ReplayPlayer::begin() {
    timer.tick();  // the first tick has no frame before it; a game never starts on it
    session.frameTimer = &timer;
    session.scoresKept = true;
    session.enterPhase(PhaseNewGame);
}

ReplayPlayer::Progress ReplayPlayer::step() {
    // Passes over matching checkpoints until a frame turns up. Each one is compared with the
    // session as the frame before it left it.
    for (;;) {
        const ReplayStreamReader::Item item = reader.next(frame);
        if (item == ReplayStreamReader::Item::Bad) {
            return Progress::Bad;
        }
        if (item == ReplayStreamReader::Item::End) {
            return Progress::Ended;
        }
        if (item == ReplayStreamReader::Item::Checkpoint) {
            if (reader.checkpointTicks != session.ticksPlayed ||
                reader.checkpointFingerprint != sessionFingerprint(session)) {
                divergedAtTicks = reader.checkpointTicks;
                return Progress::Diverged;
            }
            continue;
        }
        break;
    }
    // The frame's input is applied before the update, where it stood when it was recorded: the end
    // of the game, then the paddle, then the launch.
    if (frame.endGame && session.gameInProgress()) {
        session.enterPhase(PhaseGameOver);
    }
    if (frame.paddleMoved && frame.byPointer) {
        // The speed goes in first because followMouse() multiplies by it. The recorder kept this
        // pointer only after the same call had given the paddle's exact bits.
        session.paddle.mouseSpeed = frame.mouseSpeed;
        session.paddle.followMouse(frame.pointerX, frame.pointerY, frame.windowWidth, frame.windowHeight);
    } else if (frame.paddleMoved) {
        // Set directly, not through moveBy(), so that no sum or clamp can alter the recorded
        // floats.
        session.paddle.position.set(frame.paddleX, frame.paddleY, field::kPaddlePlane);
    }
    // Held balls ride on the paddle, so it must already be in its place when they leave.
    if (frame.launch) {
        session.launchHeldBalls();
    }
    // Time, slow-motion keys and rate are all set before the update, so that it sees the recorded
    // frame's timing and not the previous one's.
    clock.now += frame.milliseconds;
    clock.keysDown = frame.slowMotionKeys;
    timer.timeScale = frame.timeScale;
    session.update(frame.paused);
    // As under the menus: messages age only while they can be seen.
    if (!frame.paused) {
        session.ageMessages(timer.step);
    }
    return Progress::Running;
}
