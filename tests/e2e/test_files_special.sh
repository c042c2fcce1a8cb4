#!/usr/bin/env bash
# Special files and caps: only regular files are read as levels, settings and
# sound configuration, within caps on their size and on bricks and levels. On
# the command line a refusal is one line naming the file, exit status 2, no
# window; in place of zorvex.cfg, zorvex.dat or ALSOFT_CONF the game starts
# all the same and says what it did not read.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
cd "$WORK" || exit 1
mkfifo fifo.b3d
mkdir folder.b3d
printf 'numbricks -5\n red 2 0 0 16 7\n' >negative.b3d
awk 'BEGIN { print "numbricks 10001"; for (i = 0; i < 10001; i++) print " red 1 0 0 16 7" }' >overcap.b3d
printf 'numbricks 1\n red 2 0 0 16 7\n' >huge.b3d
truncate -s 100M huge.b3d
LONG=$(printf 'n%.0s' $(seq 1 300)).b3d

# name | arguments | the one line on stderr
REFUSALS=(
  "a FIFO as the set|--levels fifo.b3d|zorvex: fifo.b3d: not a regular file"
  "/dev/zero as the set|--levels /dev/zero|zorvex: /dev/zero: not a regular file"
  "/dev/zero to edit|--edit /dev/zero|zorvex: /dev/zero: not a regular file"
  "a directory as the set|--levels folder.b3d|zorvex: folder.b3d: not a regular file"
  "a negative brick count|--levels negative.b3d|zorvex: negative.b3d: no complete level (reading stopped at line 1: negative brick count)"
  "a level over the brick cap|--levels overcap.b3d|zorvex: overcap.b3d: no complete level (reading stopped at line 1: more than 10000 bricks)"
  "a 100 MB level file|--levels huge.b3d|zorvex: huge.b3d: larger than 64 MiB"
  "a 300-character name to edit|--edit $LONG|zorvex: $LONG: cannot be created (File name too long)"
)
for row in "${REFUSALS[@]}"; do
  IFS='|' read -r name args line <<<"$row"
  echo "== $name"
  # shellcheck disable=SC2086
  timeout -s KILL 20 "$ZORVEX_RUN_DIR/zorvex" $args >out.txt 2>err.txt
  rc=$?
  check "$name: exit status 2 at once" [ "$rc" = 2 ]
  check "$name: one line naming it" diff err.txt <(echo "$line")
done

# name ^ what to put in place ^ the line on stderr (^ parts, as a pipe is in a command)
mkfifo "$WORK/sound.fifo"
mkdir "$WORK/sound.dir"
STARTS=(
  "zorvex.cfg a FIFO^mkfifo zorvex.cfg^zorvex: zorvex.cfg: not a regular file: its choices are not read, nor this run's kept"
  "zorvex.cfg of 50 MB of newlines^yes '' | head -c 50000000 >zorvex.cfg^zorvex: zorvex.cfg: larger than 256 KiB: its choices are not read, nor this run's kept"
  "zorvex.dat a FIFO^mkfifo zorvex.dat^zorvex: zorvex.dat: not a regular file; scores and settings not saved"
  "ALSOFT_CONF a directory^export ALSOFT_CONF=$WORK/sound.dir^zorvex: ALSOFT_CONF names $WORK/sound.dir: not a regular file; it is not read"
  "ALSOFT_CONF a FIFO^export ALSOFT_CONF=$WORK/sound.fifo^zorvex: ALSOFT_CONF names $WORK/sound.fifo: not a regular file; it is not read"
  "ALSOFT_CONF /dev/zero^export ALSOFT_CONF=/dev/zero^zorvex: ALSOFT_CONF names /dev/zero: not a regular file; it is not read"
)
for row in "${STARTS[@]}"; do
  IFS='^' read -r name arrange line <<<"$row"
  echo "== $name"
  rm -rf zorvex.cfg zorvex.dat
  (
    eval "$arrange"
    ALSOFT_DRIVERS=null start_game_with
    wait_window
  )
  GAME_PID=$(pgrep -n -f "^$ZORVEX_RUN_DIR/zorvex$" || true)
  WID=$(xdotool search --name '^Zorvex!$' 2>/dev/null | head -1)
  check "$name: the window opens" [ -n "$WID" ]
  check "$name: the game loop runs" wait_log "     Beginning game loop." 30
  [ -n "$WID" ] && send_close
  for i in $(seq 1 100); do
    [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$GAME_PID" ] && kill -9 "$GAME_PID" 2>/dev/null && wait "$GAME_PID" 2>/dev/null
  GAME_PID=""
  window_gone
  check "$name: stderr says what was not read" grep -qxF -- "$line" "$WORK.stdout"
done
rm -rf zorvex.cfg zorvex.dat
cd /
finish
