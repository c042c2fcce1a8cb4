#!/usr/bin/env bash
# The game speaks the environment's language as gettext would choose it, though this machine
# generates no locale but C.UTF-8; the player's choice in zorvex.cfg wins over it; and whatever
# the language, the log, zorvex.dat and zorvex.cfg's keys and values stay as they always were.
. "$(dirname "$0")/lib.sh"
GAME="$ZORVEX_RUN_DIR/zorvex"

help_in() { env -u LANGUAGE -u LC_ALL -u LC_MESSAGES "$@" "$GAME" --help 2>&1 | head -n 1; }
check "--help in German from LANG, no locale generated" \
  [ "$(help_in LANG=de_DE.UTF-8)" = "Aufruf: zorvex [OPTION]..." ]
check "LANGUAGE before LANG" [ "$(help_in LANG=de_DE.UTF-8 LANGUAGE=pl)" = "Użycie: zorvex [OPCJA]..." ]
check "LC_ALL before LANG" [ "$(help_in LANG=de_DE.UTF-8 LC_ALL=fr_FR.UTF-8)" = "$(printf 'Utilisation\xc2\xa0: zorvex [OPTION]...')" ]
check "the C locale speaks English, LANGUAGE or not" \
  [ "$(help_in LANG=C LANGUAGE=ru)" = "Usage: zorvex [OPTION]..." ]
check "a language without a catalogue speaks English" [ "$(help_in LANG=ja_JP.UTF-8)" = "Usage: zorvex [OPTION]..." ]
check "an error in Russian, its option as typed" \
  bash -c '[ "$(env LANG=ru_RU.UTF-8 "$0" --nope 2>&1 | head -n 1)" = "zorvex: неизвестный параметр «--nope»" ]' "$GAME"
check "the pseudo-language marks the texts" \
  bash -c '[ "$(env LANG=C.UTF-8 LANGUAGE=pseudo "$0" --version)" = "Zorvex $ZORVEX_VERSION" ] &&
           env LANG=C.UTF-8 LANGUAGE=pseudo "$0" --help | head -n 1 | grep -q "^«Usage"' "$GAME"

# --verify answers in the environment's language, the recorded numbers where the sentence puts
# them; a replay that cannot be had says so in that language too.
REPLAY="$ZORVEX_E2E_DIR/../replays/classic_default.zrp"
verify_in() { (cd "$ZORVEX_RUN_DIR" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 "$1" ./zorvex --verify "$2" 2>&1); }
header_value() { head -n 17 "$REPLAY" | sed -n "s/^$1=//p"; }
score=$(header_value score) level=$(header_value level) ticks=$(header_value ticks)
check "--verify's line in German, its numbers in place" [ "$(verify_in LANGUAGE=de "$REPLAY")" = \
  "$REPLAY: Aufnahme: $score Punkte, Level $level, Tick $ticks; Wiedergabe: $score Punkte, Level $level, Tick $ticks: sie stimmen überein" ]
check "--verify's line in English without a catalogue" [ "$(verify_in LANGUAGE=en "$REPLAY")" = \
  "$REPLAY: recorded score $score, level $level, tick $ticks; replayed score $score, level $level, tick $ticks: they agree" ]
check "a replay that is not there, said in Russian" \
  [ "$(verify_in LANGUAGE=ru nothing.zrp)" = "zorvex: nothing.zrp: нет такого файла" ]
check "a file that is no replay, said in French" \
  [ "$(verify_in LANGUAGE=fr levels/default.b3d)" = "zorvex: levels/default.b3d: pas une rediffusion de Zorvex" ]

# A Russian game chosen in zorvex.cfg, on a German desktop: quit through the menu.
start_xvfb
make_workdir
printf 'ui.language=ru\n' >"$WORK/zorvex.cfg"
start_game env LANG=de_DE.UTF-8 LANGUAGE=de
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.85 # Quit, in Russian "Выход", where Quit always stands
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "the log is the normal run's, in English, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
check "zorvex.cfg keeps the choice as it was written" grep -qx 'ui.language=ru' "$WORK/zorvex.cfg"
finish
