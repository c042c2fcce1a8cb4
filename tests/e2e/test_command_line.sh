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
  "--version --bogus|--bogus"; do
  IFS='|' read -r args named <<<"$case"
  read -ra words <<<"$args"
  run_game "${words[@]}"
  check "'$args': exit status 2 (got $RC)" [ "$RC" = 2 ]
  check "'$args': nothing on stdout" [ ! -s "$OUT" ]
  check "'$args': stderr names the fault" grep -q "^zorvex: .*'$named'" "$ERR"
  check "'$args': then the usage" diff <(tail -n +2 "$ERR") "$WORK.usage"
  check "'$args': the game does not start" untouched
done
rm -f "$WORK.usage"
finish
