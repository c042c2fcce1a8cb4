#!/usr/bin/env bash
# Recorded games: a game played through the menus (the pointer moving, a
# launch, a pause, slow motion, End Game) is kept in replays/last.zrp and
# verifies, and so does one ended by SIGTERM; --replay plays it and quits with
# 0; a kept high score's replay is marked on the High Scores page and plays
# from there, by its place's digit or by the keys' frame; a bad file is one
# line and status 2, with no window.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir

# ---- a game recorded ----
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.2  # New Game
sleep 1.0
for x in 300 350 420 500 460 380; do  # the paddle follows the pointer through the countdown
  pointer_to "$x" 320
  sleep 0.15
done
sleep 1.5
press_at 420 300  # launch
for x in 380 440 400 360 420 400 430 390; do
  pointer_to "$x" 290
  sleep 0.25
done
xdotool keydown F10  # slow motion for a moment
sleep 0.6
xdotool keyup F10
hold_key Escape  # the menu over the game: the recording goes on, paused
sleep 0.5
right_click
sleep 1.5
hold_key Escape
click_item 0.85  # End Game
click_item 0.5   # Yes
sleep 0.3
click_item 0.85  # Quit (or the high scores' Back when the score asks for a name)
sleep 1
kill -0 "$GAME_PID" 2>/dev/null && click_item 0.85
wait_game 30
check "the game quits with 0" [ "$GAME_RC" = 0 ]
check "the game is kept in replays/last.zrp" [ -s "$WORK/replays/last.zrp" ]
check "its header names the shipped set" grep -qaxF "path=levels/default.b3d" "$WORK/replays/last.zrp"
verified=$(cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" --verify replays/last.zrp)
rc=$?
echo "$verified"
check "the recorded game verifies (status 0)" [ "$rc" = 0 ]
check "verify says they agree" grep -q "they agree$" <<<"$verified"

# ---- a game ended by a signal is kept too ----
rm -f "$WORK/replays/last.zrp.before"
cp "$WORK/replays/last.zrp" "$WORK/replays/last.zrp.before"
start_game
check "window appears for the signalled game" wait_window
check "game loop reached for the signalled game" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.2  # New Game
sleep 3
press_at 430 310  # launch
sleep 1
kill -TERM "$GAME_PID"
wait_game 30
check "SIGTERM ends the game with 0" [ "$GAME_RC" = 0 ]
check "the signalled game replaced the last one" bash -c "! cmp -s '$WORK/replays/last.zrp' '$WORK/replays/last.zrp.before'"
check "the signalled game verifies" bash -c "cd '$WORK' && '$ZORVEX_RUN_DIR/zorvex' --verify replays/last.zrp"
rm -f "$WORK/replays/last.zrp.before"

# ---- --replay plays it in the window and quits with 0 at its end ----
cp "$WORK/replays/last.zrp" "$WORK/watched.zrp"
start_game_args() {
  (cd "$WORK" && HOME="$SOUND_HOME" XDG_RUNTIME_DIR="$SOUND_HOME" exec "$ZORVEX_RUN_DIR/zorvex" "$@" \
    >"$WORK.stdout" 2>&1) &
  GAME_PID=$!
}
start_game_args --replay watched.zrp
check "--replay opens the window" wait_window
pointer_to 400 300
tap_key Right  # x2
wait_game 120
check "--replay quits with 0 at the replay's end" [ "$GAME_RC" = 0 ]
check "--replay keeps no game of its own" cmp -s "$WORK/replays/last.zrp" "$WORK/watched.zrp"

# ---- watching sounds as playing did: the recorded launch and bounces are heard ----
# The music off, so that whatever the capture holds is the game's effects.
cp "$WORK/zorvex.cfg" "$WORK/zorvex.cfg.before" 2>/dev/null || : >"$WORK/zorvex.cfg.before"
printf 'sound.music=0\n' >>"$WORK/zorvex.cfg"
printf '[general]\nfrequency=44100\nsample-type=int16\n[wave]\nfile=%s\n' "$WORK/cap.wav" >"$WORK/alsoft.conf"
ALSOFT_DRIVERS=wave ALSOFT_CONF="$WORK/alsoft.conf" start_game_args --replay watched.zrp
check "--replay with sound opens the window" wait_window
sleep 9
send_close
wait_game 30
peak() {
  sox --ignore-length "$WORK/cap.wav" -n trim "$1" "$2" stats 2>&1 |
    awk '$1 == "Pk" && $2 == "lev" { print ($4 == "-inf" ? -999 : $4); exit }'
}
heard=$(peak 0.5 8)
check "the replay's effects are heard (peak $heard dB)" awk -v p="$heard" 'BEGIN { exit !(p != "" && p + 0 > -40) }'
mv "$WORK/zorvex.cfg.before" "$WORK/zorvex.cfg"
rm -f "$WORK/cap.wav" "$WORK/alsoft.conf"

# ---- a kept score's replay on the High Scores page ----
# The shipped recording of the default set scores 390: put it in the table.
{
  printf '%s\n' 0 0 0 0 0 0 0 0 0 390
  printf '%s\n' 1 1 0 1 2 2 1
} >"$WORK/zorvex.dat"
mkdir -p "$WORK/replays/levels.scores.default"
cp "$ZORVEX_E2E_DIR/../replays/classic_default.zrp" "$WORK/replays/levels.scores.default/390-20261218000000-1-1.zrp"
start_game
check "window appears again" wait_window
check "game loop reached again" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.4  # High Scores
sleep 0.5
screenshot "$WORK/scores.png"
tap_key 1  # the first place's replay
sleep 2
screenshot "$WORK/watching1.png"
sleep 1
screenshot "$WORK/watching2.png"
check "picking the entry plays its game" different_image "$WORK/watching1.png" "$WORK/watching2.png"
check "watching leaves the page" different_image "$WORK/scores.png" "$WORK/watching2.png"
tap_key Escape
sleep 1
screenshot "$WORK/back.png"
check "Escape stops the watching" different_image "$WORK/watching2.png" "$WORK/back.png"
# The keys, and a pad's d-pad and stick that come as them: Down frames the one
# marked row (the first place's), the next passes the rows without a recording
# to Back, and Return plays the framed row's. The frame's top edge runs across
# the row's top; a strip of it is compared with the page without it.
step=$((MENU_H / 20)) margin=$((MENU_H / 20 / 8 > 2 ? MENU_H / 20 / 8 : 2))
frame_edge() { convert "$1" -crop "$((6 * step))x2+$((MENU_W / 2 - step))+$((4 * step - margin))" +repage "$2"; }
edge_change() { compare -metric AE -fuzz 15% "$1" "$2" null: 2>&1; }
edge_pixels=$((6 * step * 2))
frame_edge "$WORK/back.png" "$WORK/edge-none.png"
tap_key Down
sleep 0.3
screenshot "$WORK/framed.png"
frame_edge "$WORK/framed.png" "$WORK/edge-framed.png"
changed=$(edge_change "$WORK/edge-none.png" "$WORK/edge-framed.png")
check "Down frames the marked row ($changed of $edge_pixels pixels)" [ "$changed" -gt $((edge_pixels * 3 / 4)) ]
tap_key Down
sleep 0.3
screenshot "$WORK/unframed.png"
frame_edge "$WORK/unframed.png" "$WORK/edge-unframed.png"
changed=$(edge_change "$WORK/edge-none.png" "$WORK/edge-unframed.png")
check "the next Down leaves it for Back, past the rows without one ($changed)" [ "$changed" -lt $((edge_pixels / 4)) ]
tap_key Up Return
sleep 2
screenshot "$WORK/watching3.png"
sleep 1
screenshot "$WORK/watching4.png"
check "Return plays the framed row's game" different_image "$WORK/watching3.png" "$WORK/watching4.png"
frame_edge "$WORK/watching4.png" "$WORK/edge-watching.png"
changed=$(edge_change "$WORK/edge-framed.png" "$WORK/edge-watching.png")
check "and leaves the page for it ($changed)" [ "$changed" -gt $((edge_pixels / 2)) ]
tap_key Escape
sleep 1
# Back in the menus, the page's Back and the main page's Quit answer: the
# watching took no clicks.
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "Escape returns to the menus: Back, then Quit, ends the game with 0" [ "$GAME_RC" = 0 ]
check "zorvex.dat keeps the table" [ "$(sed -n 10p "$WORK/zorvex.dat")" = 390 ]
check "the kept replay stays" [ -s "$WORK/replays/levels.scores.default/390-20261218000000-1-1.zrp" ]

# ---- bad files: one line, status 2, no window ----
printf 'zorvex-replay 1\ngame=x\n' >"$WORK/cut.zrp"
sed 's/^hash=.*/hash=0000000000000000/' "$WORK/watched.zrp" >"$WORK/otherset.zrp"
sed 's/^zorvex-replay 1$/zorvex-replay 999/' "$WORK/watched.zrp" >"$WORK/newer.zrp"
declare -A said=(
  [cut.zrp]="cut short"
  [otherset.zrp]="has changed since it was recorded"
  [newer.zrp]="recorded with version"
  [missing.zrp]="no such file"
)
for bad in "${!said[@]}"; do
  for option in --verify --replay; do
    (cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" "$option" "$bad" >"$WORK/bad.out" 2>"$WORK/bad.err")
    rc=$?
    check "$option $bad: status 2" [ "$rc" = 2 ]
    check "$option $bad: one line on stderr" [ "$(wc -l <"$WORK/bad.err")" = 1 ]
    check "$option $bad: says '${said[$bad]}'" grep -qF "${said[$bad]}" "$WORK/bad.err"
  done
done
finish
