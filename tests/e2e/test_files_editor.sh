#!/usr/bin/env bash
# The editor and files that do not read: a save never holds fewer levels than
# the file did (the unread rest is written back after the levels, and the
# opening says where reading stopped), and a recovery copy that does not read
# says so instead of doing nothing. One case per row of CASES.
. "$(dirname "$0")/lib.sh"
start_xvfb
MENU_PRESS=0.3
levels_in() { grep -c '^numbricks' "$1"; }
open_game() {  # open_game ARG...: the game in $WORK, its window and its loop
  start_game_with "$@"
  wait_window && wait_log "     Beginning game loop." && pointer_to 400 300 && sleep 0.5
}
quit_editor_run() {
  kill -s TERM "$GAME_PID"
  wait_game 30
}

# Four levels with a typo in level 3, opened with --edit and saved with no edit.
case_typo_in_level_3_of_4() {
  local set="$WORK/mylevels/four.b3d"
  mkdir -p "$WORK/mylevels"
  printf 'numbricks 1\n red 2 0 0 16 7\nnumbricks 1\n blue 2 4 0 16 7\nnumbricks 1\n green 2 x 0 16 7\nnumbricks 1\n cyan 2 0 4 16 7\n' >"$set"
  check "the editor opens" open_game --edit mylevels/four.b3d
  check "the opening says where reading stopped" \
    log_has "EE :: Line 6: not a number; the rest is kept on save"
  screenshot "$WORK/notice.png"
  ctrl_s
  quit_editor_run
  check "all four levels are still in the file" [ "$(levels_in "$set")" = 4 ]
  check "the broken brick is kept as it was" grep -qx ' green 2 x 0 16 7' "$set"
}

# The player's copy of the shipped set, broken on line 3, opened from the menu.
case_broken_copy_from_the_menu() {
  mkdir -p "$WORK/mylevels"
  local copy="$WORK/mylevels/default-mine.b3d"
  sed '3s/.*/    red 2 x 0 16 7/' "$WORK/levels/default.b3d" >"$copy"
  local before
  before=$(levels_in "$copy")
  sed -n '3,$p' "$copy" >"$WORK/rest-before"
  check "the game opens" open_game
  MENU_PRESS=0.5
  click_item 0.7  # Level Editor
  MENU_PRESS=0.3
  check "the opening names line 3" log_has "EE :: Line 3: not a number; the rest is kept on save"
  ctrl_s
  quit_editor_run
  check "no level is lost" [ "$(levels_in "$copy")" -ge "$before" ]
  check "everything from the typo on is written back as it was" \
    diff <(tail -n "$(wc -l <"$WORK/rest-before")" "$copy") "$WORK/rest-before"
  check "the shipped levels' bricks are all there" \
    [ "$(grep -c '^    ' "$copy")" -ge "$(grep -c '^    ' "$WORK/levels/default.b3d")" ]
}

# A recovery copy that does not read: R says so, and the levels stay.
case_garbage_recovery_copy() {
  mkdir -p "$WORK/mylevels"
  local set="$WORK/mylevels/mine.b3d"
  printf 'numbricks 1\n red 2 0 0 16 7\n' >"$set"
  printf 'this is no level file\n' >"$set.recovery"
  check "the editor opens" open_game --edit mylevels/mine.b3d
  tap_key r
  check "R says the copy does not read" \
    log_has "EE :: Recovery copy unreadable (line 1): nothing restored"
  ctrl_s
  quit_editor_run
  check "the set keeps its brick" [ "$(grep -c '^ ' "$set")" = 1 ]
}

CASES=(typo_in_level_3_of_4 broken_copy_from_the_menu garbage_recovery_copy)
run_cases "${CASES[@]}"
finish
