#!/bin/sh
# Runs every fuzz target of build-fuzz/ for ten minutes (FUZZ_SECONDS to change it) on its seed
# corpus, then prints each target's speed. New inputs go to build-fuzz/corpus/<name>/, so the
# committed seeds stay as they are; crashes go to fuzz/artifacts/.
set -eu
cd "$(dirname "$0")/.."
SECONDS_EACH=${FUZZ_SECONDS:-600}
mkdir -p fuzz/artifacts
found=0
failed=0
summary=""
for target in build-fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name=$(basename "$target" _fuzz)
  seeds="fuzz/corpus/$name"
  work="build-fuzz/corpus/$name"
  mkdir -p "$work" "$seeds"
  log="build-fuzz/fuzz-$name.log"
  echo "== $name: $SECONDS_EACH s"
  if "$target" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="fuzz/artifacts/$name-" "$work" "$seeds" >"$log" 2>&1; then
    status=ok
  else
    status=FAILED
    failed=1
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  speed=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" | tail -n 1)
  summary="$summary
$name: $status, ${runs:-?} runs, ${speed:-?} exec/s (log: $log)"
  [ "$status" = ok ] || tail -n 30 "$log"
done
if [ "$found" = 0 ]; then
  echo "no fuzz targets in build-fuzz/; run: cmake --preset fuzz && cmake --build --preset fuzz" >&2
  exit 1
fi
echo "$summary"
exit "$failed"
