/*
 * Builds an uncompressed BMP file in memory from a raw 8- or 24-bit picture. It writes a 14-byte
 * file header, a 40-byte info header, a 256-entry palette for 8 bits, and then the rows from last
 * to first. A picture that fails the size and depth check gives an empty vector.
 */
#include "pictures/bmp_schreiber.h"

#include "system/bytes_schreiben.h"

#include <cstddef>

namespace tintora {

namespace {

constexpr std::uint32_t DateikopfBytes = 14;
constexpr std::uint32_t InfokopfBytes = 40;
constexpr std::uint32_t PalettenEintraege = 256;
constexpr std::int32_t PunkteProMeter = 3780; // 96 dpi

bool gueltig(const RohBild& bild) {
    if (bild.breite <= 0 || bild.hoehe <= 0) {
        return false;
    }
    if (bild.bitsProPixel != 8 && bild.bitsProPixel != 24) {
        return false;
    }
    // The buffer must hold exactly zeilenBytes per row times the height, so the row copies below
    // stay inside it.
    const auto erwartet = static_cast<std::size_t>(bild.zeilenBytes()) * static_cast<std::size_t>(bild.hoehe);
    return bild.pixel.size() == erwartet;
}

} // namespace

std::vector<std::uint8_t> alsBmp(const RohBild& bild) {
    if (!gueltig(bild)) {
        return {};
    }
    const bool mitPalette = bild.bitsProPixel == 8;
    const auto zeilenBytes = static_cast<std::uint32_t>(bild.zeilenBytes());
    const auto bildBytes = zeilenBytes * static_cast<std::uint32_t>(bild.hoehe);
    const std::uint32_t paletteBytes = mitPalette ? PalettenEintraege * 4 : 0;
    // An 8-bit picture's pixels start at 14 + 40 + 1024 = 1078; a 24-bit one's start at 54.
    const std::uint32_t pixelAnfang = DateikopfBytes + InfokopfBytes + paletteBytes;
    const std::uint32_t dateiBytes = pixelAnfang + bildBytes;

    std::vector<std::uint8_t> datei;
    datei.reserve(dateiBytes);

    // BITMAPFILEHEADER
    datei.push_back('B');
    datei.push_back('M');
    schreibe32(datei, dateiBytes);
    schreibe16(datei, 0);
    schreibe16(datei, 0);
    schreibe32(datei, pixelAnfang);

    // BITMAPINFOHEADER; a positive height means the rows are stored bottom-up.
    schreibe32(datei, InfokopfBytes);
    schreibe32(datei, static_cast<std::uint32_t>(bild.breite));
    schreibe32(datei, static_cast<std::uint32_t>(bild.hoehe));
    schreibe16(datei, 1); // planes
    schreibe16(datei, static_cast<std::uint16_t>(bild.bitsProPixel));
    schreibe32(datei, 0); // BI_RGB, uncompressed
    schreibe32(datei, bildBytes);
    schreibe32(datei, static_cast<std::uint32_t>(PunkteProMeter));
    schreibe32(datei, static_cast<std::uint32_t>(PunkteProMeter));
    schreibe32(datei, mitPalette ? PalettenEintraege : 0); // colours used
    schreibe32(datei, 0);                                  // all colours important

    if (mitPalette) {
        for (std::uint32_t i = 0; i < PalettenEintraege; ++i) {
            // Entries are read as 0xRRGGBB; a palette shorter than 256 is filled with zero
            // entries.
            const std::uint32_t farbe = i < bild.palette.size() ? bild.palette[i] : 0;
            datei.push_back(static_cast<std::uint8_t>(farbe & 0xFF));         // blue
            datei.push_back(static_cast<std::uint8_t>((farbe >> 8) & 0xFF));  // green
            datei.push_back(static_cast<std::uint8_t>((farbe >> 16) & 0xFF)); // red
            datei.push_back(0);
        }
    }

    // Rows go out last to first to match the positive height written above. Each row copies
    // zeilenBytes as given, so any row padding must already be in the pixels.
    for (int y = bild.hoehe - 1; y >= 0; --y) {
        const auto anfang = bild.pixel.begin() + static_cast<std::ptrdiff_t>(y) * zeilenBytes;
        datei.insert(datei.end(), anfang, anfang + zeilenBytes);
    }
    return datei;
}

} // namespace tintora
