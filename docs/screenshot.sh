#!/usr/bin/env bash
# Screenshots of Malvora for the README: the program is installed into a
# temporary prefix and run under a virtual X server with a window manager,
# in a fresh home that holds a year of brews (samplebrews). Writes
# main-window.png, cellar.png, statistics.png and about.png.
#   bash docs/screenshot.sh [build folder] [output folder]   (default: build, docs)
# The home is /home/brewer when that folder can be made for the run (the
# About box shows the data file's path), else a temporary folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
out=$(realpath "${2:-docs}")
cmake --build "$build" --target malvora samplebrews packagingfiles knowledgebase >/dev/null

work=$(mktemp -d)
xserver=""
manager=""
program=""
home=""
madehome=""
cleanup() {
  # The program saves as it closes: its folder goes only after it has.
  [ -z "$program" ] || { kill "$program" 2>/dev/null && wait "$program" 2>/dev/null; } || true
  [ -z "$manager" ] || kill "$manager" 2>/dev/null || true
  [ -z "$xserver" ] || kill "$xserver" 2>/dev/null || true
  [ -z "$madehome" ] || rm -rf "$madehome"
  rm -rf "$work"
}
trap cleanup EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
if [ ! -e /home/brewer ] && mkdir /home/brewer 2>/dev/null; then
  home=/home/brewer
  madehome=$home
else
  home=$work/home
fi
mkdir -p "$home/.local/share/Orvanti/Malvora" "$home/.config/Orvanti" "$home/run"
chmod 0700 "$home/run"
"$build/tools/samplebrews" "$home/.local/share/Orvanti/Malvora/malvora.dat"
# A window wide enough for every column's heading.
printf '[General]\nLeft=40\nTop=30\nWidth=1060\nHeight=620\n' >"$home/.config/Orvanti/Malvora.conf"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xserver=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &
manager=$!
sleep 1

env -i HOME="$home" PATH=/usr/bin:/bin DISPLAY="$DISPLAY" LANG=en_GB.UTF-8 XDG_RUNTIME_DIR="$home/run" \
  "$work/prefix/bin/malvora" &
program=$!
window=$(xdotool search --sync --onlyvisible --name '^Malvora$' | head -n 1)
sleep 1.5
import -frame -window "$window" "$out/main-window.png"

# The Cellar, the last tab.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers ctrl+shift+Tab
sleep 1
import -frame -window "$window" "$out/cellar.png"

# Statistics, from the View menu, on its first page: brews per month.
xdotool key --clearmodifiers alt+v
sleep 0.5
xdotool key s
statistics=$(xdotool search --sync --onlyvisible --name '^Statistics' | head -n 1)
sleep 1.5
import -frame -window "$statistics" "$out/statistics.png"
xdotool key --clearmodifiers ctrl+w
sleep 0.5

# The About box, from the Help menu.
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+h
sleep 0.5
xdotool key Up Return
about=$(xdotool search --sync --onlyvisible --name '^About this program' | head -n 1)
sleep 1
import -frame -window "$about" "$out/about.png"
echo "Screenshots: $out/main-window.png $out/cellar.png $out/statistics.png $out/about.png"
