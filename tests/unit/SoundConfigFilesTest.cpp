// OpenAL's own configuration files: which it reads, and how the game keeps it
// from a bad one while every good one still counts, in its order.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "audio/synth/SoundConfigFiles.h"

namespace {

using Variable = SoundConfigVariable;
using State = SoundConfigState;

std::vector<std::string> pathsOf(const std::vector<SoundConfigFile> &files) {
    std::vector<std::string> paths;
    for (const SoundConfigFile &file : files) {
        paths.push_back(file.path);
    }
    return paths;
}

TEST(SoundConfigFiles, FollowOpenALsOwnSearch) {
    struct Case {
        SoundConfigPlaces places;
        std::vector<std::string> paths;
    };
    const Case cases[] = {
        {{"", "", "", ""}, {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf"}},
        {{"", "/home/p", "", "/usr/lib/games/zorvex"},
         {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/home/p/.alsoftrc",
          "/home/p/.config/alsoft.conf", "/usr/lib/games/zorvex/alsoft.conf"}},
        {{"", "/home/p", "/cfg", ""},
         {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/home/p/.alsoftrc", "/cfg/alsoft.conf"}},
        {{"", "", "/cfg", ""}, {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/cfg/alsoft.conf"}},
        {{"", "/h", "relative", ""},  // taken as it is, from the working folder
         {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/h/.alsoftrc", "relative/alsoft.conf"}},
        // The first folder of the list matters most, so it is read last; relative
        // and empty entries are passed over.
        {{"/a:/b:rel::/c", "", "", ""},
         {"/etc/openal/alsoft.conf", "/c/alsoft.conf", "/b/alsoft.conf", "/a/alsoft.conf"}},
        // A folder's one closing slash is not doubled (as 1.19.1 traces it).
        {{"/c//:/d/", "/h//", "/x/", "/"},
         {"/etc/openal/alsoft.conf", "/d/alsoft.conf", "/c//alsoft.conf", "/h//.alsoftrc", "/x/alsoft.conf",
          "/alsoft.conf"}},
        {{"", "/", "", ""},
         {"/etc/openal/alsoft.conf", "/etc/xdg/alsoft.conf", "/.alsoftrc", "/.config/alsoft.conf"}},
        {{":", "", "", ""}, {"/etc/openal/alsoft.conf"}},
        {{"relative", "", "", ""}, {"/etc/openal/alsoft.conf"}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(pathsOf(soundConfigFiles(c.places)), c.paths) << c.places.xdgConfigDirs;
    }
    const std::vector<SoundConfigFile> files = soundConfigFiles({"/a:/b", "/h", "", "/p"});
    const std::vector<Variable> hiddenBy = {Variable::None, Variable::XdgConfigDirs, Variable::XdgConfigDirs,
                                            Variable::Home, Variable::XdgConfigHome, Variable::None};
    ASSERT_EQ(files.size(), hiddenBy.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(files[i].hiddenBy, hiddenBy[i]) << files[i].path;
    }
}

TEST(SoundConfigFiles, LongPathsAreKeptWhole) {
    const std::string longHome = "/" + std::string(5000, 'h');
    const std::string longDir = "/" + std::string(4087, 'a');
    const std::vector<std::string> paths = pathsOf(soundConfigFiles({longDir + ":/b", longHome, "", ""}));
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_EQ(paths[2], longDir + "/alsoft.conf");
    EXPECT_EQ(paths[3], longHome + "/.alsoftrc");
    EXPECT_EQ(paths[4], longHome + "/.config/alsoft.conf");
}

// Pretend files: a map from path to what the game found there.
SoundConfigPlan plan(const SoundConfigPlaces &places, const std::map<std::string, State> &found) {
    return planSoundConfig(places, [&](const std::string &path) {
        const auto it = found.find(path);
        return it == found.end() ? State::Absent : it->second;
    });
}

TEST(SoundConfigFiles, ABadUserFileMovesOnlyItsOwnVariable) {
    const SoundConfigPlaces places = {"", "/h", "", "/p"};
    {
        const SoundConfigPlan bad = plan(places, {{"/h/.alsoftrc", State::Bad},
                                                  {"/h/.config/alsoft.conf", State::Good},
                                                  {"/etc/xdg/alsoft.conf", State::Good},
                                                  {"/p/alsoft.conf", State::Good}});
        EXPECT_FALSE(bad.silent);
        EXPECT_EQ(bad.openWith.home, "/dev/null");
        EXPECT_EQ(bad.openWith.xdgConfigHome, "");
        EXPECT_EQ(bad.openWith.xdgConfigDirs, "");
        // HOME also leads to ~/.config: that one and the binary's follow from memory.
        EXPECT_EQ(bad.replay, (std::vector<std::string>{"/h/.config/alsoft.conf", "/p/alsoft.conf"}));
    }
    {
        const SoundConfigPlan bad =
            plan(places, {{"/h/.alsoftrc", State::Good}, {"/h/.config/alsoft.conf", State::Bad}});
        EXPECT_EQ(bad.openWith.home, "/h") << "PulseAudio finds its cookie through HOME";
        EXPECT_EQ(bad.openWith.xdgConfigHome, "/dev/null");
        EXPECT_TRUE(bad.replay.empty());
    }
    {
        const SoundConfigPlan none =
            plan(places, {{"/h/.alsoftrc", State::Good}, {"/p/alsoft.conf", State::Good}});
        EXPECT_EQ(pathsOf(soundConfigFiles(none.openWith)), pathsOf(soundConfigFiles(places)));
        EXPECT_TRUE(none.replay.empty());
        EXPECT_FALSE(none.silent);
    }
}

TEST(SoundConfigFiles, ABadFileNoVariableReachesMeansNoDevice) {
    for (const char *path : {"/etc/openal/alsoft.conf", "/p/alsoft.conf"}) {
        const SoundConfigPlan bad =
            plan({"", "/h", "", "/p"}, {{path, State::Bad}, {"/h/.alsoftrc", State::Bad}});
        EXPECT_TRUE(bad.silent) << path;
        EXPECT_TRUE(bad.replay.empty()) << path;
    }
}

// Every mix of missing, good and bad files over two layouts: no bad file is
// left for OpenAL, every good one counts in OpenAL's order, and a variable moves
// only for a bad file of its own.
TEST(SoundConfigFiles, EveryMixKeepsOpenALsOrderAndReadsNoBadFile) {
    for (const SoundConfigPlaces &places :
         {SoundConfigPlaces{"/s1:/s2", "/h", "", "/p"}, SoundConfigPlaces{"/s1:/s2", "/h", "/c", "/p"}}) {
        const std::vector<SoundConfigFile> files = soundConfigFiles(places);
        ASSERT_EQ(files.size(), 6u);
        int mixes = 1;
        for (std::size_t i = 0; i < files.size(); ++i) {
            mixes *= 3;
        }
        for (int mix = 0; mix < mixes; ++mix) {
            std::map<std::string, State> found;
            std::vector<std::string> good;
            bool unhideable = false;
            bool badOf[4] = {};
            for (int i = 0, rest = mix; i < static_cast<int>(files.size()); ++i, rest /= 3) {
                const State state = static_cast<State>(rest % 3);
                found[files[i].path] = state;
                if (state == State::Good) {
                    good.push_back(files[i].path);
                }
                if (state == State::Bad) {
                    unhideable = unhideable || files[i].hiddenBy == Variable::None;
                    badOf[static_cast<int>(files[i].hiddenBy)] = true;
                }
            }
            const SoundConfigPlan p = plan(places, found);
            const std::string what = "mix " + std::to_string(mix) + " home " + places.xdgConfigHome;
            ASSERT_EQ(p.silent, unhideable) << what;
            if (p.silent) {
                EXPECT_TRUE(p.replay.empty()) << what;
                continue;
            }
            EXPECT_EQ(p.openWith.xdgConfigDirs != places.xdgConfigDirs, badOf[1]) << what;
            EXPECT_EQ(p.openWith.home != places.home, badOf[2]) << what;
            EXPECT_EQ(p.openWith.xdgConfigHome != places.xdgConfigHome, badOf[3]) << what;

            // What OpenAL reads: the good files still on its way, then the memory copy.
            std::vector<std::string> read;
            for (const SoundConfigFile &file : soundConfigFiles(p.openWith)) {
                const auto it = found.find(file.path);
                ASSERT_TRUE(it == found.end() || it->second != State::Bad) << what << " reads " << file.path;
                if (it != found.end() && it->second == State::Good) {
                    read.push_back(file.path);
                }
            }
            for (const std::string &path : p.replay) {
                ASSERT_EQ(found[path], State::Good) << what << " replays " << path;
                read.push_back(path);
            }
            // A setting ends as the last file holding it says: the order of last readings.
            std::vector<std::string> lastReadings;
            for (auto it = read.rbegin(); it != read.rend(); ++it) {
                if (std::find(lastReadings.begin(), lastReadings.end(), *it) == lastReadings.end()) {
                    lastReadings.insert(lastReadings.begin(), *it);
                }
            }
            EXPECT_EQ(lastReadings, good) << what;
        }
    }
}

}  // namespace
