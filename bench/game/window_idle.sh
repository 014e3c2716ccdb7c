#!/usr/bin/env bash
# What the game in its window costs while the player does nothing: the game is continued from a
# saved game (a store folder, copied first) under Xvfb, left alone, and measured over the idle
# seconds: CPU time per frame (all threads, from /proc) and the most memory it held (/usr/bin/time).
#   bench/game/window_idle.sh GAME_BINARY STORE_FOLDER [WxH] [IDLE_SECONDS]
# SDL_RENDER_DRIVER and VANDROSK_COMPOSE pass through to the game.
set -euo pipefail
game=$1
store=$2
size=${3:-1920x1080}
idle=${4:-20}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$store" "$work/store"
w=${size%x*}
h=${size#*x}

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 ${w}x${h}x24" bash -c '
  set -uo pipefail
  game=$0 work=$1 size=$2 w=$3 h=$4 idle=$5
  /usr/bin/time -v -o "$work/time.txt" "$game" --window "$size" --store "$work/store" --print-links \
    >"$work/game.log" 2>&1 &
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "Vandrosk" | head -n 1)
  pid=$(pgrep -n -f -- "--store $work/store" || true)
  # Continue stands on the title below New game, once the splash is over.
  sleep 6
  scale=$(echo "$h / 768" | bc -l)
  x=$(echo "$w / 2" | bc)
  y=$(printf "%.0f" "$(echo "440 * $scale" | bc -l)")
  xdotool mousemove --window "$wid" "$x" "$y" click 1
  # Out of the way of everything, so that nothing under the pointer changes.
  xdotool mousemove --window "$wid" "$x" 2
  sleep 3
  ticks=$(getconf CLK_TCK)
  cpu() { awk "{print \$14 + \$15}" "/proc/$pid/stat"; }
  c0=$(cpu); t0=$(date +%s.%N)
  sleep "$idle"
  c1=$(cpu); t1=$(date +%s.%N)
  echo "$c0 $c1 $t0 $t1 $ticks" >"$work/cpu.txt"
  # SDL turns the signal into a quit: the game closes as when its window is closed.
  kill -TERM "$pid"
  wait
' "$game" "$work" "$size" "$w" "$h" "$idle"

read -r c0 c1 t0 t1 ticks <"$work/cpu.txt"
awk -v c0="$c0" -v c1="$c1" -v t0="$t0" -v t1="$t1" -v hz="$ticks" 'BEGIN {
  secs = t1 - t0; frames = secs * 30; cpu = (c1 - c0) / hz * 1000
  printf "idle %.1f s: %.1f ms CPU in all, %.2f ms per frame (at 30 frames a second)\n", secs, cpu, cpu / frames }'
grep -E "Maximum resident set size" "$work/time.txt"
grep -iE "compos|renderer|error" "$work/game.log" || true
