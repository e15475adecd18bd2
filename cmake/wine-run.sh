#!/usr/bin/env bash
# wine-run.sh - runs a Windows program under Wine once its prefix is whole. Wine makes a
# missing prefix on the first start and goes on filling it (the registry's defaults)
# beside the program, which then reads settings half made. So a prefix is made first,
# once, and the programs that start meanwhile wait on a lock.
# Usage: wine-run.sh PROGRAM.exe [ARGUMENTS...]   (WINEPREFIX as Wine takes it)
set -euo pipefail
prefix=${WINEPREFIX:-$HOME/.wine}
if [ ! -f "$prefix/.made" ]; then
  mkdir -p "$(dirname "$prefix")"
  exec 9>"$prefix.lock"
  flock 9
  if [ ! -f "$prefix/.made" ]; then
    WINEDEBUG=-all wineboot --init >/dev/null 2>&1
    wineserver --wait
    touch "$prefix/.made"
  fi
  exec 9>&-
fi
exec wine "$@"
