#!/usr/bin/env bash
# --help and --version answer and end; a bad option or argument gets the usage on
# stderr and exit status 2. None of them starts the game: no log, no settings
# file, no window (the log is opened before anything else of a run, and there is
# no display to open a window on).
. "$(dirname "$0")/lib.sh"
make_workdir
unset DISPLAY
OUT="$WORK.out"
ERR="$WORK.err"
trap 'cleanup; rm -f "$OUT" "$ERR"' EXIT

# run_game ARG...: the binary in the fresh directory; sets RC.
run_game() {
  (cd "$WORK" && exec timeout 20 "$ZORVEX_RUN_DIR/zorvex" "$@" >"$OUT" 2>"$ERR")
  RC=$?
}
untouched() {  # nothing in the directory but the copied levels/ and textures/
  local entry
  for entry in "$WORK"/* "$WORK"/.[!.]*; do
    case ${entry##*/} in levels | textures | '*' | '.[!.]*') ;; *) return 1 ;; esac
  done
}

run_game --version
check "--version: exit status 0 (got $RC)" [ "$RC" = 0 ]
check "--version: one line with the project's version" diff "$OUT" <(printf 'Zorvex %s\n' "$ZORVEX_VERSION")
check "--version: nothing on stderr" [ ! -s "$ERR" ]
check "--version: the game does not start" untouched

run_game --help
check "--help: exit status 0 (got $RC)" [ "$RC" = 0 ]
check "--help: the usage on stdout" grep -q '^Usage: zorvex \[OPTION\]\.\.\.$' "$OUT"
check "--help: names both options" grep -q -- '--version' "$OUT"
check "--help: nothing on stderr" [ ! -s "$ERR" ]
check "--help: the game does not start" untouched
cp "$OUT" "$WORK.usage"

# arguments | the word the message must name
for case in "--fullscreen|--fullscreen" "-x|-x" "--help=yes|--help" "level.b3d|level.b3d" \
  "--version --bogus|--bogus" "--levels=|--levels" "--edit=|--edit" \
  "--levels a.b3d --levels b.b3d|--levels" "--edit=a.b3d --levels c.b3d --edit a.b3d|--edit"; do
  IFS='|' read -r args named <<<"$case"
  read -ra words <<<"$args"
  run_game "${words[@]}"
  check "'$args': exit status 2 (got $RC)" [ "$RC" = 2 ]
  check "'$args': nothing on stdout" [ ! -s "$OUT" ]
  check "'$args': stderr names the fault" grep -q "^zorvex: .*'$named'" "$ERR"
  check "'$args': then the usage" diff <(tail -n +2 "$ERR") "$WORK.usage"
  check "'$args': the game does not start" untouched
done

# An empty argument cannot ride in the table above.
run_game --levels ""
check "--levels '': exit status 2 (got $RC)" [ "$RC" = 2 ]
check "--levels '': stderr names the option" grep -q "^zorvex: option '--levels'" "$ERR"
check "--levels '': then the usage" diff <(tail -n +2 "$ERR") "$WORK.usage"
check "--levels '': the game does not start" untouched
rm -f "$WORK.usage"

# A seed other than a whole number from 0 to 2^64 - 1 is refused in one line,
# escaped, before anything opens; help and version still answer.
for seed in abc -1 18446744073709551616 "" " 5" $'\e[2J'; do
  shown=${seed//$'\e'/\\x1b}
  ZORVEX_SEED=$seed run_game
  check "ZORVEX_SEED='$shown': exit status 2 (got $RC)" [ "$RC" = 2 ]
  check "ZORVEX_SEED='$shown': nothing on stdout" [ ! -s "$OUT" ]
  check "ZORVEX_SEED='$shown': one line naming it" \
    diff "$ERR" <(printf "zorvex: ZORVEX_SEED is '%s', not a whole number from 0 to 18446744073709551615\n" "$shown")
  check "ZORVEX_SEED='$shown': no log, no settings, no scores" untouched
done
ZORVEX_SEED=abc run_game --version
check "a bad seed does not stop --version (got $RC)" [ "$RC" = 0 ]
check "a bad seed does not change --version" diff "$OUT" <(printf 'Zorvex %s\n' "$ZORVEX_VERSION")

# 8-bit controls in a file name, raw or as UTF-8, reach the terminal escaped;
# letters stay letters.
# name given | as stderr shows it
for case in $'a\x85b.b3d|a\\x85b.b3d' $'a\xc2\x85b.b3d|a\\u0085b.b3d' $'c\x9b2J.b3d|c\\x9b2J.b3d' \
  $'\xd0\x96\xc3\xa9.b3d|\xd0\x96\xc3\xa9.b3d'; do
  IFS='|' read -r name shown <<<"$case"
  run_game --levels "$name"
  check "--levels '$shown': exit status 2 (got $RC)" [ "$RC" = 2 ]
  check "--levels '$shown': stderr shows the name so" grep -qF "zorvex: $shown: " "$ERR"
  if [ "$name" != "$shown" ]; then
    check "--levels '$shown': no byte of the C1 range on stderr" bash -c '! LC_ALL=C grep -q "[$1]" "$2"' _ \
      $'\x80-\x9f' "$ERR"
  fi
  run_game "$name"
  check "argument '$shown': shown so" grep -qF "zorvex: unexpected argument '$shown'" "$ERR"
done
finish
