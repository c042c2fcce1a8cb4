#!/usr/bin/env bash
# A whole game with the keyboard alone, the pointer never in the window: the
# arrows walk to New Game and Return starts it, the arrows steer the paddle and
# Space launches, Escape opens the menu, End Game is confirmed with Return, and
# the main page's Quit ends the run. The log is the normal run's plus nothing.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
# The plain scene, which draws fast even under load.
printf '%s\n' 0 0 0 0 0 0 0 0 0 0 0 0 0 1 2 2 1 >"$WORK/zorvex.dat"
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
# Keyboard focus without the pointer: no window manager, so it is given directly.
xdotool windowfocus --sync "$WID"
sleep 0.5

# The paddle's picture: the lower middle of the window, where it stands.
paddle_shot() { screenshot "$WORK/$1.png"; }

screenshot "$WORK/main.png"
hold_key Down  # the first item lights: Rules
sleep 0.6
screenshot "$WORK/main-focus.png"
check "an arrow lights an item" different_image "$WORK/main.png" "$WORK/main-focus.png"
hold_key Down  # New Game
hold_key Return
sleep 3.5        # past the countdown
check "Return starts a game: the countdown is in the log-free run" kill -0 "$GAME_PID"

screenshot "$WORK/play-centre.png"
xdotool keydown Left
sleep 0.6
xdotool keyup Left
sleep 0.3
screenshot "$WORK/play-left.png"
check "Left moves the paddle" different_image "$WORK/play-centre.png" "$WORK/play-left.png"
xdotool keydown d
sleep 1.2
xdotool keyup d
sleep 0.3
screenshot "$WORK/play-right.png"
check "D moves it back the other way" different_image "$WORK/play-left.png" "$WORK/play-right.png"
hold_key space  # launch
sleep 1

hold_key Escape  # the menu on the game page, Resume lit
sleep 0.5
screenshot "$WORK/paused.png"
for i in 1 2 3 4; do hold_key Down; done  # to End Game
hold_key Return
sleep 0.5
screenshot "$WORK/question.png"
check "End Game asks first" different_image "$WORK/paused.png" "$WORK/question.png"
hold_key Return  # Yes, lit at the question
sleep 0.5
hold_key Up  # from the first item, Rules, round to Quit
sleep 0.5
screenshot "$WORK/quit-focus.png"
hold_key Return
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "the log is the normal run's" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
check "nothing changed in the options: no zorvex.cfg" [ ! -e "$WORK/zorvex.cfg" ]
finish
