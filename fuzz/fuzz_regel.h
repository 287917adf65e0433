#pragma once
// A rule of a fuzz target: when it is broken, the target names the file and line and aborts, so that
// libFuzzer keeps the input.
#include <cstdio>
#include <cstdlib>

inline void pruefen(bool bedingung, int zeile = __builtin_LINE(), const char* datei = __builtin_FILE()) {
    if (bedingung)
        return;
    std::fprintf(stderr, "Regel verletzt: %s:%d\n", datei, zeile);
    std::abort();
}
