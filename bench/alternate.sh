#!/bin/sh
# Runs several commands in turn, RUNS rounds of each in alternation (so that a busy moment of
# the machine falls on all of them alike), and prints for each the median wall time from exec to
# exit in milliseconds and the median peak RSS in KiB:
#
#   bench/alternate.sh 'build/bare_window' 'build/escape --exit-after-first-frame'
#   → "<median ms> <median KiB> <command>" a line, in the order given
#
# Each command runs once first to warm the file cache. Needs GNU time (/usr/bin/time).
set -eu
RUNS=${RUNS:-20}
[ -x /usr/bin/time ] || { echo "alternate.sh needs GNU time (apt-get install time)" >&2; exit 2; }
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT INT TERM

# One run of command number $1 ($2 is the command): appends "ms kib" to its file.
run() {
  start=$(date +%s%N)
  /usr/bin/time -f "%M" -o "$WORK/rss" sh -c "exec $2" >/dev/null 2>&1 || echo "$2" >>"$WORK/failed"
  end=$(date +%s%N)
  echo "$(( (end - start) / 1000 )) $(cat "$WORK/rss")" >>"$WORK/$1"
}

n=0
for command in "$@"; do
  n=$((n + 1))
  run "warm$n" "$command"
done
round=0
while [ $round -lt "$RUNS" ]; do
  n=0
  for command in "$@"; do
    n=$((n + 1))
    run "$n" "$command"
  done
  round=$((round + 1))
done

# A figure of a run that failed would be a figure of something else: say so.
if [ -s "$WORK/failed" ]; then
  echo "alternate.sh: these runs failed (their figures are not what they claim):" >&2
  sort -u "$WORK/failed" | sed 's/^/  /' >&2
fi

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
n=0
for command in "$@"; do
  n=$((n + 1))
  us=$(cut -d' ' -f1 "$WORK/$n" | median)
  kib=$(cut -d' ' -f2 "$WORK/$n" | median)
  awk -v us="$us" -v kib="$kib" -v c="$command" 'BEGIN { printf "%.2f %d %s\n", us / 1000, kib, c }'
done
