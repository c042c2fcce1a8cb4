#!/usr/bin/env bash
# What start-up takes from its surroundings: the texture detail of the settings
# file, and a working directory it cannot write to.
. "$(dirname "$0")/lib.sh"
start_xvfb

# Texture detail 4 is reachable only through the settings file.
make_workdir
printf '%s\n' 5 4 3 2 1 0 0 0 0 0 1 1 0 1 4 2 1 >"$WORK/zorvex.dat"
start_game
check "window appears" wait_window
check "veryhigh.xml loaded" wait_log "  :: Creating Resources from file veryhigh.xml."
check "game loop reached" wait_log "     Beginning game loop."
send_close
wait_game 30
check "exit code 0" [ "$GAME_RC" = 0 ]
check "scores written back sorted, texture detail kept" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 1 2 3 4 5 1 1 0 1 4 2 1)
drop_workdir

# A read-only working directory: no log, no settings file, and the game still
# starts and ends. Root writes anywhere, so as root the game runs as nobody.
make_workdir
chmod -R a+rX "$WORK"
chmod a-w "$WORK"
runner=()
if [ "$(id -u)" = 0 ]; then
  runner=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chmod 755 "$(dirname "$ZORVEX_RUN_DIR")" "$ZORVEX_RUN_DIR" 2>/dev/null
fi
start_game "${runner[@]}"
check "read-only: window appears" wait_window
sleep 2
send_close
wait_game 30
check "read-only: exit code 0" [ "$GAME_RC" = 0 ]
check "read-only: no log" [ ! -e "$WORK/log.txt" ]
check "read-only: no settings file" [ ! -e "$WORK/zorvex.dat" ]
check "read-only: no stray temporary file" [ -z "$(ls -A "$WORK" | grep -v -e '^levels$' -e '^textures$')" ]
finish
