#!/usr/bin/env bash
# Checks what `cmake --install` puts on a machine and the Debian package made from the same rules:
#   1. the install into a staging folder: every file in its place; desktop-file-validate on the menu entry and
#      appstreamcli validate --no-net on the metainfo (without a network the plain validate fails on every
#      address);
#   2. cpack -G DEB: the dependencies come from dpkg-shlibdeps; lintian finds no error;
#   3. the package installed with apt-get, the installed program started once on a virtual X server until its
#      window is mapped, and the package removed again (also when a step fails).
#
#   bash scripts/paket_pruefen.sh [BUILDORDNER]     (default build/release, already built)
#
# Step 3 installs into /usr: it runs as root, or through sudo.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$(pwd)
BUILD=$(realpath "${1:-build/release}")
ID=$(sed -n 's/^TINTORA_DESKTOP_ID:STRING=//p' "$BUILD/CMakeCache.txt")
[ -n "$ID" ] || { echo "paket_pruefen: $BUILD is not a configured build" >&2; exit 1; }

if [ "$(id -u)" -eq 0 ]; then
    als_root=()
else
    als_root=(sudo)
fi

# --- 1. the install ---------------------------------------------------------------------------------------
STAGING="$BUILD/installation"
rm -rf "$STAGING"
DESTDIR="$STAGING" cmake --install "$BUILD" --prefix /usr >/dev/null
MODUL=$(sed -n 's/^TINTORA_MODULORDNER:INTERNAL=//p' "$BUILD/CMakeCache.txt")
for datei in bin/Tintora "$MODUL/libtintora_ton.so" "share/applications/$ID.desktop" \
    "share/icons/hicolor/scalable/apps/$ID.svg" "share/metainfo/$ID.metainfo.xml" \
    share/man/man1/Tintora.1.gz share/doc/tintora/copyright share/doc/tintora/changelog.gz share/doc/tintora/tintora-hauptfenster.png; do
    if [ ! -s "$STAGING/usr/$datei" ]; then
        echo "paket_pruefen: the install has no /usr/$datei" >&2
        exit 1
    fi
done
desktop-file-validate "$STAGING/usr/share/applications/$ID.desktop"
appstreamcli validate --no-net --pedantic "$STAGING/usr/share/metainfo/$ID.metainfo.xml"
echo "paket_pruefen: install, menu entry and metainfo are valid"

# --- 2. the Debian package --------------------------------------------------------------------------------
rm -f "$BUILD"/tintora_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
PAKETE=("$BUILD"/tintora_*.deb)
PAKET=${PAKETE[0]}
[ -f "$PAKET" ] || { echo "paket_pruefen: cpack made no package" >&2; exit 1; }
ABHAENGIG=$(dpkg-deb -f "$PAKET" Depends)
echo "paket_pruefen: $(basename "$PAKET") depends on: $ABHAENGIG"
# libc6 and Qt's libraries come only from dpkg-shlibdeps, with their least versions; the plug-ins the program
# loads lie in libqt6gui6, libqt6svg6 and libqt6multimedia6 (the last one named through the sound module).
for paket in "libc6 (>=" "libqt6widgets6 (>=" "libqt6gui6 (>=" "libqt6svg6 (>=" "libqt6multimedia6 (>=" \
    qt6-translations-l10n; do
    case "$ABHAENGIG" in
    *"$paket"*) ;;
    *)
        echo "paket_pruefen: the package does not depend on $paket" >&2
        exit 1
        ;;
    esac
done
lintian --fail-on error --tag-display-limit 0 "$PAKET"
echo "paket_pruefen: lintian finds no error"

# --- 3. installed, started, removed -----------------------------------------------------------------------
ARBEIT=$(mktemp -d)
xvfb_pid=""
programm_pid=""
# shellcheck disable=SC2317 # called by the EXIT trap
aufraeumen() {
    prozesse_beenden "$programm_pid" "$xvfb_pid"
    if dpkg-query -W -f='${db:Status-Status}' tintora 2>/dev/null | grep -qx installed; then
        "${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q tintora >/dev/null
    fi
    rm -rf "$ARBEIT"
}
# shellcheck source=scripts/xvfb.sh
source "$ROOT/scripts/xvfb.sh"
trap aufraeumen EXIT

"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$PAKET" \
    >"$ARBEIT/apt.log" 2>&1 || { cat "$ARBEIT/apt.log" >&2; exit 1; }
[ "$(/usr/bin/Tintora --version)" = "Tintora $(dpkg-deb -f "$PAKET" Version)" ] ||
    { echo "paket_pruefen: /usr/bin/Tintora --version says: $(/usr/bin/Tintora --version)" >&2; exit 1; }

xvfb_starten "$ARBEIT/anzeige" "$ARBEIT/xvfb.log" paket_pruefen
for ordner in home config data cache runtime; do
    mkdir -p "$ARBEIT/$ordner"
done
chmod 700 "$ARBEIT/runtime"
env -u WAYLAND_DISPLAY DISPLAY="$ANZEIGE" QT_QPA_PLATFORM=xcb HOME="$ARBEIT/home" \
    XDG_CONFIG_HOME="$ARBEIT/config" XDG_DATA_HOME="$ARBEIT/data" XDG_CACHE_HOME="$ARBEIT/cache" \
    XDG_RUNTIME_DIR="$ARBEIT/runtime" /usr/bin/Tintora >"$ARBEIT/programm.log" 2>&1 &
programm_pid=$!
if ! DISPLAY="$ANZEIGE" timeout 30 xdotool search --sync --onlyvisible --pid "$programm_pid" >/dev/null; then
    echo "paket_pruefen: the installed program showed no window within 30 s; its output:" >&2
    cat "$ARBEIT/programm.log" >&2
    exit 1
fi
echo "paket_pruefen: the installed /usr/bin/Tintora mapped its window"
kill "$programm_pid"
wait "$programm_pid" 2>/dev/null || true
programm_pid=""

"${als_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -q tintora >/dev/null
for datei in /usr/bin/Tintora "/usr/share/applications/$ID.desktop" "/usr/$MODUL"; do
    if [ -e "$datei" ]; then
        echo "paket_pruefen: $datei is still there after removing the package" >&2
        exit 1
    fi
done
echo "paket_pruefen: installed, started and removed again"
