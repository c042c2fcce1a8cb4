#!/usr/bin/env bash
# Symlinks and modes: a save replaces a file's contents and nothing else. Its
# mode stays; a symlink stays a symlink and its target receives the new
# contents. Level files saved by the editor, zorvex.dat written at exit and
# zorvex.cfg written by a set's choice, one case per row.
. "$(dirname "$0")/lib.sh"
start_xvfb
MENU_PRESS=0.3
SET='numbricks 1\n red 2 0 0 16 7\n'
open_game() {
  start_game_with "$@"
  wait_window && wait_log "     Beginning game loop." && pointer_to 400 300 && sleep 0.5
}
mode_of() { stat -c %a "$1"; }

# name | what to set up in $WORK | the file to edit | the file that must receive the brick | the link, if any | its mode after
EDITS=(
  "a read-only level file|printf \"\$SET\" >set.b3d; chmod 444 set.b3d|set.b3d|set.b3d||444"
  "a private level file|printf \"\$SET\" >set.b3d; chmod 600 set.b3d|set.b3d|set.b3d||600"
  "a symlinked level file|mkdir -p store mylevels; printf \"\$SET\" >store/real.b3d; ln -s ../store/real.b3d mylevels/link.b3d|mylevels/link.b3d|store/real.b3d|mylevels/link.b3d|644"
)
for row in "${EDITS[@]}"; do
  IFS='|' read -r name arrange edited target link mode <<<"$row"
  echo "== $name"
  make_workdir
  (cd "$WORK" && eval "$arrange")
  check "$name: the editor opens" open_game --edit "$edited"
  press_at 470 300 1
  ctrl_s
  kill -s TERM "$GAME_PID"
  wait_game 30
  check "$name: the new brick is saved" [ "$(grep -c '^ ' "$WORK/$target")" = 2 ]
  check "$name: the mode stays $mode" [ "$(mode_of "$WORK/$target")" = "$mode" ]
  if [ -n "$link" ]; then
    check "$name: the link stays a link" [ -L "$WORK/$link" ]
  fi
  [ "$E2E_FAILURES" = 0 ] || finish
  drop_workdir
done

# A symlink loop where the editor's copy of the shipped set goes: the editor
# opens, the game ends in order and keeps its scores.
echo "== a symlink loop in the way of the editor"
make_workdir
mkdir -p "$WORK/mylevels"
ln -s loop2 "$WORK/mylevels/default-mine.b3d"
ln -s default-mine.b3d "$WORK/mylevels/loop2"
check "the game opens" open_game
MENU_PRESS=0.5
click_item 0.7  # Level Editor
MENU_PRESS=0.3
ctrl_s
check "the failed save is said" log_has "EE :: Could not save mylevels/default-mine.b3d: Too many levels of symbolic links"
kill -s TERM "$GAME_PID"
wait_game 30
check "the game ends in order" [ "$GAME_RC" = 0 ]
check "and writes zorvex.dat" [ "$(wc -l <"$WORK/zorvex.dat" 2>/dev/null)" = 17 ]
[ "$E2E_FAILURES" = 0 ] || finish
drop_workdir

# zorvex.dat and zorvex.cfg behind symlinks, and a private zorvex.dat.
echo "== the settings files"
make_workdir
mkdir -p "$WORK/store"
printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 3 >"$WORK/store/zorvex.dat"
echo 'sound.music=1' >"$WORK/store/zorvex.cfg"
ln -s store/zorvex.dat "$WORK/zorvex.dat"
ln -s "$WORK/store/zorvex.cfg" "$WORK/zorvex.cfg"
chmod 600 "$WORK/store/zorvex.dat"
check "the game opens" open_game
click_item 0.6   # Level Sets
click_item 0.3   # depths
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "zorvex.dat stays a link" [ -L "$WORK/zorvex.dat" ]
check "zorvex.cfg stays a link" [ -L "$WORK/zorvex.cfg" ]
check "the choice reaches zorvex.cfg's target" grep -qx 'levels.set=depths' "$WORK/store/zorvex.cfg"
check "its other lines stay" grep -qx 'sound.music=1' "$WORK/store/zorvex.cfg"
check "zorvex.dat's target is rewritten whole" [ "$(wc -l <"$WORK/store/zorvex.dat")" = 17 ]
check "and keeps the theme it held" [ "$(sed -n 17p "$WORK/store/zorvex.dat")" = 3 ]
check "and its mode 600" [ "$(mode_of "$WORK/store/zorvex.dat")" = 600 ]
finish
