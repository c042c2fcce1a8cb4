#!/usr/bin/env bash
# A first run with no settings file, ended through the menu's Quit: the log is
# the normal run's, line for line, and the settings file holds the defaults.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5

click_item 0.85  # Quit
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "log holds the normal run, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "settings file written with the defaults" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 1)
finish
