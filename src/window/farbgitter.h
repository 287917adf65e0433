#pragma once
// The square grid of the colour fields: how many columns and rows f fields take and how large each field is
// in an area of a given size. The fields' places follow from it by arithmetic.
#include <cstddef>

namespace tintora {

struct Farbgitter {
    int spalten = 0;  // k = sqrt(f) rounded to the nearest whole number
    int zeilen = 0;   // k, plus 1 when k*k < f
    float breite = 0; // field width in twips = area width / k, rounded to whole twips (half to even)
    float hoehe = 0;  // field height = area height / rows, likewise
    friend bool operator==(const Farbgitter&, const Farbgitter&) = default;
};

// The grid for f fields in an area of the given size in twips; f == 0 gives all zero (nothing is placed).
// Field i (from 1) lies in column (i-1) mod k, row (i-1) div k, at left = column*breite, top = row*hoehe.
// A negative or not finite area size gives fields of size 0 in that direction. A count whose columns or rows
// would not fit an int gives all zero, as no field could be placed.
Farbgitter farbgitter(std::size_t f, float breite, float hoehe);

} // namespace tintora
