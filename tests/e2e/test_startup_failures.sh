#!/usr/bin/env bash
# Start-up failures end the game cleanly: the reason in the log, exit code 0,
# and the settings file written only when no SDK error escaped.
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
finish
