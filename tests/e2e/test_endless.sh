#!/usr/bin/env bash
# Difficulty and Endless from the menu: Hard chosen on the rules page and
# Endless on the level sets page, both kept in zorvex.cfg at once; an Endless
# game logs its seed, plays the generator's level, enters the Endless Hard
# table (never zorvex.dat), and its replay verifies without a window. Choosing
# a set again ends Endless.
. "$(dirname "$0")/lib.sh"
start_xvfb
make_workdir

run_game() {
  start_game
  wait_window || return 1
  wait_log "     Beginning game loop." || return 1
  pointer_to 400 300
  sleep 0.5
}

check "first run starts" run_game
click_item 0.1   # Rules
click_item 0.75  # Hard
check "Hard is kept at once" grep -qxF "game.difficulty=hard" "$WORK/zorvex.cfg"
screenshot "$WORK/rules-hard.png"
click_item 0.85  # Back
click_item 0.6   # Level Sets
click_item 0.1   # Endless
check "Endless is kept at once" grep -qxF "levels.endless=1" "$WORK/zorvex.cfg"
screenshot "$WORK/level-sets-endless.png"
click_item 0.85  # Back
pointer_to 10 10
sleep 0.3
screenshot "$WORK/main-endless-hard.png"
pointer_to 400 300
click_item 0.85  # Quit
wait_game 30
check "first run ends with exit code 0" [ "$GAME_RC" = 0 ]

# A game after a restart: Endless and Hard as left, the seed given.
export ZORVEX_SEED=42
check "second run starts" run_game
click_item 0.2  # New Game
sleep 2
screenshot "$WORK/endless-level-1.png"
sleep 1.5
# A launch from the middle, then the paddle swept to and fro until the game has points.
press_at 400 300
for x in 300 500 350 450 400 250 550 400; do
  pointer_to "$x" 300
  sleep 0.6
done
screenshot "$WORK/endless-play.png"
hold_key Escape
click_item 0.85  # End Game
click_item 0.5   # Yes
sleep 0.5
hold_key Escape  # no name, if the score entered the table
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
unset ZORVEX_SEED
check "second run ends with exit code 0" [ "$GAME_RC" = 0 ]
check "the Endless game's seed is in the log" log_has "     Endless game, seed 42."
check "no Arcade seed line beside it" [ "$(grep -c "Arcade game, seed" "$WORK/log.txt")" = 0 ]
check "the replay names the generator, the difficulty and the seed" \
  bash -c "grep -qx 'levels=endless' '$WORK/replays/last.zrp' && grep -qx 'difficulty=hard' '$WORK/replays/last.zrp' && grep -qx 'seed=42' '$WORK/replays/last.zrp'"
verified=$(cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" --verify replays/last.zrp)
check "the Endless replay verifies" grep -q "they agree$" <<<"$verified"
check "zorvex.dat's table is untouched" [ "$(head -10 "$WORK/zorvex.dat" | tr -d '\n')" = "0000000000" ]
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
played=$(sed -n 's/^score=//p' "$WORK/replays/last.zrp")
best=$(sed -n 's/^hard\.endless\.scores=//p' "$WORK/zorvex.cfg" | awk '{ print $NF }')
check "the game scored" [ "${played:-0}" -gt 0 ]
check "its score is the best of the Endless Hard table" [ "${best:-none}" = "$played" ]

# Choosing a set ends Endless and is kept.
check "third run starts" run_game
click_item 0.6  # Level Sets
click_item 0.2  # the first set (default)
check "a set chosen ends Endless" grep -qxF "levels.endless=0" "$WORK/zorvex.cfg"
click_item 0.85  # Back
click_item 0.85  # Quit
wait_game 30
check "third run ends with exit code 0" [ "$GAME_RC" = 0 ]
if [ -n "${ZORVEX_SHOTS_DIR:-}" ]; then
  cp "$WORK"/*.png "$ZORVEX_SHOTS_DIR"/
fi
finish
