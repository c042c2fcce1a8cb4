#include "game/Level.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>

#include <sys/stat.h>

namespace {

const char *const kLevelKeyword = "numbricks";
const char *const kNoKeywordError = "EE :: 'numbricks' must be the first keyword of a level file!";

// Longer than any number or word a level needs; a longer token is kept cut
// short and marked, so one endless "word" cannot eat memory.
constexpr size_t kMaxTokenLength = 256;

// Whitespace-separated tokens with the line each one starts on, so that a
// read error can point the level author at the line to fix.
class TokenReader {
public:
    TokenReader(std::istream &in, LevelReadCancel cancel) : in(in), cancel(cancel) {}

    // False at the end of the input, or at once on a stream that never opened,
    // or when the quit flag asks to stop.
    bool next(std::string &token) {
        token.clear();
        overlong = false;
        char ch;
        while (get(ch)) {
            if (isSpace(ch)) {
                if (ch == '\n') {
                    ++line;
                }
                continue;
            }
            tokenLine = line;
            tokenOffset = offset - 1;
            do {
                if (token.size() < kMaxTokenLength) {
                    token.push_back(ch);
                } else {
                    overlong = true;
                }
            } while (get(ch) && !isSpace(ch));
            if (ch == '\n' && !ended) {
                ++line;
            }
            return !cancelled;
        }
        return false;
    }

    bool lastTokenOverlong() const { return overlong; }
    long long lastTokenLine() const { return tokenLine; }
    long long lastTokenOffset() const { return tokenOffset; }
    bool wasCancelled() const { return cancelled; }

private:
    static bool isSpace(char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    }

    // A quit flag is looked at every 64 KiB, a few times a millisecond.
    bool get(char &ch) {
        if ((offset & 0xffff) == 0 && offset != 0 && cancel && cancel()) {
            cancelled = true;
            return false;
        }
        // Straight from the buffer: a formatted get per character costs more
        // than the rest of the reading together on a large set.
        std::streambuf *buffer = in.rdbuf();
        const int next = buffer != nullptr && in.good() ? buffer->sbumpc() : std::char_traits<char>::eof();
        if (next == std::char_traits<char>::eof()) {
            ended = true;
            return false;
        }
        ch = static_cast<char>(next);
        ++offset;
        return true;
    }

    std::istream &in;
    LevelReadCancel cancel;
    long long line = 1;  // a file of newlines alone must not overflow it
    long long tokenLine = 1;
    long long offset = 0;
    long long tokenOffset = 0;
    bool overlong = false;
    bool cancelled = false;
    bool ended = false;
};

// The whole token must be the number: "3.5" where an integer belongs or "12abc"
// is a fault in the file, not a 3 or a 12 followed by a stray word.
const char *skipPlusSign(const char *first, const char *last) {
    if (last - first >= 2 && first[0] == '+' && first[1] != '-') {
        return first + 1;
    }
    return first;
}

bool parseInteger(const std::string &token, int &value) {
    const char *last = token.data() + token.size();
    const char *first = skipPlusSign(token.data(), last);
    const auto [end, error] = std::from_chars(first, last, value);
    return error == std::errc() && end == last;
}

// NaN and infinities are refused; so is anything a float cannot hold (beyond
// about 3.4e38, or so small it would vanish). Huge finite values are kept: the
// collision maths only ever turns them into misses, never into a fault.
bool parseCoordinate(const std::string &token, float &value) {
    const char *last = token.data() + token.size();
    const char *first = skipPlusSign(token.data(), last);
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    return error == std::errc() && end == last && std::isfinite(value);
}

enum class Stop {
    None,
    BadToken,
    EndOfInput,
    NegativeCount,
    TooManyBricks,
    TooManyInAll,
    TooManyLevels,
    Cancelled
};

class LevelFileReader {
public:
    LevelFileReader(std::istream &in, LevelReadCancel cancel) : tokens(in, cancel) {}

    bool word(std::string &out) {
        if (!tokens.next(out)) {
            stop = tokens.wasCancelled() ? Stop::Cancelled : Stop::EndOfInput;
            return false;
        }
        return true;
    }

    // A limit of the file rather than of one token.
    bool refuse(Stop why) {
        stop = why;
        return false;
    }
    Stop reason() const { return stop; }
    long long tokenOffset() const { return tokens.lastTokenOffset(); }

    bool integer(int &out) {
        std::string token;
        if (!word(token)) {
            return false;
        }
        if (tokens.lastTokenOverlong() || !parseInteger(token, out)) {
            stop = Stop::BadToken;
            return false;
        }
        return true;
    }

    bool coordinate(float &out) {
        std::string token;
        if (!word(token)) {
            return false;
        }
        if (tokens.lastTokenOverlong() || !parseCoordinate(token, out)) {
            stop = Stop::BadToken;
            return false;
        }
        return true;
    }

    // The line of the last token read, or where the input ended.
    long long line() const { return tokens.lastTokenLine(); }

    // Only meaningful after a read returned false.
    void reportStop(std::ostream &log) const {
        if (stop == Stop::BadToken) {
            log << "EE :: Level file unreadable at line " << tokens.lastTokenLine()
                << "; the levels before it are kept." << std::endl;
        } else if (stop == Stop::EndOfInput) {
            log << "EE :: Level file ends inside a level at line " << tokens.lastTokenLine()
                << "; the levels before it are kept." << std::endl;
        } else {
            log << "EE :: Level file: " << stopReason() << " at line " << tokens.lastTokenLine()
                << "; the levels before it are kept." << std::endl;
        }
    }

    std::string stopReason() const {
        switch (stop) {
            case Stop::BadToken:
                return "not a number";
            case Stop::EndOfInput:
                return "ends inside a level";
            case Stop::NegativeCount:
                return "negative brick count";
            case Stop::TooManyBricks:
                return "more than " + std::to_string(kMaxBricksPerLevel) + " bricks";
            case Stop::TooManyInAll:
                return "more than " + std::to_string(kMaxBricksPerFile) + " bricks in all";
            case Stop::TooManyLevels:
                return "more than " + std::to_string(kMaxLevelsPerFile) + " levels";
            case Stop::Cancelled:
                return "reading stopped by a quit request";
            case Stop::None:
                break;
        }
        return std::string();
    }

private:
    TokenReader tokens;
    Stop stop = Stop::None;
};

// One brick record: colour word, size, x, y, z, strength. `colour` carries the
// previous brick's colour in and this brick's colour out.
bool readBrick(LevelFileReader &reader, int &colour, Brick &brick) {
    std::string word;
    if (!reader.word(word)) {
        return false;
    }
    const int named = colourFromWord(word);
    if (named >= 0) {
        colour = named;
    }
    int size = 0;
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    int strength = 0;
    if (!reader.integer(size) || !reader.coordinate(x) || !reader.coordinate(y) || !reader.coordinate(z) ||
        !reader.integer(strength)) {
        return false;
    }
    const float s = static_cast<float>(size);
    brick = Brick(Vector3(x, y, z), Vector3(s, s, s), colour, strength);
    return true;
}

}  // namespace

Level makeAttractLevel() {
    Level level;
    level.bricks.emplace_back(Vector3(0.0f, 0.0f, 16.0f), Vector3(4.0f, 4.0f, 4.0f), Steel, 0);
    return level;
}

// A read that fails (a token that is not the number it should be, or the end
// of the file inside a level) stops the load: the levels completed before it
// are kept, the broken one is dropped, and one extra error line names the line
// of the file to look at. If that leaves no playable level the load fails like
// a file without its keyword, since the session divides by the number of
// playable levels. Brick counts are never trusted for reserving memory: a
// level grows brick by brick, so an absurd count just runs into the end of
// the file.
int readLevels(std::istream &in, std::ostream &log, LevelSet &set) {
    return readLevels(in, log, set, "default.b3d", nullptr);
}

int readLevels(std::istream &in, std::ostream &log, LevelSet &set, const std::string &fileName,
               LevelReadStop *stop, LevelReadCancel cancel) {
    LevelReadStop ignored;
    LevelReadStop &where = stop ? *stop : ignored;
    where = LevelReadStop();
    log << "     Constructing levels." << std::endl;
    set.levels.clear();
    set.levels.push_back(makeAttractLevel());
    log << "  :: Opening " << fileName << std::endl;

    LevelFileReader reader(in, cancel);
    std::string word;
    if (!reader.word(word) || word != kLevelKeyword) {
        where.line = reader.line();
        where.noLevel = true;
        log << kNoKeywordError << std::endl;
        return -1;
    }

    // An unknown colour word takes the previous brick's colour; before the
    // first brick there is none, so it is blue.
    int colour = Blue;
    bool complete = true;
    long long bricksInFile = 0;
    do {
        // Where the unread rest begins should this level not complete.
        where.restOffset = reader.tokenOffset();
        if (set.count() - 1 >= kMaxLevelsPerFile) {
            complete = reader.refuse(Stop::TooManyLevels);
            break;
        }
        Level level;
        int brickCount = 0;
        complete = reader.integer(brickCount);
        if (complete && brickCount < 0) {
            complete = reader.refuse(Stop::NegativeCount);
        }
        if (complete && brickCount > kMaxBricksPerLevel) {
            complete = reader.refuse(Stop::TooManyBricks);
        } else if (complete && bricksInFile + brickCount > kMaxBricksPerFile) {
            complete = reader.refuse(Stop::TooManyInAll);
        }
        for (int i = 0; complete && i < brickCount; ++i) {
            Brick brick;
            complete = readBrick(reader, colour, brick);
            if (complete) {
                level.bricks.push_back(brick);
            }
        }
        if (!complete) {
            break;
        }
        bricksInFile += brickCount;
        set.levels.push_back(std::move(level));
        where.restOffset = -1;
        // Any other word, or the end of the file, ends the levels.
    } while (reader.word(word) && word == kLevelKeyword);

    if (complete && reader.reason() == Stop::None) {
        where.restOffset = reader.tokenOffset();  // the word that ended the file
    } else if (complete && reader.reason() == Stop::Cancelled) {
        complete = false;
    }
    if (!complete) {
        where.line = reader.line();
        where.why = reader.stopReason();
        where.cancelled = reader.reason() == Stop::Cancelled;
        reader.reportStop(log);
    }
    if (set.count() < 2) {
        where.noLevel = true;
        log << kNoKeywordError << std::endl;
        return -1;
    }
    log << "  :: Level construction complete." << std::endl << std::endl;
    return 0;
}

int loadNamedLevelFile(const std::string &path, std::ostream &log, LevelSet &set, LevelReadStop *stop,
                       LevelReadCancel cancel) {
    const size_t slash = path.find_last_of('/');
    const std::string fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    // A FIFO would block the open, /dev/zero would never end, a directory reads as nothing.
    struct stat info {};
    const bool there = ::stat(path.c_str(), &info) == 0;
    if (there && (!S_ISREG(info.st_mode) || info.st_size > kMaxLevelFileBytes)) {
        std::istringstream nothing;
        const int result = readLevels(nothing, log, set, fileName, stop, cancel);
        if (stop) {
            stop->why = S_ISREG(info.st_mode)
                            ? "larger than " + std::to_string(kMaxLevelFileBytes >> 20) + " MiB"
                            : "not a regular file";
            stop->line = 0;
        }
        return result;
    }
    std::ifstream file(path);
    return readLevels(file, log, set, fileName, stop, cancel);
}

int loadLevelFile(const std::string &path, std::ostream &log, LevelSet &set) {
    // A file that does not open leaves the stream failed, so its first read
    // fails just like a wrong first word.
    std::ifstream file(path);
    return readLevels(file, log, set);
}
