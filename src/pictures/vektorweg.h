#pragma once
// Whether this build can hold the passes' AVX-512 way (x86-64 with GCC or clang); whether the processor
// running it has the instructions is asked at run time.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TINTORA_VEKTORWEG 1
#else
#define TINTORA_VEKTORWEG 0
#endif
