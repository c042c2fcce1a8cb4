// The built catalogues through the game's own start-up of gettext: the language the
// environment or the settings name speaks, whether or not the machine has its locale.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Languages.h"
#include "app/ReplayCheck.h"
#include "game/FontText.h"
#include "game/Translate.h"

namespace {

class Catalogues : public ::testing::Test {
protected:
    void SetUp() override {
        struct stat info {};
        if (::stat(ZORVEX_CATALOGUE_DIR "/de/LC_MESSAGES/zorvex.mo", &info) != 0) {
            GTEST_SKIP() << "no catalogues built in " ZORVEX_CATALOGUE_DIR;
        }
        for (const char *name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char *value = std::getenv(name);
            saved.push_back({name, value ? std::string(value) : std::string(), value != nullptr});
        }
    }
    void TearDown() override {
        for (const Saved &s : saved) {
            if (s.set) {
                ::setenv(s.name, s.value.c_str(), 1);
            } else {
                ::unsetenv(s.name);
            }
        }
        // The other tests read their texts in English.
        applyLanguage("en", ZORVEX_CATALOGUE_DIR);
    }
    struct Saved {
        const char *name;
        std::string value;
        bool set;
    };
    std::vector<Saved> saved;
};

TEST_F(Catalogues, EachLanguageSpeaksFromItsCatalogue) {
    const struct {
        const char *setting;
        const char *newGame;
    } cases[] = {
        {"de", "Neues Spiel"},
        {"fr", "Nouvelle partie"},
        {"es", "Nueva partida"},
        {"it", "Nuova partita"},
        {"pt_BR", "Novo jogo"},
        {"nl", "Nieuw spel"},
        {"pl", "Nowa gra"},
        {"cs", "Nov\xc3\xa1 hra"},
        {"ru", "\xd0\x9d\xd0\xbe\xd0\xb2\xd0\xb0\xd1\x8f \xd0\xb8\xd0\xb3\xd1\x80\xd0\xb0"},
        {"en", "New Game"},
        {"pseudo",
         "\xc2\xab"
         "New Game~"
         "\xc2\xbb"},
    };
    for (const auto &c : cases) {
        applyLanguage(c.setting, ZORVEX_CATALOGUE_DIR);
        EXPECT_STREQ(tr("New Game"), c.newGame) << c.setting;
        EXPECT_EQ(fontCodePage(),
                  std::string(c.setting) == "ru" ? FontCodePage::Cyrillic : FontCodePage::Western)
            << c.setting;
    }
}

// This machine generates no German or Polish locale (only C.UTF-8): the catalogue speaks all the same.
TEST_F(Catalogues, TheEnvironmentChoosesEvenWithoutTheLocaleGenerated) {
    ::unsetenv("LANGUAGE");
    ::unsetenv("LC_ALL");
    ::unsetenv("LC_MESSAGES");
    ::setenv("LANG", "pl_PL.UTF-8", 1);
    EXPECT_EQ(applyLanguage("auto", ZORVEX_CATALOGUE_DIR), "pl_PL:pl");
    EXPECT_STREQ(tr("Back"), "Wstecz");
    // The Options page's choice wins over the environment, and "auto" goes back to it.
    applyLanguage("de", ZORVEX_CATALOGUE_DIR);
    EXPECT_STREQ(tr("Back"),
                 "Zur\xc3\xbc"
                 "ck");
    applyLanguage("auto", ZORVEX_CATALOGUE_DIR);
    EXPECT_STREQ(tr("Back"), "Wstecz");
}

TEST_F(Catalogues, PluralsContextsAndNumberedFormatsComeOut) {
    applyLanguage("ru", ZORVEX_CATALOGUE_DIR);
    const char *one = "%1$d brick";
    const char *many = "%1$d bricks";
    EXPECT_EQ(trf(trn(one, many, 1), 1), "1 \xd0\xba\xd0\xb8\xd1\x80\xd0\xbf\xd0\xb8\xd1\x87");
    EXPECT_EQ(trf(trn(one, many, 3), 3), "3 \xd0\xba\xd0\xb8\xd1\x80\xd0\xbf\xd0\xb8\xd1\x87\xd0\xb0");
    EXPECT_EQ(trf(trn(one, many, 11), 11),
              "11 \xd0\xba\xd0\xb8\xd1\x80\xd0\xbf\xd0\xb8\xd1\x87\xd0\xb5\xd0\xb9");
    EXPECT_EQ(trf(trn(one, many, 22), 22), "22 \xd0\xba\xd0\xb8\xd1\x80\xd0\xbf\xd0\xb8\xd1\x87\xd0\xb0");
    applyLanguage("de", ZORVEX_CATALOGUE_DIR);
    // The brick colour is a context of its own: "blue" there is not the theme's "Blue".
    EXPECT_STREQ(trc("brick colour", "blue"), "blau");
    EXPECT_STREQ(tr("Blue"), "Blau");
    EXPECT_STREQ(trc("no such context", "blue"), "blue");
    EXPECT_EQ(trf(tr("Level %1$d Complete!"), 7), "Level 7 geschafft!");
    EXPECT_EQ(trf(tr("Brush: %1$s, size %2$d, strength %3$d"), "rot", 2, 5),
              "Pinsel: rot, Gr\xc3\xb6\xc3\x9f"
              "e 2, St\xc3\xa4rke 5");
}

// The store names a replay's problem in English; shown, it speaks the language, and what it
// names (a version, a file) stands where that language's sentence puts it.
TEST_F(Catalogues, AReplaysProblemSpeaksTheLanguageWithWhatItNames) {
    const ReplayProblem newer = parseReplay("zorvex-replay 999\ngame=1.2.3\n\n").problem;
    ReplayHeader header;
    header.levelSetPath = "mylevels/x.b3d";
    const ReplayProblem missing = checkReplayLevelSet(header, "", false);
    const struct {
        const char *language;
        const ReplayProblem &problem;
        const char *shown;
    } cases[] = {
        {"de", newer,
         "mit Version 1.2.3 aufgenommen, neuer als dieses Spiel: "
         "ihre Wiederholungen k\xc3\xb6nnen hier nicht abgespielt werden"},
        {"es", missing, "falta su serie de niveles mylevels/x.b3d"},
        {"en", newer,
         "recorded with version 1.2.3, newer than this game: replays of it cannot be played here"},
        {"en", missing, "its level set mylevels/x.b3d is missing"},
    };
    for (const auto &c : cases) {
        applyLanguage(c.language, ZORVEX_CATALOGUE_DIR);
        EXPECT_EQ(problemText(c.problem), c.shown) << c.language;
    }
    // The frames' reader names its problem as one marked sentence, shown through the catalogue.
    std::vector<std::uint8_t> cut = {0x60, 0x80};
    ReplayStreamReader reader(cut.data(), cut.size());
    ReplayFrame frame;
    ASSERT_EQ(reader.next(frame), ReplayStreamReader::Item::Bad);
    applyLanguage("it", ZORVEX_CATALOGUE_DIR);
    EXPECT_STREQ(tr(reader.problem), "un replay danneggiato (finisce a met\xc3\xa0 di un fotogramma)");
}

}  // namespace
