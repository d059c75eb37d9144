#!/usr/bin/env bash
# Installs what a fresh Debian 12 machine lacks, builds the program folder,
# then starts the program (run), runs the whole test suite (test) or makes
# the Debian package (package).
set -euo pipefail
cd "$(dirname "$0")"

packages=(build-essential dpkg-dev cmake qt6-base-dev qt6-webengine-dev qt6-charts-dev qt6-svg-dev libsqlcipher-dev sqlcipher
          libgl-dev fonts-noto-cjk qt6-translations-l10n xvfb xauth lintian appstream poppler-utils
          openbox xdotool)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"

case "${1:-run}" in
  run)
    # Without a display, start on a virtual one.
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
      echo "No display: the program runs on an invisible virtual one (xvfb-run); Ctrl+C stops it." >&2
      exec xvfb-run -a -s "-screen 0 1280x800x24" build/program/Lc_Pc
    fi
    exec build/program/Lc_Pc ;;
  test)
    # Window suites run on virtual X displays of their own, the others offscreen.
    cd build && ctest --output-on-failure -j2 ;;
  package)
    cd build && cpack ;;
  *)
    echo "usage: $0 [run|test|package]" >&2; exit 2 ;;
esac
