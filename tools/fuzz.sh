#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer + UndefinedBehaviorSanitizer) and
# runs each from its committed seed corpus. A crash, a sanitizer finding, a hang of one
# input (-timeout) or a memory blow-up (-rss_limit_mb) fails the run; its log and the
# input that caused it are kept and their paths printed.
# Usage: tools/fuzz.sh [--seconds N | --minutes N] [--jobs N] [--build-only] [--build DIR] [TARGET...]
#   default 15 s per target, every target, as many targets at once as there are cores
#   (each libFuzzer run keeps one busy); the test command uses the short run, a long
#   run (--minutes 30) belongs on a machine left alone for it.
# Prints "fuzz: N passed, N failed" last; exits 1 when any target failed.
set -uo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=15
jobs=$(nproc)
build_only=""
build=$here/build-fuzz
only=()
while [ $# -gt 0 ]; do
  case $1 in
    --seconds) seconds=$2; shift 2 ;;
    --minutes) seconds=$(($2 * 60)); shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --build-only) build_only=1; shift ;;
    --build) build=$2; shift 2 ;;
    -h|--help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) only+=("$1"); shift ;;
  esac
done

if [ "$build" = "$here/build-fuzz" ]; then
  "$here/tools/setup.sh" --preset fuzz || exit 1
else
  CC=clang CXX=clang++ "$here/tools/setup.sh" "$build" -DTVL_FUZZ=ON -DTVL_BENCH=OFF -DTVL_BUILD_DATA=OFF || exit 1
fi
list=()
while IFS='|' read -r name corpus; do
  [ -n "$name" ] || continue
  if [ ${#only[@]} -gt 0 ] && [[ " ${only[*]} " != *" $name "* ]]; then continue; fi
  list+=("$name|$corpus")
done < "$build/fuzz_targets.txt"
if [ ${#list[@]} -eq 0 ]; then
  echo "fuzz: no fuzz targets to run"
  echo "fuzz: 0 passed, 1 failed"
  exit 1
fi
cmake --build "$build" -j"$(nproc)" --target "${list[@]%%|*}" || exit 1
[ -z "$build_only" ] || exit 0

out="$build/runs"
rm -rf "$out"; mkdir -p "$out"

run_one() { # name corpus: the run's verdict lands in $out/NAME.status
  local name=$1 corpus=$2 work="$out/$1"
  mkdir -p "$work/corpus" "$work/crash"
  cp -r "$corpus"/. "$work/corpus"/ 2>/dev/null || true
  TVL_NONINTERACTIVE=1 ASAN_OPTIONS="halt_on_error=1" UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    LSAN_OPTIONS="suppressions=$here/fuzz/lsan.supp" \
    "$build/fuzz/$name" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$work/crash/" "$work/corpus" >"$work.log" 2>&1
  echo $? >"$out/$name.status"
}

# The runs go side by side; their reports come in the list's order once all ended.
for entry in "${list[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  name=${entry%%|*}
  echo "== fuzz: $name for ${seconds}s"
  run_one "$name" "${entry#*|}" &
done
wait

passed=0; failed=0
for entry in "${list[@]}"; do
  name=${entry%%|*}
  work="$out/$name"
  if [ "$(cat "$out/$name.status" 2>/dev/null)" = 0 ]; then
    passed=$((passed + 1))
    echo -n "$name: "
    grep -E '^stat::(number_of_executed_units|new_units_added)' "$work.log" | tr '\n' ' '; echo
    rm -rf "$work" "$work.log" "$out/$name.status"
  else
    echo "== fuzz: $name"
    tail -40 "$work.log"; failed=$((failed + 1))
    echo "fuzz: $name failed; log: $work.log"
    for f in "$work"/crash/*; do
      [ -e "$f" ] && echo "fuzz: reproducer: $f (replay: $build/fuzz/$name $f)"
    done
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
