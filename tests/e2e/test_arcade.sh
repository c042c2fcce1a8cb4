#!/usr/bin/env bash
# The Arcade rules from the menu: chosen on the rules page and kept in
# zorvex.cfg across a restart; an Arcade game (seeded, logged) whose score
# goes to the Arcade table and not to zorvex.dat; a Classic game whose score
# goes to zorvex.dat and not to the Arcade table; every capsule kind on screen.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir

# The paddle in front of the cyan brick at (-3, 4) of the first level, so that
# the straight launch scores.
AIM_X=437
AIM_Y=250

run_game() {  # run_game: starts the game in $WORK with the pointer in the window
  start_game
  wait_window || return 1
  wait_log "     Beginning game loop." || return 1
  pointer_to 400 300
  sleep 0.5
}

play_and_end() {  # New Game, a launch at the brick, then End Game and Yes
  click_item 0.2  # New Game
  sleep 3         # the countdown
  press_at "$AIM_X" "$AIM_Y"
  sleep 6
  hold_key Escape
  click_item 0.85  # End Game
  click_item 0.5   # Yes
  sleep 0.5
  # The score enters an empty table: the High Scores page asks for a name.
  hold_key Escape  # no name
  click_item 0.85  # Back to the main page
  sleep 0.3
}

quit_game() {
  click_item 0.85  # Quit
  wait_game 30
}

arcade_table() { sed -n 's/^arcade\.scores\.default=//p' "$WORK/zorvex.cfg"; }
classic_table() { head -10 "$WORK/zorvex.dat" | tr '\n' ' ' | sed 's/ $//'; }
best_of() { echo "$1" | awk '{ print $NF }'; }

# 1. Choosing Arcade writes it at once; Back and Quit keep zorvex.dat's 17 lines.
check "first run starts" run_game
click_item 0.1  # Rules
click_item 0.4  # Arcade
check "the choice is kept in zorvex.cfg at once" grep -qxF "game.rules=arcade" "$WORK/zorvex.cfg"
screenshot "$WORK/rules-page.png"
click_item 0.85  # Back
quit_game
check "first run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]

# 2. After a restart a new game is played by Arcade rules, with the seed given.
export ZORVEX_SEED=7
check "second run starts" run_game
play_and_end
check "the new game is an Arcade game, its seed in the log" log_has "     Arcade game, seed 7."
click_item 0.4  # High Scores
sleep 0.3
screenshot "$WORK/arcade-high-scores.png"
click_item 0.85  # Back
quit_game
check "second run ends with exit code 0" [ "$GAME_RC" = 0 ]
arcade=$(arcade_table)
check "the Arcade score is in the Arcade table" [ "$(best_of "$arcade")" -gt 0 ]
check "and not in the classic table" [ "$(classic_table)" = "0 0 0 0 0 0 0 0 0 0" ]
check "zorvex.dat still holds 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]

# 3. Back to Classic: its score goes to zorvex.dat and the Arcade table stays.
check "third run starts" run_game
click_item 0.1  # Rules
click_item 0.2  # Classic
click_item 0.85  # Back
play_and_end
quit_game
check "third run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "the choice of Classic is kept" grep -qxF "game.rules=classic" "$WORK/zorvex.cfg"
check "a Classic game logs no seed" [ "$(log_count "     Arcade game, seed 7.")" = 0 ]
check "the Classic score is in zorvex.dat" [ "$(best_of "$(classic_table)")" -gt 0 ]
check "and the Arcade table is as it was" [ "$(arcade_table)" = "$arcade" ]

# 4. Every capsule kind on screen, each in its own colour (the test-only row).
printf 'game.rules=arcade\n' >"$WORK/zorvex.cfg"
export ZORVEX_TEST_CAPSULES=row
run_game
click_item 0.2  # New Game
sleep 2
# The faces toward the eye are drawn unlit in the kinds' colours.
colours=("rgb(38,217,255)" "rgb(64,102,255)" "rgb(26,242,191)" "rgb(77,255,64)" "rgb(179,115,255)"
  "rgb(191,255,230)" "rgb(255,140,26)" "rgb(255,38,26)" "rgb(230,26,89)")
all_seen=1
for attempt in $(seq 1 12); do
  screenshot "$WORK/capsules.png"
  all_seen=1
  for colour in "${colours[@]}"; do
    count=$(convert "$WORK/capsules.png" -fuzz 2% -fill white -opaque "$colour" -fill black +opaque white \
      -format "%[fx:mean*w*h]" info: 2>/dev/null)
    [ "${count%.*}" -ge 20 ] 2>/dev/null || all_seen=0
  done
  [ "$all_seen" = 1 ] && break
  sleep 0.25
done
sleep 1
screenshot "$WORK/capsules-later.png"
check "every capsule kind is on screen in its own colour" [ "$all_seen" = 1 ]
unset ZORVEX_TEST_CAPSULES
send_close
wait_game 30
check "fourth run ends with exit code 0" [ "$GAME_RC" = 0 ]
# For people to look at: ZORVEX_SHOTS_DIR=dir keeps the pictures.
if [ -n "${ZORVEX_SHOTS_DIR:-}" ]; then
  cp "$WORK"/*.png "$ZORVEX_SHOTS_DIR"/
fi
finish
