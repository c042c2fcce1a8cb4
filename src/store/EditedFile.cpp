/*
 * Loads a level file for editing, saves it back without losing text the reader could not
 * understand, and keeps recovery copies of unsaved work. Opening splits the bytes into readable
 * levels and an unread rest, and stamps the save path; saving compares that stamp, writes the
 * levels followed by the rest, and stamps again. A file that could not be read in full for want of
 * access, size or time blocks saving until the next open. Recovery copies go through one ordered
 * list of places, shared by writing, finding and removing.
 */
#include "store/EditedFile.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>

#include "editor/model/LevelWriter.h"
#include "game/ShownText.h"
#include "game/Translate.h"

namespace {

const char *const kRecoverySuffix = ".recovery";

std::string fileNameOf(const std::string &path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// 64-bit FNV-1a, in hex: short, stable between runs and builds.
std::string pathHash(const std::string &path) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const unsigned char byte : path) {
        hash = (hash ^ byte) * 1099511628211ull;
    }
    static const char kHex[] = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the last digit backwards, so leading zeros stay and the text is always 16 long:
    // 0x1f ends in "1f" after fourteen zeros.
    for (int i = 15; i >= 0; --i, hash >>= 4) {
        text[static_cast<std::size_t>(i)] = kHex[hash & 0xf];
    }
    return text;
}

// Lines as a text editor counts them: a last line without its newline counts too.
std::size_t lineCount(const std::string &text) {
    std::size_t lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    // "a\nb" and "a\nb\n" both count as 2 lines, and empty text as 0.
    return lines + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

bool onlyBlanks(const std::string &text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string::npos;
}

// Reads `bytes` as a level file; the levels without the attract level.
std::vector<Level> levelsOf(const std::string &bytes, const std::string &name, LevelReadStop &stop,
                            LevelReadCancel giveUp) {
    std::istringstream in(bytes);
    std::ostringstream quiet;
    LevelSet set;
    readLevels(in, quiet, set, name, &stop, giveUp);
    return std::vector<Level>(set.levels.begin() + 1, set.levels.end());
}

}  // namespace

void EditedFile::open(const std::string &readPath, const std::string &savePath_) {
    savePath = savePath_;
    readLevels.clear();
    rest.clear();
    openNotice.clear();
    unreadable.clear();
    askedToOverwrite = false;
    // Taken before the read, so that a change made while reading shows up as a difference at the
    // next save. It belongs to the save path, which may differ from the path read.
    stamp = stampOf(savePath);
    // A path with no file is a new, empty document; unreadable stays empty, so it can be saved.
    if (!fileExists(readPath)) {
        return;
    }
    std::string bytes;
    const ReadStatus status = readFileBounded(readPath, static_cast<std::size_t>(kMaxLevelFileBytes), bytes);
    const std::string shown = escapeControl(fileNameOf(readPath));
    if (status != ReadStatus::Ok) {
        // Never replace what could not be read.
        unreadable = shown + ": " + readStatusText(status, static_cast<std::size_t>(kMaxLevelFileBytes));
        openNotice = unreadable + ": it cannot be saved over";
        return;
    }
    LevelReadStop stop;
    readLevels = levelsOf(bytes, shown, stop, giveUp);
    // The levels read so far are only part of the file, and the remainder was not captured in
    // rest. Marking the file unreadable keeps save() from replacing the whole with that part.
    if (stop.cancelled) {
        unreadable = shown + ": reading stopped";
        openNotice = unreadable;
        return;
    }
    // A negative offset means no rest was reported. Otherwise the bytes from there on are kept
    // exactly as they stand; if no level was found at all, the entire file becomes the rest.
    if (stop.restOffset >= 0 && static_cast<std::size_t>(stop.restOffset) < bytes.size()) {
        rest = bytes.substr(static_cast<std::size_t>(stop.restOffset));
    } else if (stop.noLevel) {
        rest = bytes;
    }
    // Blank leftovers would otherwise be appended on each save and reported as lines that could
    // not be read.
    if (onlyBlanks(rest)) {
        rest.clear();
    }
    if (!stop.why.empty() || stop.noLevel) {
        // One line of the editor's status, short enough for 800 x 600.
        // TRANSLATORS: the editor's status on opening a file that reads only in part: %1$d the line
        // where reading stopped, %2$s why (in English, as the log gives it).
        openNotice = trf(tr("Line %1$lld: %2$s; the rest is kept on save"), stop.line,
                         stop.why.empty() ? tr("no level") : stop.why.c_str());
    }
}

// Runs its refusals from cheapest to last: unreadable file, protected folder, change on disk,
// size. The file is touched only after all have passed, so a refusal leaves it as it was.
EditedFile::Save EditedFile::save(const std::vector<Level> &levels, std::string &status) {
    const std::string shown = escapeControl(savePath);
    if (!unreadable.empty()) {
        status = trf(tr("Not saved: %1$s"), unreadable.c_str());
        return Save::Failed;
    }
    for (const std::string &folder : protectedFolders) {
        if (writesInto(savePath, folder)) {
            status = trf(tr("Not saved: %1$s is part of the game's own levels"), shown.c_str()) +
                     (copyHint.empty() ? std::string() : "; " + copyHint);
            return Save::Failed;
        }
    }
    // Held until return, so the stamp check, the replacement and the new stamp all happen under
    // one lock.
    FolderLock lock(savePath);
    // The first attempt on a changed file only warns and sets the flag; the second passes. The
    // flag is cleared by a successful save or a new open, so a failure further down does not bring
    // the question back.
    if (stampOf(savePath) != stamp && !askedToOverwrite) {
        askedToOverwrite = true;
        status = tr("Changed on disk since opened: Ctrl+S again overwrites");
        return Save::ChangedMeanwhile;
    }
    std::string text = levelFileText(levels);
    if (!rest.empty()) {
        text += "\n";
        text += rest;
    }
    // Checked with the rest included, since the reader's limit applies to the whole file. The
    // shift turns bytes into MiB: 4194304 would show as 4.
    if (text.size() > static_cast<std::size_t>(kMaxLevelFileBytes)) {
        // Never a file the game would refuse to read back.
        status = trf(tr("Not saved: %1$s would pass %2$d MiB, more than the game reads"), shown.c_str(),
                     static_cast<int>(kMaxLevelFileBytes >> 20));
        return Save::Failed;
    }
    std::string reason;
    // If the folder cannot be made, replaceFile is not called and reason stays empty, which is how
    // the message below tells the two failures apart.
    if (!makeFolders(folderOf(savePath)) || !replaceFile(savePath, text, &reason)) {
        status = trf(tr("Could not save %1$s: %2$s"), shown.c_str(),
                     reason.empty() ? tr("no folder") : reason.c_str());
        return Save::Failed;
    }
    // Without a fresh stamp the next save would take this write for somebody else's change.
    stamp = stampOf(savePath);
    askedToOverwrite = false;
    const int count = static_cast<int>(levels.size());
    status =
        trf(trn("Saved %1$d level to %2$s", "Saved %1$d levels to %2$s", static_cast<unsigned long>(count)),
            count, shown.c_str());
    if (!rest.empty()) {
        const std::size_t lines = lineCount(rest);
        const int kept = static_cast<int>(lines);
        // TRANSLATORS: follows "Saved N levels to FILE" in the editor's status.
        status += trf(trn("; kept %1$d line it could not read, unchanged, at the end of the file",
                          "; kept %1$d lines it could not read, unchanged, at the end of the file",
                          static_cast<unsigned long>(kept)),
                      kept);
    }
    return Save::Saved;
}

// Lists the places in order of preference: beside the file, then the working folder, then the
// user's data folder. Writing and finding rely on the same order.
std::vector<std::string> EditedFile::recoveryPlaces() const {
    // Away from the file, its name alone would mix up two files of one name in
    // different folders: the copy's name carries a hash of the file's full
    // real path as well.
    const std::string name = fileNameOf(savePath) + "-" + pathHash(realPathOf(savePath)) + kRecoverySuffix;
    std::vector<std::string> places{savePath + kRecoverySuffix};
    // Skipped when the file already lives in the working folder, where a second copy would gain
    // nothing.
    if (folderOf(savePath) != "." && !sameFile(folderOf(savePath), ".")) {
        places.push_back(name);
    }
    const char *dataHome = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    // Only absolute paths count; a relative or empty XDG_DATA_HOME falls back to HOME, and with
    // neither usable the list simply ends here.
    if (dataHome && *dataHome == '/') {
        places.push_back(std::string(dataHome) + "/zorvex/" + name);
    } else if (home && *home == '/') {
        places.push_back(std::string(home) + "/.local/share/zorvex/" + name);
    }
    return places;
}

// Tries each place until one takes the copy and returns its path, or an empty string if all fail.
// The copy holds the levels alone, without the unread rest.
std::string EditedFile::writeRecovery(const std::vector<Level> &levels, std::string &problem) const {
    problem.clear();
    const std::string text = levelFileText(levels);
    for (const std::string &place : recoveryPlaces()) {
        std::string reason;
        if (makeFolders(folderOf(place)) && replaceFile(place, text, &reason)) {
            return place;
        }
        // Keeps the first failure, that of the preferred place. It stays set even when a later
        // place succeeds, so success is told by the returned path.
        if (problem.empty()) {
            problem = escapeControl(place) + ": " + (reason.empty() ? "no folder" : reason);
        }
    }
    return std::string();
}

std::string EditedFile::recoveryFound() const {
    for (const std::string &place : recoveryPlaces()) {
        if (fileExists(place)) {
            return place;
        }
    }
    return std::string();
}

bool EditedFile::readRecovery(std::vector<Level> &levels, std::string &status) const {
    const std::string place = recoveryFound();
    const std::string shown = escapeControl(place);
    std::string bytes;
    const ReadStatus read = readFileBounded(place, static_cast<std::size_t>(kMaxLevelFileBytes), bytes);
    // With no copy found the read above was given an empty path; testing place first makes its
    // status irrelevant.
    if (place.empty() || read != ReadStatus::Ok) {
        status = place.empty() ? std::string(tr("No recovery copy restored: none found"))
                               : trf(tr("No recovery copy restored: %1$s: %2$s"), shown.c_str(),
                                     readStatusText(read, kMaxLevelFileBytes).c_str());
        return false;
    }
    LevelReadStop stop;
    std::vector<Level> recovered = levelsOf(bytes, shown, stop, giveUp);
    // A copy that reads only in part is still accepted if it yields a level. On every failure the
    // caller's levels stay untouched.
    if (recovered.empty()) {
        status = trf(tr("Recovery copy unreadable (line %1$lld): nothing restored"), stop.line);
        return false;
    }
    levels = std::move(recovered);
    status = tr("Restored the recovery copy: save to keep it");
    return true;
}

void EditedFile::removeRecovery() const {
    // Clears all places, not just the first found: copies may have landed in different ones at
    // different times, and a leftover would be offered again.
    for (const std::string &place : recoveryPlaces()) {
        removeFile(place);
    }
}
