#!/usr/bin/env bash
# Sets everything up, builds and runs the demo (with its display-mode chooser). Arguments
# are passed to the demo. Without a display it runs on a virtual one (Xvfb) in debug mode
# with no sound output, so the command still goes from start to end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh" "$here/build"
cmake --build "$here/build" -j"$(nproc)"
exe="$here/build/bin/ombrel"
if [ ! -f "$here/build/bin/ombrel.dat" ]; then
  echo "run: the data pack build/bin/ombrel.dat is missing (configure with -DTVL_BUILD_DATA=ON)"
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running the demo on a virtual display (Xvfb) in debug mode with no sound output"
  export ALSOFT_DRIVERS=null
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$exe" -debug "$@"
fi
exec "$exe" "$@"
