#!/usr/bin/env bash
# Names and keys: a set is remembered and keeps its table under exactly its own
# name (blanks at its ends and all); a file given on the command line that
# shares a shipped set's name is not that set; control characters in names and
# arguments reach the terminal escaped. One case per row of CASES.
. "$(dirname "$0")/lib.sh"
start_xvfb
SET='numbricks 1\n red 2 0 0 16 7\n'
FOO_TABLE='levels.scores.foo=10 20 30 40 50 60 70 80 90 100'
open_game() {
  start_game_with "$@"
  wait_window && wait_log "     Beginning game loop." && pointer_to 400 300 && sleep 0.5
}
quit_from_menu() {
  click_item 0.85
  wait_game 30
}

# "foo .b3d" beside "foo.b3d": choosing the first neither zeroes nor takes the
# second's table, and the next start opens on it.
case_a_blank_at_the_end_of_a_name() {
  mkdir -p "$WORK/mylevels"
  printf "$SET" >"$WORK/mylevels/foo.b3d"
  printf "$SET" >"$WORK/mylevels/foo .b3d"
  echo "$FOO_TABLE" >"$WORK/zorvex.cfg"
  check "the game opens" open_game
  click_item 0.6  # Level Sets: default, depths, foo, "foo ", gentle
  screenshot "$WORK/sets.png"
  click_item 0.5  # "foo "
  check "the chosen set is the one with the blank" log_has "  :: Opening foo .b3d"
  click_item 0.85  # Back
  quit_from_menu
  check "foo's table is untouched" grep -qxF "$FOO_TABLE" "$WORK/zorvex.cfg"
  check "the game opens again" open_game
  check "the set with the blank is remembered" log_has "  :: Opening foo .b3d"
  quit_from_menu
}

# A file of another folder named like a shipped set, whose table does not read.
case_a_shipped_name_elsewhere() {
  mkdir -p "$WORK/other"
  printf "$SET" >"$WORK/other/gentle.b3d"
  echo 'levels.scores.gentle=1 2 3' >"$WORK/zorvex.cfg"
  check "the game opens" open_game --levels other/gentle.b3d
  quit_from_menu
  check "the shipped gentle's table is left as it is" grep -qx 'levels.scores.gentle=1 2 3' "$WORK/zorvex.cfg"
}

# Escape sequences in arguments are shown, never obeyed.
case_escapes_in_arguments() {
  local esc=$'\e'
  (cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" "--x${esc}[31m" >/dev/null 2>"$WORK/option.err")
  check "a bad option exits with 2" [ $? = 2 ]
  check "its name is shown escaped" grep -qF "unrecognized option '--x\\x1b[31m'" "$WORK/option.err"
  (cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" --levels "${esc}]0;owned${esc}\\.b3d" >/dev/null 2>"$WORK/levels.err")
  check "a missing set exits with 2" [ $? = 2 ]
  check "its name is shown escaped" grep -qF 'zorvex: \x1b]0;owned\x1b\.b3d: cannot be read' "$WORK/levels.err"
  check "no escape character reaches the terminal" bash -c "! grep -q \$'\\e' '$WORK/option.err' '$WORK/levels.err'"
}

CASES=(a_blank_at_the_end_of_a_name a_shipped_name_elsewhere escapes_in_arguments)
run_cases "${CASES[@]}"
finish
