# Shared helpers for the end-to-end tests: a private Xvfb, a fresh working
# directory holding copies of the shipped levels and textures, and the real
# binary driven from outside. Source it; the test's own checks follow.
# Needs: ZORVEX_RUN_DIR (build/run), ZORVEX_SEND_CLOSE (the close-request client).
set -uo pipefail

E2E_FAILURES=0
GAME_PID=""
XVFB_PID=""
WORK=""

fail() {
  echo "FAIL: $*" >&2
  E2E_FAILURES=$((E2E_FAILURES + 1))
}

check() {  # check "description" command...
  local what=$1
  shift
  if "$@"; then echo "ok: $what"; else fail "$what"; fi
}

# window_gone: waits (5 s at most) until the X server has taken the last
# game's window away. A client that died leaves it for a moment, longer under
# load; the next game's wait_window must not take it for the new one.
window_gone() {
  [ -n "${WID:-}" ] || return 0
  local i
  for i in $(seq 1 100); do
    xdotool getwindowname "$WID" >/dev/null 2>&1 || break
    sleep 0.05
  done
  WID=""
}

# drop_workdir: ends the game if it still runs and removes its directory.
drop_workdir() {
  if [ -n "$GAME_PID" ]; then
    kill -9 "$GAME_PID" 2>/dev/null
    wait "$GAME_PID" 2>/dev/null
    window_gone
  fi
  GAME_PID=""
  if [ -n "$WORK" ] && [ -z "${KEEP_WORK:-}" ]; then
    chmod -R u+w "$WORK" 2>/dev/null
    rm -rf "$WORK" "$WORK.stdout"
  fi
  WORK=""
}

cleanup() {
  drop_workdir
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null
  rm -rf "$SOUND_HOME"
}
trap cleanup EXIT

# start_xvfb [WIDTHxHEIGHT]: a private X server on a free display number.
start_xvfb() {
  local size=${1:-1600x1200}
  local dfile
  dfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -noreset -nolisten tcp 3>"$dfile" 2>/dev/null &
  XVFB_PID=$!
  local i
  for i in $(seq 1 200); do
    [ -s "$dfile" ] && break
    sleep 0.05
  done
  export DISPLAY=":$(head -1 "$dfile")"
  rm -f "$dfile"
}

# make_workdir: a fresh working directory with levels/ and textures/ copied in.
make_workdir() {
  WORK=$(mktemp -d /tmp/zorvex-e2e.XXXXXX)
  cp -r "$ZORVEX_RUN_DIR/levels" "$ZORVEX_RUN_DIR/textures" "$WORK/"
  chmod 755 "$WORK"
}

# The sound libraries' client state (PulseAudio writes ~/.config/pulse even
# with no server) goes to a private home, never the tester's.
SOUND_HOME=$(mktemp -d /tmp/zorvex-e2e-home.XXXXXX)
chmod 1777 "$SOUND_HOME"

# start_game [runner...]: runs the game in $WORK in the background.
start_game() {
  (cd "$WORK" && HOME="$SOUND_HOME" XDG_RUNTIME_DIR="$SOUND_HOME" exec "$@" "$ZORVEX_RUN_DIR/zorvex" \
    >"$WORK.stdout" 2>&1) &
  GAME_PID=$!
}

# wait_window: sets WID to the game's window once it is mapped (30 s at most).
wait_window() {
  WID=""
  local i
  for i in $(seq 1 600); do
    WID=$(xdotool search --name '^Zorvex!$' 2>/dev/null | head -1)
    [ -n "$WID" ] && return 0
    kill -0 "$GAME_PID" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

# wait_log TEXT [SECONDS]: waits until log.txt holds a line equal to TEXT.
wait_log() {
  local text=$1 limit=${2:-30} i
  for i in $(seq 1 $((limit * 20))); do
    grep -qxF -- "$text" "$WORK/log.txt" 2>/dev/null && return 0
    sleep 0.05
  done
  return 1
}

# wait_game [SECONDS]: waits for the game to end; sets GAME_RC (124 on timeout).
wait_game() {
  local limit=${1:-60} i
  for i in $(seq 1 $((limit * 10))); do
    if ! kill -0 "$GAME_PID" 2>/dev/null; then
      wait "$GAME_PID"
      GAME_RC=$?
      GAME_PID=""
      window_gone
      return 0
    fi
    sleep 0.1
  done
  GAME_RC=124
  return 1
}

send_close() { "$ZORVEX_SEND_CLOSE" "$WID"; }

# Move into the window first: the mouse reads -1,-1 until it moves, and
# without a window manager the keyboard focus follows the pointer.
pointer_to() { xdotool mousemove --window "$WID" "$1" "$2"; }

# Hold the button across frames: the game polls it once per frame.
click_at() {
  pointer_to "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.25
  xdotool mouseup 1
  sleep 0.2
}

screenshot() { xwd -id "$WID" -silent | convert xwd:- "$1"; }

log_has() { grep -qxF -- "$1" "$WORK/log.txt"; }

finish() {
  if [ "$E2E_FAILURES" -ne 0 ]; then
    echo "---- log.txt ----" >&2
    cat "$WORK/log.txt" >&2 2>/dev/null
    echo "---- output ----" >&2
    cat "$WORK.stdout" >&2 2>/dev/null
    exit 1
  fi
  exit 0
}

# log_matches TEMPLATE: log.txt equals the template line for line, where
# "@ANY@" in a template line stands for any non-empty text (driver strings).
log_matches() {
  awk -v logfile="$WORK/log.txt" '
    { want[NR] = $0 } END {
      n = 0
      while ((getline line < logfile) > 0) {
        n++
        w = want[n]
        if (index(w, "@ANY@")) {
          prefix = substr(w, 1, index(w, "@ANY@") - 1)
          if (substr(line, 1, length(prefix)) != prefix || length(line) <= length(prefix)) {
            printf "line %d: got [%s], want [%s]\n", n, line, w; exit 1
          }
        } else if (line != w) {
          printf "line %d: got [%s], want [%s]\n", n, line, w; exit 1
        }
      }
      if (n != NR) { printf "log has %d lines, want %d\n", n, NR; exit 1 }
    }' "$1"
}

# ---- menu helpers ----
# The window size the menu items are laid out for; set after a mode change.
MENU_W=800
MENU_H=600

# Menu presses are held, and released, long enough for a few frames each even
# on a busy machine (software GL renders the shadowed scene at a few frames a
# second under load): a press and release within one frame is never seen, and
# a release missed between two presses swallows the second one.
MENU_PRESS=${MENU_PRESS:-0.5}

# press_at X Y [BUTTON]: moves there, then holds the button and lets it go.
press_at() {
  pointer_to "$1" "$2"
  sleep 0.15
  xdotool mousedown "${3:-1}"
  sleep "$MENU_PRESS"
  xdotool mouseup "${3:-1}"
  sleep "$MENU_PRESS"
}

# click_item Y_FRACTION: the centre of a menu item at that height fraction.
click_item() {
  press_at $((MENU_W / 2)) "$(awk -v h="$MENU_H" -v f="$1" 'BEGIN { printf "%d", h * f }')"
}

# hold_key KEY / right_click: held across frames, as the game polls once per frame.
hold_key() {
  xdotool keydown "$1"
  sleep "$MENU_PRESS"
  xdotool keyup "$1"
  sleep "$MENU_PRESS"
}
right_click() {
  xdotool mousedown 3
  sleep "$MENU_PRESS"
  xdotool mouseup 3
  sleep "$MENU_PRESS"
}

# window_size: the game window's client size as WIDTHxHEIGHT.
window_size() {
  xwininfo -id "$WID" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

# log_has_run LINE...: log.txt holds these lines one after the other.
log_has_run() {
  local IFS=$'\x1e'
  awk -v want="$*" '
    BEGIN { n = split(want, lines, "\x1e") }
    { got[NR] = $0 }
    END {
      for (i = 1; i + n - 1 <= NR; i++) {
        ok = 1
        for (j = 1; j <= n; j++) if (got[i + j - 1] != lines[j]) { ok = 0; break }
        if (ok) exit 0
      }
      exit 1
    }' "$WORK/log.txt"
}

# log_count LINE: how many lines of log.txt equal LINE.
log_count() { grep -cxF -- "$1" "$WORK/log.txt"; }

# same_image A B: the two pictures differ in no pixel; different_image: in some.
same_image() { [ "$(compare -metric AE "$1" "$2" null: 2>&1)" = 0 ]; }
different_image() { ! same_image "$1" "$2"; }

# start_game_with ARG...: runs the game in $WORK in the background with these arguments.
start_game_with() {
  (cd "$WORK" && exec "$ZORVEX_RUN_DIR/zorvex" "$@" >"$WORK.stdout" 2>&1) &
  GAME_PID=$!
}

# tap_key KEY...: each held across frames, then let go.
tap_key() {
  local key
  for key in "$@"; do
    xdotool keydown "$key"
    sleep 0.2
    xdotool keyup "$key"
    sleep 0.2
  done
}

# Ctrl+S, held across frames as the game polls it.
ctrl_s() {
  xdotool keydown ctrl
  sleep 0.1
  tap_key s
  xdotool keyup ctrl
  sleep 0.5
}

# A table of cases: case_NAME for each NAME, each in a fresh working folder;
# the first failing case stops the table and keeps its folder for a look.
run_cases() {
  local name
  for name in "$@"; do
    echo "== $name"
    make_workdir
    "case_$name"
    [ "$E2E_FAILURES" = 0 ] || break
    drop_workdir
  done
}
