#!/usr/bin/env bash
# The light shader: on for a new player, switched off in the menu and that
# choice kept in zorvex.cfg (zorvex.dat stays as it was). Under a driver that
# says OpenGL 1.5 the fixed-function paths draw, and the reason is in the log
# only for a player who had switched shaders on.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir

# Not black and not one colour: a scene was drawn.
drawn() { [ "$(convert "$1" -colorspace gray -format '%[fx:standard_deviation > 0.05 && mean > 0.1]' info:)" = 1 ]; }

start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.3   # Options
click_item 0.2   # Graphics
click_item 0.7   # Programable Shaders: on for a new player, so off
click_item 0.85  # Back to options
click_item 0.85  # Back to the main page
sleep 0.5
screenshot "$WORK/shaders-off.png"
check "the fixed-function frame is drawn" drawn "$WORK/shaders-off.png"
click_item 0.85  # Quit
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "log holds the normal run, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "zorvex.cfg holds the choice" grep -qxF "graphics.shaders=0" "$WORK/zorvex.cfg"
check "zorvex.dat holds the defaults, and nothing of the shaders" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 1)

# A player who had them on, on a driver that cannot run them.
printf 'graphics.shaders=1\n' >"$WORK/zorvex.cfg"
start_game env MESA_GL_VERSION_OVERRIDE=1.5
check "window appears under OpenGL 1.5" wait_window
check "game loop reached under OpenGL 1.5" wait_log "     Beginning game loop."
check "the driver is taken for 1.5" log_has "  :: Recognized as version 1.5"
check "the reason is logged" log_has "  :: Programmable shaders not available: OpenGL 2.0 is needed."
pointer_to 400 300
sleep 0.5
screenshot "$WORK/old-driver.png"
check "the frame is drawn without shaders" drawn "$WORK/old-driver.png"
click_item 0.85  # Quit
wait_game 30
check "the 1.5 run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "the choice is kept for a driver that can" grep -qxF "graphics.shaders=1" "$WORK/zorvex.cfg"

# A player who never chose hears nothing of it: the normal run's log.
rm -f "$WORK/zorvex.cfg"
start_game env MESA_GL_VERSION_OVERRIDE=1.5
check "window appears for a new player under OpenGL 1.5" wait_window
check "game loop reached for a new player" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.85  # Quit
wait_game 30
check "log holds the normal run under OpenGL 1.5" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "no zorvex.cfg is written" [ ! -e "$WORK/zorvex.cfg" ]
finish
