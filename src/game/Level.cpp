#include "game/Level.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <istream>
#include <ostream>
#include <system_error>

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
    explicit TokenReader(std::istream &in) : in(in) {}

    // False at the end of the input, or at once on a stream that never opened.
    bool next(std::string &token) {
        token.clear();
        overlong = false;
        char ch;
        while (in.get(ch)) {
            if (isSpace(ch)) {
                if (ch == '\n') {
                    ++line;
                }
                continue;
            }
            tokenLine = line;
            do {
                if (token.size() < kMaxTokenLength) {
                    token.push_back(ch);
                } else {
                    overlong = true;
                }
            } while (in.get(ch) && !isSpace(ch));
            if (ch == '\n' && in) {
                ++line;
            }
            return true;
        }
        return false;
    }

    bool lastTokenOverlong() const { return overlong; }
    long long lastTokenLine() const { return tokenLine; }

private:
    static bool isSpace(char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
    }

    std::istream &in;
    long long line = 1;  // a file of newlines alone must not overflow it
    long long tokenLine = 1;
    bool overlong = false;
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

enum class Stop { None, BadToken, EndOfInput };

class LevelFileReader {
public:
    explicit LevelFileReader(std::istream &in) : tokens(in) {}

    bool word(std::string &out) {
        if (!tokens.next(out)) {
            stop = Stop::EndOfInput;
            return false;
        }
        return true;
    }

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
        } else {
            log << "EE :: Level file ends inside a level at line " << tokens.lastTokenLine()
                << "; the levels before it are kept." << std::endl;
        }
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
               LevelReadStop *stop) {
    LevelReadStop ignored;
    LevelReadStop &where = stop ? *stop : ignored;
    where = LevelReadStop();
    log << "     Constructing levels." << std::endl;
    set.levels.clear();
    set.levels.push_back(makeAttractLevel());
    log << "  :: Opening " << fileName << std::endl;

    LevelFileReader reader(in);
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
    do {
        Level level;
        int brickCount = 0;
        complete = reader.integer(brickCount);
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
        set.levels.push_back(std::move(level));
        // Any other word, or the end of the file, ends the levels.
    } while (reader.word(word) && word == kLevelKeyword);

    if (!complete) {
        where.line = reader.line();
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

int loadNamedLevelFile(const std::string &path, std::ostream &log, LevelSet &set, LevelReadStop *stop) {
    const size_t slash = path.find_last_of('/');
    std::ifstream file(path);
    return readLevels(file, log, set, slash == std::string::npos ? path : path.substr(slash + 1), stop);
}

int loadLevelFile(const std::string &path, std::ostream &log, LevelSet &set) {
    // A file that does not open leaves the stream failed, so its first read
    // fails just like a wrong first word.
    std::ifstream file(path);
    return readLevels(file, log, set);
}
