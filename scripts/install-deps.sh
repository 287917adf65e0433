#!/usr/bin/env bash
# Installs the Debian 12 packages that Tintora needs to build, run and test, but only those that are missing.
# Safe to run again and again: when everything is there it installs nothing and does not touch apt's lists.
# Runs as root, or through sudo when started by another user.
set -euo pipefail

PAKETE=(
    build-essential    # g++ and make
    cmake
    ninja-build
    qt6-base-dev       # Core, Gui, Widgets, DBus, Test; brings the xcb and offscreen platform plugins
    qt6-svg-dev        # the SVG icons
    qt6-multimedia-dev # the switch sounds (QSoundEffect); brings the GStreamer and FFmpeg media plugins
    libgl-dev          # Qt6::Gui's CMake package looks for OpenGL
    qt6-translations-l10n # Qt's German texts (qtbase_de.qm): "Abbrechen" in the dialogs
    libgtest-dev
    libgmock-dev
    libbenchmark-dev
    dbus-daemon        # dbus-run-session: a private session bus for the portal tests
    xvfb               # a virtual display for scripts/run.sh and bench/start_messen.sh
    libxcb1-dev        # the X client of bench/start_messen.sh that waits for the mapped window
    xauth              # used by xvfb-run
    xdotool            # the end-to-end tests: pointer and key events, window look-up
    xclip              # the end-to-end tests: reading and setting the X clipboard
    python3-pil        # the end-to-end tests: reading pixels of a screenshot
    at-spi2-core       # the end-to-end tests: the assistive-technology bus a screen reader listens on
    python3-pyatspi    # the end-to-end tests: reading the window's tree as a screen reader does
    desktop-file-utils # desktop-file-validate: the installed menu entry
    appstream          # appstreamcli validate: the installed metainfo
    dpkg-dev           # dpkg-shlibdeps: the Debian package's library dependencies (cpack -G DEB)
    file               # cpack -G DEB finds the package's programs and libraries with it
    lintian            # checks the Debian package
    gstreamer1.0-plugins-base # the sounds at run time; the Debian package depends on it
    clang-format
    clang              # the fuzz targets (libFuzzer)
    libclang-rt-14-dev # libFuzzer's runtime and clang's sanitizer runtimes
)

ist_installiert() {
    dpkg-query -W -f='${db:Status-Status}\n' "$1" 2>/dev/null | grep -qx installed
}

fehlend=()
for paket in "${PAKETE[@]}"; do
    if ! ist_installiert "$paket"; then
        fehlend+=("$paket")
    fi
done

if [ "${#fehlend[@]}" -eq 0 ]; then
    echo "install-deps: all ${#PAKETE[@]} packages are installed"
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    als_root=()
elif command -v sudo >/dev/null 2>&1; then
    als_root=(sudo)
else
    echo "install-deps: missing packages: ${fehlend[*]}" >&2
    echo "install-deps: run this script as root (or install sudo) to install them" >&2
    exit 1
fi

echo "install-deps: installing ${fehlend[*]}"
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${fehlend[@]}"

noch_fehlend=()
for paket in "${fehlend[@]}"; do
    if ! ist_installiert "$paket"; then
        noch_fehlend+=("$paket")
    fi
done
if [ "${#noch_fehlend[@]}" -ne 0 ]; then
    echo "install-deps: still missing after apt-get install: ${noch_fehlend[*]}" >&2
    exit 1
fi
echo "install-deps: done"
