#!/usr/bin/env bash
# The recorded demo that the play command runs on a machine with no display:
# it plays through the menus and a game, quits through the menu and leaves one
# screenshot of the game window per scene.
. "$(dirname "$0")/lib.sh"
shots=$(mktemp -d /tmp/zorvex-demo.XXXXXX)
output=$(mktemp)
trap 'rm -rf "$shots" "$output"; cleanup' EXIT

bash "$ZORVEX_E2E_DIR/../../scripts/demo" "$shots" >"$output" 2>&1
rc=$?
check "the demo runs to its end" [ "$rc" = 0 ]
check "the game it played quit through the menu with exit code 0" \
  grep -qF "the game quit with exit code 0" "$output"

scenes=(01-main-menu 02-help 03-countdown 04-first-launch 05-first-rally 06-wandering
  07-second-rally 08-paused 09-graphics-lamp-lit 10-graphics-lamp-unlit 11-third-rally
  12-high-scores 13-quit-hover)
for scene in "${scenes[@]}"; do
  check "screenshot $scene is a picture of the 800 x 600 window" \
    [ "$(identify -format '%wx%h' "$shots/$scene.png" 2>/dev/null)" = 800x600 ]
done
check "the menu and the game in play look different" \
  different_image "$shots/01-main-menu.png" "$shots/05-first-rally.png"
check "the lamp picture changes when lighting goes off" \
  different_image "$shots/09-graphics-lamp-lit.png" "$shots/10-graphics-lamp-unlit.png"

if [ "$E2E_FAILURES" -ne 0 ]; then
  echo "---- demo output ----" >&2
  cat "$output" >&2
  exit 1
fi
exit 0
