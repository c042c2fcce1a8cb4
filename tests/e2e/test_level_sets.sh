#!/usr/bin/env bash
# Level sets: the page lists the shipped sets and the player's own five at a
# time; a set with no complete level is refused with the line where reading
# stopped; a chosen set is logged, played, and still chosen at the next start.
# Among hundreds of sets, Page Down, Page Up, the wheel and a letter reach the
# set wanted; names beyond ASCII are drawn, and a long one is shortened.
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

# ---- Three hundred sets and a few names from abroad.
SHOTS=${ZORVEX_SHOTS:-}
keep_shot() { [ -z "$SHOTS" ] || { mkdir -p "$SHOTS" && cp "$1" "$SHOTS/$2"; }; }
LONG_NAME="\xc3\x84rger mit einem Namen, der viel zu lang f\xc3\xbcr seinen Knopf ist und weitergeht"
many_sets() {
  mkdir "$WORK/mylevels"
  local i name
  for i in $(seq -w 0 299); do cp "$WORK/levels/gentle.b3d" "$WORK/mylevels/m$i.b3d"; done
  for name in zulu zz-second "$(printf "$LONG_NAME")" "$(printf '\xc3\x89clair caf\xc3\xa9')" \
    "$(printf '\xc3\x9cber')" "$(printf '\xc5\x81\xc3\xb3d\xc5\xba')" "$(printf '\xe6\x9d\xb1\xe4\xba\xac')"; do
    cp "$WORK/levels/gentle.b3d" "$WORK/mylevels/$name.b3d"
  done
}
# Byte order: default depths gentle m000..m299 (3..302) zulu zz-second, then
# the long name (305, found by 'a' as its first letter is an A), Eclair,
# Uber, Lodz and the two CJK characters (309).

# choose_at Y_FRACTION NAME: the set shown there is chosen, and it is NAME.
choose_at() {
  local before
  before=$(log_count "  :: Opening $2.b3d")
  click_item "$1"
  [ "$(log_count "  :: Opening $2.b3d")" = $((before + 1)) ]
}
choose_top() { choose_at 0.2 "$1"; }
# wheel BUTTON COUNT: X buttons 4 (up) and 5 (down), as a mouse wheel sends them.
wheel() {
  local i
  for i in $(seq 1 "$2"); do xdotool click "$1"; sleep 0.2; done
  sleep 0.3
}

drop_workdir
make_workdir
many_sets
start_game
check "window appears with 310 sets" wait_window
check "game loop reached with 310 sets" wait_log "     Beginning game loop."
pointer_to 400 300
sleep 0.5
click_item 0.6  # Level Sets
tap_key Page_Down Page_Down
sleep 0.3
check "two Page Downs show the eleventh set on top" choose_top m007
wheel 5 3
wheel 4 1
check "three turns of the wheel down and one up: two pages further" choose_top m017
for i in 1 2 3 4 5; do tap_key Page_Up; done
sleep 0.3
check "Page Up stops at the first page" choose_top default
tap_key z
sleep 0.3
check "a letter goes to the first set with it" choose_top zulu
tap_key z
sleep 0.3
check "the same letter again goes to the next" choose_top zz-second
tap_key u
sleep 0.3
check "a letter finds an accented first letter by its base" choose_top "$(printf '\xc3\x9cber')"
tap_key a
sleep 0.3
screenshot "$WORK/sets-abroad-800.png"
keep_shot "$WORK/sets-abroad-800.png" i17-sets-accented-800x600.png
check "the long name's page lists the sets after it, the fifth the CJK name" \
  choose_at 0.6 "$(printf '\xe6\x9d\xb1\xe4\xba\xac')"
check "every choice was one set, no click fell on two" [ "$(log_count "     Constructing levels.")" = 8 ]
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "the run with 310 sets ends with exit code 0" [ "$GAME_RC" = 0 ]

# The same page in the smallest window.
drop_workdir
make_workdir
many_sets
printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 0 0 1 2 0 1 >"$WORK/zorvex.dat"
MENU_W=400
MENU_H=300
start_game
check "window appears at 400 x 300" wait_window
check "game loop reached at 400 x 300" wait_log "     Beginning game loop."
pointer_to 200 150
sleep 0.5
click_item 0.6  # Level Sets
tap_key a
sleep 0.5
screenshot "$WORK/sets-abroad-400.png"
keep_shot "$WORK/sets-abroad-400.png" i17-sets-accented-400x300.png
check "the window is 400 x 300" [ "$(window_size)" = 400x300 ]
check "the shortened name chooses its set" choose_top "$(printf "$LONG_NAME")"
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "the 400 x 300 run ends with exit code 0" [ "$GAME_RC" = 0 ]
finish
