#pragma once

#include <string>

// The player's texts go through the "zorvex" catalogues (gettext). Which catalogue speaks is
// chosen once at start-up and again when the player picks a language (app/Languages); until
// then, and in the unit tests, every text is its English self.
//
// tr() at the place a text is shown; N_() marks a text in a table that is shown later through
// tr(); trn() for a text with a number that decides its form; trc() where one English word
// stands for two things; trf() fills a translated printf format, whose conversions may be
// numbered ("%1$d") so a language can put them in its own order.

#define N_(text) text
#define NC_(context, text) text

const char *tr(const char *msgid) __attribute__((format_arg(1)));
const char *trn(const char *singular, const char *plural, unsigned long n)
    __attribute__((format_arg(1), format_arg(2)));
const char *trc(const char *context, const char *msgid);
std::string trf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// tr(msgid) as the game's font draws it (game/FontText.h): the catalogues are UTF-8. Line
// breaks stay breaks.
std::string trShown(const char *msgid);
