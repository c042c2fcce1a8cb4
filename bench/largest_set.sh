#!/usr/bin/env bash
# The largest level set the caps allow (100 levels of 10,000 bricks: the
# million bricks a file may hold) in the real game under Xvfb:
#  - start-up to first frame with it as --levels, against the shipped set, and
#    the game's peak memory (VmHWM) with it;
#  - the time from SIGTERM to exit with it open in the editor, the signal sent
#    at several moments from the start of the loop (reading the file, then its
#    first frames of 10,000 bricks). Target: under 1 s.
# Usage: bench/largest_set.sh [runs]   (after a build: build/run must exist)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
runs=${1:-3}

export ZORVEX_RUN_DIR="$PWD/build/run"
export ZORVEX_SEND_CLOSE="$PWD/build/tests/e2e/send_close"
. tests/e2e/lib.sh
start_xvfb 1600x1200

now_ms() { date +%s%3N; }
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
peak_kb=0
watch_peak() {  # the game's high-water mark, read until it exits
  local hwm
  while kill -0 "$GAME_PID" 2>/dev/null; do
    hwm=$(awk '/^VmHWM:/ { print $2 }' "/proc/$GAME_PID/status" 2>/dev/null)
    [ -n "$hwm" ] && [ "$hwm" -gt "$peak_kb" ] && peak_kb=$hwm
    sleep 0.05
  done
}

SET=$(mktemp /tmp/zorvex-largest.XXXXXX.b3d)
trap 'rm -f "$SET"; cleanup' EXIT
awk 'BEGIN {
  srand(1)
  for (l = 0; l < 100; l++) {
    print "numbricks 10000"
    for (b = 0; b < 10000; b++)
      printf " red 1 %d %d %d 3\n", int(rand() * 31) - 15, int(rand() * 23) - 11, int(rand() * 27) + 5
  }
}' >"$SET"
printf 'largest set: %s bytes, %d levels, %d bricks\n' "$(stat -c %s "$SET")" \
  "$(grep -c '^numbricks' "$SET")" "$(grep -c '^ ' "$SET")"

STARTUP_MS=0
startup() {  # startup ARG...: STARTUP_MS from process start to the frame loop
  make_workdir
  cp "$SET" "$WORK/largest.b3d"
  local t0 t1
  t0=$(now_ms)
  start_game_with "$@"
  while ! grep -qxF "     Beginning game loop." "$WORK/log.txt" 2>/dev/null; do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.005
  done
  t1=$(now_ms)
  STARTUP_MS=$((t1 - t0))
}

shipped=()
largest=()
for _ in $(seq 1 "$runs"); do
  startup
  shipped+=("$STARTUP_MS")
  wait_window
  send_close
  wait_game 30
  drop_workdir
  peak_kb=0
  startup --levels largest.b3d
  largest+=("$STARTUP_MS")
  wait_window
  (sleep 1 && send_close) &
  watch_peak
  wait_game 30
  drop_workdir
done
printf 'start-up to first frame, shipped set:  %6d ms (median of %d: %s)\n' "$(median "${shipped[@]}")" "$runs" "${shipped[*]}"
printf 'start-up to first frame, largest set:  %6d ms (median of %d: %s)\n' "$(median "${largest[@]}")" "$runs" "${largest[*]}"
printf 'peak memory with the largest set:      %6d MB (VmHWM of the last run)\n' $((peak_kb / 1024))

printf '%-28s %s\n' "SIGTERM after the loop began" "SIGTERM to exit, ms (the editor on the largest set)"
worst=0
for delay in 0 0.3 0.6 1 1.5 2 3; do
  make_workdir
  cp "$SET" "$WORK/largest.b3d"
  start_game_with --edit largest.b3d
  while ! grep -qxF "     Beginning game loop." "$WORK/log.txt" 2>/dev/null; do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.005
  done
  sleep "$delay"
  t0=$(now_ms)
  kill -s TERM "$GAME_PID"
  wait_game 30
  t1=$(now_ms)
  ms=$((t1 - t0))
  [ "$ms" -gt "$worst" ] && worst=$ms
  printf '%-28s %6d   (exit status %s)\n' "${delay} s" "$ms" "$GAME_RC"
  drop_workdir
done
printf 'worst SIGTERM to exit: %d ms; target: under 1000 ms\n' "$worst"
