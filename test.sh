#!/usr/bin/env bash
# Sets everything up and runs every test: the normal build, the AddressSanitizer +
# UndefinedBehaviorSanitizer build, the ThreadSanitizer run of the threaded tests, the
# Windows build's suites under Wine and a short libFuzzer run of every fuzz target (long
# runs: tools/fuzz.sh --minutes N). Each build is a preset of CMakePresets.json. Tests that need a display get a virtual one.
# The sanitizer and fuzz builds run from the start in the background at the lowest
# priority, one after the other: they take the processors whenever the normal build and
# the tests leave them idle (the tests spend much of their time waiting on a virtual
# display, real-time sound and child programs), and each stage waits only for its own.
# Environment: TVL_FUZZ_SECONDS (default 5) per fuzz target; TVL_SKIP="asan tsan windows fuzz"
# to leave stages out while working.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${TVL_JOBS:-$(nproc)}
fuzz_seconds=${TVL_FUZZ_SECONDS:-5}
skip=" ${TVL_SKIP:-} "
passed=0; failed=0; status=0
stage_times=""
stage_start=$SECONDS
stage_done() { # label: the time since the previous stage ended
  stage_times+=$(printf '%-8s %4d s' "$1" $((SECONDS - stage_start)))$'\n'
  stage_start=$SECONDS
}
# Every sanitizer stops at its first finding, so a finding fails the run instead of
# scrolling past in a green log.
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

run_ctest() { # build-dir label [ctest args...]
  local dir=$1 label=$2; shift 2
  local log="$dir/ctest.log"
  echo "== $label: ctest"
  # -noreset: by default the server resets whenever its last client leaves, and a test
  # program connecting in that moment finds no display.
  xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" ctest --test-dir "$dir" -j"$jobs" --output-on-failure "$@" 2>&1 | tee "$log"
  local line p f
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then
    if grep -q 'No tests were found' "$log"; then return 0; fi
    echo "$label: ctest did not finish"; status=1; return
  fi
  f=$(echo "$line" | sed -E 's/.* ([0-9]+) tests? failed out of ([0-9]+).*/\1/')
  p=$(( $(echo "$line" | sed -E 's/.* out of ([0-9]+).*/\1/') - f ))
  passed=$((passed + p)); failed=$((failed + f))
  [ "$f" -eq 0 ] || status=1
}

build() { # preset
  (cd "$here" && cmake --build --preset "$1" -j"$jobs")
}

# Builds of later stages, in the background at the lowest priority: one job, its steps in
# order, each marking itself done, its output in a log shown if it fails.
ahead_pid=""; ahead_log=""; ahead_marks=""; ahead_failed=""
# The marks always go at the end; the build log stays only when a build failed.
trap '[ -z "$ahead_marks" ] || rm -rf "$ahead_marks"; [ -n "$ahead_failed" ] || [ -z "$ahead_log" ] || rm -f "$ahead_log"' EXIT
build_ahead() { # log steps (each a preset name, or "fuzz" for the fuzz targets)
  ahead_log=$1; shift
  ahead_marks=$(mktemp -d)
  (
    for step in "$@"; do
      if [ "$step" = fuzz ]; then
        nice -n 19 "$here/tools/fuzz.sh" --build-only || exit 1
      else
        nice -n 19 "$here/tools/setup.sh" --preset "$step" && nice -n 19 bash -c "cd '$here' && cmake --build --preset '$step' -j'$jobs'" || exit 1
      fi
      touch "$ahead_marks/$step"
    done
  ) >"$ahead_log" 2>&1 &
  ahead_pid=$!
}
wait_ahead() { # step: returns once that step of the job is built; a failed job ends the run
  [ -n "$ahead_pid" ] || return 0
  while [ ! -e "$ahead_marks/$1" ] && kill -0 "$ahead_pid" 2>/dev/null; do sleep 1; done
  if [ ! -e "$ahead_marks/$1" ]; then
    ahead_failed=1; tail -60 "$ahead_log"; echo "build of $1 failed; log: $ahead_log"; exit 1
  fi
}
wants() { [[ $skip != *" $1 "* ]]; }

"$here/tools/setup.sh" --packages $(wants windows && echo windows) || exit 1
stage_done packages
ahead=()
for stage in asan tsan windows fuzz; do wants $stage && ahead+=($stage); done
[ ${#ahead[@]} -eq 0 ] || build_ahead "$(mktemp --suffix=-ahead-build.log)" "${ahead[@]}"
"$here/tools/setup.sh" --preset normal || exit 1
build normal || exit 1
run_ctest "$here/build" normal
stage_done normal

if wants asan; then
  wait_ahead asan
  ASAN_OPTIONS="detect_leaks=1:halt_on_error=1" run_ctest "$here/build-asan" asan
  stage_done asan
fi

if wants tsan; then
  wait_ahead tsan
  TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1" run_ctest "$here/build-tsan" tsan -L tsan
  stage_done tsan
fi

if wants windows; then
  # The Windows build's suites under Wine, on the same virtual display.
  wait_ahead windows
  run_ctest "$here/build-windows" windows
  stage_done windows
fi

if wants fuzz; then
  wait_ahead fuzz
  fuzz_log=$(mktemp)
  "$here/tools/fuzz.sh" --seconds "$fuzz_seconds" 2>&1 | tee "$fuzz_log"
  line=$(grep -E '^fuzz: [0-9]+ passed, [0-9]+ failed' "$fuzz_log" | tail -1)
  rm -f "$fuzz_log"
  if [ -z "$line" ]; then
    echo "fuzz: did not finish"; status=1
  else
    p=$(echo "$line" | sed -E 's/fuzz: ([0-9]+) passed.*/\1/'); f=$(echo "$line" | sed -E 's/.* ([0-9]+) failed/\1/')
    passed=$((passed + p)); failed=$((failed + f))
    [ "$f" -eq 0 ] || status=1
  fi
  stage_done fuzz
fi

echo
printf 'stage times:\n%s' "$stage_times"
echo "$passed passed, $failed failed"
exit $status
