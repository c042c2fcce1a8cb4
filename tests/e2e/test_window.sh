#!/usr/bin/env bash
# With no settings file the game opens an 800 x 600 window titled "Zorvex!";
# the window manager's close request ends the game with the settings saved.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
sleep 1

geometry=$(xwininfo -id "$WID")
check "window is 800 wide" grep -q 'Width: 800$' <<<"$geometry"
check "window is 600 high" grep -q 'Height: 600$' <<<"$geometry"
check "window title" grep -q '"Zorvex!"' <<<"$geometry"

send_close
wait_game 30
check "close request ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "log holds the normal run, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "settings file written with the defaults" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 1)
finish
