#!/usr/bin/env bash
# Installs Malvora the ways a user would and checks the result:
#  - into a prefix with `cmake --install`: every file in its place;
#  - the desktop entry and the AppStream metainfo pass the desktop's checks;
#  - `cpack -G DEB` makes the package, and lintian finds no error or warning in it;
#  - the package unpacked with `dpkg-deb -x` into a temporary root starts
#    offscreen with a fresh home, finds its knowledge base and user guide
#    through the installed layout, and answers --version and --help.
# Usage: scripts/package-test.sh [build folder]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
appid=example.orvanti.Malvora
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package test: $*" >&2
  exit 1
}

# ---- The install layout ------------------------------------------------------
prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
  bin/malvora
  share/malvora/know.dat
  share/malvora/malvora.html
  share/applications/$appid.desktop
  share/icons/hicolor/scalable/apps/$appid.svg
  share/metainfo/$appid.metainfo.xml
  share/man/man1/malvora.1.gz
  share/doc/malvora/README.md
  share/doc/malvora/copyright
  share/doc/malvora/LICENSE
  lib/systemd/user/malvora-receiver.service
)
for size in 16 22 24 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$appid.png")
done
for file in "${expected[@]}"; do
  [ -s "$prefix/$file" ] || fail "the install into a prefix lacks $file"
done
man -l "$prefix/share/man/man1/malvora.1.gz" 2>/dev/null | grep -q -- "--version" || fail "the manual page does not read"

# ---- The desktop's own checks ------------------------------------------------
desktop-file-validate "$prefix/share/applications/$appid.desktop" | tee "$work/desktop.txt"
[ ! -s "$work/desktop.txt" ] || fail "desktop-file-validate reports the above"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$appid.metainfo.xml" >"$work/appstream.txt" 2>&1 \
  || { cat "$work/appstream.txt"; fail "appstreamcli reports errors"; }
if grep -q '^W:' "$work/appstream.txt"; then
  cat "$work/appstream.txt"
  fail "appstreamcli reports warnings"
fi

# ---- The package -------------------------------------------------------------
rm -f "$build"/malvora_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb="$build/malvora_${version}_amd64.deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "the package's dependencies were not computed"
dpkg-deb -f "$deb" Recommends | grep -qw 'xdg-utils' || fail "the package does not recommend xdg-utils"
lintian --fail-on error,warning "$deb" >"$work/lintian.txt" 2>&1 \
  || { cat "$work/lintian.txt"; fail "lintian reports errors or warnings"; }

# ---- The unpacked package, run with a fresh home -----------------------------
root=$work/root
dpkg-deb -x "$deb" "$root"
home=$work/home
mkdir -p "$home"
run() {
  env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$home/run" \
    "$root/usr/bin/malvora" "$@"
}
mkdir -p -m 0700 "$home/run"
[ "$(run --version | head -n 1)" = "malvora $version" ] || fail "--version does not print 'malvora $version'"
run --help | grep -q -- "--version" || fail "--help does not list the options"
paths=$(run --paths)
echo "$paths"
grep -qxF "Knowledge base: $root/usr/share/malvora/know.dat" <<<"$paths" || fail "the knowledge base is not found in share/malvora"
grep -qxF "User guide: $root/usr/share/malvora/malvora.html" <<<"$paths" || fail "the user guide is not found in share/malvora"
grep -qxF "Data file: $home/.local/share/Orvanti/Malvora/malvora.dat" <<<"$paths" || fail "the data file is not in the fresh home"

# The window itself: it must come up and stay up.
run >"$work/run.txt" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { cat "$work/run.txt"; fail "the unpacked program did not stay up"; }
kill "$pid"
wait "$pid" 2>/dev/null || true
[ -d "$home/.local/share/Orvanti/Malvora" ] || fail "the program made no data folder in the fresh home"
echo "Package: $(basename "$deb") installs, passes its checks and runs from the installed layout"
