#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game as the window's close button does: the
# loop ends, the settings changed in the menu are saved and come back at the next
# start, the log closes in order, and the exit status is 0. A signal during
# start-up is held until start-up is done and then ends the game the same way.
. "$(dirname "$0")/lib.sh"
start_xvfb

# A shell without job control starts background commands with SIGINT ignored,
# which the game rightly keeps; a player's terminal or desktop does not.
start_with_signals() { start_game env --default-signal=INT,TERM,HUP; }

# expect_settings VALUE...: the 17 lines of zorvex.dat.
expect_settings() { diff "$WORK/zorvex.dat" <(printf '%s\n' "$@"); }

# ---- in the game loop, each signal after its own change of settings ----
# signal | menu clicks (height fractions) | the 17 values then saved
CASES=(
  "TERM|0.3 0.6 0.4|0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 3"  # Options, Theme Color, Red
  "INT|0.3 0.2 0.5|0 0 0 0 0 0 0 0 0 0 0 1 0 1 2 2 1"   # Options, Graphics, Dynamic Lighting off
  "HUP|0.3 0.2 0.6 0.3 0.6|0 0 0 0 0 0 0 0 0 0 1 0 0 4 2 2 1"  # ... Dynamic Shadows off, Object Detail, Very High
)
for case in "${CASES[@]}"; do
  IFS='|' read -r sig clicks saved <<<"$case"
  read -ra want <<<"$saved"
  make_workdir
  start_with_signals
  check "SIG$sig: window appears" wait_window
  check "SIG$sig: game loop reached" wait_log "     Beginning game loop."
  pointer_to 400 300
  sleep 0.5
  for y in $clicks; do click_item "$y"; done

  kill -s "$sig" "$GAME_PID"
  wait_game 30
  check "SIG$sig: exit status 0 (got $GAME_RC)" [ "$GAME_RC" = 0 ]
  check "SIG$sig: the log closes in order, line for line as a normal run" \
    log_matches "$ZORVEX_E2E_DIR/normal_run.log"
  check "SIG$sig: the changed settings are saved" expect_settings "${want[@]}"

  # The next start reads them: its own orderly end writes them back unchanged.
  start_with_signals
  check "SIG$sig: window appears again" wait_window
  check "SIG$sig: game loop reached again" wait_log "     Beginning game loop."
  sleep 0.5
  send_close
  wait_game 30
  check "SIG$sig: second run exit status 0" [ "$GAME_RC" = 0 ]
  check "SIG$sig: the settings came back at the next start" expect_settings "${want[@]}"
  drop_workdir
done

# ---- during start-up, before the window exists ----
SEEDED=(5 4 3 2 1 0 0 0 0 0 0 1 0 3 2 1 5)
SORTED=(0 0 0 0 0 1 2 3 4 5 0 1 0 3 2 1 5)
for sig in TERM INT HUP; do
  make_workdir
  printf '%s\n' "${SEEDED[@]}" >"$WORK/zorvex.dat"
  start_with_signals
  check "start-up SIG$sig: start-up begun" wait_log "     Game initialization begun." 30
  kill -s "$sig" "$GAME_PID"
  # Start-up takes far longer than this look; if the loop had begun, the case proves nothing.
  check "start-up SIG$sig: sent before the game loop" [ "$(log_count "     Beginning game loop.")" = 0 ]
  wait_game 30
  check "start-up SIG$sig: exit status 0 (got $GAME_RC)" [ "$GAME_RC" = 0 ]
  check "start-up SIG$sig: start-up completes, the loop ends, the log closes in order" \
    log_matches "$ZORVEX_E2E_DIR/normal_run.log"
  check "start-up SIG$sig: the settings read at start are written back" expect_settings "${SORTED[@]}"
  drop_workdir
done

finish
