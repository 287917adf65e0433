#!/usr/bin/env bash
# Installs what is missing, builds Tintora (Release, build/release) and starts it.
# With a display ($DISPLAY or $WAYLAND_DISPLAY) the program runs in the foreground as usual.
# Without one it runs under a virtual X server (Xvfb): the script waits for the window, saves a screenshot
# as build/release/tintora-bildschirm.png, prints its path, then ends the program and the X server.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$(pwd)
BUILD="$ROOT/build/release"
JOBS=$(nproc)

bash "$ROOT/scripts/install-deps.sh"

cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build "$BUILD" -j "$JOBS" --target tintora tintora_bildschirmfoto

PROGRAMM="$BUILD/Tintora"
FOTO_WERKZEUG="$BUILD/tools/tintora_bildschirmfoto"
FOTO="$BUILD/tintora-bildschirm.png"

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
    exec "$PROGRAMM"
fi

# --- no display: a virtual X server, the program on it, and a screenshot of its window ----------------------
bash "$ROOT/scripts/fensterfoto.sh" "$PROGRAMM" "$FOTO_WERKZEUG" "$FOTO"
echo "Screenshot: $FOTO"
