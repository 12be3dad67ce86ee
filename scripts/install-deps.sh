#!/usr/bin/env bash
# Installs the Debian packages Malvora needs, when missing.
#   install-deps.sh           building and running the program (scripts/run.sh)
#   install-deps.sh package   that, and building its Debian package
#   install-deps.sh test      all of that, and every test of scripts/test.sh
#   install-deps.sh windows   the Windows cross-build of the core and Wine to test it
# One group of packages a line, so that a new package goes on its group's line.
set -euo pipefail
program=(
  # Building the program
  g++ cmake ninja-build pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev qt6-svg-dev qt6-httpserver-dev qt6-websockets-dev libsqlite3-dev libgl-dev
  # The file hash that notices a data file changed elsewhere
  libxxhash-dev
  # Opening reports, the guide and links in the desktop's programs
  xdg-utils
)
package=(
  # The Debian package
  dpkg-dev file
)
testing=(
  # The tests and the layout check
  libgtest-dev libgmock-dev clang-format
  # The desktop's checks of the package
  desktop-file-utils appstream lintian man-db
  # The fuzz targets: clang with its libFuzzer and sanitizer run-time
  clang libclang-rt-dev
  # The windows looked at and the README's screenshots, under a virtual X server
  xvfb xauth imagemagick xdotool openbox
)
windows=(
  g++-mingw-w64-x86-64 wine wine64 googletest cmake ninja-build libxxhash-dev
)
case "${1:-}" in
  "") packages=("${program[@]}") ;;
  package) packages=("${program[@]}" "${package[@]}") ;;
  test) packages=("${program[@]}" "${package[@]}" "${testing[@]}") ;;
  windows) packages=("${windows[@]}") ;;
  *) echo "install-deps.sh: unknown set '$1' (none, package, test or windows)" >&2; exit 2 ;;
esac

# A package counts as installed when dpkg has unpacked and configured it;
# one whose triggers have yet to run ("triggers-pending") works already.
installed() {
  case "$(dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null)" in
    installed | triggers-pending | triggers-awaited) return 0 ;;
    *) return 1 ;;
  esac
}

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# apt-get, waiting up to ten minutes while another apt or dpkg (an automatic
# update, say) holds the package system's lock, instead of failing at once.
aptget() {
  local errors waited=0
  errors=$(mktemp)
  until $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 2>"$errors"; do
    if [ $waited -lt 600 ] && grep -qE 'Could not get lock|Unable to acquire the dpkg frontend lock|Unable to lock' "$errors"; then
      [ $waited -gt 0 ] || echo "Waiting for another package manager to finish..." >&2
      sleep 5
      waited=$((waited + 5))
    else
      cat "$errors" >&2
      rm -f "$errors"
      return 1
    fi
  done
  cat "$errors" >&2
  rm -f "$errors"
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  aptget update -qq
  aptget install -y -qq --no-install-recommends "${missing[@]}"
fi
