#!/usr/bin/env bash
# Start-up failures end the game cleanly: the reason in the log, exit code 0,
# and the settings file written only when no SDK error escaped; a start with
# no display, no GLX or no window says why on stderr, exits with status 3 and
# writes nothing; X errors in play end the game like a close.
. "$(dirname "$0")/lib.sh"
start_xvfb

# The tail every failed start-up shares: the loop lines, then the unloader's.
failed_startup_tail() {
  printf '%s\n' "" "     Beginning game loop." "" "     Ending game loop." "" \
    "     Unloading resources." "  :: Unloading resource manager." \
    "  :: Textures completely unloaded and freed." ""
}

# 1. No level file: the level loader's error line, the loop lines, the unload
#    lines; the settings file is still written, with the defaults.
make_workdir
rm -rf "$WORK/levels"
start_game
wait_game 60
check "missing level file: exit code 0" [ "$GAME_RC" = 0 ]
check "missing level file: error line" log_has "EE :: 'numbricks' must be the first keyword of a level file!"
check "missing level file: log ends with the loop and unload lines" \
  diff <(tail -n 9 "$WORK/log.txt") <(failed_startup_tail)
check "missing level file: the error directly follows the opening line" \
  diff <(grep -A1 -xF '  :: Opening default.b3d' "$WORK/log.txt") \
       <(printf '%s\n' '  :: Opening default.b3d' "EE :: 'numbricks' must be the first keyword of a level file!")
check "missing level file: settings file written with the defaults" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 1)
drop_workdir

# 2. No texture archive, and 3. an archive that is not a zip: one "EE:" line
#    with the SDK's message ends the log; no settings file.
for variant in missing broken; do
  make_workdir
  if [ "$variant" = missing ]; then
    rm -rf "$WORK/textures"
  else
    head -c 4096 /dev/urandom >"$WORK/textures/resources.dat"
  fi
  start_game
  wait_game 60
  check "$variant archive: exit code 0" [ "$GAME_RC" = 0 ]
  check "$variant archive: exactly one EE: line" [ "$(grep -c '^EE:' "$WORK/log.txt")" = 1 ]
  check "$variant archive: the EE: line is the last line" grep -q '^EE:.' <(tail -n 1 "$WORK/log.txt")
  check "$variant archive: no loop lines" bash -c "! grep -q 'game loop' '$WORK/log.txt'"
  check "$variant archive: no settings file" [ ! -e "$WORK/zorvex.dat" ]
  drop_workdir
done

# A player's files as a start would find them: scores, settings, choices.
seed_player_files() {
  printf '%s\n' 1 2 3 4 5 6 7 8 9 10 1 1 0 1 2 2 1 >"$WORK/zorvex.dat"
  printf '%s\n' 'sound.music=0' 'levels.scores.gentle=5 4 3 2 1 99999999999 7 8 9 10' >"$WORK/zorvex.cfg"
  cp "$WORK/zorvex.dat" "$WORK/dat.before"
  cp "$WORK/zorvex.cfg" "$WORK/cfg.before"
}
files_untouched() { cmp -s "$WORK/zorvex.dat" "$WORK/dat.before" && cmp -s "$WORK/zorvex.cfg" "$WORK/cfg.before"; }

# 4. No X display, DISPLAY unset, and a display without GLX: one line on
#    stderr that says what is missing, exit status 3, the log as today, and
#    every player file as it was, however often it is tried.
free_display=":$((200 + RANDOM % 300))"
while [ -e "/tmp/.X11-unix/X${free_display#:}" ]; do free_display=":$((200 + RANDOM % 300))"; done
no_glx=""
start_no_glx_server() {
  local dfile
  dfile=$(mktemp)
  Xvfb -displayfd 3 -extension GLX -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$dfile" 2>/dev/null &
  NO_GLX_PID=$!
  for _ in $(seq 1 200); do [ -s "$dfile" ] && break; sleep 0.05; done
  no_glx=":$(head -1 "$dfile")"
  rm -f "$dfile"
}
start_no_glx_server
for variant in no-display unset no-glx; do
  make_workdir
  seed_player_files
  for try in 1 2; do
    case $variant in
      no-display) start_game env DISPLAY="$free_display" ;;
      unset) start_game env -u DISPLAY ;;
      no-glx) start_game env DISPLAY="$no_glx" ;;
    esac
    wait_game 60
    check "$variant, try $try: exit status 3" [ "$GAME_RC" = 3 ]
    check "$variant, try $try: every player file as it was" files_untouched
  done
  case $variant in
    no-display) expected="zorvex: cannot open the X display '$free_display': is DISPLAY set?" ;;
    unset) expected="zorvex: cannot open an X display: DISPLAY is not set" ;;
    no-glx) expected="zorvex: the X display '$no_glx' offers no OpenGL (no GLX extension): start the game on a display with OpenGL" ;;
  esac
  check "$variant: the one line on stderr" diff <(grep -v '^ALSA\|^AL lib' "$WORK.stdout") <(printf '%s\n' "$expected")
  check "$variant: the log says the screen could not be made" log_has "  :: Problem creating the screen."
  check "$variant: no game loop ran a frame" bash -c "! grep -q 'Game initialization completed' '$WORK/log.txt'"
  drop_workdir
done
kill "$NO_GLX_PID" 2>/dev/null

# 5. The window destroyed by another client (X errors on the drawable), and the
#    X server gone: the game ends like a close, status 0, no signal, and the
#    options are saved.
for variant in destroyed server-gone; do
  make_workdir
  seed_player_files
  if [ "$variant" = server-gone ]; then
    shared_xvfb=$XVFB_PID shared_display=$DISPLAY
    start_xvfb  # a server of its own, to take away
  fi
  start_game
  wait_window
  wait_log "  :: Game initialization completed."
  sleep 1
  if [ "$variant" = destroyed ]; then
    xdotool windowclose "$WID"
  else
    kill "$XVFB_PID"
    XVFB_PID=$shared_xvfb
    export DISPLAY=$shared_display
  fi
  wait_game 60
  check "$variant: exit status 0, no signal" [ "$GAME_RC" = 0 ]
  check "$variant: said once on stderr" [ "$(grep -c '^zorvex: the ' "$WORK.stdout")" = 1 ]
  check "$variant: the scores kept" diff "$WORK/zorvex.dat" "$WORK/dat.before"
  check "$variant: the choices kept" grep -qxF 'sound.music=0' "$WORK/zorvex.cfg"
  drop_workdir
done
finish
