#!/usr/bin/env bash
# Start-up of Tintora against a bare Qt window (bench/leeres_fenster.cpp), on a virtual X server of its own:
# the time from starting the process to its mapped top-level window, and the resident memory (VmRSS) at that
# moment, measured by bench/fenster_messen.cpp. After one warm-up start of each, the two programs take turns
# (ABBA order) for RUNDEN starts each; every start gets fresh HOME and XDG folders, so no settings are kept.
# Prints both medians and the ratios Tintora / bare window, and as a figure that a busy machine disturbs less,
# the CPU time the program's threads had used when the window was mapped.
#
#   bash bench/start_messen.sh [BUILDORDNER]     (default build/release; a Release build with TINTORA_BENCH)
#
# Environment: START_RUNDEN (default 9); START_PROGRAMM measures another build of Tintora instead (to compare
# before and after a change); START_EINSTELLUNGEN names a settings file that every start of Tintora begins with
# (for example twenty picture pots holding large photos). Exits non-zero only when a start could not be measured; the ratios are
# reported, never judged: the machines are shared and noisy.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
BUILD=$(realpath "${1:-build/release}")
RUNDEN=${START_RUNDEN:-9}
MESSER="$BUILD/bench/tintora_fenster_messen"
TINTORA=${START_PROGRAMM:-$BUILD/Tintora}
LEER="$BUILD/bench/tintora_leeres_fenster"
WARTEZEIT_MS=30000

for programm in "$MESSER" "$TINTORA" "$LEER"; do
    if [ ! -x "$programm" ]; then
        echo "start_messen: $programm is missing (build $BUILD with TINTORA_BENCH=ON)" >&2
        exit 1
    fi
done

ARBEIT=$(mktemp -d)
xvfb_pid=""
# shellcheck disable=SC2317 # called by the EXIT trap
aufraeumen() {
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

# shellcheck source=scripts/xvfb.sh
source scripts/xvfb.sh
xvfb_starten "$ARBEIT/anzeige" "$ARBEIT/xvfb.log" start_messen

# One start of $2 with fresh folders; appends "<ms> <kB> <CPU ms>" to the file $1.
lauf_nr=0
messen() {
    local ergebnis=$1 programm=$2 ordner zeile
    lauf_nr=$((lauf_nr + 1))
    ordner="$ARBEIT/lauf$lauf_nr"
    mkdir -p "$ordner/home" "$ordner/config" "$ordner/data" "$ordner/cache" "$ordner/runtime"
    chmod 700 "$ordner/runtime"
    # Tintora's settings of the start, e.g. pots holding photos of one's own (START_EINSTELLUNGEN).
    if [ -n "${START_EINSTELLUNGEN:-}" ] && [ "$programm" = "$TINTORA" ]; then
        mkdir -p "$ordner/config/Tintora"
        cp "$START_EINSTELLUNGEN" "$ordner/config/Tintora/Tintora.ini"
    fi
    if ! (cd "$ordner" && env -u WAYLAND_DISPLAY -u SESSION_MANAGER -u DBUS_SESSION_BUS_ADDRESS \
        DISPLAY="$ANZEIGE" QT_QPA_PLATFORM=xcb HOME="$ordner/home" XDG_CONFIG_HOME="$ordner/config" \
        XDG_DATA_HOME="$ordner/data" XDG_CACHE_HOME="$ordner/cache" XDG_RUNTIME_DIR="$ordner/runtime" \
        "$MESSER" "$WARTEZEIT_MS" "$programm" >"$ordner/messung" 2>"$ordner/fehler.log"); then
        echo "start_messen: could not measure $programm:" >&2
        cat "$ordner/fehler.log" >&2
        exit 1
    fi
    zeile=$(cat "$ordner/messung")
    if ! [[ "$zeile" =~ ^[0-9.]+\ [0-9]+\ [0-9.]+$ ]]; then
        echo "start_messen: unexpected measurement of $programm: '$zeile'" >&2
        exit 1
    fi
    echo "$zeile" >>"$ergebnis"
    rm -rf "$ordner"
}

# Warm-up: the first start reads the libraries from disk.
messen "$ARBEIT/aufwaermen" "$TINTORA"
messen "$ARBEIT/aufwaermen" "$LEER"
for runde in $(seq "$RUNDEN"); do
    if [ $((runde % 2)) -eq 1 ]; then
        messen "$ARBEIT/tintora" "$TINTORA"
        messen "$ARBEIT/leer" "$LEER"
    else
        messen "$ARBEIT/leer" "$LEER"
        messen "$ARBEIT/tintora" "$TINTORA"
    fi
done

# The median of column $2 of file $1.
median() {
    sort -g -k"$2,$2" "$1" | awk -v s="$2" '{ w[NR] = $s } END {
        if (NR % 2) printf "%.2f", w[(NR + 1) / 2]; else printf "%.2f", (w[NR / 2] + w[NR / 2 + 1]) / 2 }'
}
t_tintora=$(median "$ARBEIT/tintora" 1)
t_leer=$(median "$ARBEIT/leer" 1)
m_tintora=$(median "$ARBEIT/tintora" 2)
m_leer=$(median "$ARBEIT/leer" 2)
c_tintora=$(median "$ARBEIT/tintora" 3)
c_leer=$(median "$ARBEIT/leer" 3)

awk -v runden="$RUNDEN" -v tt="$t_tintora" -v tl="$t_leer" -v mt="$m_tintora" -v ml="$m_leer" \
    -v ct="$c_tintora" -v cl="$c_leer" 'BEGIN {
    printf "Start bis zum sichtbaren Fenster, Median aus %d Starts (Xvfb):\n", runden
    printf "  %-16s %9s %11s %12s\n", "", "Zeit", "Speicher", "CPU-Zeit"
    printf "  %-16s %6.1f ms %8.1f MB %9.1f ms\n", "Tintora", tt, mt / 1024, ct
    printf "  %-16s %6.1f ms %8.1f MB %9.1f ms\n", "Leeres Fenster", tl, ml / 1024, cl
    printf "  %-16s %9.2f %11.2f %12.2f   (Ziel: Zeit und Speicher höchstens 1.25)\n", "Verhältnis", tt / tl, mt / ml, ct / cl
}'
echo "Einzelwerte (ms kB CPU-ms):"
echo "  Tintora:        $(tr '\n' ',' <"$ARBEIT/tintora" | sed 's/,$//; s/,/, /g')"
echo "  Leeres Fenster: $(tr '\n' ',' <"$ARBEIT/leer" | sed 's/,$//; s/,/, /g')"
