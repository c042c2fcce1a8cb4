#!/usr/bin/env bash
# A game through the menus: New Game, the countdown, a launch, Escape pauses
# (nothing moves), the right button resumes, End Game (and its Yes) records the
# score, Quit saves it.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5

click_item 0.2  # New Game
sleep 3.5       # the countdown runs two seconds of game time
pointer_to 600 300
sleep 0.3
press_at 600 300  # launch; clear of every game-page button
sleep 0.3
screenshot "$WORK/play1.png"
sleep 0.5
screenshot "$WORK/play2.png"
check "the game runs while the menu is hidden" different_image "$WORK/play1.png" "$WORK/play2.png"

hold_key Escape
sleep 1.5  # let the hover glow and any break animation settle
screenshot "$WORK/paused1.png"
sleep 1
screenshot "$WORK/paused2.png"
check "Escape pauses: nothing moves behind the menu" same_image "$WORK/paused1.png" "$WORK/paused2.png"

right_click
sleep 0.5
screenshot "$WORK/resumed.png"
check "the right button hides the menu again" different_image "$WORK/paused2.png" "$WORK/resumed.png"

hold_key Escape  # back to the game page
click_item 0.85  # End Game: a game in progress is ended only after a Yes
click_item 0.5   # Yes: the main page opens, whose Quit stands where End Game stood
sleep 0.3
click_item 0.85  # Quit
# A score that entered the table first asks for a name on the high scores
# page, whose Back stands there too: then Quit is the next click.
sleep 1
kill -0 "$GAME_PID" 2>/dev/null && click_item 0.85
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]

mapfile -t saved <"$WORK/zorvex.dat"
check "settings file has 17 lines" [ "${#saved[@]}" = 17 ]
scores=("${saved[@]:0:10}")
check "scores are written in ascending order" \
  diff <(printf '%s\n' "${scores[@]}") <(printf '%s\n' "${scores[@]}" | sort -n)
# The game's score is 0 when the ball hit nothing; otherwise it joined the nine zeros.
positives=$(printf '%s\n' "${scores[@]}" | awk '$1 > 0' | wc -l)
check "the table holds the ten zeros or the game's score" [ "$positives" -le 1 ]
check "a recorded score is a multiple of 10" \
  bash -c '[ $(( ${1} % 10 )) = 0 ]' _ "${scores[9]}"
check "settings are the defaults" \
  diff <(printf '%s\n' "${saved[@]:10}") <(printf '%s\n' 1 1 0 1 2 2 1)
finish
