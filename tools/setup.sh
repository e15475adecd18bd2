#!/usr/bin/env bash
# Installs the Debian packages the project needs (when missing) and configures a build.
# Usage: tools/setup.sh [BUILD_DIR] [extra cmake arguments...]
#        tools/setup.sh --preset NAME [extra cmake arguments...]   (see CMakePresets.json;
#                                                                    windows adds the cross tools)
#        tools/setup.sh --packages [windows]                       (install only; windows: the
#                                                                    cross tools too)
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
preset=""; packages_only=""
case ${1:-} in
  --preset) preset=$2; shift 2 ;;
  --packages) packages_only=1; preset=${2:-}; shift $# ;;
  *) build=${1:-$here/build}; shift || true ;;
esac

packages=(
  build-essential cmake pkg-config clang libclang-rt-14-dev
  zlib1g-dev libpng-dev libjpeg62-turbo-dev libstb-dev libogg-dev libvorbis-dev libopenal-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core libgl-dev libglu1-mesa-dev libx11-dev
  libgl1-mesa-dri libglx-mesa0 mesa-utils xvfb xauth xdotool x11-xserver-utils xserver-xorg-core
  xserver-xorg-video-dummy libxss-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfluidsynth-dev timgm6mb-soundfont sox
  ffmpeg python3
)
# The Windows cross build (preset windows): the compilers, zlib and stb for the target, and
# Wine to run its tests. Only asked for with that preset, so a Linux machine stays lean.
windows_packages=(
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix libz-mingw-w64-dev libstb-dev wine wine64
)
[ "$preset" != windows ] || packages+=("${windows_packages[@]}")
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

[ -z "$packages_only" ] || exit 0
if [ -n "$preset" ]; then
  (cd "$here" && cmake --preset "$preset" "$@" >/dev/null)
  echo "setup: configured preset $preset"
else
  cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  echo "setup: configured $build"
fi
