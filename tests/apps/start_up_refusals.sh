#!/usr/bin/env bash
# Start-up parameters out of range are refused at once with a message and a failing exit: never a
# hang, a crash or a run that reads without end.
#   start_up_refusals.sh PLAYER_BINARY [GAME_BINARY] WORK_FOLDER
set -uo pipefail
play=$1
if [[ $# -ge 3 ]]; then game=$2; work=$3; else game=""; work=$2; fi
rm -rf "$work"
mkdir -p "$work"
script="$work/idle.play"
echo idle >"$script"
mkfifo "$work/fifo"

passed=0
failed=0
# refuses WHAT MESSAGE COMMAND...: the command ends within seconds with exit 2 and says MESSAGE.
refuses() {
  local what=$1 message=$2
  shift 2
  local err rc
  err=$(timeout 20 "$@" 2>&1 >/dev/null)
  rc=$?
  if [[ $rc -eq 2 && $err == *"$message"* ]]; then
    passed=$((passed + 1))
    echo "ok $what"
  else
    failed=$((failed + 1))
    echo "FAIL $what: exit $rc, said: $err"
  fi
}

refuses "a negative seed" "--seed takes a whole number from 0 to 18446744073709551615" \
  "$play" --script "$script" --seed -1
refuses "a seed past 64 bits" "--seed takes a whole number" \
  "$play" --script "$script" --seed 18446744073709551616
refuses "a seed with a fraction" "--seed takes a whole number" "$play" --script "$script" --seed 1.5
refuses "a device as the script" "the script /dev/zero is not a regular file" "$play" --script /dev/zero
refuses "a pipe as the script" "the script $work/fifo is not a regular file" "$play" --script "$work/fifo"
refuses "a folder as the script" "the script $work is a folder" "$play" --script "$work"
refuses "a missing script" "the script $work/none.play does not exist" "$play" --script "$work/none.play"
refuses "endless standard input" "the script on standard input is longer than the 4 MiB" \
  bash -c '"$0" --script - </dev/zero' "$play"
if [[ -n $game ]]; then
  refuses "a screenshot after nan seconds" "--after takes seconds from 0 to 3600" "$game" --after nan
  refuses "a screenshot after 1e300 seconds" "--after takes seconds from 0 to 3600" "$game" --after 1e300
  refuses "a screenshot after -1 seconds" "--after takes seconds from 0 to 3600" "$game" --after -1
  refuses "seconds with no screenshot to take" "--after goes with --screenshot FILE" "$game" --after 5
fi
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]]
