#!/usr/bin/env bash
# Runs the installed program at Qt's scale factor 2 on a 1280 x 1024 screen
# under openbox, where the card table at its designed size would not fit
# (its title bar and the foot of the pay schedule fell off the screen), and
# checks that the table opens wholly on the screen, and that maximised it
# fills the screen.
#
# Usage: table_fits_screen.sh <build folder>
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

build=$1
check=e2e_table_fits_screen
player="Fay Fit"
screen_w=1280
screen_h=1024
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb openbox xdotool xprop xwininfo wmctrl cmake timeout

install_build
start_x openbox
fresh_user
export QT_SCALE_FACTOR=2
start_program "$work/game.log"
game_pid=$!

step "adding a player"
add_first_player

step "the card table at scale factor 2"
focus "$roster"
xdotool key Home space Return
table=$(wait_window "^Quintaro - $player\$" 30) || fail "choosing the player opened no card table"
quick=$(wait_window '^Quick Start$' 20) && {
  focus "$quick"
  xdotool key alt+c
  wait_gone '^Quick Start$' 20 || fail "the Quick Start window did not close"
}
read -r x y w h <<<"$(wait_still "$table")" || fail "the card table did not stand still"
echo "card table: frame ${w}x${h} at $x,$y"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $screen_w ] && [ $((y + h)) -le $screen_h ] ||
  fail "the card table is not wholly on the screen (frame ${w}x${h} at $x,$y)"
# Not needlessly small either: it takes most of the screen's height.
[ "$h" -ge $((screen_h * 3 / 4)) ] || fail "the card table is smaller than it need be (${w}x${h})"
import -window root "$build/e2e_table_fits_screen.png" 2>/dev/null

step "maximised"
wmctrl -i -r "$table" -b add,maximized_vert,maximized_horz
sleep 2
read -r x y w h <<<"$(wait_still "$table")"
echo "maximised: frame ${w}x${h} at $x,$y"
[ "$w" -ge $((screen_w - 8)) ] || fail "the maximised card table is ${w} wide on a ${screen_w} screen"
import -window root "$build/e2e_table_fits_screen-maximised.png" 2>/dev/null

choose_menu_item "$table" alt+f x
expect_program_end "File > Exit"
echo "PASS: the card table fits the screen at scale factor 2 and maximises"
