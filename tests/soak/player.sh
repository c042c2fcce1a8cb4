# shellcheck shell=bash
# The soak run's scripted player: it tells which menu page is up from two label
# crops of a screenshot, and plays, pauses, changes options and starts new
# games, checking the page after every menu press. Sourced after
# tests/e2e/lib.sh (WID, GAME_PID, press helpers); needs SOAK_OUT.
#
# Page recognition: every page but the two top ones has "Back" at 0.85, the
# main page "Quit", the game page "End Game"; with the menu hidden nothing is
# there. The row at 0.2 tells the options and graphics pages from the rest.
# Labels are white on a tinted button over a moving scene, so a crop is cut to
# its white pixels (the tint never gets there with the default theme) and
# compared with reference crops taken from the game itself at the start.

TEMPLATES=""
PLAYER_LOG=""
PLAYER_MISSES=0
GAMES_STARTED=0
GAMES_ENDED=0
PAUSES=0
OPTION_CHANGES=0
TEXTURE_RELOADS=0
RECOVERIES=0
LAUNCHES=0

# Where the pointer waits while a page is read: over no item and away from
# every label crop, so nothing glows there.
PARK_X=780
PARK_Y=300

LABEL_THRESHOLD=88%
# A crop matches a reference when at most this percentage of the reference's
# white pixels differ; different labels differ in far more than that.
LABEL_TOLERANCE_PCT=25

player_init() {
  TEMPLATES="$SOAK_OUT/templates"
  PLAYER_LOG="$SOAK_OUT/player.log"
  OPTIONS_STATE="$SOAK_OUT/options-state"
  set_options_state default
  mkdir -p "$TEMPLATES"
  : >"$PLAYER_LOG"
}

say() { echo "$(date +%T) [$(soak_elapsed)s] $*" >>"$PLAYER_LOG"; }

game_alive() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }

park() { pointer_to "$PARK_X" "$PARK_Y"; }

# crop_labels PREFIX [SHOTS]: PREFIX-row20.png and PREFIX-row85.png, the white
# pixels that stayed white in every one of SHOTS screenshots (default 2) taken
# 0.3 s apart: the labels stay, the orbiting balls and their aim lines move on.
crop_labels() {
  local shots=${2:-2} i
  local files=()
  for i in $(seq 1 "$shots"); do
    [ "$i" -gt 1 ] && sleep 0.3
    xwd -id "$WID" -silent >"$1-shot$i.xwd" 2>/dev/null || return 1
    files+=("xwd:$1-shot$i.xwd")
  done
  convert "${files[@]}" -colorspace gray -threshold "$LABEL_THRESHOLD" -evaluate-sequence min \
    \( +clone -crop 280x40+260+100 +repage -write "$1-row20.png" +delete \) \
    -crop 280x40+260+490 +repage "$1-row85.png" 2>/dev/null
  local rc=$?
  rm -f "$1"-shot*.xwd
  return $rc
}

white_pixels() { convert "$1" -format '%[fx:round(mean*w*h)]' info: 2>/dev/null; }

# match_label CROP NAME...: the first reference NAME whose label the crop holds, or "none".
match_label() {
  local crop=$1 name ref diff whites
  shift
  for name in "$@"; do
    ref="$TEMPLATES/$name.png"
    [ -f "$ref" ] || continue
    diff=$(compare -metric AE "$crop" "$ref" null: 2>&1)
    whites=$(cat "$TEMPLATES/$name.count")
    # Integer test in the shell: LABEL_TOLERANCE_PCT of the reference's pixels.
    if [[ $diff =~ ^[0-9]+$ ]] && ((diff * 100 <= LABEL_TOLERANCE_PCT * whites)); then
      echo "$name"
      return
    fi
  done
  echo none
}

# page: main, game, options, graphics, other (any other page with "Back") or hidden.
page() {
  local tmp="$SOAK_OUT/.page" bottom top
  park
  sleep 0.2
  crop_labels "$tmp" || {
    echo unknown
    return
  }
  bottom=$(match_label "$tmp-row85.png" quit endgame back)
  case $bottom in
    quit) echo main ;;
    endgame) echo game ;;
    back)
      top=$(match_label "$tmp-row20.png" graphics screenres)
      case $top in
        graphics) echo options ;;
        screenres) echo graphics ;;
        *) echo other ;;
      esac
      ;;
    *) echo hidden ;;
  esac
}

# expect_page WANT: the page shown is WANT, looked at twice over a second
# since a busy frame can lag behind the press.
expect_page() {
  local got i
  for i in 1 2 3; do
    got=$(page)
    [ "$got" = "$1" ] && return 0
    sleep 0.5
  done
  say "expected page $1, found $got"
  PLAYER_MISSES=$((PLAYER_MISSES + 1))
  return 1
}

# learn NAME ROW: the label at ROW (20 or 85) of the page shown becomes reference NAME.
learn() {
  local tmp="$SOAK_OUT/.learn" whites
  park
  sleep 0.6
  crop_labels "$tmp" 5 || return 1
  whites=$(white_pixels "$tmp-row$2.png")
  # A label has some hundreds of white pixels; an empty crop means no page.
  if [ "${whites:-0}" -lt 80 ]; then
    say "learn $1: only ${whites:-0} white pixels"
    return 1
  fi
  cp "$tmp-row$2.png" "$TEMPLATES/$1.png"
  echo "$whites" >"$TEMPLATES/$1.count"
  say "learnt $1 ($whites white pixels)"
}

# distinct A B: two references are different labels.
distinct() {
  local d w
  d=$(compare -metric AE "$TEMPLATES/$1.png" "$TEMPLATES/$2.png" null: 2>&1)
  w=$(cat "$TEMPLATES/$2.count")
  [[ $d =~ ^[0-9]+$ ]] && ((d * 100 > 2 * LABEL_TOLERANCE_PCT * w))
}

item() { click_item "$1"; }

# learn_labels: from the main page just after start-up, visits the pages whose
# labels tell them apart and comes back to the main page.
learn_labels() {
  learn quit 85 || return 1
  item 0.3 # Options
  learn graphics 20 || return 1
  learn back 85 || return 1
  distinct back quit || {
    say "the options page looks like the main page"
    return 1
  }
  item 0.2 # Graphics
  learn screenres 20 || return 1
  distinct screenres graphics || return 1
  item 0.85 # Back to the options
  expect_page options || return 1
  item 0.85 # Back to the main page
  expect_page main || return 1
  item 0.2 # New Game
  sleep 3  # the countdown
  hold_key Escape
  learn endgame 85 || return 1
  distinct endgame quit && distinct endgame back || return 1
  item 0.2 # Resume Game
  expect_page hidden || return 1
  GAMES_STARTED=1
  say "labels learnt; first game started"
}

# ensure_playing: from wherever the menus are, back to a game under way.
ensure_playing() {
  local i p
  for i in $(seq 1 12); do
    game_alive || return 1
    p=$(page)
    case $p in
      hidden) return 0 ;;
      main)
        say "main page: New Game"
        item 0.2
        GAMES_STARTED=$((GAMES_STARTED + 1))
        sleep 2.5 # the countdown
        ;;
      game)
        say "game page: Resume Game"
        item 0.2
        ;;
      options | graphics | other)
        say "$p page: Back"
        item 0.85
        ;;
      *) sleep 1 ;;
    esac
    RECOVERIES=$((RECOVERIES + 1))
  done
  say "could not get back to a game"
  return 1
}

# open_game_page: Escape during a game shows the game page.
open_game_page() {
  hold_key Escape
  expect_page game
}

launch() {
  # Only at the sides: a press there hits no item even if a page is up.
  local x=$(((RANDOM % 2) ? 130 : 670)) y=$((120 + RANDOM % 360))
  press_at "$x" "$y"
  LAUNCHES=$((LAUNCHES + 1))
}

# rally: the paddle waits behind a spot of the brick field (x -12..12, y -8..8
# in play-field units; the window's left edge is +x, its top +y) and the left
# button goes down three times: a held ball flies there and, the paddle not
# moving, comes back and goes there again, so bricks break and levels end.
# The presses stay above the row at 0.85, where Quit and End Game stand.
rally() {
  local bx=$((RANDOM % 13 * 2 - 12)) by=$((RANDOM % 5 * 4 - 8)) x y i
  x=$((400 - bx * 800 / 64))
  y=$((300 - by * 600 / 48))
  for i in 1 2 3; do
    press_at "$x" "$y"
    sleep 0.5
  done
  LAUNCHES=$((LAUNCHES + 1))
}

# sweep SECONDS: the paddle follows a slow Lissajous figure over the window;
# the figure is worked out once, as the game needs the CPU more than we do.
SWEEP_T=0
SWEEP_PATH=()
sweep() {
  local steps=$(($1 * 10)) i
  if [ ${#SWEEP_PATH[@]} -eq 0 ]; then
    mapfile -t SWEEP_PATH < <(awk 'BEGIN { for (t = 0; t < 5000; t++) printf "%d %d\n", 400 + 330 * sin(t * 0.071), 300 + 240 * sin(t * 0.113 + 1) }')
  fi
  for i in $(seq 1 "$steps"); do
    SWEEP_T=$(((SWEEP_T + 1) % ${#SWEEP_PATH[@]}))
    # shellcheck disable=SC2086 # "x y"
    pointer_to ${SWEEP_PATH[$SWEEP_T]}
    sleep 0.1
  done
}

pause_resume() {
  say "pause"
  open_game_page || return 1
  PAUSES=$((PAUSES + 1))
  sleep 2
  item 0.2 # Resume Game
  expect_page hidden
}

restart_game() {
  say "end the game through the menu, start another"
  open_game_page || return 1
  item 0.85 # End Game
  expect_page main || return 1
  GAMES_ENDED=$((GAMES_ENDED + 1))
  item 0.2 # New Game
  expect_page hidden || return 1
  GAMES_STARTED=$((GAMES_STARTED + 1))
}

# Option changes are excursions from the defaults that end again: a graphics
# option is changed, the game goes on with it for a while, then it is set back.
# Memory is only compared between stretches played at the defaults, since a
# finer detail level or texture set rightly takes more; OPTIONS_STATE holds
# what is in force for the RSS sampler. The kinds in turn: object detail
# (defaults to Low, index 1), dynamic lighting and dynamic shadows (on), and
# texture detail (Medium, 2).
OPTION_KINDS=(detail lighting shadows texture)
OPTION_TURN=0
DETAIL_LEVELS=(5 3 0 2 4) # every level but the default; Ultra High again first
DETAIL_TURN=0
TEXTURE_LEVELS=(3 1)
TEXTURE_TURN=0
PENDING_RESTORE=""
OPTIONS_STATE=""
SETTLE_UNTIL=0

# set_options_state NAME: "default", an option kind, "priming" or "settling";
# settling turns to default 15 s later (options_tick), once the old buffers
# and pictures have gone.
set_options_state() {
  echo "$1" >"$OPTIONS_STATE"
  if [ "$1" = settling ]; then SETTLE_UNTIL=$(($(date +%s) + 15)); else SETTLE_UNTIL=0; fi
}

options_tick() {
  if [ "$SETTLE_UNTIL" -gt 0 ] && [ "$(date +%s)" -ge "$SETTLE_UNTIL" ]; then
    set_options_state default
  fi
}

# set_detail LEVEL: on the graphics page, object detail 0..5.
set_detail() {
  item 0.3 # Object Detail Level
  expect_page other || return 1
  item "$(awk -v l="$1" 'BEGIN { printf "%.1f", 0.2 + 0.1 * l }')"
  item 0.85 # Back
}

# set_texture LEVEL: on the graphics page, texture detail 1..3, waiting for the reload.
set_texture() {
  local reloads i
  item 0.4 # Texture Detail
  expect_page other || return 1
  reloads=$(log_count "  :: Textures loaded successfully.")
  item "$(awk -v l="$1" 'BEGIN { printf "%.1f", 0.2 + 0.1 * l }')"
  for i in $(seq 1 120); do
    [ "$(log_count "  :: Textures loaded successfully.")" -gt "$reloads" ] && break
    sleep 0.5
  done
  TEXTURE_RELOADS=$((TEXTURE_RELOADS + 1))
  item 0.85 # Back
}

# change KIND default|away: the one click (or page) that sets the option.
# Returns 2 when it failed before anything was changed.
change() {
  case $1 in
    detail)
      if [ "$2" = default ]; then
        set_detail 1 || return 2
      else
        set_detail "${DETAIL_LEVELS[DETAIL_TURN % ${#DETAIL_LEVELS[@]}]}" || return 2
        DETAIL_TURN=$((DETAIL_TURN + 1))
      fi
      ;;
    lighting) item 0.5 ;; # a toggle either way
    shadows) item 0.6 ;;
    texture)
      if [ "$2" = default ]; then
        set_texture 2 || return 2
      else
        set_texture "${TEXTURE_LEVELS[TEXTURE_TURN % ${#TEXTURE_LEVELS[@]}]}" || return 2
        TEXTURE_TURN=$((TEXTURE_TURN + 1))
      fi
      ;;
  esac
}

# graphics_visit KIND default|away: pause, through the options to the graphics
# page, the change, and back into the game.
graphics_visit() {
  # Held longer: at the finest detail a frame can take most of a second.
  # shellcheck disable=SC2034 # read by the press helpers this calls
  local MENU_PRESS=1.0
  say "graphics page: $1 $2"
  to_graphics_page || return 2
  change "$1" "$2" || return $?
  OPTION_CHANGES=$((OPTION_CHANGES + 1))
  expect_page graphics || return 1
  back_into_game || return 1
  expect_page hidden
}

# to_graphics_page: from play through the game page and the options to the
# graphics page.
to_graphics_page() {
  open_game_page || return 1
  item 0.3 # Options
  expect_page options || return 1
  item 0.2 # Graphics
  expect_page graphics
}

# back_into_game: from the graphics page back through the options and the game
# page, resuming the game.
back_into_game() {
  item 0.85 # Back to the options
  expect_page options || return 1
  item 0.85 # Back to the game page
  expect_page game || return 1
  item 0.2 # Resume Game
}

# prime_options: every option once at its heaviest, then back to the defaults,
# all in one visit. Meshes keep the room of the finest detail ever built and the
# allocator's quarantine of freed blocks fills up, so memory takes a step up
# here; with it taken before the measured part of the run, a later excursion
# that leaves more behind than the one before is growth, not a first step.
prime_options() {
  say "priming: Ultra High detail, High textures, lighting and shadows off and on, then the defaults"
  set_options_state priming
  # shellcheck disable=SC2034 # read by the press helpers this calls
  local MENU_PRESS=1.0
  to_graphics_page || return 1
  set_detail 5 || return 1
  expect_page graphics || return 1
  sleep 3
  set_texture 3 || return 1
  expect_page graphics || return 1
  item 0.5 # lighting off
  sleep 2
  item 0.5 # and on
  item 0.6 # shadows off
  sleep 2
  item 0.6 # and on
  set_texture 2 || return 1
  expect_page graphics || return 1
  set_detail 1 || return 1
  OPTION_CHANGES=$((OPTION_CHANGES + 8))
  expect_page graphics || return 1
  back_into_game || return 1
  set_options_state settling
  expect_page hidden
}

# prime_recover: after a priming visit that lost its way, the two detail
# levels back to their defaults (the toggles cannot be read back).
prime_recover() {
  ensure_playing
  graphics_visit detail default || ensure_playing
  graphics_visit texture default || ensure_playing
  set_options_state settling
}

# option_excursion: the next option away from its default.
option_excursion() {
  local kind=${OPTION_KINDS[OPTION_TURN % ${#OPTION_KINDS[@]}]} rc
  OPTION_TURN=$((OPTION_TURN + 1))
  say "option excursion: $kind"
  set_options_state "$kind"
  graphics_visit "$kind" away
  rc=$?
  if [ "$rc" = 2 ]; then
    set_options_state default
    return 1
  fi
  PENDING_RESTORE=$kind
  return "$rc"
}

# option_restore: the option of the last excursion back to its default.
option_restore() {
  local rc
  say "option restored: $PENDING_RESTORE"
  graphics_visit "$PENDING_RESTORE" default
  rc=$?
  [ "$rc" = 2 ] && return 1 # not changed: tried again later
  PENDING_RESTORE=""
  # The state file turns to "default" once the old buffers have gone.
  set_options_state settling
  return "$rc"
}

# quit_through_menu: from a game or the menus to the main page, then Quit.
quit_through_menu() {
  local i p
  for i in $(seq 1 12); do
    game_alive || return 1
    p=$(page)
    case $p in
      main)
        say "main page: Quit"
        item 0.85
        return 0
        ;;
      hidden)
        hold_key Escape
        ;;
      game | options | graphics | other)
        # End Game on the game page, Back everywhere else.
        item 0.85
        ;;
      *) sleep 1 ;;
    esac
  done
  say "could not reach the main page to quit"
  return 1
}
