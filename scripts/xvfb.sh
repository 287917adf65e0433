# Sourced by scripts that need a virtual X server of their own.
#
# xvfb_starten DATEI LOG NAME [GROESSE]: starts Xvfb (screen GROESSE, default 1280x1024x24) on a free display (Xvfb picks the number itself and writes it to file
# descriptor 3, which goes to DATEI), waits for it and sets xvfb_pid and ANZEIGE (":N"). When it does not
# start, prints LOG and exits the script with 1. The caller ends xvfb_pid.
xvfb_starten() {
    local datei=$1 log=$2 wer=$3 groesse=${4:-1280x1024x24}
    Xvfb -displayfd 3 -screen 0 "$groesse" -nolisten tcp 3>"$datei" >"$log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$datei" ] && break
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.1
    done
    if [ ! -s "$datei" ]; then
        echo "$wer: Xvfb did not start" >&2
        cat "$log" >&2 || true
        exit 1
    fi
    ANZEIGE=":$(head -n1 "$datei")"
}

# prozesse_beenden PID...: ends each process still running (TERM, after 5 s KILL) and reaps it; empty PIDs and
# ended processes are passed over. For the EXIT traps of the scripts that start Xvfb and a program on it.
prozesse_beenden() {
    local pid
    for pid in "$@"; do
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
}
