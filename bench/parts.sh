#!/usr/bin/env bash
# The demo's own figures on this machine's renderer: the capture bench over the whole
# timeline (every frame from the start, a line per part), then each part's median frame
# time in plain screens; or with --parts one short run from each part's start, as a
# table. Any other arguments go to the demo. (bench/run.sh checks every benchmark against
# its target; this one is for looking closer.) A plain screen is what one plain texture
# x colour pass over the whole screen takes in the same run: the bench times one after
# every frame, and a part's frames are set against the ones timed beside them.
# Usage: bench/parts.sh [--parts] [ombrel options, e.g. -no-fastpath]
#        bench/parts.sh --table LOG   (from a bench's output: "part median_ms plain_screens
#                                      p99/median" a line)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
# Plain screens and p99/median per part from the bench's output on standard input.
table() {
  # A Windows program's lines end in CR LF.
  tr -d '\r' | awk '/^covered per frame \(median\):/ { for (i = 1; i <= NF; i++) { if ($i == "screens;") s = $(i - 1); if ($i == "ms") r = $(i - 1) } }
       /^part +from s/ { t = 1; next }
       t && $1 ~ /^[0-9]+$/ { n++; part[n] = $1; med[n] = $4; p99[n] = $5; own[n] = $9 }
       t && $1 !~ /^[0-9]+$/ { t = 0 }
       END { if (s <= 0 || r <= 0) exit
             for (i = 1; i <= n; i++) printf "%s %s %.2f %.2f\n", part[i], med[i], (own[i] > 0 ? own[i] : med[i] / (r / s)), (med[i] > 0 ? p99[i] / med[i] : 0) }'
}
if [ "${1:-}" = "--table" ]; then
  table <"$2"
  exit 0
fi
exe=${OMBREL:-$here/build/bin/ombrel}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
run() {
  if [ -n "${DISPLAY:-}" ]; then "$exe" -capture "$out" -bench -fps 10 "$@"
  else xvfb-run -a -s "-screen 0 1920x1080x24" "$exe" -capture "$out" -bench -fps 10 "$@"; fi
}
if [ "${1:-}" != "--parts" ]; then
  run "$@" | tee "$out/bench.txt"
  echo
  echo "| part | median ms | plain screens | p99 / median |"
  echo "|---|---|---|---|"
  table <"$out/bench.txt" | awk '{ printf "| %s | %s | %s | %s |\n", $1, $2, $3, $4 }'
  exit 0
fi
shift
echo "| from s | median ms | p99 ms | ratio to plain reference | plain screens |"
echo "|---|---|---|---|---|"
for s in 1 15 20 23 31 44 54 59 74 78 82 86 90 92 94 96 100 102 105 110; do
  r=$(run -start "$s" -frames 25 "$@")
  med=$(sed -n 's/^frame time median: \([0-9.]*\) ms, 99th percentile: \([0-9.]*\) ms.*/\1 | \2/p' <<<"$r")
  ref=$(sed -n 's/^ratio frame time\/plain reference: \([0-9.]*\).*/\1/p' <<<"$r")
  screens=$(awk '/^covered per frame \(median\):/ { for (i = 1; i <= NF; i++) { if ($i == "screens;") s = $(i - 1); if ($i == "ms") r = $(i - 1) } }
                 /^frame time median:/ { m = $4 } END { if (s > 0 && r > 0) printf "%.2f", m / (r / s) }' <<<"$r")
  echo "| $s | $med | ${ref:--} | ${screens:--} |"
done
