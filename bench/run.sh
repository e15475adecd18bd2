#!/usr/bin/env bash
# Runs every benchmark, the demo's own -bench and the A/V sync run (bench/avsync.sh), and
# prints one table: each ratio the benchmarks print against its target. Exits 1 when a benchmark fails to run, prints no
# ratio, or misses a target; run it on a quiet machine.
# Usage: bench/run.sh [BUILD_DIR]   (default: build/, configured with the "bench" preset and
#        its benchmarks and demo built first; a BUILD_DIR given must have them built)
# Environment: BENCH_ONLY="name ..." runs only those rows' programs (e.g. "bench_zblock").
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build}
if [ $# -eq 0 ] && [ -z "${TVL_BENCH_XVFB:-}" ]; then
  "$here/tools/setup.sh" --preset bench >&2 || exit 1
  (cd "$here" && cmake --build --preset bench -j"$(nproc)" --target bench_zblock file_bench texture_bench \
     sound_vorbis_bench visuals_stream_bench ombrel ombrel_data) >&2 || exit 1
fi
logs=$(mktemp -d "${TMPDIR:-/tmp}/tvl-bench.XXXXXX")
status=0
rows=()

# The display for the programs that draw: the caller's, else a virtual one.
if [ -z "${DISPLAY:-}" ] && [ -z "${TVL_BENCH_XVFB:-}" ]; then
  exec env TVL_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi

# program|line pattern (extended regex)|where the ratio stands in that line (extended
# regex; its first number is the ratio)|target ("-": printed, no target)|label[|zero: an
# amount, where 0 is a result]
checks=(
  "bench_zblock|^ratio ours/reference \(compress\):|: [0-9.]+|1.05|Z block compress / zlib compress2"
  "bench_zblock|^ratio ours/reference \(uncompress\):|: [0-9.]+|1.05|Z block uncompress / zlib uncompress"
  "file_bench|^ratio ours/reference:|: [0-9.]+|1.10|pack mount + read all / read() + uncompress()"
  "texture_bench|^ratio ours/reference 640x360:|: [0-9.]+|1.10|txLoad 640x360 JPEG / libjpeg-turbo"
  "texture_bench|^ratio ours/reference 1280x720:|: [0-9.]+|1.10|txLoad 1280x720 JPEG / libjpeg-turbo"
  "texture_bench|^ratio stb_image/libjpeg-turbo 640x360:|: [0-9.]+|-|stb_image 640x360 JPEG (Windows) / libjpeg-turbo"
  "sound_vorbis_bench|^ratio ours/reference:|: [0-9.]+|1.05|VorbisRead from pack / ov_read from file"
  "visuals_stream_bench|^ratio ours/reference:|: [0-9.]+|1.15|stream step / libjpeg-turbo + glTexImage2D"
  "ombrel|^all [0-9]+ frames, first ones included:|ratio [0-9.]+|-|demo frame time p99 / median, warm-up included"
  "ombrel|^ratio frame time/plain reference:|: [0-9.]+|1.25|demo frame time / plain texture x colour, same pixels"
  "ombrel|ratio process start to first frame/that:|that: [0-9.]+|-|demo start-up / bare window + frame + assets"
  "avsync|^ratio largest abs A/V drift from 2 s, ms:|: [0-9.]+|20|A/V drift, largest from 2 s (ms), default options|zero"
  "avsync_slew|^ratio largest abs A/V drift from 2 s, ms:|: [0-9.]+|20|A/V drift, largest from 2 s (ms), -avsync|zero"
)

run_program() { # name -> writes $logs/name.log, returns the program's exit status
  local name=$1
  case $name in
    ombrel)
      [ -x "$build/bin/ombrel" ] || { echo "missing: $build/bin/ombrel" >"$logs/$name.log"; return 127; }
      ALSOFT_DRIVERS=null TVL_NONINTERACTIVE=1 "$build/bin/ombrel" -capture "$logs/capture" -bench -fps 10 \
        -frame-log "$logs/frames.txt" >"$logs/$name.log" 2>&1 ;;
    avsync) # plots the frame times of the run above when there was one
      AVSYNC_ARGS="" AVSYNC_FRAMES=$logs/frames.txt "$here/bench/avsync.sh" "$build" "$logs" >"$logs/$name.log" 2>&1 ;;
    avsync_slew) # the same with the slew, its plot and log in a folder of its own
      AVSYNC_ARGS="-avsync" AVSYNC_FRAMES=$logs/frames.txt "$here/bench/avsync.sh" "$build" "$logs/slew" \
        >"$logs/$name.log" 2>&1 ;;
    *)
      [ -x "$build/bench/$name" ] || { echo "missing: $build/bench/$name" >"$logs/$name.log"; return 127; }
      TVL_DATA_PACK=${TVL_DATA_PACK:-$build/bin/ombrel.dat} "$build/bench/$name" >"$logs/$name.log" 2>&1 ;;
  esac
}

declare -A ran=()
for c in "${checks[@]}"; do
  IFS='|' read -r prog pattern where target label kind <<<"$c"
  if [ -n "${BENCH_ONLY:-}" ] && [[ " $BENCH_ONLY " != *" $prog "* ]]; then continue; fi
  if [ -z "${ran[$prog]:-}" ]; then
    echo "running $prog ..." >&2
    run_program "$prog"; ran[$prog]=$?
  fi
  value=""
  if [ "${ran[$prog]}" -ne 0 ]; then
    verdict="FAILED TO RUN (exit ${ran[$prog]}; log $logs/$prog.log)"
  else
    line=$(grep -E "$pattern" "$logs/$prog.log" | tail -1)
    value=$(grep -oE -- "$where" <<<"$line" | head -1 | grep -oE '[0-9]+(\.[0-9]+)?' | head -1)
    if ! [[ $value =~ ^[0-9]+(\.[0-9]+)?$ ]]; then
      verdict="NO RATIO PRINTED (log $logs/$prog.log)"; value=""
    elif [ "$kind" != zero ] && awk -v v="$value" 'BEGIN { exit !(v <= 0) }'; then
      # A ratio of zero means one side measured nothing: a missing input, not a result.
      verdict="NOTHING MEASURED (log $logs/$prog.log)"
    elif [ "$target" = - ]; then
      verdict="(no target)"
    elif awk -v v="$value" -v t="$target" 'BEGIN { exit !(v <= t) }'; then
      verdict="ok"
    else
      verdict="MISSED"
    fi
  fi
  [ "$verdict" = ok ] || [ "$verdict" = "(no target)" ] || status=1
  [ "$target" = - ] && bound="" || bound="<= $target"
  rows+=("$(printf '%-22s %-52s %8s %7s  %s' "$prog" "$label" "${value:--}" "$bound" "$verdict")")
done

# Every part smooth and in step, whatever the machine: each part's median frame time in
# plain screens (the time of one plain texture x colour pass over the whole screen, from
# the run's own reference: its time over the screens it covered), and each part's 99th
# percentile over its median, its first frames included.
if [ -n "${ran[ombrel]:-}" ] && [ "${ran[ombrel]}" -eq 0 ]; then
  parts=$("$here/bench/parts.sh" --table "$logs/ombrel.log")
  [ -n "$parts" ] || { rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel "part table" - "" "NO PART TABLE PRINTED")"); status=1; }
  while read -r part median screens stutter; do
    [ -n "$part" ] || continue
    if awk -v v="$screens" 'BEGIN { exit !(v > 0 && v <= 9.2) }'; then verdict=ok; else verdict=MISSED; status=1; fi
    rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel "part $part median frame time, plain screens ($median ms)" "$screens" "<= 9.2" "$verdict")")
    if awk -v v="$stutter" 'BEGIN { exit !(v > 0 && v <= 1.5) }'; then verdict=ok; else verdict=MISSED; status=1; fi
    rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel "part $part frame time p99 / median, first frames in" "$stutter" "<= 1.5" "$verdict")")
  done <<<"$parts"
fi

# The Windows build under Wine beside the Linux build: the same -bench run of each, one
# after the other, and each part's median frame time under Wine over the Linux one, each
# in the plain screens of its own run.
win=${TVL_WINDOWS_BUILD:-$here/build-windows}
if [ -n "${ran[ombrel]:-}" ] && [ "${ran[ombrel]}" -eq 0 ] &&
   { [ -z "${BENCH_ONLY:-}" ] || [[ " $BENCH_ONLY " == *" ombrel_wine "* ]]; }; then
  if [ ! -f "$win/bin/ombrel.exe" ]; then
    rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel_wine "Windows build under Wine / Linux, per part" - "" "(not built: cmake --preset windows)")")
  else
    echo "running ombrel_wine ..." >&2
    conf=$logs/asound.conf
    printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$conf"
    # The program beside the pack the Linux run used, as a release unpacks them.
    mkdir -p "$logs/wine" && cp "$win/bin/ombrel.exe" "$logs/wine/" && cp "$build/bin/ombrel.dat" "$logs/wine/"
    if WINEPREFIX=$win/wineprefix WINEDEBUG=-all ALSA_CONFIG_PATH=$conf TVL_NONINTERACTIVE=1 \
       "$here/cmake/wine-run.sh" "$logs/wine/ombrel.exe" -capture "$logs/capture_wine" -bench -fps 10 >"$logs/ombrel_wine.log" 2>&1; then
      linux=$("$here/bench/parts.sh" --table "$logs/ombrel.log")
      wine_parts=$("$here/bench/parts.sh" --table "$logs/ombrel_wine.log")
      [ -n "$wine_parts" ] || { rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel_wine "part table" - "" "NO PART TABLE PRINTED")"); status=1; }
      # Each side's median in its own plain screens: the two runs come one after the
      # other, and a shared machine's load moves between them.
      while read -r part median screens _; do
        [ -n "$part" ] || continue
        lin=$(awk -v p="$part" '$1 == p { print $2 }' <<<"$linux")
        linScreens=$(awk -v p="$part" '$1 == p { print $3 }' <<<"$linux")
        ratio=$(awk -v a="$screens" -v b="${linScreens:-0}" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print 0 }')
        if awk -v v="$ratio" 'BEGIN { exit !(v > 0 && v <= 1.15) }'; then verdict=ok; else verdict=MISSED; status=1; fi
        rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel_wine "part $part Wine / Linux, plain screens ($median / ${lin:--} ms)" "$ratio" "<= 1.15" "$verdict")")
      done <<<"$wine_parts"
    else
      rows+=("$(printf '%-22s %-52s %8s %7s  %s' ombrel_wine "Windows build under Wine" - "" "FAILED TO RUN (log $logs/ombrel_wine.log)")")
      status=1
    fi
  fi
fi

echo
printf '%-22s %-52s %8s %7s  %s\n' program "what is compared" ratio target verdict
printf '%s\n' "${rows[@]}"
echo "logs: $logs"
[ -f "$logs/avsync.svg" ] && echo "plot: $logs/avsync.svg (A/V drift and frame times)"
exit $status
