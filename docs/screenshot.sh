#!/usr/bin/env bash
# Screenshots of Malvora for the README: the program is installed into a
# temporary prefix and run under a virtual X server with a fresh home that
# holds a dozen brews (samplebrews). Writes main-window.png and about.png.
#   bash docs/screenshot.sh [build folder] [output folder]   (default: build, docs)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs}")
cmake --build "$build" --target malvora samplebrews packagingfiles knowledgebase >/dev/null

work=$(mktemp -d)
xserver=""
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
home=$work/home
mkdir -p "$home/.local/share/Orvanti/Malvora" "$home/run"
chmod 0700 "$home/run"
"$build/tools/samplebrews" "$home/.local/share/Orvanti/Malvora/malvora.dat"

Xvfb -displayfd 3 -screen 0 1024x720x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"

env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=en_GB.UTF-8 XDG_RUNTIME_DIR="$home/run" \
  "$work/prefix/bin/malvora" &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Malvora$' | head -n 1)
sleep 1.5
import -window "$window" "$out/main-window.png"

# The About box, from the Help menu.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key Up Return
about=$(xdotool search --sync --onlyvisible --name '^About this program' | head -n 1)
sleep 1
import -window "$about" "$out/about.png"
echo "Screenshots: $out/main-window.png $out/about.png"
