#!/usr/bin/env bash
# A double-click in the menus acts once: "Back" on the options page and "Quit"
# on the main page stand at the same place, and a quick second press must not
# quit the game the first press has just brought back to the main page.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
# The plain scene draws fast even under load, so both quick presses are seen.
printf '%s\n' 0 0 0 0 0 0 0 0 0 0 0 0 0 1 2 2 1 >"$WORK/zorvex.dat"
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5

# double_click_at X Y: two presses 0.2 s apart, as a hand makes them; in one
# xdotool run, since starting xdotool anew takes time of its own.
double_click_at() {
  pointer_to "$1" "$2"
  sleep 0.15
  xdotool mousedown 1 sleep 0.08 mouseup 1 sleep 0.12 mousedown 1 sleep 0.08 mouseup 1
}

click_item 0.3            # Options
double_click_at 400 510   # Back, at 0.85 of the height, where Quit stands on the main page
sleep 1.5
check "the game still runs after a double-click on Back" kill -0 "$GAME_PID"
screenshot "$WORK/after-double-click.png"

click_item 0.85  # a slow click: Quit on the main page, where the first press led
wait_game 30
check "the slow click on Quit ends the game" [ "$GAME_RC" = 0 ]
check "log holds the normal run, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
finish
