#!/usr/bin/env bash
# Starts the program on a virtual X server of its own (Xvfb), waits until its window is drawn, lets it settle,
# and saves the window as a PNG picture with the build's screenshot tool; then ends the program and the server.
#
#   bash scripts/fensterfoto.sh [--leer] PROGRAMM FOTOWERKZEUG DATEI.png
#
# --leer: the program starts with empty settings in a temporary home (the build's screenshot for the metainfo);
# without it, with the caller's own (scripts/run.sh). Exit status 0 saved, 1 not.
set -euo pipefail

leer=0
if [ "${1:-}" = "--leer" ]; then
    leer=1
    shift
fi
if [ "$#" -ne 3 ]; then
    echo "Aufruf: fensterfoto.sh [--leer] PROGRAMM FOTOWERKZEUG DATEI.png" >&2
    exit 1
fi
PROGRAMM=$1
FOTO_WERKZEUG=$2
FOTO=$3

ARBEIT=$(mktemp -d)
LOG="$ARBEIT/programm.log"
xvfb_pid=""
programm_pid=""

# shellcheck disable=SC2317 # called by the EXIT trap
beenden() {
    prozesse_beenden "$programm_pid" "$xvfb_pid"
    rm -rf "$ARBEIT"
}
trap beenden EXIT

# shellcheck source=scripts/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
xvfb_starten "$ARBEIT/anzeige" "$ARBEIT/xvfb.log" fensterfoto.sh
export DISPLAY=$ANZEIGE
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
if [ "$leer" -eq 1 ]; then
    for ordner in home config data cache runtime; do
        mkdir -p "$ARBEIT/$ordner"
    done
    chmod 700 "$ARBEIT/runtime"
    export HOME="$ARBEIT/home" XDG_CONFIG_HOME="$ARBEIT/config" XDG_DATA_HOME="$ARBEIT/data"
    export XDG_CACHE_HOME="$ARBEIT/cache" XDG_RUNTIME_DIR="$ARBEIT/runtime"
fi

"$PROGRAMM" >"$LOG" 2>&1 &
programm_pid=$!

programm_lebt() {
    kill -0 "$programm_pid" 2>/dev/null
}
programm_tot() {
    local rc=0
    wait "$programm_pid" || rc=$?
    programm_pid=""
    echo "fensterfoto.sh: $PROGRAMM ended (exit status $rc) before the screenshot; its output:" >&2
    cat "$LOG" >&2 || true
    exit 1
}

# Wait (at most 30 s) until something is drawn on the screen, then give the window a moment to settle.
erschienen=0
for _ in $(seq 120); do
    programm_lebt || programm_tot
    rc=0
    "$FOTO_WERKZEUG" --fenster "$FOTO" 2>/dev/null || rc=$?
    if [ "$rc" -eq 0 ]; then
        erschienen=1
        break
    fi
    sleep 0.25
done
if [ "$erschienen" -ne 1 ]; then
    echo "fensterfoto.sh: no window appeared on $DISPLAY within 30 s; output of $PROGRAMM:" >&2
    cat "$LOG" >&2 || true
    exit 1
fi
sleep 2
programm_lebt || programm_tot
"$FOTO_WERKZEUG" --fenster "$FOTO"
programm_lebt || programm_tot
