#!/usr/bin/env bash
# Start-up time of the real game under Xvfb, from process start to the frame
# loop (the log's "Beginning game loop." line is written just before the first
# frame is presented), at texture detail 1, 2, 3 and 5; median of several runs.
# Usage: bench/startup_time.sh [runs]   (after a build: build/run must exist)
set -uo pipefail
cd "$(dirname "$0")/.." || exit 1
runs=${1:-5}

export ZORVEX_RUN_DIR="$PWD/build/run"
export ZORVEX_SEND_CLOSE="$PWD/build/tests/e2e/send_close"
. tests/e2e/lib.sh
start_xvfb 1600x1200

now_ms() { date +%s%3N; }

printf '%-16s %s\n' "texture detail" "start-up to first frame, ms (median of $runs; all runs)"
for detail in 1 2 3 5; do
  times=()
  for _ in $(seq 1 "$runs"); do
    make_workdir
    printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 "$detail" 2 1 >"$WORK/zorvex.dat"
    t0=$(now_ms)
    start_game
    while ! grep -qxF "     Beginning game loop." "$WORK/log.txt" 2>/dev/null; do
      kill -0 "$GAME_PID" 2>/dev/null || break
      sleep 0.005
    done
    t1=$(now_ms)
    times+=($((t1 - t0)))
    wait_window
    send_close
    wait_game 30
    drop_workdir
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-16s %6d   (%s)\n' "$detail" "$median" "${times[*]}"
done
echo "target: under 400 ms at texture detail 2 (Medium), on a quiet machine"

# Everything is loaded up front: after the loader's last line the archive must
# never be opened or read again (checked with strace when it is installed).
# -y names the file behind every descriptor, so a read through a descriptor
# the SDK kept open counts too.
if command -v strace >/dev/null; then
  make_workdir
  (cd "$WORK" && exec strace -f -y -e trace=openat,read,pread64,lseek,mmap,write -o "$WORK.trace" \
    "$ZORVEX_RUN_DIR/zorvex") &
  GAME_PID=$!
  wait_window && wait_log "     Beginning game loop." 60
  sleep 1
  send_close
  wait_game 30
  late=$(awk '/Textures loaded successfully/ {loaded = 1} loaded && /resources\.dat/' "$WORK.trace" | wc -l)
  echo "archive opened or read after loading finished: $late time(s) (want 0)"
  rm -f "$WORK.trace"
  drop_workdir
fi
