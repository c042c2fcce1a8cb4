#!/usr/bin/env bash
# Names in the high scores: a game whose score enters the table keeps the
# score before it asks for a name (a kill during the question loses nothing
# but the name), the name typed is shown beside its score after a restart, and
# is offered again next time.
. "$(dirname "$0")/lib.sh"
start_xvfb
SHOTS=${ZORVEX_SHOTS:-}

open_game() {
  start_game
  wait_window && wait_log "     Beginning game loop." && pointer_to 400 300 && sleep 0.5
}

# New Game, a ball launched straight at the first level's brick at x 3, y 4
# (the paddle sweeps 64 by 48 units across the window), then End Game and
# Yes: the question comes up at once.
score_and_end() {
  click_item 0.2  # New Game
  sleep 3
  pointer_to 362 250
  sleep 0.3
  press_at 362 250  # launch
  sleep 2.5         # the ball reaches the brick and breaks it
  hold_key Escape
  click_item 0.85 # End Game
  click_item 0.5  # Yes
  sleep 0.5
}

top_score() { sed -n 10p "$WORK/zorvex.dat"; }

# White letters in the name column of a row of the table (1 the best), on a
# screenshot of an 800 x 600 window: the count of nearly white pixels.
name_pixels() {
  local row=$1 step=30
  local y=$((13 * step - (10 - row) * step))
  convert "$2" -crop "$((8 * step))x${step}+$((400 + 3 * step))+${y}" +repage \
    -fx '(r>0.9&&g>0.9&&b>0.9)?1:0' -format '%[fx:round(mean*w*h)]' info:
}

least() { if [ "$1" -lt "$2" ]; then echo "$1"; else echo "$2"; fi; }

make_workdir
check "the game opens" open_game
score_and_end
[ -n "$SHOTS" ] && screenshot "$SHOTS-prompt-empty.png"
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""
window_gone
SCORE=$(top_score)
check "the score was kept before the question: killed there, it stays" [ "${SCORE:-0}" -gt 0 ]
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
check "no name was kept for it" bash -c "! grep -q ':[^ ]' '$WORK/zorvex.cfg' 2>/dev/null"

check "the game opens again" open_game
score_and_end
xdotool type --delay 150 "Zed Rax"
sleep 0.3
hold_key BackSpace  # "Zed Ra"
tap_key Left Up     # the a under the cursor one on: "Zed Rb"
[ -n "$SHOTS" ] && screenshot "$SHOTS-prompt.png"
hold_key Return
sleep 0.5
screenshot "$WORK/named.png"
check "the name is kept beside its score" grep -qE '^names\.levels\.scores\.default=.* [0-9]+:Zed%20Rb( |$)' \
  "$WORK/zorvex.cfg"
check "and offered next time" grep -qx 'names.last=Zed%20Rb' "$WORK/zorvex.cfg"
# The replays were written at the game over, before the name: they take it now.
check "the score's replay takes the name, the other's none" \
  bash -c "[ \$(grep -laxF 'name=Zed%20Rb' '$WORK'/replays/levels.scores.default/*.zrp | wc -l) = 1 ]"
check "and so does replays/last.zrp, the same game" grep -qaxF 'name=Zed%20Rb' "$WORK/replays/last.zrp"
check "the named game still verifies" bash -c "cd '$WORK' && '$ZORVEX_RUN_DIR/zorvex' --verify replays/last.zrp"
click_item 0.85 # Back
click_item 0.85 # Quit
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "zorvex.dat still holds 17 lines of numbers" bash -c "[ \$(grep -cxE '[0-9]+' '$WORK/zorvex.dat') = 17 ]"

check "the game opens a third time" open_game
click_item 0.4 # High Scores
sleep 1
# The attract scene's white balls orbit behind the table: each cell counts
# what it shows in the least of three pictures taken apart.
first=99999 second=99999 third=99999
for shot in 1 2 3; do
  screenshot "$WORK/restarted$shot.png"
  first=$(least "$first" "$(name_pixels 1 "$WORK/restarted$shot.png")")
  second=$(least "$second" "$(name_pixels 2 "$WORK/restarted$shot.png")")
  third=$(least "$third" "$(name_pixels 3 "$WORK/restarted$shot.png")")
  sleep 0.7
done
[ -n "$SHOTS" ] && cp "$WORK/restarted1.png" "$SHOTS-high-scores.png"
# The two games' scores are the best two; the named one is first unless the
# first game's was higher or the same (a tie ranks the older first).
named=$first unnamed=$second
if [ "$first" -lt "$second" ]; then named=$second unnamed=$first; fi
check "after a restart the name stands beside its score ($first, $second letter pixels)" [ "$named" -gt 200 ]
check "and none beside the scores without one ($unnamed, $third)" bash -c "[ $unnamed -lt 60 ] && [ $third -lt 60 ]"
click_item 0.85 # Back
click_item 0.85 # Quit
wait_game 30
drop_workdir

# Arcade's table the same way: the field drawn as the name is typed, the name
# kept under the Arcade table's own key, and beside its score after a restart.
best_of_three() {  # best_of_three ROW: the least count of three pictures
  local least_seen=99999 shot
  for shot in 1 2 3; do
    screenshot "$WORK/arcade$shot.png"
    least_seen=$(least "$least_seen" "$(name_pixels "$1" "$WORK/arcade$shot.png")")
    sleep 0.7
  done
  echo "$least_seen"
}
make_workdir
printf 'game.rules=arcade\n' >"$WORK/zorvex.cfg"
check "Arcade: the game opens" open_game
score_and_end
xdotool type --delay 150 "Adał"  # a letter past Latin-1 comes as its keysym alone
# A Russian letter from a desktop with two layouts (us,ru) switched to the second:
# the SDK says "f", the key of Cyrillic а.
setxkbmap -layout us,ru
"$(dirname "$ZORVEX_SEND_CLOSE")/send_group_keys" "$WID" 1 f
setxkbmap -layout us
sleep 0.3
typed=$(best_of_three 1)
[ -n "$SHOTS" ] && cp "$WORK/arcade1.png" "$SHOTS-arcade-prompt.png"
check "Arcade: the name being typed is drawn in its row ($typed letter pixels)" [ "$typed" -gt 100 ]
hold_key Return
sleep 0.5
check "Arcade: the name is kept beside its score under the Arcade table" \
  grep -qE '^names\.arcade\.scores\.default=.* [0-9]+:Adałа$' "$WORK/zorvex.cfg"
click_item 0.85 # Back
click_item 0.85 # Quit
wait_game 30
check "Arcade: the game opens again" open_game
click_item 0.4 # High Scores
sleep 1
shown=$(best_of_three 1)
check "Arcade: after a restart the name stands beside its score ($shown letter pixels)" [ "$shown" -gt 100 ]
click_item 0.85 # Back
click_item 0.85 # Quit
wait_game 30
finish
