#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays one hand with the
# installed program under an X server of its own, driven by xdotool alone,
# as a new player would: add a player, choose it, deal and draw with F12,
# leave by File > Exit. Then checks what the game left in its data folder,
# and that a second start while the game runs opens no window.
#
# Usage: play_one_hand.sh <build folder> <read_players helper>
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

build=$1
read_players=$2
check=e2e_play_one_hand
player="Ann Example"
bet=100
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb xdotool cmake

install_build
for f in quintaro qtaro.qch deal.wav; do
  [ -f "$prefix/lib/quintaro/$f" ] || fail "$f is not in the program folder"
done
start_x
fresh_user

# There is no window manager: focus is given directly (in place of the
# shared focus()).
focus() {
  xdotool windowfocus "$1" 2>/dev/null
  sleep 0.4
}

visible_windows() { xdotool search --onlyvisible --name . 2>/dev/null | sort; }

# A fingerprint of the card area of the table (cards and status panel,
# not the blinking bet box), and a wait until it stops changing: the deal
# and the draw are animations.
wait_still() { wait_picture_still "$table" 580x220+60+40; }

# --- the run -----------------------------------------------------------------
step "starting the installed program"
start_program "$work/game.log"
game_pid=$!

wait_window '^Quintaro Players$' 60 >/dev/null || fail "the roster window did not open"

step "adding the first player"
dialog=$(wait_window "^Add Player's Name$" 30) || fail "the add dialog did not open for an empty roster"
add_player "$dialog"

step "a second start while the game runs"
before=$(visible_windows)
start_program "$work/second.log"
second_pid=$!
for _ in $(seq 300); do
  kill -0 "$second_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$second_pid" 2>/dev/null; then
  kill "$second_pid"
  fail "the second start did not end"
fi
wait "$second_pid"
second=$?
[ $second -eq 0 ] || fail "the second start ended with $second"
sleep 1
after=$(visible_windows)
[ "$before" = "$after" ] || fail "the second start changed the windows: [$before] -> [$after]"
game_running || fail "the first copy ended"

step "choosing the player"
roster=$(wait_window '^Quintaro Players$' 10) || fail "the roster window is gone"
focus "$roster"
# Home makes the first entry current, Space selects it, Enter chooses it.
xdotool key Home space Return
table=$(wait_window "^Quintaro - $player\$" 15)
if [ -n "$table" ]; then
  echo "chosen with the keyboard"
else
  # Keys went elsewhere: close any message and double-click the first entry.
  msg=$(xdotool search --onlyvisible --name '^No Player Selected$' 2>/dev/null | head -1)
  if [ -n "$msg" ]; then
    focus "$msg"
    xdotool key Return
    wait_gone '^No Player Selected$' 10
  fi
  focus "$roster"
  xdotool mousemove --window "$roster" 60 107 click --repeat 2 --delay 80 1
  table=$(wait_window "^Quintaro - $player\$" 30) || fail "choosing the player opened no card table"
  echo "chosen with a double click"
fi

quick=$(wait_window '^Quick Start$' 20) || fail "the Quick Start window did not open at the first start"
focus "$quick"
xdotool key alt+c
wait_gone '^Quick Start$' 20 || fail "the Quick Start window did not close"

step "dealing and drawing with F12"
command -v import >/dev/null || fail "ImageMagick's import is needed to see the cards"
focus "$table"
waiting=$(wait_still) || fail "the card table does not come to rest"
xdotool type --delay 60 "$bet"
xdotool key F12
sleep 1
dealt=$(wait_still) || fail "the deal does not come to rest"
[ "$dealt" != "$waiting" ] || fail "F12 dealt no cards"
focus "$table"
xdotool key F12
sleep 1
drawn=$(wait_still) || fail "the draw does not come to rest"
[ "$drawn" != "$dealt" ] || fail "F12 drew no cards"
game_running || fail "the game ended during the hand"

step "leaving by File > Exit"
choose_menu_item "$table" alt+f x
expect_program_end "File > Exit"

# --- what it left ------------------------------------------------------------
step "checking the data folder"
[ -f "$data/players.dat" ] || fail "no players.dat in $data"
records=$("$read_players" "$data/players.dat") || fail "players.dat cannot be read"
echo "$records"
[ "$(printf '%s\n' "$records" | wc -l)" -eq 1 ] || fail "players.dat should hold one player"
name=${records%%$'\t'*}
balance=${records#*$'\t'}
[ "$name" = "$player" ] || fail "players.dat holds '$name', not '$player'"
# The bet is taken at the deal and the hand pays bet times its multiplier.
ok=0
for multiplier in 0 1 2 3 5 8 11 50 200 1000; do
  expected=$((10000 - bet + bet * multiplier)).00
  [ "$balance" = "$expected" ] && ok=1
done
[ $ok -eq 1 ] || fail "balance $balance is no result of one hand with a bet of $bet"

settings="$XDG_CONFIG_HOME/Quintaro/QTARO.INI"
[ -f "$settings" ] || fail "no $settings"
[ -e "$data/QTARO.INI" ] && fail "QTARO.INI is in the data folder, not the settings folder"
grep -q $'^Play Sounds=Yes\r$' "$settings" || fail "QTARO.INI holds no 'Play Sounds=Yes' line"
grep -q $'^\\[Quintaro\\]\r$' "$settings" || fail "QTARO.INI has no [Quintaro] section"

echo "PASS: one hand played, $player left with $balance"
