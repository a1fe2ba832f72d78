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
    check_centred roster "$(wait_still "$roster")" "on $screen_size, start $run"
    open_table_and_close_quick_start "$roster"
    check_centred "card table" "$(wait_still "$table")" "on $screen_size, start $run"
    choose_menu_item "$table" alt+f x
    expect_program_end "File > Exit"
  done
  stop_x
done
echo "PASS: the roster and the card table open centred at every start"
