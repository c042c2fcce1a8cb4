#pragma once

#include <string>
#include <vector>

#include "game/Level.h"
#include "store/SafeFile.h"

// The level file the editor works on, as it was when opened: the levels that
// read, the part that did not (written back after the levels, so a save never
// holds fewer levels than the file did), and the file's stamp, so a save
// notices a change made meanwhile by someone else (a second editor).
class EditedFile {
public:
    enum class Save { Saved, ChangedMeanwhile, Failed };

    // Reads `readPath` for a file to be saved as `savePath` (the same file, or
    // a player's copy of a shipped set). A missing file gives no levels and an
    // empty notice; one that stops early gives the levels before the stop and
    // a notice naming the line.
    void open(const std::string &readPath, const std::string &savePath);
    const std::vector<Level> &levels() const { return readLevels; }
    // What the player should know about the opened file; empty when it read whole.
    const std::string &notice() const { return openNotice; }
    bool keepsUnreadRest() const { return !rest.empty(); }

    // Writes `levels`, then the unread rest. A file changed on disk since it
    // was opened (or last saved) is not overwritten at once: the save asks,
    // and the next one overwrites. A file that was there but could not be
    // read is never saved over. `status` gets the line for the editor's status.
    Save save(const std::vector<Level> &levels, std::string &status);

    // The recovery copy: beside the file, else in the working directory, else
    // in the player's data folder (${XDG_DATA_HOME:-~/.local/share}/zorvex).
    // Returns where it went, or an empty string with `problem` set.
    std::string writeRecovery(const std::vector<Level> &levels, std::string &problem) const;
    // The first recovery copy there is, or an empty string.
    std::string recoveryFound() const;
    // Reads the recovery copy; false with `status` saying why it did not read.
    bool readRecovery(std::vector<Level> &levels, std::string &status) const;
    // After a save: the copies are out of date.
    void removeRecovery() const;

    const std::string &path() const { return savePath; }

    // Folders a save never writes into, through any path or link: the shipped
    // level sets and the rest of the game's own data. `copyHint` says where a
    // copy can go instead.
    std::vector<std::string> protectedFolders;
    std::string copyHint;

    // Asked now and then while a large file reads: true gives up (a quit signal).
    LevelReadCancel giveUp = nullptr;

private:
    std::vector<std::string> recoveryPlaces() const;

    std::string savePath;
    std::vector<Level> readLevels;
    std::string rest;
    std::string openNotice;
    std::string unreadable;  // why the file there could not be read; empty when it could
    FileStamp stamp;
    bool askedToOverwrite = false;
};
