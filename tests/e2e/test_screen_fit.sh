#!/usr/bin/env bash
# Screens of today's shapes under a real window manager: a stored 1600 x 1200
# opens in the largest mode that fits; full screen covers the screen at its
# own size; leaving full screen brings the window back, where it stood; a mode too large for
# the screen is refused on the resolution page.
. "$(dirname "$0")/lib.sh"
SHOTS=${ZORVEX_SHOTS:-${TMPDIR:-/tmp}/zorvex-e2e-screens}
mkdir -p "$SHOTS"
WM_PID=""

# start_wm: openbox on the current display, ready once it has announced itself.
start_wm() {
  openbox --sm-disable >/dev/null 2>&1 &
  WM_PID=$!
  local i
  for i in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.05
  done
  return 1
}

stop_screen() {
  [ -n "$WM_PID" ] && kill "$WM_PID" 2>/dev/null && wait "$WM_PID" 2>/dev/null
  WM_PID=""
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  XVFB_PID=""
}

# settings FULLSCREEN: default settings with 1600 x 1200 chosen.
settings() { printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 "$1" 1 2 4 1; }

# client_geometry: the window's client area as "X Y WIDTH HEIGHT" on the screen.
client_geometry() {
  xwininfo -id "$WID" | awk '/Absolute upper-left X:/ { x = $4 } /Absolute upper-left Y:/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}

inside_screen() {  # inside_screen "X Y W H"
  local x y w h
  read -r x y w h <<<"$1"
  [ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le "$SW" ] && [ $((y + h)) -le "$SH" ]
}

is_fullscreen_state() { xprop -id "$WID" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN; }

# column_mean PNG X: the mean brightness (0..1) of one column of a picture.
column_mean() { convert "$1" -crop "1x${SH}+$2+0" +repage -colorspace Gray -format '%[fx:mean]' info:; }
brighter_than() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a > b) }'; }

# square_mean PNG X Y SIZE: mean colour of a square as "R G B" (0..255).
square_mean() {
  convert "$1" -crop "$4x$4+$2+$3" +repage -scale 1x1\! -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}

for screen in 1366x768:800x600 1920x1080:1024x768 2560x1080:1024x768; do
  size=${screen%%:*}
  want=${screen##*:}
  SW=${size%x*}
  SH=${size#*x}
  echo "== screen $size"
  start_xvfb "$size"
  check "$size: window manager up" start_wm

  # Windowed: the stored 1600 x 1200 does not fit; the largest mode that does is used.
  make_workdir
  settings 0 >"$WORK/zorvex.dat"
  start_game
  check "$size: window appears" wait_window
  check "$size: game loop reached" wait_log "     Beginning game loop."
  sleep 1
  check "$size: opens as $want" [ "$(window_size)" = "$want" ]
  geometry=$(client_geometry)
  check "$size: window inside the screen ($geometry)" inside_screen "$geometry"
  xwd -root -silent | convert xwd:- "$SHOTS/windowed-$size.png"
  MENU_W=${want%x*}
  MENU_H=${want#*x}
  pointer_to $((MENU_W / 2)) $((MENU_H / 2))
  click_item 0.85  # Quit
  wait_game 30
  check "$size: Quit ends the game" [ "$GAME_RC" = 0 ]
  check "$size: the stored choice stays 1600 x 1200" diff "$WORK/zorvex.dat" <(settings 0)
  check "$size: no new log line on the way" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
  drop_workdir

  # Leaving full screen puts the window back where the player had moved it.
  if [ "$size" = 1366x768 ]; then
    make_workdir
    start_game
    check "$size: window to move appears" wait_window
    check "$size: window to move: game loop reached" wait_log "     Beginning game loop."
    sleep 1
    xdotool windowmove "$WID" 300 100
    sleep 0.5
    placed=$(client_geometry)
    MENU_W=800
    MENU_H=600
    pointer_to 400 300
    click_item 0.3  # Options
    click_item 0.2  # Graphics
    click_item 0.2  # Screen Resolution
    click_item 0.7  # Fullscreen: on
    sleep 1.5
    check "$size: the moved window goes full screen" [ "$(client_geometry)" = "0 0 $SW $SH" ]
    MENU_W=$SW
    MENU_H=$SH
    pointer_to $((SW / 2)) $((SH / 2))
    click_item 0.7  # Fullscreen: off
    sleep 1.5
    check "$size: leaving full screen puts the window back ($placed)" [ "$(client_geometry)" = "$placed" ]
    send_close
    wait_game 30
    drop_workdir
  fi

  # Full screen: the whole screen at its own size, the box to both side edges.
  make_workdir
  settings 1 >"$WORK/zorvex.dat"
  start_game
  check "$size: full-screen window appears" wait_window
  check "$size: full screen: game loop reached" wait_log "     Beginning game loop."
  sleep 1.5
  check "$size: covers the screen at (0, 0)" [ "$(client_geometry)" = "0 0 $SW $SH" ]
  check "$size: window manager told full screen" is_fullscreen_state
  MENU_W=$SW
  MENU_H=$SH
  pointer_to $((SW / 2)) $((SH / 2))
  sleep 0.5
  shot="$SHOTS/fullscreen-$size.png"
  xwd -root -silent | convert xwd:- "$shot"
  left=$(column_mean "$shot" 0)
  right=$(column_mean "$shot" $((SW - 1)))
  check "$size: box reaches the left edge (mean $left)" brighter_than "$left" 0.1
  check "$size: box reaches the right edge (mean $right)" brighter_than "$right" 0.1

  # Help and high scores at the screen's shape, for people to look at.
  click_item 0.5   # Help
  screenshot "$SHOTS/help-$size.png"
  click_item 0.85  # Back
  click_item 0.4   # High Scores
  screenshot "$SHOTS/high-scores-$size.png"
  click_item 0.85  # Back
  check "$size: back on the main page in full screen" [ "$(client_geometry)" = "0 0 $SW $SH" ]

  # In play: the head-up display inside the screen. The lives are ball
  # pictures, grey, in the bottom-right corner, where the walls are coloured.
  click_item 0.2  # New Game
  sleep 2
  shot="$SHOTS/fullscreen-play-$size.png"
  xwd -root -silent | convert xwd:- "$shot"
  unit=$(( (SH * 4 / 3 < SW ? SH * 4 / 3 : SW) / 32 ))
  read -r r g b <<<"$(square_mean "$shot" $((SW - unit * 3 / 4)) $((SH - unit * 3 / 4)) $((unit / 2)))"
  check "$size: a life in the bottom-right corner ($r $g $b)" \
    awk -v r="$r" -v g="$g" -v b="$b" 'BEGIN { d1 = r - g; d2 = g - b; exit !(d1 * d1 < 900 && d2 * d2 < 900 && r > 90) }'

  hold_key Escape  # the menu of the running game
  click_item 0.85  # End Game
  click_item 0.5   # Yes
  click_item 0.85  # Quit, at 0.85 of the screen's height
  wait_game 30
  check "$size: Quit in full screen ends the game" [ "$GAME_RC" = 0 ]
  check "$size: full screen saved, 1600 x 1200 kept" diff "$WORK/zorvex.dat" <(settings 1)

  # From full screen back to the window of the run.
  start_game
  check "$size: full screen again" wait_window
  check "$size: full screen again: game loop reached" wait_log "     Beginning game loop."
  sleep 1.5
  pointer_to $((SW / 2)) $((SH / 2))
  click_item 0.3  # Options
  click_item 0.2  # Graphics
  click_item 0.2  # Screen Resolution
  click_item 0.7  # Fullscreen: off
  wait_log "  :: Screen mode successfully set." 20
  sleep 1.5
  check "$size: leaving full screen brings back the $want window" [ "$(window_size)" = "$want" ]
  check "$size: window manager told windowed" eval '! is_fullscreen_state'
  geometry=$(client_geometry)
  check "$size: window inside the screen again ($geometry)" inside_screen "$geometry"
  MENU_W=${want%x*}
  MENU_H=${want#*x}
  pointer_to $((MENU_W / 2)) $((MENU_H / 2))
  modes_before=$(log_count "     Setting new screen mode.")
  click_item 0.6  # 1600 x 1200: too large
  sleep 0.5
  check "$size: 1600 x 1200 refused, the window stays" [ "$(window_size)" = "$want" ]
  check "$size: no mode change for a refused mode" [ "$(log_count "     Setting new screen mode.")" = "$modes_before" ]
  screenshot "$SHOTS/refused-$size.png"
  click_item 0.85  # Back to graphics
  click_item 0.85  # Back to options
  click_item 0.85  # Back to the main page
  click_item 0.85  # Quit
  wait_game 30
  check "$size: Quit ends the game after full screen" [ "$GAME_RC" = 0 ]
  check "$size: full screen off and 1600 x 1200 saved" diff "$WORK/zorvex.dat" <(settings 0)
  drop_workdir
  stop_screen
done
finish
