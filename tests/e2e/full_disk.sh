#!/usr/bin/env bash
# The first start after an upgrade on a data folder whose disk is full: the
# old players file beside the program must survive the failed move, the
# player must be told, and the next start with room moves it whole.
# The data folder lies on a small tmpfs that is filled up first.
#
# Usage: full_disk.sh <build folder> <read_players helper>
# Exit 77 (skipped) when the X tools are missing or no tmpfs can be mounted
# here (not root, or inside a container that forbids it).
set -uo pipefail

build=$1
read_players=$2
check=e2e_full_disk
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb xdotool cmake mount umount

mounted=""
unmount_and_clean() {
  if [ -n "$game_pid" ] && kill -0 "$game_pid" 2>/dev/null; then
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
  fi
  game_pid=""
  [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
  cleanup
}
trap unmount_and_clean EXIT

mkdir -p "$work/data"
if ! mount -t tmpfs -o size=256k,mode=0700 tmpfs "$work/data" 2>"$work/mount.log"; then
  echo "SKIP: no tmpfs can be mounted here: $(cat "$work/mount.log")"
  exit $skip
fi
mounted="$work/data"

install_build
appfolder="$prefix/lib/quintaro"
step "an old players file beside the program"
if ! "$read_players" --add "$appfolder/players.dat" Ann 123456 ||
  ! "$read_players" --add "$appfolder/players.dat" Bob 777; then
  fail "the old players file could not be written"
fi
old=$("$read_players" "$appfolder/players.dat") || fail "the old players file cannot be read"
old_bytes=$(md5sum <"$appfolder/players.dat")

start_x
fresh_user
mkdir -p "$data"
step "filling the data folder's disk"
dd if=/dev/zero of="$work/data/filler" bs=1k 2>/dev/null
df -k "$work/data" | tail -1

step "starting with a full disk"
start_program "$work/game.log"
game_pid=$!
box=$(wait_window '^Quintaro$' 60) || fail "the player was not told that the move failed"
[ -f "$appfolder/players.dat" ] || fail "the old players file was deleted"
[ "$(md5sum <"$appfolder/players.dat")" = "$old_bytes" ] || fail "the old players file changed"
[ ! -e "$data/players.dat" ] || fail "a players file was left on the full disk"
focus "$box"
xdotool key Return
wait_window '^Quintaro Players$' 30 >/dev/null || fail "the roster did not open after the notice"
if xdotool search --onlyvisible --name "^Add Player's Name$" >/dev/null 2>&1; then
  fail "the roster found no players: it did not use the old file"
fi
kill "$game_pid"
wait "$game_pid" 2>/dev/null
game_pid=""

step "starting again with room on the disk"
rm -f "$work/data/filler"
start_program "$work/game2.log"
game_pid=$!
wait_window '^Quintaro Players$' 60 >/dev/null || fail "the roster did not open"
[ -f "$data/players.dat" ] || fail "the players were not moved"
moved=$("$read_players" "$data/players.dat") || fail "the moved players file cannot be read"
[ "$moved" = "$old" ] || fail "the moved players differ: [$old] -> [$moved]"
[ ! -e "$appfolder/players.dat" ] || fail "the old players file stayed after a good move"
echo "$moved"
echo "PASS"
