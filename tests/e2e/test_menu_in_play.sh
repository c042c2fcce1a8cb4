#!/usr/bin/env bash
# The menu over a game in progress: quick taps of Escape are never lost, End
# Game asks first (a double-click cannot end the game, Escape cancels, Return
# confirms), the menu reopens on its first page, and resuming leaves the
# paddle where it was.
. "$(dirname "$0")/lib.sh"
start_xvfb

# The plain scene, which draws fast even under load; $1 "shadows" for the
# shadowed one, which draws at a few dozen frames a second at best.
start_play() {
  if [ "${1:-}" = shadows ]; then
    printf '%s\n' 0 0 0 0 0 0 0 0 0 0 1 1 0 1 2 2 1 >"$WORK/zorvex.dat"
  else
    printf '%s\n' 0 0 0 0 0 0 0 0 0 0 0 0 0 1 2 2 1 >"$WORK/zorvex.dat"
  fi
  start_game
  check "window appears" wait_window
  check "game loop reached" wait_log "     Beginning game loop."
  pointer_to 400 300
  sleep 0.5
  click_item 0.2 # New Game
  sleep 3        # past the countdown
}

# A tap: pressed and released at once, as a hand does, within one frame.
tap() { xdotool key "$1"; }

# still_for NAME: two screenshots half a second apart are the same picture.
still_for() {
  screenshot "$WORK/$1-a.png"
  sleep 0.5
  screenshot "$WORK/$1-b.png"
  same_image "$WORK/$1-a.png" "$WORK/$1-b.png"
}
moving_for() { ! still_for "$@"; }

# Pixels that differ by more than a tenth between two pictures.
pixels_apart() { compare -fuzz 10% -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }

pointer_xy() { xdotool getmouselocation --shell | awk -F= '/^[XY]=/ { printf "%s ", $2 }'; }

case_quick_taps() {
  start_play shadows
  press_at 600 300 # launch, clear of every game-page button
  local i
  for i in 1 2 3; do
    tap Escape
    sleep 1.5
    check "tap $i opens the menu: nothing moves" still_for "open$i"
    tap Escape
    sleep 0.3
    check "tap $i closes it: play goes on" moving_for "closed$i"
  done
  check "the game still runs" kill -0 "$GAME_PID"
}

case_questions() {
  start_play
  hold_key Escape
  pointer_to 400 510
  sleep 1.5 # the glow of End Game, hovered now, settles
  click_item 0.85 # End Game
  pointer_to 400 510
  sleep 0.5
  screenshot "$WORK/question1.png"
  check "the game is not ended before the answer" kill -0 "$GAME_PID"

  tap Escape
  sleep 1
  screenshot "$WORK/cancelled.png"
  check "Escape leaves the question" different_image "$WORK/question1.png" "$WORK/cancelled.png"
  check "... for the game page, the game still paused" still_for cancelled

  # A double-click on End Game: the first press asks, the second lands where
  # no answer stands. Slow for a hand, so that the button, read once a frame,
  # is seen down both times even on a busy machine.
  xdotool mousedown 1 sleep 0.15 mouseup 1 sleep 0.15 mousedown 1 sleep 0.15 mouseup 1
  sleep 1
  screenshot "$WORK/question2.png"
  check "a double-click on End Game only asks" same_image "$WORK/question1.png" "$WORK/question2.png"

  tap Return
  sleep 0.5
  click_item 0.85 # Quit on the main page: no game now, so at once
  wait_game 30
  check "Return ended the game, and Quit then quit at once" [ "$GAME_RC" = 0 ]
  check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]
}

case_first_page() {
  start_play
  press_at 600 300 # launch: the game moves once resumed
  hold_key Escape
  click_item 0.3 # Options
  tap Escape     # hidden on the options page
  sleep 0.5
  tap Escape
  sleep 0.5
  pointer_to 400 120
  sleep 0.3
  click_item 0.2 # Resume Game on the first page; Graphics on the options page
  sleep 0.3
  check "reopened on the first page: 0.2 resumed the game" moving_for resumed
}

case_resume_keeps_paddle() {
  start_play
  pointer_to 250 400 # the paddle off to one side, the ball held on it
  sleep 2
  local before
  before=$(pointer_xy)
  screenshot "$WORK/paddle-before.png"

  hold_key Escape
  click_item 0.2 # Resume Game, the pointer on the button
  sleep 1
  screenshot "$WORK/paddle-resumed.png"
  check "the pointer is brought back over the paddle ($(pointer_xy)against $before)" \
    [ "$(pointer_xy)" = "$before" ]
  local moved
  moved=$(pixels_apart "$WORK/paddle-before.png" "$WORK/paddle-resumed.png")
  check "Resume Game leaves the paddle and the view where they were ($moved pixels apart)" [ "$moved" -lt 2000 ]

  hold_key Escape
  right_click
  sleep 1
  screenshot "$WORK/paddle-right.png"
  moved=$(pixels_apart "$WORK/paddle-before.png" "$WORK/paddle-right.png")
  check "so does the right button ($moved pixels apart)" [ "$moved" -lt 2000 ]

  pointer_to 550 200 # and the paddle follows the pointer again
  sleep 1
  screenshot "$WORK/paddle-moved.png"
  moved=$(pixels_apart "$WORK/paddle-before.png" "$WORK/paddle-moved.png")
  check "a paddle moved is told apart ($moved pixels apart)" [ "$moved" -gt 20000 ]
}

run_cases quick_taps questions first_page resume_keeps_paddle
finish
