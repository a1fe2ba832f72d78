#!/usr/bin/env bash
# A later start while the first copy has stopped answering (here: stopped
# by SIGSTOP) must not end silently after a long wait: within seconds it
# asks whether to start anyway, and No ends it cleanly.
#
# Usage: stuck_copy.sh <build folder>
# Exit 77 (skipped) when the X tools are not installed.
set -uo pipefail

build=$1
check=e2e_stuck_copy
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

require_tools Xvfb xdotool cmake

stopped=""
resume_and_clean() {
  [ -n "$stopped" ] && kill -CONT "$stopped" 2>/dev/null
  cleanup
}
trap resume_and_clean EXIT

install_build
start_x
fresh_user

step "starting the first copy"
start_program "$work/game.log"
game_pid=$!
wait_window '^Quintaro Players$' 60 >/dev/null || fail "the roster window did not open"

step "stopping it"
kill -STOP "$game_pid"
stopped=$game_pid

step "a second start"
start_program "$work/second.log"
second_pid=$!
started=$SECONDS
question=$(wait_window '^Quintaro$' 30) ||
  fail "the second start did not say that the first copy does not answer"
asked_after=$((SECONDS - started))
[ $asked_after -le 15 ] || fail "the question took $asked_after s"
xdotool windowfocus "$question" 2>/dev/null
sleep 0.4
xdotool key n
for _ in $(seq 100); do
  kill -0 "$second_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$second_pid" 2>/dev/null; then
  kill "$second_pid"
  fail "No did not end the second start"
fi
wait "$second_pid"
code=$?
[ $code -eq 0 ] || fail "the second start ended with $code"
echo "asked after $asked_after s; No ended it"

kill -CONT "$game_pid"
stopped=""
echo "PASS"
