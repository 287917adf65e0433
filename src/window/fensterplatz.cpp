/*
 * Keeps the twips last set for each side of the window and moves or resizes the window to their
 * rounded pixels. fensterTwips gives back those stored twips for each side only while the window
 * still stands at their pixel value. Once the pixels differ, for example after the user drags the
 * window, it converts the pixels instead. The width counts a fixed frame beyond the widget's own
 * width, which setzeFensterBreite takes off again before resizing.
 */
#include "window/fensterplatz.h"

#include <QWidget>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
int pixel(float twipsWert) {
    return static_cast<int>(std::lround(twipsWert / TwipsProPixel));
}
// The twips last asked for, as long as the window still stands at their pixels; otherwise the pixels.
float gehalten(float soll, int px) {
    return pixel(soll) == px ? soll : static_cast<float>(px) * TwipsProPixel;
}
bool festgelegt(const QWidget& w) {
    return w.isMaximized() || w.isMinimized() || w.isFullScreen();
}
} // namespace

Twips Fensterplatz::fensterTwips() const {
    const QWidget& f = fenster_;
    return {gehalten(soll_.links, f.x()), gehalten(soll_.oben, f.y()),
            gehalten(soll_.breite, f.width() + SeitenrahmenPixel), gehalten(soll_.hoehe, f.height())};
}

float Fensterplatz::innenBreite() const {
    return fensterTwips().breite - SeitenrahmenPixel * TwipsProPixel;
}

// While the window is maximized, minimized or full screen, each setter returns false and keeps the
// stored twips.
bool Fensterplatz::setzeFensterLinks(float t) {
    if (festgelegt(fenster_))
        return false;
    soll_.links = t;
    fenster_.move(pixel(t), fenster_.y());
    return true;
}

bool Fensterplatz::setzeFensterOben(float t) {
    if (festgelegt(fenster_))
        return false;
    soll_.oben = t;
    fenster_.move(fenster_.x(), pixel(t));
    return true;
}

bool Fensterplatz::setzeFensterBreite(float t) {
    if (festgelegt(fenster_) || t < 0)
        return false;
    soll_.breite = t;
    // The frame is taken off first and the result is clamped at 0. This matches fensterTwips
    // adding the frame back.
    fenster_.resize(std::max(pixel(t) - SeitenrahmenPixel, 0), fenster_.height());
    return true;
}

bool Fensterplatz::setzeFensterHoehe(float t) {
    if (festgelegt(fenster_) || t < 0)
        return false;
    soll_.hoehe = t;
    fenster_.resize(fenster_.width(), pixel(t));
    return true;
}

bool Fensterplatz::maximiert() const {
    return fenster_.isMaximized();
}

void Fensterplatz::maximieren() {
    fenster_.setWindowState((fenster_.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}

void Fensterplatz::normal() {
    fenster_.setWindowState(fenster_.windowState() &
                            ~(Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen));
}

} // namespace tintora
