#!/usr/bin/env bash
# Two copies of the game in one folder, and two editors on one file: the copy
# that quits last keeps what the other wrote meanwhile (its own new scores are
# merged in, an unchanged table is not written), quitting together never
# leaves a broken file, and the second editor's save asks before it drops the
# first one's brick. One case per row of CASES.
. "$(dirname "$0")/lib.sh"
start_xvfb
FIRST_DISPLAY=$DISPLAY
OTHER_PID=""
OTHER_XVFB=""
trap 'cleanup; [ -n "$OTHER_PID" ] && kill -9 "$OTHER_PID" 2>/dev/null; [ -n "$OTHER_XVFB" ] && kill "$OTHER_XVFB" 2>/dev/null' EXIT
MENU_PRESS=0.3
open_game() {
  start_game_with "$@"
  wait_window && wait_log "     Beginning game loop." && pointer_to 400 300 && sleep 0.5
}
# What the other copy leaves when it quits: a whole new file put in place.
other_copy_writes() {
  printf '%s' "$2" >"$WORK/.other"
  mv "$WORK/.other" "$WORK/$1"
}
bricks() { grep -c '^ ' "$WORK/set.b3d"; }

case_the_other_copys_new_score_in_zorvex_dat() {
  check "the game opens" open_game
  other_copy_writes zorvex.dat "$(printf '%s\n' 0 0 0 0 0 0 0 0 0 400 1 1 0 1 2 2 1)"$'\n'
  send_close
  wait_game 30
  check "the other copy's 400 is kept" [ "$(sed -n 10p "$WORK/zorvex.dat")" = 400 ]
  check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
}

case_the_other_copys_table_in_zorvex_cfg() {
  mkdir -p "$WORK/mylevels"
  printf 'numbricks 1\n red 2 0 0 16 7\n' >"$WORK/mylevels/tower.b3d"
  echo 'levels.set=tower' >"$WORK/zorvex.cfg"
  check "the game opens on tower" open_game
  other_copy_writes zorvex.cfg $'levels.set=tower\nlevels.scores.tower=0 0 0 0 0 0 0 0 0 500\n'
  send_close
  wait_game 30
  check "the other copy's table is kept" grep -qx 'levels.scores.tower=0 0 0 0 0 0 0 0 0 500' "$WORK/zorvex.cfg"
}

case_two_copies_quitting_at_once() {
  local round first second ok=0
  for round in 1 2 3 4 5; do
    (cd "$WORK" && exec "$ZORVEX_RUN_DIR/zorvex" >/dev/null 2>&1) &
    first=$!
    (cd "$WORK" && exec "$ZORVEX_RUN_DIR/zorvex" >/dev/null 2>&1) &
    second=$!
    sleep 3
    kill -s TERM "$first" "$second"
    wait "$first" "$second"
    [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ] && ok=$((ok + 1))
  done
  check "zorvex.dat is whole after each of 5 rounds" [ "$ok" = 5 ]
  check "no temporary file is left" [ -z "$(find "$WORK" -maxdepth 1 -name '*tmp*')" ]
}

# Two editors on one file, each in a display of its own.
case_two_editors_on_one_file() {
  printf 'numbricks 1\n red 2 0 0 16 7\n' >"$WORK/set.b3d"
  check "the first editor opens" open_game --edit set.b3d
  local dfile
  dfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -noreset -nolisten tcp 3>"$dfile" 2>/dev/null &
  OTHER_XVFB=$!
  while [ ! -s "$dfile" ]; do sleep 0.05; done
  local other_display=":$(head -1 "$dfile")"
  rm -f "$dfile"
  (cd "$WORK" && DISPLAY=$other_display exec "$ZORVEX_RUN_DIR/zorvex" --edit set.b3d >"$WORK.other" 2>&1) &
  OTHER_PID=$!
  local other_wid="" i
  for i in $(seq 1 600); do
    other_wid=$(DISPLAY=$other_display xdotool search --name '^Zorvex!$' 2>/dev/null | head -1)
    [ -n "$other_wid" ] && break
    sleep 0.05
  done
  sleep 1.5
  # The first editor adds a brick beside the red one and saves.
  press_at 470 300 1
  ctrl_s
  check "the first editor saved two bricks" [ "$(bricks)" = 2 ]
  # The second, opened before that save, saves its own version.
  export DISPLAY=$other_display
  xdotool mousemove --window "$other_wid" 400 300
  sleep 0.3
  ctrl_s
  check "the second save keeps the first one's brick" [ "$(bricks)" = 2 ]
  ctrl_s
  check "asked again, it overwrites" [ "$(bricks)" = 1 ]
  kill -s TERM "$OTHER_PID"
  wait "$OTHER_PID"
  OTHER_PID=""
  check "the second editor asked first" grep -qxF "EE :: Changed on disk since opened: Ctrl+S again overwrites" "$WORK/log.txt"
  export DISPLAY=$FIRST_DISPLAY
  kill -s TERM "$GAME_PID"
  wait_game 30
  kill "$OTHER_XVFB" 2>/dev/null
  OTHER_XVFB=""
  rm -f "$WORK.other"
}

CASES=(the_other_copys_new_score_in_zorvex_dat the_other_copys_table_in_zorvex_cfg two_copies_quitting_at_once
  two_editors_on_one_file)
run_cases "${CASES[@]}"
finish
