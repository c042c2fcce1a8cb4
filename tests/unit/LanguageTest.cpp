/*
 * Checks how the game picks its language and keeps that choice. A setting and an environment go
 * into languageSearchList, which answers with a colon-separated list of catalogues in the order
 * they are tried; the environment comes from a table here, so the machine's own variables play no
 * part. Further tests cover the list of choices offered, the pseudo language that marks and
 * lengthens texts, and the way of a choice through Preferences and Settings, where a snapshot
 * taken earlier decides what gets written.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/Language.h"
#include "game/Settings.h"
#include "store/PreferencesFile.h"

namespace {

// An environment as a table: a name missing from it is unset.
EnvironmentLookup environment(std::map<std::string, std::string> values) {
    // The lookup owns the table, because the pointers it hands out point into the strings stored
    // there. They hold only as long as this lookup does.
    return [values = std::move(values)](const char *name) -> const char * {
        const auto found = values.find(name);
        // Unset gives a null pointer while a variable set to nothing gives an empty string, so the
        // two cases can be told apart as with getenv.
        return found == values.end() ? nullptr : found->second.c_str();
    };
}

TEST(Language, TheEnvironmentIsReadTheWayGettextReadsIt) {
    const struct {
        const char *what;
        std::map<std::string, std::string> env;
        // The codeset is dropped and the bare language follows the locale: pt_BR.utf8 gives
        // pt_BR:pt. A name already in the list is not repeated, so LANGUAGE es with es_ES gives
        // es:es_ES. English needs no catalogue and cuts the list: nl:en:de leaves just nl.
        std::string list;
    } cases[] = {
        {"nothing set speaks English", {}, "en"},
        {"LANG alone", {{"LANG", "de_DE.UTF-8"}}, "de_DE:de"},
        {"a locale the machine need not have", {{"LANG", "pt_BR.utf8"}}, "pt_BR:pt"},
        {"LC_MESSAGES before LANG", {{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}}, "pl_PL:pl"},
        {"LC_ALL before both",
         {{"LANG", "fr_FR"}, {"LC_MESSAGES", "pl_PL"}, {"LC_ALL", "cs_CZ.UTF-8"}},
         "cs_CZ:cs"},
        {"an empty LC_ALL counts as unset", {{"LC_ALL", ""}, {"LANG", "nl_NL.UTF-8"}}, "nl_NL:nl"},
        {"LANGUAGE before the locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "ru:fr"}}, "ru:fr:de_DE:de"},
        {"LANGUAGE is not read under C", {{"LANG", "C"}, {"LANGUAGE", "de"}}, "en"},
        {"nor under POSIX", {{"LC_ALL", "POSIX"}, {"LANGUAGE", "de"}}, "en"},
        {"but under C.UTF-8", {{"LANG", "C.UTF-8"}, {"LANGUAGE", "it"}}, "it"},
        {"English ends the list", {{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "nl:en:de"}}, "nl"},
        {"an English locale speaks English", {{"LANG", "en_US.UTF-8"}}, "en"},
        {"a modifier is tried first", {{"LANG", "de_DE.UTF-8@euro"}}, "de_DE@euro:de_DE:de"},
        {"empty entries of LANGUAGE are skipped",
         {{"LANG", "es_ES.UTF-8"}, {"LANGUAGE", ":es::"}},
         "es:es_ES"},
    };
    for (const auto &c : cases) {
        // The automatic setting is what makes the environment count at all.
        EXPECT_EQ(languageSearchList(kAutomaticLanguage, environment(c.env)), c.list) << c.what;
    }
}

TEST(Language, AChoiceInTheSettingsOverridesTheEnvironment) {
    // Both variables ask for German, so a trace of either one in the lists below would show.
    const EnvironmentLookup german = environment({{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "de"}});
    EXPECT_EQ(languageSearchList("ru", german), "ru");
    // A chosen region falls back to its bare language just as a locale does.
    EXPECT_EQ(languageSearchList("pt_BR", german), "pt_BR:pt");
    EXPECT_EQ(languageSearchList("en", german), "en");
    EXPECT_EQ(languageSearchList(kPseudoLanguage, german), "pseudo");
    // A value no build knows is read as "auto".
    EXPECT_EQ(languageSearchList("tlh", german), "de:de_DE");
}

TEST(Language, TheChoicesAreEnglishAndEveryCatalogueByItsOwnName) {
    const std::vector<LanguageChoice> &choices = languageChoices();
    // English and the nine catalogues named below.
    ASSERT_EQ(choices.size(), 10u);
    EXPECT_STREQ(choices.front().code, "en");
    // Some names are split after a hex escape, because an escape takes in all hex digits that
    // follow: without the split the "a" of "ais" would become part of \xa7.
    const std::map<std::string, std::string> expected = {
        {"de", "Deutsch"},
        {"fr",
         "Fran\xc3\xa7"
         "ais"},
        {"es", "Espa\xc3\xb1ol"},
        {"it", "Italiano"},
        {"pt_BR", "Portugu\xc3\xaas"},
        {"nl", "Nederlands"},
        {"pl", "Polski"},
        {"cs",
         "\xc4\x8c"
         "e\xc5\xa1tina"},
        {"ru", "\xd0\xa0\xd1\x83\xd1\x81\xd1\x81\xd0\xba\xd0\xb8\xd0\xb9"}};
    for (const LanguageChoice &choice : choices) {
        EXPECT_TRUE(isLanguageSetting(choice.code)) << choice.code;
        // The conversion to std::string makes this compare the text; two char pointers would
        // compare addresses.
        if (choice.code != std::string("en")) {
            // A code missing from the table makes at() throw, which fails the test, so a new
            // catalogue needs an entry here as well.
            EXPECT_EQ(expected.at(choice.code), choice.ownName);
        }
    }
    // Both are valid settings although they are not among the choices, where the lookup above
    // would have thrown on them.
    EXPECT_TRUE(isLanguageSetting("auto"));
    EXPECT_TRUE(isLanguageSetting("pseudo"));
    // The code must match exactly: a locale with a region is not cut down to its language here.
    EXPECT_FALSE(isLanguageSetting("de_DE"));
    EXPECT_FALSE(isLanguageSetting(""));
    EXPECT_FALSE(isLanguageSetting("Deutsch"));
}

// Counts code points, not bytes, by leaving out the continuation bytes of UTF-8, which have the
// form 10xxxxxx. For ü, 0xc3 counts and 0xbc does not, which makes one.
size_t characters(const std::string &utf8) {
    size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }
    return count;
}

// The padding is a third of the length, rounded up, and the two marks count towards it. "New Game"
// has 8 characters, so 3 are added: two marks and one tilde. Placeholders stay whole, and a
// newline at the end stays behind the closing mark.
TEST(Language, ThePseudoLanguageMarksEveryTextAndMakesItAThirdLonger) {
    const struct {
        std::string english;
        std::string pseudo;
    } cases[] = {
        {"Back",
         "\xc2\xab"
         "Back"
         "\xc2\xbb"},
        {"New Game",
         "\xc2\xab"
         "New Game~"
         "\xc2\xbb"},
        {"Level %1$d Complete!",
         "\xc2\xab"
         "Level %1$d Complete!~~~~~"
         "\xc2\xbb"},
        {"Environment:\n",
         "\xc2\xab"
         "Environment:~~~"
         "\xc2\xbb\n"},
        {"", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(pseudoText(c.english), c.pseudo) << c.english;
        EXPECT_TRUE(isPseudoText(pseudoText(c.english))) << c.english;
    }
    for (const std::string english : {"Programable Shaders", "Sehr lang \xc3\xbc", "x"}) {
        const size_t length = characters(english);
        // "Programable Shaders" has 19 characters and needs at least 19 + 7 = 26. The upper bound
        // allows two more, because a text as short as "x" gets both marks although a third of it
        // is just one.
        EXPECT_GE(characters(pseudoText(english)), length + (length + 2) / 3) << english;
        EXPECT_LE(characters(pseudoText(english)), length + (length + 2) / 3 + 2) << english;
    }
    // Plain text is not taken for pseudo text, nor is text that merely begins with the closing
    // mark.
    EXPECT_FALSE(isPseudoText("Back"));
    EXPECT_FALSE(
        isPseudoText("\xc2\xbb"
                     "Back"));
}

TEST(Language, TheChoiceIsKeptInTheSettingsFileOnlyWhenChanged) {
    Preferences preferences;
    preferences.parse("ui.language=ru\n");
    Settings settings;
    readStoredChoices(preferences, settings);
    EXPECT_EQ(settings.language, "ru");

    preferences.parse("ui.language=klingon\n");
    // The settings still hold "ru" from the first read, so this also shows that an unknown value
    // resets the language instead of leaving the old one.
    readStoredChoices(preferences, settings);
    EXPECT_EQ(settings.language, "auto") << "a value this build does not know";

    preferences.parse("");
    readStoredChoices(preferences, settings);
    // The snapshot is what storeChoices compares with: a choice equal to it is left out of the
    // preferences.
    const Settings before = settings;
    EXPECT_EQ(settings.language, "auto");
    storeChoices(settings, preferences, &before);
    EXPECT_EQ(preferences.find("ui.language"), nullptr) << "an unchanged choice writes nothing";
    settings.language = "pl";
    EXPECT_TRUE(storedChoicesDiffer(settings, before));
    storeChoices(settings, preferences, &before);
    // Ends the test here if the entry is missing, since the next line dereferences the pointer.
    ASSERT_NE(preferences.find("ui.language"), nullptr);
    EXPECT_EQ(*preferences.find("ui.language"), "pl");
}

}  // namespace
