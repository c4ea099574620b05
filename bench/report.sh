#!/bin/sh
# The performance figures of docs/performance.md, each beside its goal (`make bench` runs this
# after building the release preset):
#
#   bench/report.sh [BUILD_DIR]        (default: build-release)
#
# Start-up and memory are whole processes run in alternation with a bare SDL2 program
# (bench/alternate.sh) under one Xvfb; painting is Google Benchmark over the stages' own views
# (bench/real_view_bench.cpp); playthrough speed is the stages' e2e scripts run headless, with
# their saves on the disk of the build directory. Needs Xvfb and GNU time.
set -eu
BUILD=${1:-build-release}
RUNS=${RUNS:-20}
export RUNS
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(dirname "$HERE")
for tool in Xvfb /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "report.sh needs $tool (apt-get install xvfb time)" >&2; exit 2; }
done
for program in escape bare_window escape_bench; do
  [ -x "$BUILD/$program" ] || { echo "no $BUILD/$program: build the release preset first" >&2; exit 2; }
done

WORK=$(mktemp -d "$BUILD/report.XXXXXX")
WORK=$(cd "$WORK" && pwd)
DISPLAY_NUMBER=${DISPLAY_NUMBER:-94}
Xvfb ":$DISPLAY_NUMBER" -screen 0 1280x1024x24 -nolisten tcp >"$WORK/xvfb.log" 2>&1 &
XVFB=$!
trap 'kill $XVFB 2>/dev/null; rm -rf "$WORK"' EXIT INT TERM
export DISPLAY=":$DISPLAY_NUMBER"
sleep 1

ESCAPE="$BUILD/escape"
SAVES="$WORK/saves"

# "figure measured goal verdict" in columns; $4 is 1 when the goal is met.
row() { awk -v f="$1" -v m="$2" -v g="$3" -v ok="$4" 'BEGIN { printf "  %-52s %12s   goal %-10s %s\n", f, m, g, ok ? "met" : "NOT MET" }'; }

# Simulated seconds a script covers: its waits, and a frame for each tap or key.
simulated() { awk '$1 == "wait" { s += $2 } $1 ~ /^(tap|tap\?|tap-at|key)$/ { s += 1 / 60 } END { printf "%.3f", s }' "$1"; }

# The script with a screenshot after every tap: every view a player passes is painted.
with_stops() { awk '$1 == "screenshot" { next } { print } $1 ~ /^(tap|key)$/ { n++; print "screenshot stop" n ".png" }' "$1"; }
without_screenshots() { grep -v '^screenshot ' "$1"; }

echo "machine: $(nproc) cores, $(awk '/model name/ { sub(/.*: /, ""); print; exit }' /proc/cpuinfo), $(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo); $(uname -sr)"
echo

# --- 1. First frame -------------------------------------------------------------------------
mkdir -p "$WORK/shots"
bench_first=$("$HERE/alternate.sh" "$BUILD/bare_window" \
  "$ESCAPE --exit-after-first-frame --save-dir $SAVES/first")
bare_ms=$(echo "$bench_first" | sed -n 1p | cut -d' ' -f1)
bare_kib=$(echo "$bench_first" | sed -n 1p | cut -d' ' -f2)
game_ms=$(echo "$bench_first" | sed -n 2p | cut -d' ' -f1)
game_kib=$(echo "$bench_first" | sed -n 2p | cut -d' ' -f2)
echo "first frame (exec to exit of --exit-after-first-frame, median of $RUNS alternating runs under Xvfb)"
row "bare SDL2 window" "$bare_ms ms" "-" 1
row "game" "$game_ms ms" "-" 1
ratio=$(awk -v g="$game_ms" -v b="$bare_ms" 'BEGIN { printf "%.2f", g / b }')
row "game / bare" "$ratio" "<= 1.10" "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.10) }')"
extra=$(awk -v g="$game_kib" -v b="$bare_kib" 'BEGIN { printf "%.1f", (g - b) / 1024 }')
row "peak memory over bare, title" "$extra MiB" "<= 25 MiB" "$(awk -v e="$extra" 'BEGIN { print (e <= 25) }')"
echo

# --- 2. Memory along whole playthroughs ------------------------------------------------------
# The window's painter paints offscreen here (software renderer, 720 x 1280), so the figure is
# what the views add to the process (scenes, rasters, textures, caches) over the game's own
# headless start; the window itself adds what the bare program holds too (its GL driver).
: >"$WORK/empty.script"
start_kib=$(RUNS=5 "$HERE/alternate.sh" "$ESCAPE --headless --script $WORK/empty.script --save-dir $SAVES/empty" | cut -d' ' -f2)
echo "memory: headless playthroughs painting every view they pass, peak RSS over the headless"
echo "start ($(awk -v k="$start_kib" 'BEGIN { printf "%.1f MiB", k / 1024 }'))"
for stage in tarnwell ombrey; do
  with_stops "$ROOT/tests/e2e/${stage}_full.script" >"$WORK/$stage.stops"
  # Each run from a fresh save: a cleared stage would stop the script at once.
  line=$(RUNS=3 "$HERE/alternate.sh" \
    "sh -c 'rm -rf $SAVES/$stage-walk && exec $ESCAPE --headless --script $WORK/$stage.stops --screenshot-dir $WORK/shots --save-dir $SAVES/$stage-walk'")
  kib=$(echo "$line" | cut -d' ' -f2)
  extra=$(awk -v g="$kib" -v b="$start_kib" 'BEGIN { printf "%.1f", (g - b) / 1024 }')
  row "$stage, title to clear, every view" "$extra MiB" "<= 25 MiB" "$(awk -v e="$extra" 'BEGIN { print (e <= 25) }')"
  rm -rf "$WORK/shots"/* "$SAVES/$stage-walk"
done
echo

# --- 3 and 4. Painting and screenshots of real views -----------------------------------------
"$BUILD/escape_bench" --benchmark_filter='Real' --benchmark_format=json >"$WORK/bench.json" 2>/dev/null
# Prints "name counter value" for every counter of the JSON report.
counters() {
  awk -F'"' '/"name":/ { name = $4 } /_us"|"stops"/ { v = $3; gsub(/[:, ]/, "", v); print name, $2, v }' "$WORK/bench.json"
}
counters >"$WORK/counters"
value() { awk -v n="$1" -v c="$2" 'index($1, n) && $2 == c { print $3; exit }' "$WORK/counters"; }
echo "painting the stages' own views at every stop of their playthroughs"
for stage in Tarnwell Ombrey; do
  median=$(value "BM_RealViewRepaint/$stage" repaint_median_us)
  worst=$(value "BM_RealViewRepaint/$stage" repaint_worst_us)
  stops=$(value "BM_RealViewRepaint/$stage" stops | awk '{ printf "%.0f", $1 }')
  row "$stage repaint 450 x 800, median of $stops stops" "$(printf '%.0f us' "$median")" "< 1000 us" "$(awk -v v="$median" 'BEGIN { print (v < 1000) }')"
  row "$stage repaint 450 x 800, worst" "$(printf '%.0f us' "$worst")" "< 1000 us" "$(awk -v v="$worst" 'BEGIN { print (v < 1000) }')"
  fade=$(value "BM_RealViewRepaint/$stage" fade_frame_median_us)
  fade_worst=$(value "BM_RealViewRepaint/$stage" fade_frame_worst_us)
  row "$stage fade frame over a view, median" "$(printf '%.0f us' "$fade")" "-" 1
  row "$stage fade frame over a view, worst" "$(printf '%.0f us' "$fade_worst")" "-" 1
  whole=$(value "BM_RealViewRepaint/$stage" fade_frame_whole_median_us)
  row "$stage fade frame painted whole, median" "$(printf '%.0f us' "$whole")" "-" 1
  share=$(awk -v f="$fade" -v r="$whole" 'BEGIN { printf "%.2f", f / r }')
  row "$stage fade frame / the same painted whole" "$share" "<= 0.50" "$(awk -v v="$share" 'BEGIN { print (v <= 0.5) }')"
done
for stage in Tarnwell Ombrey; do
  median=$(value "BM_RealScreenshot/$stage" screenshot_median_us)
  worst=$(value "BM_RealScreenshot/$stage" screenshot_worst_us)
  p90=$(value "BM_RealScreenshot/$stage" screenshot_p90_us)
  row "$stage screenshot, median" "$(awk -v v="$median" 'BEGIN { printf "%.1f ms", v / 1000 }')" "< 20 ms" "$(awk -v v="$median" 'BEGIN { print (v < 20000) }')"
  row "$stage screenshot, slowest tenth from" "$(awk -v v="$p90" 'BEGIN { printf "%.1f ms", v / 1000 }')" "< 20 ms" "$(awk -v v="$p90" 'BEGIN { print (v < 20000) }')"
  row "$stage screenshot, worst (a view's first)" "$(awk -v v="$worst" 'BEGIN { printf "%.1f ms", v / 1000 }')" "< 20 ms" "$(awk -v v="$worst" 'BEGIN { print (v < 20000) }')"
done
echo

# --- 4. Headless speed -----------------------------------------------------------------------
echo "headless (wall time of the whole process, median of alternating runs; saves on $(df -P "$WORK" | awk 'NR == 2 { print $1 }'))"
# The harness's own cost (a shell, GNU time) is what /bin/true takes through it: taken off.
starts=$("$HERE/alternate.sh" /bin/true "$ESCAPE --headless --script $WORK/empty.script --save-dir $SAVES/empty")
harness=$(echo "$starts" | sed -n 1p | cut -d' ' -f1)
start=$(echo "$starts" | sed -n 2p | awk -v h="$harness" '{ printf "%.2f", $1 - h }')
row "start-up, empty script (less ${harness} ms of harness)" "$start ms" "< 10 ms" "$(awk -v v="$start" 'BEGIN { print (v < 10) }')"
for stage in tarnwell ombrey; do
  without_screenshots "$ROOT/tests/e2e/${stage}_full.script" >"$WORK/$stage.plain"
done
# Each run starts from a fresh save: the command removes the previous run's saves first.
plays=$(RUNS=${PLAY_RUNS:-10} "$HERE/alternate.sh" \
  "sh -c 'rm -rf $SAVES/t && exec $ESCAPE --headless --script $WORK/tarnwell.plain --save-dir $SAVES/t'" \
  "sh -c 'rm -rf $SAVES/o && exec $ESCAPE --headless --script $WORK/ombrey.plain --save-dir $SAVES/o'")
n=0
for stage in tarnwell ombrey; do
  n=$((n + 1))
  ms=$(echo "$plays" | sed -n "${n}p" | awk -v h="$harness" '{ printf "%.2f", $1 - h }')
  sim=$(simulated "$WORK/$stage.plain")
  speed=$(awk -v s="$sim" -v m="$ms" 'BEGIN { printf "%.0f", s * 1000 / m }')
  row "$stage whole stage (${sim} s simulated, $ms ms)" "${speed} x" ">= 1000 x" "$(awk -v v="$speed" 'BEGIN { print (v >= 1000) }')"
done
# The same with the saves on a memory file system: what the game itself costs, without the
# disk's flushes (each durable save is a flush of the file and of its folder).
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  MEMSAVES=$(mktemp -d /dev/shm/escape-report.XXXXXX)
  plays=$(RUNS=${PLAY_RUNS:-10} "$HERE/alternate.sh" \
    "sh -c 'rm -rf $MEMSAVES/t && exec $ESCAPE --headless --script $WORK/tarnwell.plain --save-dir $MEMSAVES/t'" \
    "sh -c 'rm -rf $MEMSAVES/o && exec $ESCAPE --headless --script $WORK/ombrey.plain --save-dir $MEMSAVES/o'")
  rm -rf "$MEMSAVES"
  n=0
  for stage in tarnwell ombrey; do
    n=$((n + 1))
    ms=$(echo "$plays" | sed -n "${n}p" | awk -v h="$harness" '{ printf "%.2f", $1 - h }')
    sim=$(simulated "$WORK/$stage.plain")
    speed=$(awk -v s="$sim" -v m="$ms" 'BEGIN { printf "%.0f", s * 1000 / m }')
    row "$stage, saves in memory ($ms ms)" "${speed} x" ">= 1000 x" "$(awk -v v="$speed" 'BEGIN { print (v >= 1000) }')"
  done
fi
