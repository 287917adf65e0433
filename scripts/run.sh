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

# --- no display: a virtual X server, the program on it, and a screenshot --------------------------------------
LOG="$BUILD/tintora-lauf.log"
XVFB_LOG="$BUILD/xvfb.log"
ANZEIGE_DATEI=$(mktemp)
xvfb_pid=""
programm_pid=""

# shellcheck disable=SC2317 # called by the EXIT trap
beenden() {
    local pid
    for pid in "$programm_pid" "$xvfb_pid"; do
        if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null || true
            for _ in $(seq 50); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
            kill -9 "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -f "$ANZEIGE_DATEI"
}
trap beenden EXIT

# shellcheck source=scripts/xvfb.sh
source "$ROOT/scripts/xvfb.sh"
xvfb_starten "$ANZEIGE_DATEI" "$XVFB_LOG" run.sh
DISPLAY=$ANZEIGE
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
echo "run.sh: virtual display $DISPLAY"

"$PROGRAMM" >"$LOG" 2>&1 &
programm_pid=$!

programm_lebt() {
    kill -0 "$programm_pid" 2>/dev/null
}
programm_tot() {
    local rc=0
    wait "$programm_pid" || rc=$?
    programm_pid=""
    echo "run.sh: Tintora ended (exit status $rc) before the screenshot; its output:" >&2
    cat "$LOG" >&2 || true
    exit 1
}

# Wait (at most 30 s) until something is drawn on the screen, then give the window a moment to settle.
erschienen=0
for _ in $(seq 120); do
    programm_lebt || programm_tot
    rc=0
    "$FOTO_WERKZEUG" "$FOTO" 2>/dev/null || rc=$?
    if [ "$rc" -eq 0 ]; then
        erschienen=1
        break
    fi
    sleep 0.25
done
if [ "$erschienen" -ne 1 ]; then
    echo "run.sh: no window appeared on $DISPLAY within 30 s; output of Tintora:" >&2
    cat "$LOG" >&2 || true
    exit 1
fi
sleep 2
programm_lebt || programm_tot
"$FOTO_WERKZEUG" "$FOTO"
programm_lebt || programm_tot

echo "Screenshot: $FOTO"
exit 0
