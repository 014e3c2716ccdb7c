#!/usr/bin/env bash
# How long the game in its window takes to show the title, the splash's own playing time left out:
# each run starts the game under its own Xvfb with a fresh store, and a preloaded library
# (window_times.c) notes in milliseconds since exec when each frame is shown, when the loop's wait
# for a frame ends and when the first sound (the title's music) starts.
#   bench/apps/window_start.sh [-n RUNS] [-s WxH] GAME_BINARY...
# Several games run in turn, run after run, so that they share the machine's moods alike.
# VANDROSK_COMPOSE passes through to the game. Per run and as medians:
#   first  the splash's first frame on the window
#   title  the work of the frame that builds the title: from the end of its wait to its showing
#   start  first + title: start to the title with the splash's own wait excluded
#   older  first + (title shown - the frame before shown) - one frame (how it was measured before,
#          when every frame was shown; "-" once frames where nothing changed are not shown)
#   late   title shown - the splash's 83 frame times: what the player waits beyond the splash
set -euo pipefail
runs=7
size=1024x768
while getopts "n:s:" o; do
  case $o in
    n) runs=$OPTARG ;;
    s) size=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
games=()
for g in "$@"; do games+=("$(realpath "$g")"); done
((${#games[@]})) || { echo "usage: $0 [-n RUNS] [-s WxH] GAME_BINARY..." >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
cc -O2 -shared -fPIC -o "$work/window_times.so" "$here/window_times.c" $(pkg-config --cflags sdl2 SDL2_mixer) -ldl

export SDL_AUDIODRIVER=dummy
unset SDL_VIDEODRIVER
for ((i = 1; i <= runs; ++i)); do
  for g in "${!games[@]}"; do
    rm -rf "$work/store" && mkdir "$work/store"
    xvfb-run -a -s "-screen 0 ${size}x24" bash -c '
      export LD_PRELOAD=$1/window_times.so VANDROSK_TIMES=$1/times.$3.$4
      export VANDROSK_T0_NS=$(( ${EPOCHREALTIME/./} * 1000 ))
      exec "$0" --window "$2" --store "$1/store" --screenshot "$1/shot.png" --after 4.5 --print-links
    ' "${games[$g]}" "$work" "$size" "$g" "$i" >"$work/game.log" 2>&1 || { cat "$work/game.log"; exit 1; }
  done
done

python3 - "$work" "$runs" "${games[@]}" <<'PY'
import statistics, sys
work, runs, games = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
FRAME = 1000 / 30
SPLASH_FRAMES = 84
cols = ["first", "title", "start", "older", "late"]
def measure(g, i):
    marks = [(k, float(v)) for k, v in (l.split() for l in open(f"{work}/times.{g}.{i}"))]
    shown = [t for k, t in marks if k == "p"]
    music = next(t for k, t in marks if k == "m")
    title = next(t for t in shown if t > music)
    before = max(t for t in shown if t < music)
    waited = max(t for k, t in marks if k == "w" and t < music)
    first = shown[0]
    frames = sum(t < music for t in shown)
    older = first + title - before - FRAME if frames == SPLASH_FRAMES else float("nan")
    row = dict(first=first, title=title - waited, start=first + title - waited,
               older=older, late=title - (SPLASH_FRAMES - 1) * FRAME)
    return row, frames
def median(values):
    values = [v for v in values if v == v]
    return statistics.median(values) if values else float("nan")
def line(row):
    return "  ".join(f"{c} {row[c]:7.1f}" if row[c] == row[c] else f"{c}       -" for c in cols)
for g, game in enumerate(games):
    print(game)
    rows = []
    for i in range(1, runs + 1):
        row, frames = measure(g, i)
        rows.append(row)
        print(f"  run {i}: {line(row)}  ({frames} frames shown before the title)")
    print(f"  median: {line({c: median([r[c] for r in rows]) for c in cols})}")
PY
