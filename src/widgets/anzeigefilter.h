#pragma once
// A filter on what a control paints, not on what it keeps: the colour pots, the colour sample and the colour
// fields pass the colours they fill with through it while painting (a simulated colour vision). The colours
// themselves, and every number, text and file made from them, stay as they are. One filter is shared by the
// controls that show it; the controller that owns it repaints them after a change.
#include <QColor>
#include <QRgb>
#include <functional>
#include <memory>

namespace tintora {

class Anzeigefilter {
public:
    using Funktion = std::function<QRgb(QRgb)>; // gets and gives opaque colours

    // Nothing: every colour is painted as it is.
    void setze(Funktion f) {
        funktion_ = std::move(f);
        hatLetzte_ = false;
        ++stand_;
    }
    bool aktiv() const { return static_cast<bool>(funktion_); }
    // Counts the changes: a control that keeps filtered colours makes them anew when it changed.
    unsigned stand() const { return stand_; }

    // The colour as painted; alpha stays. The last colour is kept, as neighbouring fields often repeat it.
    QRgb operator()(QRgb farbe) const {
        if (!funktion_)
            return farbe;
        if (!hatLetzte_ || farbe != letzteEin_) {
            letzteEin_ = farbe;
            letzteAus_ = (funktion_(farbe | 0xFF000000u) & 0x00FFFFFFu) | (farbe & 0xFF000000u);
            hatLetzte_ = true;
        }
        return letzteAus_;
    }
    QColor operator()(const QColor& farbe) const {
        return aktiv() ? QColor::fromRgba((*this)(farbe.rgba())) : farbe;
    }

private:
    Funktion funktion_;
    unsigned stand_ = 0;
    mutable bool hatLetzte_ = false;
    mutable QRgb letzteEin_ = 0;
    mutable QRgb letzteAus_ = 0;
};

// What a control holds: no filter, or the shared one.
using AnzeigefilterZeiger = std::shared_ptr<const Anzeigefilter>;

// The colour as a control with the filter `f` (or none) paints it.
inline QColor angezeigt(const AnzeigefilterZeiger& f, const QColor& farbe) {
    return f ? (*f)(farbe) : farbe;
}

} // namespace tintora
