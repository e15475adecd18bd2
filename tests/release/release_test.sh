#!/usr/bin/env bash
# The release archive as a party gets it: made by CPack from this build, unpacked into an
# empty folder, it holds the program, the pack and the text and nothing else, and the
# unpacked program plays from 110 s to the end and exits with 0, started from another
# folder. Windows' archive is played under Wine.
# Usage: release_test.sh BUILD_DIR linux|windows VERSION PACK
set -uo pipefail
# A display of its own: the demo turns the screen saver off through the X server, which
# other tests on a shared display read.
if [ -z "${TVL_OWN_DISPLAY:-}" ]; then
  TVL_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1920x1080x24" bash "$0" "$@"
fi
build=$1 kind=$2 version=$3 pack=$4
fail() { echo "release_test: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
if [ "$kind" = windows ]; then
  name=ombrel-$version-win64; archive=$work/out/$name.zip; program=ombrel.exe
else
  name=ombrel-$version-linux-x86_64; archive=$work/out/$name.tar.gz; program=ombrel
fi
[ -f "$archive" ] || fail "no $archive (made: $(ls "$work/out"))"

mkdir "$work/unpacked"
if [ "$kind" = windows ]; then
  python3 -m zipfile -e "$archive" "$work/unpacked" || fail "cannot unzip $archive"
else
  tar xzf "$archive" -C "$work/unpacked" || fail "cannot untar $archive"
fi
listing=$(cd "$work/unpacked" && find . -type f | sort | tr '\n' ' ')
expected=$(printf '%s\n' "./$name/README.txt" "./$name/$program" "./$name/ombrel.dat" | sort | tr '\n' ' ')
[ "$listing" = "$expected" ] || fail "the archive holds '$listing', not '$expected'"
dir=$work/unpacked/$name
text=$(cat "$dir/README.txt")
for want in "ombrel $version" "-start S" "Escape"; do
  [[ $text == *"$want"* ]] || fail "README.txt does not say '$want'"
done
if [ "$kind" = linux ]; then
  [[ $text =~ GNU\ C\ library\ 2\.[0-9]+ ]] || fail "README.txt names no C library version"
  [[ $text == *libsdl2-2.0-0* && $text == *libopenal1* ]] || fail "README.txt names no runtime packages"
  [[ $text != *@* ]] || fail "README.txt keeps a template field"
fi
cmp -s "$dir/ombrel.dat" "$pack" || fail "the archive's pack is not $pack"

# Played from another folder, as a user double-clicking it would: the program finds its
# pack beside itself. No chooser (-debug), a home and settings of its own, no sound card.
export HOME=$work/home TVL_NONINTERACTIVE=1 ALSOFT_DRIVERS=null XDG_CONFIG_HOME=$work/home/.config
mkdir -p "$HOME"
cd "$work"
start=$SECONDS
if [ "$kind" = windows ]; then
  # Sound through Wine's ALSA driver into ALSA's null device: no card needed.
  printf 'pcm.!default { type null }\nctl.!default { type hw card 0 }\n' >"$work/asound.conf"
  ALSA_CONFIG_PATH=$work/asound.conf timeout 300 "$(dirname "$0")/../../cmake/wine-run.sh" "$dir/$program" -debug -start 110 -v >"$work/run.log" 2>&1
else
  timeout 120 "$dir/$program" -debug -start 110 -v >"$work/run.log" 2>&1
fi
code=$?
[ $code -eq 0 ] || { cat "$work/run.log"; tail -20 "$dir/debug.log" 2>/dev/null; fail "the unpacked program ended with $code"; }
echo "release_test: $name: $(cd "$work/unpacked" && du -sh . | cut -f1) unpacked, played 110 s to the end in $((SECONDS - start)) s"
