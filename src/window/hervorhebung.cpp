#include "window/hervorhebung.h"

#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

namespace {
void tauschen(QWidget* ruhend, QWidget* aktiv) {
    ruhend->hide();
    aktiv->show();
}

// From the keyboard, the idle symbol of a pair brings up the active one, as pointing at it does, and hands
// it the focus; the active one's own click then acts. The mouse never clicks the idle one: it is gone as
// soon as the pointer is over it.
void tastenpaar(QObject* steuerung, QWidget* ruhend, QWidget* aktiv, const QString& name,
                const QString& beschreibung) {
    zugaenglich(ruhend, QAccessible::Button, name, beschreibung);
    tastbar(ruhend);
    tastbar(aktiv);
    bei(maus(ruhend), &MausEreignisse::klick, steuerung, [ruhend, aktiv] {
        tauschen(ruhend, aktiv);
        aktiv->setFocus(Qt::OtherFocusReason);
    });
}

// Hides the active symbol of a pair and shows the idle one; the focus that the active one had goes to the
// idle one, not to whatever follows in the Tab order.
void zuruecktauschen(QWidget* ruhend, QWidget* aktiv) {
    const bool fokus = aktiv->hasFocus();
    ruhend->show();
    aktiv->hide();
    if (fokus)
        ruhend->setFocus(Qt::OtherFocusReason);
}
} // namespace

Hervorhebung::Hervorhebung(Form1Steuerelemente& s) : s_(s) {
    auto zuruecksetzen = [this] {
        Nullschalter();
    };
    for (QWidget* hintergrund : {static_cast<QWidget*>(s.Image4), static_cast<QWidget*>(s.Frame6Farbe),
                                 static_cast<QWidget*>(s.Label2)})
        bei(maus(hintergrund), &MausEreignisse::bewegt, this, zuruecksetzen);
    s.F1.verbinde([this, zuruecksetzen](Bildelement* f, int) {
        bei(maus(f), &MausEreignisse::bewegt, this, zuruecksetzen);
    });

    bei(maus(s.OK1), &MausEreignisse::bewegt, this, [&s] { tauschen(s.OK1, s.OK1B); });
    bei(maus(s.OK), &MausEreignisse::bewegt, this, [&s] { tauschen(s.OK, s.OKB); });
    bei(maus(s.ImageW), &MausEreignisse::bewegt, this, [this] { ImageW_MouseMove(); });
    tastenpaar(this, s.OK1, s.OK1B, QStringLiteral("Einfügen"),
               QStringLiteral("Eingabe: Symbol zum Einfügen aus der Zwischenablage zeigen"));
    tastenpaar(this, s.OK, s.OKB, QStringLiteral("Kopieren"),
               QStringLiteral("Eingabe: Symbol zum Kopieren in die Zwischenablage zeigen"));

    // The gradient labels and W2 show their back colour behind the "W" while the mouse is over them.
    auto aufleuchten = [this](Bezeichnung* w) {
        Nullschalter();
        if (w->transparent())
            w->setzeTransparent(false);
    };
    s.W1.verbinde([this, aufleuchten](Bezeichnung* w, int) {
        bei(maus(w), &MausEreignisse::bewegt, this, [w, aufleuchten] { aufleuchten(w); });
    });
    bei(maus(s.W2), &MausEreignisse::bewegt, this, [&s, aufleuchten] { aufleuchten(s.W2); });
    bei(maus(s.LabelMerken), &MausEreignisse::bewegt, this, [this, &s] {
        Nullschalter();
        if (s.LabelMerken->vordergrund() != Weiss)
            s.LabelMerken->setzeVordergrund(Weiss);
    });
}

void Hervorhebung::Nullschalter() {
    auto& s = s_;
    zuruecktauschen(s.OK1, s.OK1B);
    zuruecktauschen(s.OK, s.OKB);
    s.Label4->show();
    s.Label8->hide();
    zuruecktauschen(s.FrameFarbeAus, s.FrameFarbeAusB);
    // The tools symbol comes back like the others: the tools panel is reached only through it.
    zuruecktauschen(s.ImageW, s.ImageWB);
    s.W1.fuerAlle([](Bezeichnung* w, int) { w->setzeTransparent(true); });
    s.W2->setzeTransparent(true);
    if (Bezeichnung* w0 = s.W1(0))
        s.LabelMerken->setzeVordergrund(w0->vordergrund());
}

void Hervorhebung::ImageW_MouseMove() {
    tauschen(s_.ImageW, s_.ImageWB);
}

} // namespace tintora
