#!/bin/sh
# Time from exec to the first painted frame, and peak memory, of the game against a bare SDL2
# program presenting one frame in a window of the same size; both under Xvfb, in alternating
# runs. Then the CPU of an idle window and of a window repainting every frame (game_window on
# the test scene).
#
#   bench/first_frame/measure.sh [BUILD_DIR]      (default: build)
#   RUNS=30 GAME="build/game_window --exit-after-first-frame" bench/first_frame/measure.sh
#
# Both programs exit right after presenting their first frame: the bare one tears its window
# down, the game leaves that to the system once its saves are written. Needs Xvfb and GNU time.
set -eu
BUILD=${1:-build}
RUNS=${RUNS:-20}
BARE="$BUILD/bare_window"
IDLE_SECONDS=${IDLE_SECONDS:-10}

for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "measure.sh needs $tool (apt-get install xvfb time)" >&2; exit 2; }
done

WORK=$(mktemp -d)
mkdir "$WORK/saves"
GAME=${GAME:-"$BUILD/escape --exit-after-first-frame --save-dir $WORK/saves"}
DISPLAY_NUMBER=${DISPLAY_NUMBER:-93}
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
export DISPLAY=":$DISPLAY_NUMBER"
sleep 1

# One run: prints "milliseconds peak_kib".
run() {
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$WORK/rss" "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000000 )) $(cat "$WORK/rss")"
}

# Warm the file cache and the X server once for each.
run $BARE >/dev/null
run $GAME >/dev/null

i=0
while [ $i -lt "$RUNS" ]; do
  run $BARE >>"$WORK/bare"
  run $GAME >>"$WORK/game"
  i=$((i + 1))
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
bare_ms=$(cut -d' ' -f1 "$WORK/bare" | median)
game_ms=$(cut -d' ' -f1 "$WORK/game" | median)
bare_kib=$(cut -d' ' -f2 "$WORK/bare" | median)
game_kib=$(cut -d' ' -f2 "$WORK/game" | median)

echo "first frame, median of $RUNS runs under Xvfb"
echo "  bare SDL2 window : ${bare_ms} ms, peak RSS ${bare_kib} KiB"
echo "  game window      : ${game_ms} ms, peak RSS ${game_kib} KiB"
awk -v g="$game_ms" -v b="$bare_ms" -v gk="$game_kib" -v bk="$bare_kib" 'BEGIN {
  printf "  ratio %.2f (goal <= 1.10), extra memory %.1f MiB (goal <= 25)\n", g / b, (gk - bk) / 1024 }'

if [ -x "$BUILD/game_window" ]; then
  echo "idle window over ${IDLE_SECONDS} s:"
  "$BUILD/game_window" --seconds "$IDLE_SECONDS" 2>/dev/null | sed 's/^/  /'
  echo "window repainting every frame over 5 s (Xvfb's GL is Mesa's CPU rasteriser):"
  "$BUILD/game_window" --seconds 5 --redraw-every-frame 2>/dev/null | sed 's/^/  /'
fi
