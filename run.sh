#!/usr/bin/env bash
# Sets everything up, builds and runs the demo. Arguments are passed to the demo.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
"$here/tools/setup.sh" "$here/build"
cmake --build "$here/build" -j"$(nproc)"
exe="$here/build/bin/ombrel"
if [ ! -x "$exe" ]; then
  echo "run: the demo executable is not part of the build yet; the framework, tools and tests are."
  exit 0
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run: no display found; running the demo on a virtual display (Xvfb) in debug mode with no sound output"
  export ALSOFT_DRIVERS=null
  exec xvfb-run -a -s "-screen 0 1280x720x24" "$exe" -debug "$@"
fi
exec "$exe" "$@"
