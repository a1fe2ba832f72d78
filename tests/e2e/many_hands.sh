#!/usr/bin/env bash
# Plays a round of ten hands by keyboard alone on a 1024 x 600 screen under
# openbox: Play > Hands > 10 by its Alt keys, the deal by Enter in the bet
# box, holds by the digit keys, the draw by F12. The card table, wider with
# the other hands beside it, must stand wholly on the screen at its
# designed size, and the round must be settled in the players file.
#
# Usage: many_hands.sh <build folder> <read_players>
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

build=$1
read_players=$2
check=e2e_many_hands
player="Ten Hands"
screen_w=1024
screen_h=600
screen_size=${screen_w}x${screen_h}
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb openbox xdotool xprop xwininfo wmctrl cmake timeout

install_build
start_x openbox
fresh_user
start_program "$work/game.log"
game_pid=$!

step "adding a player"
add_first_player
open_table_and_close_quick_start "$roster"
wait_still "$table" >/dev/null || fail "the card table did not stand still"

step "Play > Hands > 10 Hands by keyboard"
choose_menu_item "$table" alt+p n
sleep 0.5
xdotool key 0
sleep 2
read -r x y w h <<<"$(wait_still "$table")" || fail "the card table did not stand still"
echo "ten hands: frame ${w}x${h} at $x,$y"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $screen_w ] && [ $((y + h)) -le $screen_h ] ||
  fail "the card table of ten hands is not wholly on the screen (frame ${w}x${h} at $x,$y)"
client_w=$(xwininfo -id "$table" | sed -n 's/.*Width: *//p')
[ "$client_w" -ge 1000 ] || fail "the table of ten hands is ${client_w} wide, smaller than designed"
grep -q $'^Hands=10\r$' "$XDG_CONFIG_HOME/Quintaro/QTARO.INI" ||
  fail "QTARO.INI does not keep Hands=10"

step "a round of ten hands by keyboard"
focus "$table"
# The bet box has the keyboard with the first bet; $10 on each hand.
xdotool key ctrl+a
xdotool type --delay 40 "10"
xdotool key Return
sleep 3
balance_of() {
  local records
  records=$("$read_players" "$data/players.dat") || return 1
  printf '%s\n' "$records" | sed -n "s/^$player\t//p"
}
held=$(balance_of)
echo "players file while holding: $held"
[ "$held" = "9900.00" ] || fail "the deal of ten hands at \$10 left ${held:-nothing}, not 9900.00"
xdotool key 1 2
sleep 1
xdotool key F12
sleep 4
import -window root "$build/$check.png" 2>/dev/null
game_running || fail "the program ended during the round"
saved=$(balance_of)
echo "players file after the round: $saved"
whole=${saved%.00}
[ -n "$whole" ] && [ "$whole" -ge 9900 ] && [ $(((whole - 9900) % 10)) -eq 0 ] ||
  fail "the round left the players file at ${saved:-nothing}"
read -r x y w h <<<"$(wait_still "$table")"
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] && [ $((x + w)) -le $screen_w ] && [ $((y + h)) -le $screen_h ] ||
  fail "after the round the card table is not wholly on the screen (frame ${w}x${h} at $x,$y)"

choose_menu_item "$table" alt+f x
expect_program_end "File > Exit"
echo "PASS: a round of ten hands is played by keyboard, and the table fits 1024 x 600"
