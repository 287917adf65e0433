#!/usr/bin/env bash
# Installs what is missing, builds Tintora and runs every test:
#   1. Release build (build/release) with tests and benchmarks: ctest, the install and the Debian package
#      (scripts/paket_pruefen.sh), one short run of the benchmarks, and the start-up measured against a bare
#      Qt window (bench/start_messen.sh);
#   2. the fuzz targets built with clang and libFuzzer (build/fuzz), each run for a bounded time;
#   3. Debug build with AddressSanitizer and UndefinedBehaviorSanitizer (build/asan): ctest, then the long run of
#      random user actions against the instrumented program (label dauerlauf).
# Exits non-zero on the first failure.
set -euo pipefail

cd "$(dirname "${BASH_SOURCE[0]}")/.."
ROOT=$(pwd)
JOBS=$(nproc)

bash "$ROOT/scripts/install-deps.sh"

# The window tests and the benchmarks show the real window; no display is needed.
export QT_QPA_PLATFORM=offscreen

abschnitt() {
    echo
    echo "=== $* ==="
}

# ctest: fail when no test was found, and stop a hanging test after five minutes.
tests_laufen() {
    local ordner=$1
    shift
    ctest --test-dir "$ordner" --output-on-failure --no-tests=error --timeout 300 "$@"
}

# --- Release ------------------------------------------------------------------------------------------------------
abschnitt "Release build (build/release)"
cmake -S "$ROOT" -B "$ROOT/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTINTORA_TESTS=ON -DTINTORA_BENCH=ON -DTINTORA_SANITIZE=OFF
cmake --build "$ROOT/build/release" -j "$JOBS"

abschnitt "Tests (Release)"
tests_laufen "$ROOT/build/release"

abschnitt "Install, menu entry, metainfo and the Debian package (Release)"
bash "$ROOT/scripts/paket_pruefen.sh" "$ROOT/build/release"

abschnitt "Benchmarks, one short run (Release)"
"$ROOT/build/release/bench/tintora_bench" --benchmark_min_time=0.01

abschnitt "Screen loupe on a 1920 x 1080 X display (Release, Xvfb)"
(
    # shellcheck source=scripts/xvfb.sh
    source "$ROOT/scripts/xvfb.sh"
    mkdir -p "$ROOT/build/release/lupe"
    xvfb_starten "$ROOT/build/release/lupe/anzeige" "$ROOT/build/release/lupe/xvfb.log" lupe 1920x1080x24
    trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
    DISPLAY="$ANZEIGE" QT_QPA_PLATFORM=xcb "$ROOT/build/release/bench/tintora_bench" --benchmark_filter='^Lupe'
)

abschnitt "Start-up against a bare Qt window (Release, Xvfb)"
bash "$ROOT/bench/start_messen.sh" "$ROOT/build/release"

# --- fuzz targets: clang, libFuzzer, AddressSanitizer + UndefinedBehaviorSanitizer --------------------------------
# Each target runs for FUZZ_SEKUNDEN seconds, starting from its seed files. New inputs go to build/fuzz/korpus/,
# an input that breaks a rule to build/fuzz/funde/. (The Release and sanitizer builds replay the seed files too.)
FUZZ_SEKUNDEN=${FUZZ_SEKUNDEN:-30}
abschnitt "Fuzz targets (clang + libFuzzer, ${FUZZ_SEKUNDEN} s each)"
cmake -S "$ROOT/fuzz" -B "$ROOT/build/fuzz" -G Ninja -DCMAKE_CXX_COMPILER=clang++
cmake --build "$ROOT/build/fuzz" -j "$JOBS"
for quelle in "$ROOT"/fuzz/*_fuzz.cpp; do
    ziel=$(basename "$quelle" _fuzz.cpp)
    korpus="$ROOT/build/fuzz/korpus/$ziel"
    mkdir -p "$korpus" "$ROOT/build/fuzz/funde"
    log="$ROOT/build/fuzz/$ziel.log"
    if ! "$ROOT/build/fuzz/${ziel}_fuzz" -max_total_time="$FUZZ_SEKUNDEN" -max_len=4096 \
        -artifact_prefix="$ROOT/build/fuzz/funde/$ziel-" "$korpus" "$ROOT/fuzz/seeds/$ziel" >"$log" 2>&1; then
        tail -n 60 "$log" >&2
        echo "fuzz target $ziel failed; the input is in build/fuzz/funde/" >&2
        exit 1
    fi
    echo "$ziel: $(grep -E '^Done [0-9]+ runs' "$log" | tail -n1), corpus $(find "$korpus" -type f | wc -l) files"
done

# --- AddressSanitizer + UndefinedBehaviorSanitizer ----------------------------------------------------------------
# The options are set before the build too: the build runs the test programs to list their tests, and the
# resource generator to make the pictures and sounds.
export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export LSAN_OPTIONS="suppressions=$ROOT/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

abschnitt "Sanitizer build (build/asan)"
cmake -S "$ROOT" -B "$ROOT/build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DTINTORA_TESTS=ON -DTINTORA_BENCH=OFF -DTINTORA_SANITIZE=ON -DTINTORA_BILDSCHIRMFOTO=OFF
cmake --build "$ROOT/build/asan" -j "$JOBS"

abschnitt "Tests (AddressSanitizer + UndefinedBehaviorSanitizer)"
tests_laufen "$ROOT/build/asan" -LE dauerlauf

# A few thousand random user actions on the instrumented program under Xvfb (tests/e2e/test_dauerlauf.py);
# its own ctest limit (900 s) holds.
abschnitt "Long run of random actions (AddressSanitizer + UndefinedBehaviorSanitizer, Xvfb)"
tests_laufen "$ROOT/build/asan" -L dauerlauf

abschnitt "All tests passed"
