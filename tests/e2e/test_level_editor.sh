#!/usr/bin/env bash
# The level editor from the command line: a missing file is created; the view
# holds still while the pointer aims and turns only when asked; bricks are
# placed and removed with the mouse, undone and redone with the keys, saved in
# the level grammar; one key test-plays and Escape, tapped or held, comes back
# to the editor as it was and is not also the editor's; a signal with unsaved changes leaves a recovery copy that the next
# opening offers; the saved file plays with --levels. Then the editor from the
# menu on a shipped set saves to a copy of the player's own.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
SET="$WORK/mylevels/mine.b3d"
bricks() { grep -c '^    ' "$SET"; }
editor_shot() { sleep 0.4; screenshot "$1"; }
place_at() { press_at "$1" "$2" 1; }
remove_at() { press_at "$1" "$2" 3; }
ctrl_key() {
  xdotool keydown ctrl
  sleep 0.1
  tap_key "$1"
  xdotool keyup ctrl
  sleep 0.2
}
MENU_PRESS=0.2
# same_crop A B GEOMETRY: the two pictures agree in that part (WxH+X+Y).
same_crop() {
  convert "$1" -crop "$3" +repage "$WORK/crop-a.png"
  convert "$2" -crop "$3" +repage "$WORK/crop-b.png"
  same_image "$WORK/crop-a.png" "$WORK/crop-b.png"
}
different_crop() { ! same_crop "$@"; }
# refusal_shown PICTURE: the status lines hold text in the refusal's orange.
refusal_shown() {
  [ "$(convert "$1" -crop 500x90+0+28 +repage -fuzz 8% -fill black +opaque 'rgb(255,191,76)' \
    -fill white -opaque 'rgb(255,191,76)' -format '%[fx:mean > 0]' info:)" = 1 ]
}
no_refusal_shown() { ! refusal_shown "$1"; }
# The band of rows across the middle where the question on leaving shows.
MIDDLE_ROWS=800x40+0+280
# without_ghost A B X Y: the two pictures agree but for a square about the
# pointer at X,Y, where the ghost brick beats.
without_ghost() {
  local box="rectangle $(($3 - 70)),$(($4 - 70)) $(($3 + 70)),$(($4 + 70))"
  convert "$1" -fill black -draw "$box" "$WORK/masked-a.png"
  convert "$2" -fill black -draw "$box" "$WORK/masked-b.png"
  same_image "$WORK/masked-a.png" "$WORK/masked-b.png"
}

start_game_with --edit mylevels/mine.b3d
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
check "the missing file is created" [ -f "$SET" ]
pointer_to 400 300
sleep 0.5
editor_shot "$WORK/editor-empty.png"

# The view holds still while the pointer aims, turns while Space is held and
# stays turned; Home looks straight down the box again. The walls at the
# lower left show it, away from both ghosts and above the key help.
WALLS=150x60+0+380
pointer_to 200 200
editor_shot "$WORK/aim-1.png"
pointer_to 600 400
editor_shot "$WORK/aim-2.png"
check "the view holds still while the pointer aims" same_crop "$WORK/aim-1.png" "$WORK/aim-2.png" $WALLS
xdotool keydown space
sleep 0.2
pointer_to 250 250
sleep 0.4
xdotool keyup space
pointer_to 600 400
editor_shot "$WORK/turned.png"
check "held Space turns the view, and it stays turned" \
  different_crop "$WORK/aim-2.png" "$WORK/turned.png" $WALLS
tap_key Home
editor_shot "$WORK/ahead.png"
check "Home looks straight down the box again" same_crop "$WORK/aim-2.png" "$WORK/ahead.png" $WALLS
# H hides the key help, leaving one line at the foot, and shows it again.
tap_key h
editor_shot "$WORK/keys-hidden.png"
check "H hides the key help" different_crop "$WORK/ahead.png" "$WORK/keys-hidden.png" 800x100+0+460
tap_key h
editor_shot "$WORK/keys-again.png"
check "H shows the key help again" same_crop "$WORK/ahead.png" "$WORK/keys-again.png" 800x130+0+470
# Near the paddle the plane's outline runs to the foot of the window, but
# never through the key help there.
tap_key Next Next Next Next Next Next Next Next Next Next
editor_shot "$WORK/near.png"
check "the depth outline stays out of the key help" same_crop "$WORK/ahead.png" "$WORK/near.png" 800x130+0+470
tap_key Prior Prior Prior Prior Prior Prior Prior Prior Prior Prior

# The row of the box's middle: the view is framed between the frame-rate line
# and the key help, so the middle stands above the window's (800 x 600, five
# lines of keys).
MID_Y=240
place_at 780 $MID_Y  # beyond the side wall at this depth
editor_shot "$WORK/refused.png"
check "a refused brick says why in the status line" refusal_shown "$WORK/refused.png"
place_at 400 $MID_Y  # the centre of an empty level
editor_shot "$WORK/placed.png"
check "the refusal gives way once a brick is placed" no_refusal_shown "$WORK/placed.png"
place_at 470 $MID_Y
place_at 330 $MID_Y
tap_key v v v Prior Prior Prior Prior Prior Prior Prior Prior c  # a small brick deeper in, another colour
place_at 400 $MID_Y
ctrl_key s
check "four bricks saved" [ "$(bricks)" = 4 ]
check "the brick placed at the box's middle row is at its middle" grep -q ' 0 0 16 ' "$SET"
check "the saved file is one level in the grammar" [ "$(grep -c '^numbricks' "$SET")" = 1 ]

remove_at 400 $MID_Y  # the view ray meets the centre brick first
ctrl_key s
check "the right button removes the brick under the pointer" [ "$(bricks)" = 3 ]
check "the one removed is the centre brick" bash -c "! grep -q ' 0 0 16 ' '$SET'"
ctrl_key z
ctrl_key s
check "undo brings it back in its place" [ "$(sed -n 2p "$SET" | awk '{print $3, $4, $5}')" = "0 0 16" ]
ctrl_key y
ctrl_key s
check "redo removes it again" [ "$(bricks)" = 3 ]

pointer_to 420 320
editor_shot "$WORK/editor-before-test.png"
tap_key t
sleep 3
screenshot "$WORK/test-play.png"
check "T test-plays the level" different_image "$WORK/editor-before-test.png" "$WORK/test-play.png"
hold_key Escape
editor_shot "$WORK/editor-after-test.png"
check "Escape comes back to the editor exactly as it was" \
  without_ghost "$WORK/editor-before-test.png" "$WORK/editor-after-test.png" 420 320
check "a test play keeps no score" [ ! -e "$WORK/zorvex.dat" ]

# An unsaved change, then a signal: the recovery copy.
tap_key Next Next Next Next Next Next Next Next
place_at 400 300

# A quick tap of Escape in a test play: back in the editor, and that Escape is
# not also the editor's (with unsaved changes it would ask about them).
pointer_to 400 150
editor_shot "$WORK/editor-unsaved.png"
tap_key t
sleep 3
xdotool key Escape
editor_shot "$WORK/editor-after-tap.png"
check "a quick Escape in a test play comes back to the editor, asking nothing" \
  same_crop "$WORK/editor-unsaved.png" "$WORK/editor-after-tap.png" $MIDDLE_ROWS
# Held on, the key repeats: none of the repeats is the editor's either.
tap_key t
sleep 3
xdotool keydown Escape
sleep 1.5
xdotool keyup Escape
editor_shot "$WORK/editor-after-hold.png"
check "Escape held long in a test play comes back to the editor, asking nothing" \
  same_crop "$WORK/editor-unsaved.png" "$WORK/editor-after-hold.png" $MIDDLE_ROWS
tap_key Escape
editor_shot "$WORK/editor-asks.png"
check "the next Escape asks about the unsaved changes as usual" \
  different_crop "$WORK/editor-unsaved.png" "$WORK/editor-asks.png" $MIDDLE_ROWS
tap_key c  # cancel: still editing
kill -s TERM "$GAME_PID"
wait_game 30
check "the signal ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "the saved file is untouched" [ "$(bricks)" = 3 ]
check "a recovery copy holds the unsaved change" [ "$(grep -c '^    ' "$SET.recovery")" = 4 ]

start_game_with --edit mylevels/mine.b3d
check "window appears again" wait_window
check "game loop reached again" wait_log "     Beginning game loop." 30
pointer_to 400 300
sleep 0.5
editor_shot "$WORK/editor-recovery.png"
tap_key r
ctrl_key s
check "the restored copy is saved" [ "$(bricks)" = 4 ]
check "and the recovery copy is gone" [ ! -e "$SET.recovery" ]
tap_key Escape  # nothing unsaved: straight back to the menu
editor_shot "$WORK/menu-after-editor.png"
click_item 0.85  # Quit
wait_game 30
check "Quit from the menu after the editor: exit code 0" [ "$GAME_RC" = 0 ]
check "the saved set is now the one in force" grep -qx 'levels.set=mine' "$WORK/zorvex.cfg"

# The saved file plays with --levels, for that run only.
rm "$WORK/zorvex.cfg"
start_game_with --levels mylevels/mine.b3d
check "window appears for --levels" wait_window
check "--levels reads the file" wait_log "  :: Opening mine.b3d"
pointer_to 400 300
sleep 0.5
click_item 0.2  # New Game
sleep 2.5
screenshot "$WORK/play-saved.png"
send_close
wait_game 30
check "--levels run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "--levels is not remembered" bash -c "! grep -q '^levels.set=' '$WORK/zorvex.cfg'"

# A file with no level: one line on stderr, exit status 2, no window.
printf 'numbricks 1\n green 2 0 0\n' >"$WORK/bad.b3d"
(cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" --levels bad.b3d >"$WORK/bad.out" 2>"$WORK/bad.err")
rc=$?
check "a bad --levels file exits with 2" [ "$rc" = 2 ]
check "one line on stderr naming the file and the line" \
  diff "$WORK/bad.err" <(echo "zorvex: bad.b3d: no complete level (reading stopped at line 2)")
check "nothing on stdout" [ ! -s "$WORK/bad.out" ]

# From the menu on the shipped set: the change goes to a copy of the player's own.
shipped_before=$(md5sum <"$WORK/levels/default.b3d")
start_game
check "window appears for the menu editor" wait_window
check "game loop reached for the menu editor" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
MENU_PRESS=0.5
click_item 0.7  # Level Editor
MENU_PRESS=0.2
pointer_to 330 300
sleep 0.3
place_at 330 300
editor_shot "$WORK/editor-shipped.png"
tap_key Escape
editor_shot "$WORK/editor-leave-prompt.png"
tap_key s  # save, then leave
check "the copy holds the shipped levels and the new brick" \
  [ "$(grep -c '^    ' "$WORK/mylevels/default-mine.b3d")" = "$(($(grep -c '^    ' "$WORK/levels/default.b3d") + 1))" ]
check "the shipped set is never written" [ "$(md5sum <"$WORK/levels/default.b3d")" = "$shipped_before" ]
MENU_PRESS=0.5
click_item 0.85  # Quit
wait_game 30
check "menu editor run ends with exit code 0" [ "$GAME_RC" = 0 ]
finish
