#!/usr/bin/env bash
# Read-only and full folders: every save that fails is said where the player
# looks (the menu or the editor's status while the window is open, stderr on
# the way out), and unsaved editor work that cannot be kept beside its file
# goes to the working or the data folder, which stderr names. Read-only
# folders are read-only bind mounts, the full disk a 64 KB tmpfs: both need
# root, and the cases that need them are skipped with a message without it.
. "$(dirname "$0")/lib.sh"
start_xvfb
MOUNTS=()
trap 'for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null; done; cleanup' EXIT
MENU_PRESS=0.3
read_only() {  # read_only DIR: a read-only view of DIR in its own place
  mount --bind "$1" "$1" 2>/dev/null && MOUNTS+=("$1") && mount -o remount,bind,ro "$1" 2>/dev/null
}
can_mount() {
  mkdir -p "$WORK/probe" && read_only "$WORK/probe" && umount "$WORK/probe" && MOUNTS=()
}
open_game() {
  start_game_with "$@"
  wait_window && pointer_to 400 300 && sleep 1.5
}
said() { grep -qxF -- "$1" "$WORK.stdout"; }
unmount_all() {
  for m in "${MOUNTS[@]}"; do umount "$m" 2>/dev/null; done
  MOUNTS=()
}

case_editing_a_new_file_in_a_read_only_folder() {
  mkdir -p "$WORK/shelf"
  read_only "$WORK/shelf"
  (cd "$WORK" && "$ZORVEX_RUN_DIR/zorvex" --edit shelf/new.b3d >"$WORK.stdout" 2>&1)
  check "exit status 2, no window" [ $? = 2 ]
  check "stderr says why" said "zorvex: shelf/new.b3d: cannot be created (Read-only file system)"
}

# A read-only working folder: a set chosen and a volume changed are not kept.
case_choices_in_a_read_only_folder() {
  read_only "$WORK"
  check "the game opens" open_game
  click_item 0.6   # Level Sets
  click_item 0.3   # depths
  click_item 0.85  # Back
  click_item 0.3   # Options
  click_item 0.3   # Sounds
  click_item 0.4   # 40%
  click_item 0.85  # Back
  click_item 0.85  # Back
  click_item 0.85  # Quit
  wait_game 30
  check "Quit still exits 0" [ "$GAME_RC" = 0 ]
  check "the lost scores and settings are said" \
    said "zorvex: cannot write zorvex.dat (Read-only file system): scores and settings not saved"
  check "the lost sound choice is said" said "zorvex: sound choices not saved: zorvex.cfg: Read-only file system"
  unmount_all
  check "nothing was written" [ ! -e "$WORK/zorvex.cfg" ] && [ ! -e "$WORK/zorvex.dat" ]
}

# zorvex.cfg is a directory: the menu says the choice is not kept.
case_a_set_chosen_with_zorvex_cfg_a_directory() {
  mkdir "$WORK/zorvex.cfg"
  check "the game opens" open_game
  click_item 0.6  # Level Sets
  click_item 0.3  # depths
  check "the menu line is in the log too" log_has "EE :: Not kept: zorvex.cfg: not a regular file"
  screenshot "$WORK/not-kept.png"
  click_item 0.85
  click_item 0.85
  wait_game 30
}

# A full disk under the set: the save fails on screen, the unsaved work is
# kept in the working folder on the way out.
case_saving_on_a_full_disk() {
  mkdir -p "$WORK/full"
  if ! mount -t tmpfs -o size=64k tmpfs "$WORK/full" 2>/dev/null; then
    echo "skip: no tmpfs could be mounted (needs root)"
    return
  fi
  MOUNTS+=("$WORK/full")
  printf 'numbricks 1\n red 2 0 0 16 7\n' >"$WORK/full/set.b3d"
  dd if=/dev/zero of="$WORK/full/filler" bs=4k 2>/dev/null
  check "the editor opens" open_game --edit full/set.b3d
  press_at 470 300 1
  ctrl_s
  check "the failed save is said" log_has "EE :: Could not save full/set.b3d: No space left on device"
  kill -s TERM "$GAME_PID"
  wait_game 30
  check "the set is untouched" [ "$(grep -c '^ ' "$WORK/full/set.b3d")" = 1 ]
  # Away from its file, the copy's name carries a hash of the file's full path.
  check "stderr says where the unsaved work went" \
    grep -qxE 'zorvex: the unsaved levels are kept in set\.b3d-[0-9a-f]{16}\.recovery' "$WORK.stdout"
  check "the copy holds the new brick" [ "$(cat "$WORK"/set.b3d-*.recovery | grep -c '^ ')" = 2 ]
  unmount_all
}

make_workdir
if ! can_mount; then
  echo "skip: read-only bind mounts and tmpfs need root; every case skipped"
  finish
fi
drop_workdir
CASES=(editing_a_new_file_in_a_read_only_folder choices_in_a_read_only_folder
  a_set_chosen_with_zorvex_cfg_a_directory saving_on_a_full_disk)
for name in "${CASES[@]}"; do
  echo "== $name"
  make_workdir
  "case_$name"
  unmount_all
  [ "$E2E_FAILURES" = 0 ] || break
  drop_workdir
done
finish
