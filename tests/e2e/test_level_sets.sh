#!/usr/bin/env bash
# Level sets: the page lists the shipped sets and the player's own five at a
# time; a set with no complete level is refused with the line where reading
# stopped; a chosen set is logged, played, and still chosen at the next start.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir
mkdir "$WORK/mylevels"
for name in a1 a2 a3; do cp "$WORK/levels/gentle.b3d" "$WORK/mylevels/$name.b3d"; done
printf 'numbricks 1\n green 2 0 0 16 7\n\nnumbricks 2 red 2 0\n' >"$WORK/mylevels/broken.b3d"
# Sorted: a1 a2 a3 broken default | depths gentle.

start_game
check "window appears" wait_window
check "game loop reached" wait_log "     Beginning game loop."
check "the start-up log is the shipped set's" log_has "  :: Opening default.b3d"
pointer_to 400 300
sleep 0.5

click_item 0.6  # Level Sets
screenshot "$WORK/sets-page1.png"
click_item 0.5  # broken: its first level is whole, but the second stops the reading
check "a set with a broken level still loads its whole ones" log_has "  :: Opening broken.b3d"
screenshot "$WORK/sets-broken.png"
click_item 0.7  # Next Page
screenshot "$WORK/sets-page2.png"
check "Next Page shows other sets" different_image "$WORK/sets-page1.png" "$WORK/sets-page2.png"
click_item 0.2  # depths
check "choosing a set logs its three lines" \
  log_has_run "     Constructing levels." "  :: Opening depths.b3d" "  :: Level construction complete." ""
screenshot "$WORK/sets-chosen.png"
check "the choice is remembered" grep -qx 'levels.set=depths' "$WORK/zorvex.cfg"

click_item 0.85  # Back
click_item 0.2   # New Game
sleep 3
screenshot "$WORK/play-depths.png"
hold_key Escape
click_item 0.85  # End Game
click_item 0.5   # Yes
click_item 0.85  # Quit
wait_game 30
check "Quit ends the game with exit code 0" [ "$GAME_RC" = 0 ]
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
check "the shipped set's scores stay in zorvex.dat" \
  diff <(head -n 10 "$WORK/zorvex.dat") <(printf '%s\n' 0 0 0 0 0 0 0 0 0 0)
# A game of no points changes no table, and a table no game changed is not written.
check "the set's unchanged table is not written" bash -c "! grep -q '^levels.scores.depths=' '$WORK/zorvex.cfg'"

# The next start opens on the remembered set.
start_game
check "window appears again" wait_window
check "the next start reads the remembered set" wait_log "  :: Opening depths.b3d"
check "and not the shipped one" bash -c "! grep -qxF '  :: Opening default.b3d' '$WORK/log.txt'"
pointer_to 400 300
sleep 0.5

# A set with no complete level at all is refused; the set in force stays.
printf 'numbricks 2\n red 2 0 0 16 7\n blue 2 x 0 16 7\n' >"$WORK/mylevels/broken.b3d"
click_item 0.6  # Level Sets (read again as the page opens)
click_item 0.5  # broken
check "the refusal is logged with its line" log_has "EE :: Level file unreadable at line 3; the levels before it are kept."
screenshot "$WORK/sets-refused.png"
check "the page says why" different_image "$WORK/sets-page1.png" "$WORK/sets-refused.png"
check "the set in force stays remembered" grep -qx 'levels.set=depths' "$WORK/zorvex.cfg"
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "second run ends with exit code 0" [ "$GAME_RC" = 0 ]
finish
