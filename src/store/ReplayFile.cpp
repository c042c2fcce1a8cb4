#include "store/ReplayFile.h"

#include <cstdio>
#include <cstring>
#include <string_view>

#include <zlib.h>

#include "game/BoundedRead.h"
#include "game/Translate.h"
#include "store/EntryRule.h"
#include "store/SafeFile.h"

namespace {

const char kMagic[] = "zorvex-replay ";
// Longer than any header line the game writes (a name, a path): a file whose
// header does not end within this is no replay.
constexpr std::size_t kMaxHeaderBytes = 4096;
const char *const kKeys[] = {"game", "rules", "difficulty", "seed",  "levels", "set",    "path",   "hash",
                             "date", "name",  "score",      "level", "ticks",  "frames", "stream", "check"};
constexpr std::size_t kKeyCount = sizeof kKeys / sizeof kKeys[0];
// After the keys, a file whose frames are deflated says how long they are
// unpacked; a file without the line holds them as they are.
const char kPackedKey[] = "unpacked=";

// Deflated, a minute of play takes a half to a third of its frames' bytes:
// the tags and the pointer's small moves repeat. Done once, when a game is
// written, never while it is played. False only without memory: the file
// then holds its frames unpacked.
bool deflated(const std::vector<std::uint8_t> &frames, std::vector<std::uint8_t> &packed) {
    uLongf size = compressBound(static_cast<uLong>(frames.size()));
    packed.resize(size);
    if (compress2(packed.data(), &size, frames.data(), static_cast<uLong>(frames.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        return false;
    }
    packed.resize(size);
    return true;
}

// Exactly `size` bytes out of `packed`, or false: the size comes from the file
// and is capped before this allocates it.
bool inflated(const std::uint8_t *packed, std::size_t packedSize, std::size_t size,
              std::vector<std::uint8_t> &out) {
    out.assign(size, 0);
    uLongf produced = static_cast<uLongf>(size);
    uLong consumed = static_cast<uLong>(packedSize);
    const int status = uncompress2(out.data(), &produced, packed, &consumed);
    return status == Z_OK && produced == size && consumed == packedSize;
}

std::string escaped(const std::string &text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f || byte == '%') {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        } else {
            out += c;
        }
    }
    return out;
}

std::string hex(std::uint64_t value, int digits) {
    char text[17] = {};
    std::snprintf(text, sizeof text, "%0*llx", digits, static_cast<unsigned long long>(value));
    return text;
}

std::uint32_t checksum(const std::uint8_t *data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash = (hash ^ data[i]) * 16777619u;
    }
    return hash;
}

// Whole decimal numbers only, no sign, no blank, within `most`.
bool readNumber(std::string_view text, std::uint64_t most, std::uint64_t &value) {
    if (text.empty() || text.size() > 20) {
        return false;
    }
    std::uint64_t result = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (result > (most - digit) / 10) {
            return false;
        }
        result = result * 10 + digit;
    }
    value = result;
    return true;
}

bool readHex(std::string_view text, std::size_t digits, std::uint64_t &value) {
    if (text.size() != digits) {
        return false;
    }
    std::uint64_t result = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else {
            return false;
        }
        result = result << 4 | static_cast<std::uint64_t>(digit);
    }
    value = result;
    return true;
}

ReplayRead unreadable(const char *message, const std::string &detail = std::string()) {
    ReplayRead read;
    read.result = ReplayRead::Result::Unreadable;
    read.problem = ReplayProblem{message, detail};
    return read;
}

// The reader's own words for what keeps a file from being read, so that they translate with
// the rest; the cap on a replay's size is whole mebibytes.
ReplayRead unreadable(ReadStatus status) {
    static_assert(kMaxReplayFileBytes % (1024 * 1024) == 0, "the cap is said in MiB");
    switch (status) {
        case ReadStatus::Missing:
            // TRANSLATORS: why a replay cannot be had, after "zorvex: FILE: " or "Cannot replay: ".
            return unreadable(N_("no such file"));
        case ReadStatus::NotRegular:
            return unreadable(N_("not a regular file"));
        case ReadStatus::TooLarge:
            // TRANSLATORS: a replay file's size; %1$s is a whole number of mebibytes.
            return unreadable(N_("larger than %1$s MiB"),
                              std::to_string(kMaxReplayFileBytes / (1024 * 1024)));
        case ReadStatus::Ok:
        case ReadStatus::Failed:
            break;
    }
    return unreadable(N_("cannot be read"));
}

}  // namespace

std::string ReplayProblem::english() const {
    std::string text = message;
    const std::size_t slot = text.find("%1$s");
    if (slot != std::string::npos) {
        text.replace(slot, 4, detail);
    }
    return text;
}

std::string formatReplay(const ReplayHeader &header, const std::vector<std::uint8_t> &frames, bool pack) {
    std::vector<std::uint8_t> packedFrames;
    const bool packed = pack && deflated(frames, packedFrames);
    const std::vector<std::uint8_t> &stream = packed ? packedFrames : frames;
    const std::string values[kKeyCount] = {
        escaped(header.gameVersion),
        header.rules == Rules::Arcade ? "arcade" : "classic",
        difficultyWord(header.difficulty),
        std::to_string(header.seed),
        escaped(header.levelSource),
        escaped(header.levelSetName),
        escaped(header.levelSetPath),
        hex(header.levelSetHash, 16),
        escaped(header.date),
        escaped(header.playerName),
        std::to_string(header.finalScore),
        std::to_string(header.finalLevel),
        std::to_string(header.ticks),
        std::to_string(header.frames),
        std::to_string(stream.size()),
        hex(checksum(stream.data(), stream.size()), 8),
    };
    std::string text = kMagic + std::to_string(header.rulesVersion) + "\n";
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        text += std::string(kKeys[i]) + "=" + values[i] + "\n";
    }
    if (packed) {
        text += kPackedKey + std::to_string(frames.size()) + "\n";
    }
    text += "\n";
    text.append(reinterpret_cast<const char *>(stream.data()), stream.size());
    return text;
}

ReplayRead parseReplay(const std::string &bytes) {
    const std::size_t magicLength = std::strlen(kMagic);
    if (bytes.compare(0, magicLength, kMagic) != 0) {
        return unreadable(N_("not a Zorvex replay"));
    }
    const std::size_t headerEnd = bytes.find("\n\n");
    if (headerEnd == std::string::npos || headerEnd > kMaxHeaderBytes) {
        return unreadable(N_("a replay cut short in its header"));
    }
    // Lines of the header, the first one the version.
    std::string_view rest(bytes.data(), headerEnd + 1);
    std::string_view lines[kKeyCount + 2];
    std::size_t lineCount = 0;
    while (!rest.empty()) {
        const std::size_t newline = rest.find('\n');
        if (lineCount > kKeyCount + 1) {
            return unreadable(N_("a replay with a header too long"));
        }
        lines[lineCount++] = rest.substr(0, newline);
        rest.remove_prefix(newline + 1);
    }

    ReplayRead read;
    ReplayHeader &header = read.header;
    std::uint64_t number = 0;
    if (!readNumber(lines[0].substr(magicLength), 1000000, number) || number == 0) {
        return unreadable(N_("a replay of no version this game knows"));
    }
    header.rulesVersion = static_cast<int>(number);

    std::string values[kKeyCount];
    for (std::size_t i = 0; i < kKeyCount; ++i) {
        const std::string_view line = i + 1 < lineCount ? lines[i + 1] : std::string_view();
        const std::size_t keyLength = std::strlen(kKeys[i]);
        if (line.size() <= keyLength || line.compare(0, keyLength, kKeys[i]) != 0 || line[keyLength] != '=') {
            // A replay of other rules may have other keys: its version is what to say.
            if (header.rulesVersion != kReplayRulesVersion && i > 0) {
                break;
            }
            if (!(i == 9 && line == "name=")) {  // the only value that may be empty
                // TRANSLATORS: %1$s is a key of the replay's header as the file spells it
                // ("seed", "hash", ...): not translated.
                return unreadable(N_("a replay whose header lacks %1$s"), kKeys[i]);
            }
        }
        if (line.size() > keyLength && !percentDecoded(line.substr(keyLength + 1), values[i])) {
            // TRANSLATORS: %1$s is a key of the replay's header as the file spells it
            // ("name", "date", ...): not translated.
            return unreadable(N_("a replay whose %1$s does not read"), kKeys[i]);
        }
    }
    header.gameVersion = values[0];
    if (header.rulesVersion != kReplayRulesVersion) {
        read.result = ReplayRead::Result::OtherVersion;
        read.problem.detail = header.gameVersion;
        const bool known = !header.gameVersion.empty();
        if (header.rulesVersion > kReplayRulesVersion) {
            read.problem.message =
                known
                    // TRANSLATORS: %1$s is the version of the game that recorded the replay, "1.2.3".
                    ? N_("recorded with version %1$s, newer than this game: replays of it cannot be played "
                         "here")
                    : N_("recorded with an unknown version, newer than this game: replays of it cannot be "
                         "played here");
        } else {
            read.problem.message =
                known
                    // TRANSLATORS: %1$s is the version of the game that recorded the replay, "0.9.0".
                    ? N_("recorded with version %1$s, whose rules this game no longer plays")
                    : N_("recorded with an unknown version, whose rules this game no longer plays");
        }
        return read;
    }

    if (values[1] != "classic" && values[1] != "arcade") {
        return unreadable(N_("a replay of rules this game does not have"));
    }
    header.rules = values[1] == "arcade" ? Rules::Arcade : Rules::Classic;
    if (!parseDifficultyWord(values[2], header.difficulty)) {
        return unreadable(N_("a replay of a difficulty this game does not have"));
    }
    if (!readNumber(values[3], UINT64_MAX, header.seed)) {
        return unreadable(N_("a replay whose %1$s does not read"), kKeys[3]);
    }
    header.levelSource = values[4];
    const bool endless = header.levelSource == kLevelsEndless;
    if (header.levelSource != kLevelsFromSet && !endless) {
        return unreadable(N_("a replay of levels this game cannot make"));
    }
    header.levelSetName = values[5];
    header.levelSetPath = values[6];
    std::uint64_t hash = 0;
    // Endless levels come from the seed: no file is named.
    if (!readHex(values[7], 16, hash) || (header.levelSetPath.empty() && !endless)) {
        return unreadable(N_("a replay whose level set does not read"));
    }
    header.levelSetHash = hash;
    header.date = values[8];
    header.playerName = values[9];
    std::uint64_t score = 0, level = 0, ticks = 0, frames = 0, streamSize = 0, check = 0;
    if (!readNumber(values[10], INT32_MAX, score) || !readNumber(values[11], INT32_MAX, level) ||
        level == 0 || !readNumber(values[12], UINT32_MAX, ticks) ||
        !readNumber(values[13], kMaxReplayFrames, frames) ||
        !readNumber(values[14], kMaxReplayStreamBytes, streamSize) || !readHex(values[15], 8, check)) {
        return unreadable(N_("a replay whose header does not read"));
    }
    header.finalScore = static_cast<int>(score);
    header.finalLevel = static_cast<int>(level);
    header.ticks = static_cast<std::uint32_t>(ticks);
    header.frames = static_cast<std::uint32_t>(frames);

    std::uint64_t unpackedSize = 0;
    const bool packed = lineCount == kKeyCount + 2;
    if (packed) {
        const std::string_view line = lines[kKeyCount + 1];
        const std::size_t keyLength = std::strlen(kPackedKey);
        if (line.compare(0, keyLength, kPackedKey) != 0 ||
            !readNumber(line.substr(keyLength), kMaxReplayStreamBytes, unpackedSize)) {
            return unreadable(N_("a replay whose header does not read"));
        }
    }

    const std::size_t streamStart = headerEnd + 2;
    if (bytes.size() - streamStart != streamSize) {
        return unreadable(bytes.size() - streamStart < streamSize ? N_("a replay cut short")
                                                                  : N_("a replay with bytes after its end"));
    }
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.data()) + streamStart;
    if (checksum(data, streamSize) != static_cast<std::uint32_t>(check)) {
        return unreadable(N_("a corrupt replay (its checksum does not match)"));
    }
    if (!packed) {
        read.stream.assign(data, data + streamSize);
    } else if (!inflated(data, streamSize, unpackedSize, read.stream)) {
        return unreadable(N_("a corrupt replay (its frames do not unpack)"));
    }
    read.packed = packed;
    read.result = ReplayRead::Result::Ok;
    return read;
}

ReplayRead readReplayFile(const std::string &path) {
    std::string bytes;
    const ReadStatus status = readFileBounded(path, kMaxReplayFileBytes, bytes);
    if (status != ReadStatus::Ok) {
        return unreadable(status);
    }
    return parseReplay(bytes);
}

bool writeReplayFile(const std::string &path, const ReplayHeader &header,
                     const std::vector<std::uint8_t> &stream, std::string *reason, bool pack) {
    if (!makeFolders(folderOf(path))) {
        if (reason) {
            *reason = "cannot make the folder " + folderOf(path);
        }
        return false;
    }
    return replaceFile(path, formatReplay(header, stream, pack), reason);
}

bool nameReplayFile(const std::string &path, const std::string &name, std::string *reason) {
    ReplayRead read = readReplayFile(path);
    if (read.result != ReplayRead::Result::Ok) {
        if (reason) {
            *reason = read.problem.english();
        }
        return false;
    }
    read.header.playerName = name;
    return writeReplayFile(path, read.header, read.stream, reason, read.packed);
}

bool sameRecordedGame(const ReplayRead &one, const ReplayRead &other) {
    const ReplayHeader &a = one.header;
    const ReplayHeader &b = other.header;
    return one.result == ReplayRead::Result::Ok && other.result == ReplayRead::Result::Ok &&
           a.rulesVersion == b.rulesVersion && a.gameVersion == b.gameVersion && a.rules == b.rules &&
           a.difficulty == b.difficulty && a.seed == b.seed && a.levelSource == b.levelSource &&
           a.levelSetName == b.levelSetName && a.levelSetPath == b.levelSetPath &&
           a.levelSetHash == b.levelSetHash && a.date == b.date && a.finalScore == b.finalScore &&
           a.finalLevel == b.finalLevel && a.ticks == b.ticks && a.frames == b.frames &&
           one.stream == other.stream;
}

ReplayProblem checkReplayLevelSet(const ReplayHeader &header, const std::string &setBytes, bool setRead) {
    if (!setRead) {
        // TRANSLATORS: %1$s is the level set's file, "levels/default.b3d".
        return ReplayProblem{N_("its level set %1$s is missing"), header.levelSetPath};
    }
    if (hashBytes(setBytes) != header.levelSetHash) {
        // TRANSLATORS: %1$s is the level set's file, "levels/default.b3d".
        return ReplayProblem{N_("its level set %1$s has changed since it was recorded"), header.levelSetPath};
    }
    return ReplayProblem();
}
