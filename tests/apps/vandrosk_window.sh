#!/usr/bin/env bash
# The game in its window under Xvfb: the splash, the title, and a press of New game with a real X
# pointer; the store written when the window closes proves that the game started.
#   vandrosk_window.sh GAME_BINARY OUTPUT_FOLDER
set -euo pipefail
game=$1
out=$2
rm -rf "$out"
mkdir -p "$out/store"
shot="$out/new-game.png"
log="$out/vandrosk.log"

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -uo pipefail
  "$0" --window 1024x768 --store "$1" --screenshot "$2" --after 20 --print-links >"$3" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Vandrosk" | head -n 1)
  # New game stands at the middle of the title once the splash is over (under 3 s of game time,
  # longer on a busy machine). Press it every second for a while: a press on
  # the splash only prints its link, one in the game only walks the hero.
  for _ in $(seq 1 14); do
    sleep 1
    kill -0 "$pid" 2>/dev/null || break
    xdotool mousemove --window "$wid" 512 350 click 1 2>/dev/null || break
  done
  wait "$pid"
' "$game" "$out/store" "$shot" "$log"

passed=0
failed=0
check() {
  if eval "$2"; then passed=$((passed + 1)); echo "ok $1"; else failed=$((failed + 1)); echo "FAIL $1"; fi
}
store=$(ls "$out/store"/*.json 2>/dev/null | head -n 1 || true)
check "a screenshot of the game" '[[ -s "$shot" ]]'
check "the store was written on closing" '[[ -n "$store" && -s "$store" ]]'
check "New game reset the tutorial and wrote the hints" 'grep -q "\"itemTutorial\": *false" "$store" && grep -q "\"hints\": *false" "$store"'
echo "$passed passed, $failed failed"
[[ $failed -eq 0 ]] || { cat "$log"; exit 1; }
