#!/usr/bin/env bash
# Every kind of option through the menus, at a new screen size, then saved and
# in force at the next start, the FPS counter among them.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5

click_item 0.3  # Options
click_item 0.2  # Graphics
click_item 0.2  # Screen Resolution
click_item 0.5  # 1024 x 768
wait_log "  :: Screen mode successfully set." 20
sleep 0.5
check "window resized in place to 1024 x 768" [ "$(window_size)" = 1024x768 ]
check "the same window" [ "$(xdotool search --name '^Zorvex!$' | head -1)" = "$WID" ]
check "screen mode change logged, then the menus again" log_has_run \
  "     Setting new screen mode." "  :: Screen mode successfully set." \
  "     Setting up menus." "  :: Menus correctly set up." ""
MENU_W=1024
MENU_H=768
pointer_to 512 384

click_item 0.85  # Back to the graphics page
click_item 0.4   # Texture Detail
click_item 0.5   # High
check "high.xml loaded" wait_log "  :: Creating Resources from file high.xml." 30
check "textures reloaded to the end" wait_log "  :: Textures loaded successfully." 30
sleep 0.5
check "the old set is unloaded before the new one loads" log_has_run \
  "     Unloading resources." "  :: Unloading resource manager." "  :: Textures completely unloaded and freed." \
  "" "     Loading texture resources." "  :: Creating Resources from file high.xml."
screenshot "$WORK/texture-page.png"

click_item 0.85  # Back
click_item 0.3   # Object Detail Level
click_item 0.7   # Ultra High
click_item 0.85  # Back
click_item 0.5   # Dynamic Lighting off
click_item 0.6   # Dynamic Shadows off
click_item 0.85  # Back to options
click_item 0.6   # Theme Color
click_item 0.6   # White
click_item 0.85  # Back to options
click_item 0.5   # FPS Counter on
click_item 0.85  # Back to the main page
click_item 0.85  # Quit
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "settings file holds the new values" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 0 0 0 5 3 3 6)
check "the FPS counter choice is kept beside it" grep -qxF display.fpsCounter=1 "$WORK/zorvex.cfg"

# The next start opens in the saved mode with the saved pictures.
start_game
check "window appears again" wait_window
check "game loop reached again" wait_log "     Beginning game loop."
sleep 0.5
check "opens at 1024 x 768" [ "$(window_size)" = 1024x768 ]
check "opens with the high detail pictures" log_has "  :: Creating Resources from file high.xml."
pointer_to 512 384
sleep 0.3
screenshot "$WORK/second-start.png"
# "FPS: ..." in the top-left corner: lighter than the same corner once it is off.
convert "$WORK/second-start.png" -crop 60x20+0+0 +repage "$WORK/fps-on.png"
click_item 0.3   # Options
click_item 0.5   # FPS Counter off
sleep 0.3
screenshot "$WORK/fps-off-full.png"
convert "$WORK/fps-off-full.png" -crop 60x20+0+0 +repage "$WORK/fps-off.png"
check "the FPS counter is shown at the next start" different_image "$WORK/fps-on.png" "$WORK/fps-off.png"
click_item 0.85  # Back to the main page
click_item 0.85  # Quit
wait_game 30
check "second run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "settings file keeps the values" \
  diff "$WORK/zorvex.dat" <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0 0 0 0 5 3 3 6)
check "the FPS counter choice is kept off" grep -qxF display.fpsCounter=0 "$WORK/zorvex.cfg"
finish
