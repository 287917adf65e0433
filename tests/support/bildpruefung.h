#pragma once
// Questions tests ask of a drawn picture.
#include <QImage>

namespace tintora::test {

// The number of pixels that are not fully transparent.
inline int gemalt(const QImage& bild) {
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            n += qAlpha(bild.pixel(x, y)) != 0;
    return n;
}

} // namespace tintora::test
