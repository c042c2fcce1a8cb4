#!/usr/bin/env bash
# What the player hears, captured by OpenAL Soft's wave backend in real time and
# measured with sox: music in the menu, effects in a game, a wall on the left
# of the screen heard on the left, silence once both are switched off (also
# after a restart), a run with no device that is today's run exactly, and
# OpenAL's own configuration files looked at before it reads them.
. "$(dirname "$0")/lib.sh"
start_xvfb

SILENT_DB=-80   # OpenAL's dithered silence measures about -96 dB

# capture_to FILE: the wave backend's configuration, writing to FILE.
capture_to() {
  printf '[general]\nfrequency=44100\nsample-type=int16\n[wave]\nfile=%s\n' "$1" >"$WORK/alsoft.conf"
  export ALSOFT_DRIVERS=wave ALSOFT_CONF="$WORK/alsoft.conf"
}

# capture_seconds: how far the capture has got (it is written in real time).
capture_seconds() {
  awk -v bytes="$(stat -c %s "$WORK/cap.wav" 2>/dev/null || echo 44)" 'BEGIN { printf "%.2f", (bytes - 44) / 176400 }'
}

# level WHAT START LENGTH [sox effects...]: "Pk" or "RMS" level in dB of a stretch.
level() {
  local what=$1 start=$2 length=$3
  shift 3
  sox --ignore-length "$WORK/cap.wav" -n trim "$start" "$length" "$@" stats 2>&1 |
    awk -v w="$what" '$1 == w && $2 == "lev" { print ($4 == "-inf" ? -999 : $4); exit }'
}

below() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && a + 0 < b + 0) }'; }
above() { awk -v a="$1" -v b="$2" 'BEGIN { exit !(a != "" && a + 0 > b + 0) }'; }

start_and_wait() {
  start_game
  wait_window && wait_log "     Beginning game loop."
}

quit_game() {
  send_close
  wait_game 30
}

# ---- music in the menu, then both switched off through the menus ----
make_workdir
capture_to "$WORK/cap.wav"
check "game starts with sound" start_and_wait
pointer_to 60 60  # beside every button: no hover sounds
sleep 3
heard=$(capture_seconds)
check "menu music plays (RMS $(level RMS 0.5 2))" above "$(level RMS 0.5 2)" -45
check "menu music in both channels" above "$(level RMS 0.5 2 remix 2)" -50
check "menu music peaks below -1 dBFS" below "$(level Pk 0.5 2)" -1
check "capture keeps time ($heard s of audio)" above "$heard" 2.5

click_item 0.3   # Options
click_item 0.3   # Sounds
click_item 0.2   # Sound Effects: off
click_item 0.85  # Back
click_item 0.4   # Music
click_item 0.2   # Music: off
off=$(capture_seconds)
sleep 2
click_item 0.85  # Back
click_item 0.85  # Back to the main page
click_item 0.2   # New Game
sleep 4
end=$(capture_seconds)
quit_game
check "exit code 0" [ "$GAME_RC" = 0 ]
span=$(awk -v a="$off" -v b="$end" 'BEGIN { printf "%.2f", b - a - 0.5 }')
check "silence once both are off, through a new game (peak $(level Pk "$off" "$span"))" \
  below "$(level Pk "$(awk -v a="$off" 'BEGIN { print a + 0.5 }')" "$span")" "$SILENT_DB"
check "the choices are stored" grep -qx 'sound.effects=0' "$WORK/zorvex.cfg"
check "the choices are stored (music)" grep -qx 'sound.music=0' "$WORK/zorvex.cfg"
check "zorvex.dat keeps its 17 lines" [ "$(wc -l <"$WORK/zorvex.dat")" = 17 ]

# The same directory again: silent from the start, in the menu and in a game.
rm -f "$WORK/cap.wav"
check "restart" start_and_wait
pointer_to 400 300
sleep 1
click_item 0.2  # New Game
sleep 4
quit_game
check "still silent after a restart (peak $(level Pk 0.3 5))" below "$(level Pk 0.3 5)" "$SILENT_DB"
drop_workdir

# ---- effects in a game; the left wall on the left -------------------------
# One brick, far in a corner, so the ball flies the centre line undisturbed.
make_workdir
printf 'numbricks 1\n    red 1 -13 -10 28 1\n' >"$WORK/levels/default.b3d"
printf 'sound.music=0\n' >"$WORK/zorvex.cfg"
capture_to "$WORK/cap.wav"
check "game starts for the effects" start_and_wait
pointer_to 60 60
sleep 1.5
before=$(capture_seconds)
check "music off: silent menu (peak $(level Pk 0.3 1))" below "$(level Pk 0.3 1)" "$SILENT_DB"
click_item 0.2  # New Game: the countdown and "Go!"
pointer_to 400 300
sleep 3
counted=$(capture_seconds)
check "countdown heard (peak $(level Pk "$before" 3))" above "$(level Pk "$before" 3)" -30
# Launch from the middle, then hold the paddle a little to the right of the
# screen's middle: the returning ball meets it left of centre and leaves toward
# the wall on the screen's left (+x).
xdotool mousedown 1
sleep 0.25
xdotool mouseup 1
launched=$(capture_seconds)
pointer_to 410 300
sleep 10
quit_game
check "launch and contacts heard (peak $(level Pk "$launched" 4))" above "$(level Pk "$launched" 4)" -35
# From just after the paddle (about 4 s after the launch) to before the ball
# comes back past it on the other side, some 4 s later.
from=$(awk -v a="$launched" 'BEGIN { print a + 4.5 }')
left=$(level RMS "$from" 3.5 remix 1)
right=$(level RMS "$from" 3.5 remix 2)
check "after the paddle, the left wall is louder on the left ($left dB against $right dB)" \
  above "$(awk -v l="$left" -v r="$right" 'BEGIN { print l - r }')" 3
check "effects peak below -1 dBFS" below "$(level Pk 0.3 20)" -1
drop_workdir

# ---- no device: today's run, one line on stderr ---------------------------
make_workdir
printf '[general]\nfrequency=44100\n' >"$WORK/alsoft.conf"  # the wave backend without a file fails
export ALSOFT_DRIVERS=wave ALSOFT_CONF="$WORK/alsoft.conf"
check "starts without a device" start_and_wait
pointer_to 400 300
sleep 0.5
click_item 0.85  # Quit
wait_game 30
check "exit code 0" [ "$GAME_RC" = 0 ]
check "log holds the normal run, line for line" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
check "one line on stderr" [ "$(cat "$WORK.stdout")" = "Zorvex: no sound device, playing silently" ]
check "no preferences file from an unchanged run" [ ! -e "$WORK/zorvex.cfg" ]
unset ALSOFT_DRIVERS ALSOFT_CONF
drop_workdir

# ---- OpenAL's own configuration files --------------------------------------
# OpenAL reads the system's and the player's files by itself. One that is not
# a regular file (it would hang OpenAL or fill the memory) is not read and is
# said once; the good ones still count: here the capture is set up by a user
# file alone, with no ALSOFT_DRIVERS or ALSOFT_CONF.
H=$SOUND_HOME
unset XDG_CONFIG_HOME XDG_CONFIG_DIRS
capture_conf() {
  mkdir -p "$(dirname "$1")"
  printf '[general]\ndrivers=wave\nfrequency=44100\nsample-type=int16\n[wave]\nfile=%s\n' "$WORK/cap.wav" >"$1"
}
# name ^ what to arrange ^ the one line on stderr
CONFIG_CASES=(
  "~/.alsoftrc a FIFO, the capture in ~/.config^mkfifo \"\$H/.alsoftrc\"; capture_conf \"\$H/.config/alsoft.conf\"^zorvex: \$H/.alsoftrc: not a regular file; it is not read"
  "~/.alsoftrc a folder, the capture in XDG_CONFIG_HOME^mkdir \"\$H/.alsoftrc\"; export XDG_CONFIG_HOME=\$WORK/cfg; capture_conf \"\$WORK/cfg/alsoft.conf\"^zorvex: \$H/.alsoftrc: not a regular file; it is not read"
  "XDG_CONFIG_HOME's file /dev/zero, the capture in ~/.alsoftrc^export XDG_CONFIG_HOME=\$WORK/cfg; mkdir \"\$WORK/cfg\"; ln -s /dev/zero \"\$WORK/cfg/alsoft.conf\"; capture_conf \"\$H/.alsoftrc\"^zorvex: \$WORK/cfg/alsoft.conf: not a regular file; it is not read"
  "~/.config/alsoft.conf a FIFO, the capture in ~/.alsoftrc^mkdir -p \"\$H/.config\"; mkfifo \"\$H/.config/alsoft.conf\"; capture_conf \"\$H/.alsoftrc\"^zorvex: \$H/.config/alsoft.conf: not a regular file; it is not read"
  "a system folder's file a FIFO, the capture in ~/.alsoftrc^mkdir \"\$WORK/sys\"; mkfifo \"\$WORK/sys/alsoft.conf\"; export XDG_CONFIG_DIRS=\$WORK/sys:/etc/xdg; capture_conf \"\$H/.alsoftrc\"^zorvex: \$WORK/sys/alsoft.conf: not a regular file; it is not read"
  "~/.alsoftrc over 1 MiB, the capture in ~/.config^truncate -s 2M \"\$H/.alsoftrc\"; capture_conf \"\$H/.config/alsoft.conf\"^zorvex: \$H/.alsoftrc: larger than 1 MiB; it is not read"
)
for row in "${CONFIG_CASES[@]}"; do
  IFS='^' read -r name arrange line <<<"$row"
  echo "== $name"
  make_workdir
  eval "$arrange"
  start_game
  unset XDG_CONFIG_HOME XDG_CONFIG_DIRS
  check "$name: the game starts" wait_window
  check "$name: the game loop runs" wait_log "     Beginning game loop."
  pointer_to 60 60
  sleep 2
  check "$name: the good file's capture runs ($(capture_seconds) s)" above "$(capture_seconds)" 1
  check "$name: menu music heard through it" above "$(level RMS 0.3 1)" -45
  quit_game
  check "$name: exit code 0" [ "$GAME_RC" = 0 ]
  check "$name: said once" diff "$WORK.stdout" <(eval "echo \"$line\"")
  rm -rf "$H/.alsoftrc" "$H/.config/alsoft.conf"
  drop_workdir
done

# The binary's own folder is read whatever the environment says: a bad file
# there keeps the sound off, said once, and the game plays on.
make_workdir
mkdir "$WORK/bin"
cp "$ZORVEX_RUN_DIR/zorvex" "$WORK/bin/"
mkfifo "$WORK/bin/alsoft.conf"
capture_conf "$H/.alsoftrc"
(cd "$WORK" && exec env -u ALSOFT_DRIVERS -u ALSOFT_CONF HOME="$H" XDG_RUNTIME_DIR="$H" "$WORK/bin/zorvex" \
  >"$WORK.stdout" 2>&1) &
GAME_PID=$!
check "a FIFO beside the binary: the game starts" wait_window
check "a FIFO beside the binary: the game loop runs" wait_log "     Beginning game loop."
sleep 1
quit_game
check "a FIFO beside the binary: exit code 0" [ "$GAME_RC" = 0 ]
check "a FIFO beside the binary: said once" diff "$WORK.stdout" \
  <(echo "zorvex: $WORK/bin/alsoft.conf: not a regular file; it is not read, and the game plays silently")
check "a FIFO beside the binary: no sound device opened" [ ! -e "$WORK/cap.wav" ]
rm -f "$H/.alsoftrc"
finish
