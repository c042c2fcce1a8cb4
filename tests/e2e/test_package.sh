#!/usr/bin/env bash
# The Debian package, built from a scratch copy of this tree as a distribution would build it
# (dpkg-buildpackage -b), then taken apart: its layout and fields, lintian, the desktop entry,
# AppStream and manual page validators, and the game itself started from the unpacked tree under
# a throw-away HOME, played into its loop and ended by SIGTERM like a logout.
. "$(dirname "$0")/lib.sh"

if ! command -v dpkg-buildpackage >/dev/null 2>&1; then
  echo "SKIP: dpkg-buildpackage is missing (Debian package dpkg-dev), so the package cannot be built here"
  exit 77
fi

SOURCE=$(cd "$ZORVEX_E2E_DIR/../.." && pwd -P)
VERSION=$ZORVEX_VERSION
ARCH=$(dpkg --print-architecture)
T=$(mktemp -d /tmp/zorvex-package.XXXXXX)
trap 'cleanup; rm -rf "$T"' EXIT
SRC="$T/zorvex-$VERSION"
DEB="$T/zorvex_${VERSION}_${ARCH}.deb"
ROOT="$T/root"
LOOP_LINE="     Beginning game loop."

# show FILE: a tool's output, indented, for the reader of the test log.
show() { sed 's/^/    /' "$1"; }

# ---- build in a scratch copy: the working tree's files as they are, no build directories ----
mkdir -p "$SRC"
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$SOURCE" && git ls-files -z -co --exclude-standard | while IFS= read -r -d '' f; do
    [ -e "$f" ] && printf '%s\0' "$f"
  done | xargs -0 cp --parents -t "$SRC")
else
  tar -C "$SOURCE" --exclude=./.git --exclude='./build' --exclude='./build-*' -cf - . | tar -C "$SRC" -xf -
fi
echo "building the package in $SRC"
start=$SECONDS
(cd "$SRC" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -b -us -uc) >"$T/build.log" 2>&1
rc=$?
echo "dpkg-buildpackage: exit $rc after $((SECONDS - start)) s"
if [ "$rc" != 0 ] || [ ! -f "$DEB" ]; then
  tail -n 40 "$T/build.log" >&2
  fail "dpkg-buildpackage -b -us -uc builds $(basename "$DEB")"
  finish
fi

field() { dpkg-deb -f "$DEB" "$1"; }
check "package version is the project's ($VERSION)" [ "$(field Version)" = "$VERSION" ]
check "package is in section games" [ "$(field Section)" = games ]
check "run-time dependencies computed from the libraries (SDK, GL, GLU)" \
  bash -c '[[ $0 == *libclanapp* && $0 == *libgl1* && $0 == *libglu* ]]' "$(field Depends)"

# ---- lintian: no error and no warning; informational tags are printed ----
lintian --display-info "$DEB" >"$T/lintian.txt" 2>&1
rc=$?
grep -v 'running with root privileges' "$T/lintian.txt" >"$T/lintian.tags"
echo "lintian (exit $rc):"
show "$T/lintian.tags"
check "lintian passes" [ "$rc" = 0 ]
check "lintian reports no error and no warning" bash -c '! grep -q "^[EW]:" "$0"' "$T/lintian.tags"

# ---- the unpacked tree ----
mkdir -p "$ROOT"
check "dpkg-deb -x unpacks the package" dpkg-deb -x "$DEB" "$ROOT"
U="$ROOT/usr"
check "the command is /usr/games/zorvex" [ -x "$U/games/zorvex" ]
check "nothing in /usr/bin" [ ! -e "$U/bin" ]
check "the game binary is /usr/lib/games/zorvex/zorvex" [ -x "$U/lib/games/zorvex/zorvex" ]
check "every library of the game is found" bash -c '! ldd "$0" | grep -q "not found"' "$U/lib/games/zorvex/zorvex"
check "the levels are the shipped ones" \
  cmp -s "$U/share/games/zorvex/levels/default.b3d" "$SOURCE/data/levels/default.b3d"
# The generator is deterministic, so the package's archive, painted in its own build, is the
# archive that the main build's tests load and play.
check "the texture archive is the main build's, byte for byte" \
  cmp -s "$U/share/games/zorvex/textures/resources.dat" "$ZORVEX_RUN_DIR/textures/resources.dat"
for size in 48 64 128 256; do
  icon="$U/share/icons/hicolor/${size}x${size}/apps/zorvex.png"
  check "hicolor icon ${size}x${size}" [ "$(identify -format '%m %wx%h' "$icon" 2>&1)" = "PNG ${size}x${size}" ]
done
copyright="$U/share/doc/zorvex/copyright"
check "machine-readable copyright" grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' "$copyright"
check "copyright carries the font's licence" grep -qx 'License: Bitstream-Vera' "$copyright"
check "and its text" grep -qF 'be included in all copies of one or more of the Font Software typefaces.' "$copyright"

desktop="$U/share/applications/zorvex.desktop"
desktop-file-validate "$desktop" >"$T/desktop.txt" 2>&1
rc=$?
show "$T/desktop.txt"
check "desktop-file-validate passes" [ "$rc" = 0 ]
check "desktop-file-validate has nothing to say" [ ! -s "$T/desktop.txt" ]

metainfo=("$U"/share/metainfo/*.metainfo.xml)
check "one AppStream metainfo file" [ "${#metainfo[@]}" = 1 -a -f "${metainfo[0]}" ]
appstreamcli validate --no-net "${metainfo[0]}" >"$T/appstream.txt" 2>&1
rc=$?
show "$T/appstream.txt"
check "appstreamcli validate passes" [ "$rc" = 0 ]
check "metainfo names the desktop entry" grep -qF '<launchable type="desktop-id">zorvex.desktop</launchable>' "${metainfo[0]}"
check "metainfo has a screenshot and a description" \
  bash -c 'grep -q "<screenshot type=\"default\">" "$0" && grep -q "<description>" "$0"' "${metainfo[0]}"
check "metainfo's release is this version" grep -qF "<release version=\"$VERSION\"" "${metainfo[0]}"

manpage="$U/share/man/man6/zorvex.6.gz"
MANWIDTH=80 man --warnings -l "$manpage" >"$T/man.txt" 2>"$T/man.err"
rc=$?
show "$T/man.err"
check "man -l renders zorvex.6" [ "$rc" = 0 ]
check "without a warning" [ ! -s "$T/man.err" ]
for section in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES SIGNALS; do
  check "manual page has $section" grep -qx "$section" "$T/man.txt"
done
check "manual page names the installed data" grep -qF /usr/share/games/zorvex/levels/default.b3d "$T/man.txt"

# ---- the command from the unpacked tree ----
out=$(cd / && env -u HOME -u XDG_DATA_HOME "$U/games/zorvex" --version 2>&1)
check "zorvex --version says Zorvex $VERSION, even with no HOME" [ "$out" = "Zorvex $VERSION" ]

start_xvfb
H="$T/home"
mkdir -p "$H"
PLAY="$H/.local/share/zorvex"
WORK=$PLAY  # for lib.sh's log helpers; removed with $T in any case
(cd / && exec env -u XDG_DATA_HOME HOME="$H" "$U/games/zorvex" >"$T/game.out" 2>&1) &
GAME_PID=$!
check "window appears" wait_window
check "game loop reached, logged in $PLAY" wait_log "$LOOP_LINE"
check "the command became the unpacked game (exec)" \
  [ "$(readlink "/proc/$GAME_PID/exe")" = "$U/lib/games/zorvex/zorvex" ]
kill -TERM "$GAME_PID"
wait_game 30
check "SIGTERM ends the game with exit status 0 (got $GAME_RC)" [ "$GAME_RC" = 0 ]
check "settings and scores written in the XDG folder" [ "$(wc -l <"$PLAY/zorvex.dat")" = 17 ]
check "log complete, line for line as a normal run" log_matches "$ZORVEX_E2E_DIR/normal_run.log"
for name in levels textures; do
  check "$name linked from the installed data" [ "$(readlink "$PLAY/$name")" = "$U/share/games/zorvex/$name" ]
done
check "nothing written into the unpacked tree" [ -z "$(find "$ROOT" -name zorvex.dat -o -name log.txt)" ]

if [ "$E2E_FAILURES" -ne 0 ]; then
  echo "---- game output ----" >&2
  cat "$T/game.out" >&2
fi
finish
