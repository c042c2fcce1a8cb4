#!/usr/bin/env bash
# `cmake --install` lays out the game, its data, a launcher, the menu entry and the icons under a
# prefix. The installed launcher runs the game from the player's own directory, keeps the
# player's files from run to run and follows the install when it moves. Every path here holds a
# space, as a player's home may.
. "$(dirname "$0")/lib.sh"

BUILD=$(dirname "$ZORVEX_RUN_DIR")
T=$(mktemp -d "/tmp/zorvex install.XXXXXX")
T=$(cd "$T" && pwd -P)
trap 'cleanup; rm -rf "$T"' EXIT
LOOP_LINE="     Beginning game loop."
ICON_SIZES="48 64 128 256"

# install_to PREFIX [DESTDIR]
install_to() {
  DESTDIR=${2:-} cmake --install "$BUILD" --prefix "$1" >>"$T/install.log" 2>&1
}

# has_line FILE TEXT: FILE holds a line equal to TEXT.
has_line() { grep -qxF -- "$2" "$1" 2>/dev/null; }

wait_line() {  # wait_line FILE TEXT: 30 s at most
  for _ in $(seq 1 600); do
    has_line "$1" "$2" && return 0
    sleep 0.05
  done
  return 1
}

# play_once PLAYDIR LAUNCHER [VAR=value...]: runs the launcher with only the given XDG_DATA_HOME
# and HOME, waits for the game loop in PLAYDIR/log.txt and closes the window like a player.
play_once() {
  local playdir=$1 launcher=$2
  shift 2
  rm -f "$playdir/log.txt"
  (exec env -u XDG_DATA_HOME "$@" "$launcher" >"$T/game.out" 2>&1) &
  # shellcheck disable=SC2034  # lib.sh's wait_window and wait_game follow it
  GAME_PID=$!
  check "window appears" wait_window
  check "game loop logged in $playdir" wait_line "$playdir/log.txt" "$LOOP_LINE"
  send_close
  wait_game 30 || { kill -9 "$GAME_PID" 2>/dev/null; GAME_PID=""; }
  check "close request ends the game with exit code 0" [ "$GAME_RC" = 0 ]
  check "settings and scores written in $playdir" [ -s "$playdir/zorvex.dat" ]
}

links_into() {  # links_into PLAYDIR SHAREDIR
  [ -L "$1/levels" ] && [ "$(readlink -- "$1/levels")" = "$2/levels" ] &&
    [ -L "$1/textures" ] && [ "$(readlink -- "$1/textures")" = "$2/textures" ]
}

high_score() { sed -n 10p "$1/zorvex.dat"; }

real_dir() { [ -d "$1" ] && [ ! -L "$1" ]; }

start_xvfb

# ---- the installed tree ----
P1="$T/prefix one"
check "install into a prefix" install_to "$P1"
check "launcher is executable" [ -x "$P1/bin/zorvex" ]
check "launcher is a sh script" grep -q '^#!/bin/sh' "$P1/bin/zorvex"
check "binary is out of PATH, executable" [ -x "$P1/libexec/zorvex/zorvex" ]
check "levels installed as built" cmp -s "$P1/share/zorvex/levels/default.b3d" "$ZORVEX_RUN_DIR/levels/default.b3d"
check "texture archive installed as built" \
  cmp -s "$P1/share/zorvex/textures/resources.dat" "$ZORVEX_RUN_DIR/textures/resources.dat"

desktop="$P1/share/applications/zorvex.desktop"
for entry in '[Desktop Entry]' Type=Application Name=Zorvex Exec=zorvex Icon=zorvex Terminal=false \
  'Categories=Game;ArcadeGame;'; do
  check "menu entry has $entry" has_line "$desktop" "$entry"
done
check "menu entry has a comment" grep -q '^Comment=..' "$desktop"

for size in $ICON_SIZES; do
  icon="$P1/share/icons/hicolor/${size}x${size}/apps/zorvex.png"
  check "icon $size is a ${size}x${size} PNG" [ "$(identify -format '%m %wx%h' "$icon" 2>&1)" = "PNG ${size}x${size}" ]
  # A rounded plate: clear in the corner, opaque in the middle.
  check "icon $size has a clear corner and an opaque middle" \
    [ "$(convert "$icon" -format '%[fx:p{0,0}.a] %[fx:p{w/2,h/2}.a]' info: 2>&1)" = "0 1" ]
done
check "fallback icon for menus without themes" \
  [ "$(identify -format '%m' "$P1/share/pixmaps/zorvex.png" 2>&1)" = PNG ]
check "manual page installed" [ -s "$P1/share/man/man6/zorvex.6" ]
check "every language's catalogue installed" bash -c 'for l in de fr es it pt_BR nl pl cs ru; do
  [ -s "$0/share/locale/$l/LC_MESSAGES/zorvex.mo" ] || exit 1; done' "$P1"
check "the installed game speaks from the installed catalogues" \
  [ "$(env -u LANGUAGE -u LC_ALL LANG=de_DE.UTF-8 "$P1/bin/zorvex" --help | head -n 1)" = "Aufruf: zorvex [OPTION]..." ]
check "each language's manual names the game in it" grep -qx 'zorvex \\- 3D\\-Breakout\\-Spiel mit bewegten Lichtern und Stencil\\-Schatten' "$P1/share/man/de/man6/zorvex.6"
check "AppStream metainfo installed" [ -n "$(find "$P1/share/metainfo" -name '*.metainfo.xml')" ]

# ---- options reach the game through the launcher; the version needs no player directory ----
check "launcher answers --version with no HOME" \
  [ "$(cd / && env -u HOME -u XDG_DATA_HOME "$P1/bin/zorvex" --version 2>&1)" = "Zorvex $ZORVEX_VERSION" ]
env HOME="$T/no such home" "$P1/bin/zorvex" --no-such-option >/dev/null 2>"$T/bad.err"
rc=$?
check "a bad option through the launcher: exit status 2 (got $rc)" [ "$rc" = 2 ]
check "and the game's own message" grep -qF "zorvex: unrecognized option '--no-such-option'" "$T/bad.err"

# A level file named relative to the caller's directory is read there, not in the player's.
mkdir -p "$T/caller"
printf 'numbricks 1\nred 1 0 0\n' >"$T/caller/short.b3d"
for form in "--levels short.b3d" "--levels=short.b3d"; do
  # shellcheck disable=SC2086 # the form is split into its words on purpose
  (cd "$T/caller" && env HOME="$T/levels home" "$P1/bin/zorvex" $form >/dev/null 2>"$T/levels.err")
  rc=$?
  check "$form through the launcher: exit status 2 (got $rc)" [ "$rc" = 2 ]
  check "$form: the caller's file is the one read" grep -qF "$T/caller/short.b3d" "$T/levels.err"
done

# ---- first run: the player's directory is made under HOME ----
H="$T/home of player"
mkdir -p "$H"
PLAY="$H/.local/share/zorvex"
play_once "$PLAY" "$P1/bin/zorvex" HOME="$H"
check "links point into the installed data" links_into "$PLAY" "$P1/share/zorvex"
check "nothing written into the install tree" \
  [ -z "$(find "$P1" -name zorvex.dat -o -name log.txt)" ]

# ---- second run: same directory, the player's scores kept ----
{
  printf '%s\n' 0 0 0 0 0 0 0 0 0 4321
  tail -n 7 "$PLAY/zorvex.dat"
} >"$T/scores" && mv "$T/scores" "$PLAY/zorvex.dat"
play_once "$PLAY" "$P1/bin/zorvex" HOME="$H"
check "second run keeps the high score" [ "$(high_score "$PLAY")" = 4321 ]

# ---- staged install elsewhere, the first one gone, started through a link on PATH ----
STAGE="$T/stage root"
P2="$STAGE/opt/zorvex game"
check "install staged under DESTDIR" install_to "/opt/zorvex game" "$STAGE"
check "staging wrote nothing outside DESTDIR" [ ! -e "/opt/zorvex game" ]
rm -rf "$P1"
mkdir -p "$T/path dir"
ln -s "$P2/bin/zorvex" "$T/path dir/zorvex"
play_once "$PLAY" "$T/path dir/zorvex" HOME="$H"
check "stale links now point into the new install" links_into "$PLAY" "$P2/share/zorvex"
check "the high score survives the move" [ "$(high_score "$PLAY")" = 4321 ]

# ---- XDG_DATA_HOME wins over HOME; a real directory of the player's is left alone ----
X="$T/xdg data"
mkdir -p "$X/zorvex"
cp -r "$P2/share/zorvex/levels" "$X/zorvex/levels"
play_once "$X/zorvex" "$P2/bin/zorvex" HOME="$H" XDG_DATA_HOME="$X"
check "player's own levels directory kept" real_dir "$X/zorvex/levels"
check "textures linked beside it" [ "$(readlink -- "$X/zorvex/textures")" = "$P2/share/zorvex/textures" ]
check "scores of the other directory untouched" [ "$(high_score "$PLAY")" = 4321 ]

# ---- a directory that cannot be made stops the launcher with a message ----
touch "$T/a file"
env HOME="$H" XDG_DATA_HOME="$T/a file/data" timeout 20 "$P2/bin/zorvex" >"$T/fail.out" 2>"$T/fail.err"
rc=$?
check "launcher fails when it cannot make its directory (exit $rc)" [ "$rc" = 1 ]
check "and says which directory" grep -qF "cannot create $T/a file/data/zorvex" "$T/fail.err"

if [ "$E2E_FAILURES" -ne 0 ]; then
  for f in install.log game.out; do
    echo "---- $f ----" >&2
    cat "$T/$f" >&2 2>/dev/null
  done
fi
finish
