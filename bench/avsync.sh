#!/usr/bin/env bash
# The picture clock against the music heard over the whole production: the demo plays
# in real time through OpenAL Soft's wave output (a file) while a busy loop keeps one
# core loaded, writes its sync log (-avlog), and the largest drift from 2 s to the end is
# set against 20 ms. Plots the drift and the frame times of a -bench run as an SVG beside
# the figures.
# Usage: bench/avsync.sh [BUILD_DIR [OUT_DIR]]   (defaults: build/, BUILD_DIR/bench-out)
# Environment: AVSYNC_FRAMES=FILE the -frame-log of a -bench run to plot (else one is
# made first, without load); AVSYNC_ARGS="..." the demo's sync options (default none:
# the picture aligned with the music where it starts, then on the timer; "-avsync" also
# holds it to the music); AVSYNC_LOAD=N busy loops (default 1).
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
out=${2:-$build/bench-out}
exe=$build/bin/ombrel
mkdir -p "$out" || exit 1
[ -x "$exe" ] || { echo "missing: $exe" >&2; exit 127; }

display() { # runs the demo on the caller's display, else on a virtual one
  if [ -n "${DISPLAY:-}" ]; then "$@"; else xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$@"; fi
}

frames=${AVSYNC_FRAMES:-}
if [ -z "$frames" ] || [ ! -s "$frames" ]; then
  frames=$out/frames.txt
  echo "avsync: a -bench run for the frame times ..." >&2
  ALSOFT_DRIVERS=null TVL_NONINTERACTIVE=1 display "$exe" -capture "$out/capture" -bench -fps 10 \
    -frame-log "$frames" >"$out/bench.log" 2>&1 || { echo "the -bench run failed (log $out/bench.log)" >&2; exit 1; }
fi

# OpenAL Soft reads this file once, when the demo opens its device.
conf=$out/alsoft.conf
printf '[general]\ndrivers = wave\n[wave]\nfile = %s\n' "$out/avsync.wav" >"$conf"

loads=()
stop_loads() { for p in "${loads[@]}"; do kill "$p" 2>/dev/null; done; loads=(); }
trap stop_loads EXIT
for _ in $(seq "${AVSYNC_LOAD:-1}"); do
  bash -c 'while :; do :; done' &
  loads+=($!)
done

log=$out/avsync.txt
rm -f "$log"
echo "avsync: the whole production with ${#loads[@]} busy loops, options: ${AVSYNC_ARGS-} ..." >&2
# shellcheck disable=SC2086
ALSOFT_CONF=$conf ALSOFT_DRIVERS=wave TVL_NONINTERACTIVE=1 display "$exe" -debug -avlog "$log" ${AVSYNC_ARGS-} \
  >"$out/avsync-demo.log" 2>&1
code=$?
stop_loads
rm -f "$out/avsync.wav"
[ $code -eq 0 ] || { echo "the demo failed with exit code $code (log $out/avsync-demo.log)" >&2; exit 1; }
[ -s "$log" ] || { echo "the demo wrote no sync log" >&2; exit 1; }

# Drift = picture minus heard, in ms; positive: the picture is ahead of the sound.
# The first second is left out: the picture holds there until the music is heard.
awk -v opts="${AVSYNC_ARGS-}" '{ d = ($1 - $2) * 1000; n++; if (n == 1) first = d; a = d < 0 ? -d : d; if ($1 >= 2 && a > big) { big = a; at = $1 } last = d; lt = $1; sum += d }
  END {
    printf "A/V sync (options: %s): %d samples over %.0f s of picture time; drift (picture - heard) at the start %+.1f ms, mean %+.1f ms, largest from 2 s %.1f ms at %.0f s\n", opts == "" ? "none" : opts, n, lt, first, n ? sum / n : 0, big, at
    printf "A/V drift at the end (picture - heard, at %.0f s): %+.1f ms\n", lt, last
    printf "ratio largest abs A/V drift from 2 s, ms: %.2f (target <= 20)\n", big
  }' "$log"

# The plot: drift over the picture time above, the -bench frame times below.
svg=$out/avsync.svg
awk -v title="$(basename "$exe") $(date -u +%Y-%m-%dT%H:%MZ)" '
  FNR == 1 { file++ }
  file == 1 { dt[++n] = $1; dv[n] = ($1 - $2) * 1000; a = dv[n] < 0 ? -dv[n] : dv[n]; if (a > dmax) dmax = a; if ($1 > tmax) tmax = $1 }
  file == 2 { ft[++m] = $1 / 1000; fv[m] = $2; if ($2 > fmax) fmax = $2; if ($1 / 1000 > tmax) tmax = $1 / 1000 }
  function x(t) { return 70 + t / tmax * 800 }
  function axis(top, label,   t) {
    printf "<line x1=\"70\" y1=\"%d\" x2=\"70\" y2=\"%d\" stroke=\"#000\"/>\n", top, top + 200
    printf "<text x=\"70\" y=\"%d\" font-size=\"13\">%s</text>\n", top - 8, label
    for (t = 0; t <= tmax; t += 10)
      printf "<line x1=\"%.1f\" y1=\"%d\" x2=\"%.1f\" y2=\"%d\" stroke=\"#ddd\"/><text x=\"%.1f\" y=\"%d\" font-size=\"10\" text-anchor=\"middle\">%d s</text>\n", x(t), top, x(t), top + 200, x(t), top + 214, t
  }
  function hline(top, y, text, colour) {
    printf "<line x1=\"70\" y1=\"%.1f\" x2=\"870\" y2=\"%.1f\" stroke=\"%s\" stroke-dasharray=\"4 3\"/><text x=\"66\" y=\"%.1f\" font-size=\"10\" text-anchor=\"end\">%s</text>\n", y, y, colour, y + 3, text
  }
  END {
    if (tmax <= 0) tmax = 1
    span = dmax > 20 ? dmax * 1.1 : 25
    if (fmax < 34) fmax = 34
    printf "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"900\" height=\"560\" font-family=\"sans-serif\">\n"
    printf "<rect width=\"900\" height=\"560\" fill=\"#fff\"/>\n<text x=\"450\" y=\"20\" font-size=\"14\" text-anchor=\"middle\">A/V drift and frame times (%s)</text>\n", title
    axis(50, "drift, picture minus heard (ms), one core loaded")
    hline(50, 150 - 20 / span * 100, "+20", "#c00"); hline(50, 150, "0", "#888"); hline(50, 150 + 20 / span * 100, "-20", "#c00")
    printf "<polyline fill=\"none\" stroke=\"#06c\" stroke-width=\"1.5\" points=\""
    for (i = 1; i <= n; i++) printf "%.1f,%.1f ", x(dt[i]), 150 - dv[i] / span * 100
    printf "\"/>\n"
    axis(320, "frame time of the -bench run (ms) by demo time")
    hline(320, 520 - 33.3 / fmax * 200, "33.3", "#c00"); hline(320, 520, "0", "#888"); hline(320, 320, sprintf("%.0f", fmax), "#888")
    printf "<polyline fill=\"none\" stroke=\"#393\" stroke-width=\"1\" points=\""
    for (i = 1; i <= m; i++) printf "%.1f,%.1f ", x(ft[i]), 520 - fv[i] / fmax * 200
    printf "\"/>\n</svg>\n"
  }' "$log" "$frames" >"$svg"
echo "plot: $svg"
