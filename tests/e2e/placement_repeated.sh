#!/usr/bin/env bash
# Starts the installed program several times under openbox, on a small
# screen and on a large one, and checks each time where the window manager
# shows the frames of the roster and of the card table: in the middle of
# the screen, whatever order openbox's events came in at that start.
#
# Usage: placement_repeated.sh <build folder> [starts per screen]
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

build=$1
starts=${2:-3}
check=e2e_placement_repeated
player="Pat Place"
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb openbox xdotool xprop xwininfo wmctrl cmake timeout

install_build

# The frame's place and size: "x y width height".
outer_geometry() {
  local info X Y WIDTH HEIGHT extents l r t b
  info=$(xwininfo -id "$1" 2>/dev/null)
  X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
  Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
  WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
  HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
  [ -n "$X" ] || return 1
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ')
  IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
  echo "$((X - l)) $((Y - t)) $((WIDTH + l + r)) $((HEIGHT + t + b))"
}

# Waits until the window stands still (a slide and any late correction
# have ended) and prints its frame.
wait_still() {
  local last now
  last=$(outer_geometry "$1")
  for _ in $(seq 40); do
    sleep 0.5
    now=$(outer_geometry "$1")
    [ "$now" = "$last" ] && { echo "$now"; return 0; }
    last=$now
  done
  return 1
}

# The frame in the middle of the screen (a pixel either way for odd
# sizes); a frame larger than the screen at its top left corner.
check_centred() {
  local name=$1 x y w h ex ey
  read -r x y w h <<<"$2"
  ex=$((screen_w / 2 - w / 2))
  ey=$((screen_h / 2 - h / 2))
  [ $ex -lt 0 ] && ex=0
  [ $ey -lt 0 ] && ey=0
  echo "$name: frame ${w}x${h} at $x,$y"
  local dx=$((x - ex)) dy=$((y - ey))
  [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ] ||
    fail "$name is off centre by $dx,$dy (frame ${w}x${h} at $x,$y) on $screen_size, start $run"
}

stop_x() {
  for pid in "$wm_pid" "$xvfb_pid"; do
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
  done
  wait "$wm_pid" "$xvfb_pid" 2>/dev/null
  wm_pid=""
  xvfb_pid=""
  rm -f "$work/display"
}

fresh_user
for screen_size in 1024x600 1280x1024; do
  screen_w=${screen_size%x*}
  screen_h=${screen_size#*x}
  start_x openbox
  for run in $(seq "$starts"); do
    step "$screen_size, start $run"
    rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
    start_program "$work/game.log"
    game_pid=$!
    roster=$(wait_window '^Quintaro Players$' 60) || fail "the roster window did not open"
    dialog=$(wait_window "^Add Player's Name$" 30) || fail "the add dialog did not open"
    add_player "$dialog"
    check_centred roster "$(wait_still "$roster")"
    focus "$roster"
    xdotool key Home space Return
    table=$(wait_window "^Quintaro - $player\$" 30) || fail "choosing the player opened no card table"
    quick=$(wait_window '^Quick Start$' 20) || fail "the Quick Start window did not open"
    focus "$quick"
    xdotool key alt+c
    wait_gone '^Quick Start$' 20 || fail "the Quick Start window did not close"
    check_centred "card table" "$(wait_still "$table")"
    choose_menu_item "$table" alt+f x
    expect_program_end "File > Exit"
  done
  stop_x
done
echo "PASS: the roster and the card table open centred at every start"
