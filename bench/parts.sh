#!/usr/bin/env bash
# The demo's own figures on this machine's renderer: the capture bench over the whole
# timeline (every frame from the start, a line per part), or with --parts one short run
# from each part's start, as a table. Any other arguments go to the demo. (bench/run.sh
# checks every benchmark against its target; this one is for looking closer.)
# Usage: bench/parts.sh [--parts] [ombrel options, e.g. -no-fastpath]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
exe=${OMBREL:-$here/build/bin/ombrel}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {
  if [ -n "${DISPLAY:-}" ]; then "$exe" -capture "$out" -bench -fps 10 "$@"
  else xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" -capture "$out" -bench -fps 10 "$@"; fi
}
if [ "${1:-}" != "--parts" ]; then
  run "$@"
  exit 0
fi
shift
echo "| from s | median ms | p99 ms | ratio to plain reference |"
echo "|---|---|---|---|"
for s in 1 15 20 23 31 44 54 59 74 78 82 86 90 92 94 96 100 102 105 110; do
  r=$(run -start "$s" -frames 25 "$@")
  med=$(sed -n 's/^frame time median: \([0-9.]*\) ms, 99th percentile: \([0-9.]*\) ms.*/\1 | \2/p' <<<"$r")
  ref=$(sed -n 's/^ratio frame time\/plain reference: \([0-9.]*\).*/\1/p' <<<"$r")
  echo "| $s | $med | ${ref:--} |"
done
