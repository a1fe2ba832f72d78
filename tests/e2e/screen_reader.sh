#!/usr/bin/env bash
# The card table as a screen reader hears it, over AT-SPI: the cards' names
# after the deal, a held card's state, and the hand's result after the draw,
# heard as an event (not only read back). Runs the program of the build
# folder under an X server and a D-Bus session of its own.
#
# Usage: screen_reader.sh <build folder>
# Exit 77 (skipped) when the X, D-Bus or AT-SPI tools are not installed.
set -uo pipefail

build=$1
check=e2e_screen_reader
player="Ann Example"
here=$(cd "$(dirname "$0")" && pwd)

if [ -z "${QUINTARO_OWN_BUS:-}" ]; then
  if ! command -v dbus-run-session >/dev/null; then
    echo "SKIP: dbus-run-session is not installed"
    exit 77
  fi
  # A session bus of the check's own, gone (with the accessibility bus it
  # starts) when the check ends.
  QUINTARO_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

# shellcheck source=common.sh
. "$here/common.sh"

require_tools Xvfb xdotool
[ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
  echo "SKIP: python3-pyatspi is not installed"
  exit $skip
}
[ -x /usr/libexec/at-spi-bus-launcher ] || [ -x /usr/lib/at-spi2-core/at-spi-bus-launcher ] || {
  echo "SKIP: at-spi2-core is not installed"
  exit $skip
}
program="$build/program/quintaro"
[ -x "$program" ] || fail "no program in $build/program"

listener_pid=""
stop_listener() {
  [ -n "$listener_pid" ] && kill "$listener_pid" 2>/dev/null
  cleanup
}
trap stop_listener EXIT

start_x
fresh_user
# The session bus began before the X server: the accessibility bus and its
# registry, which it starts on demand, must learn of the check's display,
# or the registry cannot open it and no application is ever listed.
dbus-update-activation-environment DISPLAY || fail "the session bus did not take the display"
# No window manager: focus is given directly.
focus() {
  xdotool windowfocus "$1" 2>/dev/null
  sleep 0.4
}
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

step "listening on the accessibility bus"
heard="$work/heard.txt"
/usr/bin/python3 "$here/atspi_table.py" listen "$heard" >"$work/listener.log" 2>&1 &
listener_pid=$!
for _ in $(seq 100); do
  grep -q '^listening$' "$heard" 2>/dev/null && break
  sleep 0.2
done
grep -q '^listening$' "$heard" 2>/dev/null || { cat "$work/listener.log"; fail "the listener did not start"; }

dump() { /usr/bin/python3 "$here/atspi_table.py" dump 2>>"$work/dump.log"; }
# Waits up to $2 seconds for the tree to hold a line matching $1.
wait_tree() {
  local deadline=$((SECONDS + ${2:-30}))
  while [ $SECONDS -lt $deadline ]; do
    dump >"$work/tree.txt"
    grep -Eq "$1" "$work/tree.txt" && return 0
    sleep 0.5
  done
  return 1
}

step "starting the program"
start_program "$work/game.log"
game_pid=$!
wait_window '^Quintaro Players$' 60 >/dev/null || fail "the roster window did not open"
add_first_player
open_table_and_close_quick_start "$roster"

step "reading the cards after the deal"
focus "$table"
xdotool type --delay 60 100
xdotool key F12
# The deal turns the cards over one by one: wait for the last to be named.
named='(ace|two|three|four|five|six|seven|eight|nine|ten|jack|queen|king) of (clubs|diamonds|hearts|spades)'
wait_tree "^[a-z ]+	Card 5: $named	" 60 || { cat "$work/tree.txt"; fail "the dealt cards are not named"; }
for k in 1 2 3 4; do
  grep -Eq "	Card $k: $named	" "$work/tree.txt" || { cat "$work/tree.txt"; fail "card $k is not named"; }
done

step "holding the first card"
focus "$table"
xdotool key 1
wait_tree '	Card 1: [a-z]+ of [a-z]+, held	.*checked' 30 ||
  { cat "$work/tree.txt"; fail "the held card is not read as held"; }

step "hearing the result of the draw"
focus "$table"
xdotool key F12
result='^object:property-change:accessible-description	[^	]*	[^	]*	(No Hand|[A-Za-z ]+, won \$[0-9,.]+)	'
deadline=$((SECONDS + 60))
while [ $SECONDS -lt $deadline ] && ! grep -Eq "$result" "$heard"; do
  sleep 0.5
done
grep -Eq "$result" "$heard" || { cat "$heard"; fail "the result of the hand was not heard"; }
said=$(grep -E "$result" "$heard" | tail -1 | cut -f4)
# Read where the keyboard is once the hand is over, or the focus move
# would talk over it.
focused=$(grep '^object:state-changed:focused' "$heard" | tail -1 | cut -f3)
holder=$(grep -E "$result" "$heard" | tail -1 | cut -f3)
echo "heard on \"$holder\": $said"
[ "$holder" = "$focused" ] || fail "the result was told by \"$holder\", the keyboard is on \"$focused\""
game_running || fail "the game ended during the hand"

echo "PASS: the cards, the held card and \"$said\" reach a screen reader"
