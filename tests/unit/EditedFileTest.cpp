// The editor's file: a save never holds fewer levels than the file did, a
// change made meanwhile by another editor is not overwritten without asking,
// and the recovery copy finds a place and reads back, or says why not.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "editor/model/LevelWriter.h"
#include "store/EditedFile.h"

#include "ScratchDir.h"

namespace {

namespace fs = std::filesystem;

class EditedFileDir : public ScratchDir {
protected:
    EditedFileDir() : ScratchDir("zorvex-edited-") {}
    static int levelCount(const std::string &path) {
        std::ostringstream log;
        LevelSet set;
        loadNamedLevelFile(path, log, set, nullptr);
        return set.count() - 1;
    }
};

Level oneBrick(float z) {
    Level level;
    level.bricks.emplace_back(Vector3(0, 0, z), Vector3(1, 1, 1), Red, 3);
    return level;
}

TEST_F(EditedFileDir, ASaveKeepsWhatDidNotReadAfterTheLevels) {
    const std::string broken = "numbricks 1\nred x 0 0 20 3\n";
    struct Case {
        const char *name;
        std::string text;
        int levelsShown;
        std::string notice;
        std::string rest;           // what follows the saved levels
        std::string saidAfterPath;  // the save's status after "Saved N levels to PATH"
    } const cases[] = {
        {"a typo in level 3 of 4",
         levelFileText({oneBrick(10), oneBrick(11)}) + "\n" + broken + "numbricks 0\n", 2,
         "Line 8: not a number; the rest is kept on save", broken + "numbricks 0\n",
         "; kept 3 lines it could not read, unchanged, at the end of the file"},
        {"line 3 of the first level broken", broken + "numbricks 0\n", 0,
         "Line 2: not a number; the rest is kept on save", broken + "numbricks 0\n",
         "; kept 3 lines it could not read, unchanged, at the end of the file"},
        {"a trailing word", levelFileText({oneBrick(10)}) + "end\nnotes of the author\n", 1, "",
         "end\nnotes of the author\n", "; kept 2 lines it could not read, unchanged, at the end of the file"},
        {"one word with no newline", levelFileText({oneBrick(10)}) + "end", 1, "", "end",
         "; kept 1 line it could not read, unchanged, at the end of the file"},
        {"a whole file", levelFileText({oneBrick(10)}), 1, "", "", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        spit(at("set.b3d"), c.text);
        EditedFile file;
        file.open(at("set.b3d"), at("set.b3d"));
        EXPECT_EQ(static_cast<int>(file.levels().size()), c.levelsShown);
        EXPECT_EQ(file.notice(), c.notice);
        // Ctrl+S with no edit (the editor shows one empty level when none read).
        std::vector<Level> edited = file.levels();
        if (edited.empty()) {
            edited.emplace_back();
        }
        std::string status;
        ASSERT_EQ(file.save(edited, status), EditedFile::Save::Saved) << status;
        const std::string savedTo = "Saved " + std::to_string(edited.size()) +
                                    (edited.size() == 1 ? " level to " : " levels to ") + at("set.b3d");
        EXPECT_EQ(status, savedTo + c.saidAfterPath);
        const std::string saved = slurp(at("set.b3d"));
        const std::string levels = levelFileText(edited);
        EXPECT_EQ(saved.substr(0, levels.size()), levels);
        EXPECT_EQ(saved.substr(levels.size()), c.rest.empty() ? "" : "\n" + c.rest);
    }
}

TEST_F(EditedFileDir, ASecondEditorsSaveAsksBeforeOverwritingTheFirstsBrick) {
    spit(at("set.b3d"), levelFileText({oneBrick(10)}));
    EditedFile first;
    EditedFile second;
    first.open(at("set.b3d"), at("set.b3d"));
    second.open(at("set.b3d"), at("set.b3d"));
    std::string status;
    Level withBrick = oneBrick(10);
    withBrick.bricks.emplace_back(Vector3(4, 0, 10), Vector3(1, 1, 1), Blue, 1);
    ASSERT_EQ(first.save({withBrick}, status), EditedFile::Save::Saved);
    EXPECT_EQ(status.rfind("Saved 1 level to ", 0), 0u) << status;
    const std::string firstSaved = slurp(at("set.b3d"));

    EXPECT_EQ(second.save({oneBrick(12)}, status), EditedFile::Save::ChangedMeanwhile);
    EXPECT_EQ(status, "Changed on disk since opened: Ctrl+S again overwrites");
    EXPECT_EQ(slurp(at("set.b3d")), firstSaved);
    EXPECT_EQ(second.save({oneBrick(12)}, status), EditedFile::Save::Saved);  // asked, answered
    EXPECT_EQ(slurp(at("set.b3d")), levelFileText({oneBrick(12)}));
    // Its own saves change nothing it would need to ask about.
    EXPECT_EQ(second.save({oneBrick(13), oneBrick(14)}, status), EditedFile::Save::Saved);
    EXPECT_EQ(status.rfind("Saved 2 levels to ", 0), 0u) << status;
}

TEST_F(EditedFileDir, AFileThatCouldNotBeReadIsNeverSavedOver) {
    fs::create_directory(at("folder.b3d"));
    EditedFile file;
    file.open(at("folder.b3d"), at("folder.b3d"));
    EXPECT_EQ(file.notice(), "folder.b3d: not a regular file: it cannot be saved over");
    std::string status;
    EXPECT_EQ(file.save({oneBrick(10)}, status), EditedFile::Save::Failed);
    EXPECT_EQ(status, "Not saved: folder.b3d: not a regular file");
    EXPECT_TRUE(fs::is_directory(at("folder.b3d")));
}

TEST_F(EditedFileDir, TheRecoveryCopyFallsBackToTheDataFolderAndReadsBack) {
    const std::string home = at("data");
    ::setenv("XDG_DATA_HOME", home.c_str(), 1);
    // A regular file where the set's folder should be: nothing can be written beside the set.
    spit(at("blocked"), "");
    EditedFile file;
    file.open(at("blocked/set.b3d"), at("blocked/set.b3d"));
    std::string problem;
    const std::string place = file.writeRecovery({oneBrick(10), oneBrick(11)}, problem);
    // The working directory is the test's; the copy may land there or in the data folder.
    ASSERT_FALSE(place.empty()) << problem;
    EXPECT_NE(place, at("blocked/set.b3d.recovery"));
    EXPECT_EQ(file.recoveryFound(), place);
    std::vector<Level> levels;
    std::string status;
    ASSERT_TRUE(file.readRecovery(levels, status));
    EXPECT_EQ(levels.size(), 2u);
    file.removeRecovery();
    EXPECT_EQ(file.recoveryFound(), "");
    ::unsetenv("XDG_DATA_HOME");
}

TEST_F(EditedFileDir, AGarbageRecoveryCopySaysSoAndChangesNothing) {
    spit(at("set.b3d"), levelFileText({oneBrick(10)}));
    spit(at("set.b3d.recovery"), "not a level file at all");
    EditedFile file;
    file.open(at("set.b3d"), at("set.b3d"));
    std::vector<Level> levels{oneBrick(3)};
    std::string status;
    EXPECT_FALSE(file.readRecovery(levels, status));
    EXPECT_EQ(status, "Recovery copy unreadable (line 1): nothing restored");
    EXPECT_EQ(levels.size(), 1u);
}

// Two files of one name in different folders, both blocked from a copy beside
// them, never share (or restore) each other's recovery copy.
TEST_F(EditedFileDir, RecoveryCopiesAwayFromTheFileAreTiedToItsFullPath) {
    ::setenv("XDG_DATA_HOME", at("data").c_str(), 1);
    spit(at("one"), "");
    spit(at("two"), "");
    EditedFile first;
    EditedFile second;
    first.open(at("one/set.b3d"), at("one/set.b3d"));
    second.open(at("two/set.b3d"), at("two/set.b3d"));
    std::string problem;
    const std::string place = first.writeRecovery({oneBrick(10)}, problem);
    ASSERT_FALSE(place.empty()) << problem;
    EXPECT_EQ(second.recoveryFound(), "") << place;
    EXPECT_EQ(first.recoveryFound(), place);
    first.removeRecovery();
    ::unsetenv("XDG_DATA_HOME");
}

// The game's own levels are never written, by their own path or through a
// link of the player's; the status says where a copy can go.
TEST_F(EditedFileDir, NoSaveReachesTheShippedLevelsByAnyPath) {
    fs::create_directories(dir / "levels");
    spit(at("levels/default.b3d"), levelFileText({oneBrick(10)}));
    fs::create_symlink(at("levels/default.b3d"), at("mine.b3d"));
    fs::create_symlink(at("levels"), at("alias"));
    for (const std::string &path :
         {at("levels/default.b3d"), at("mine.b3d"), at("alias/default.b3d"), at("alias/../levels/new.b3d")}) {
        EditedFile file;
        file.protectedFolders = {at("levels")};
        file.copyHint = "a copy can go in mylevels/";
        file.open(path, path);
        std::string status;
        EXPECT_EQ(file.save({oneBrick(3), oneBrick(4)}, status), EditedFile::Save::Failed) << path;
        EXPECT_NE(status.find("is part of the game's own levels; a copy can go in mylevels/"),
                  std::string::npos)
            << status;
    }
    EXPECT_EQ(levelCount(at("levels/default.b3d")), 1);
    EXPECT_FALSE(fs::exists(dir / "levels" / "new.b3d"));
    EditedFile elsewhere;
    elsewhere.protectedFolders = {at("levels")};
    elsewhere.open(at("levelsmore.b3d"), at("levelsmore.b3d"));  // a name that only begins alike
    std::string status;
    EXPECT_EQ(elsewhere.save({oneBrick(3)}, status), EditedFile::Save::Saved) << status;
}

}  // namespace
