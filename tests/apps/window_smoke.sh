#!/usr/bin/env bash
# The native window under Xvfb: opens the demo on the render fixture, clicks its button with a
# real X pointer, and checks that the click arrived and that the window's screenshot was written.
#   window_smoke.sh DEMO_BINARY OUTPUT_FOLDER
set -euo pipefail
demo=$1
out=$2
mkdir -p "$out"
shot="$out/window-smoke.png"
log="$out/window-smoke.log"
rm -f "$shot" "$log"

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  "$0" --size 1024x768 --frames 120 --screenshot "$1" >"$2" 2>&1 &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Window demo" | head -n 1)
  sleep 0.5
  # The button of the fixture spans (60, 660) to (220, 710).
  xdotool mousemove --window "$wid" 140 685 click 1
  wait "$pid"
' "$demo" "$shot" "$log"

cat "$log"
grep -q "^click btnPress at 140,685$" "$log" || { echo "window smoke: the click did not reach the button"; exit 1; }
[[ -s "$shot" ]] || { echo "window smoke: no screenshot"; exit 1; }
if grep -qi "error" "$log"; then echo "window smoke: errors in the log"; exit 1; fi
echo "window smoke: 1 passed, 0 failed"
