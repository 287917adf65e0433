#include "window/hervorhebung.h"

#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

namespace {
void tauschen(QWidget* ruhend, QWidget* aktiv) {
    ruhend->hide();
    aktiv->show();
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
    s.OK1->show();
    s.OK1B->hide();
    s.OK->show();
    s.OKB->hide();
    s.Label4->show();
    s.Label8->hide();
    s.FrameFarbeAus->show();
    s.FrameFarbeAusB->hide();
    // The tools symbol comes back like the others: the tools panel is reached only through it.
    s.ImageW->show();
    s.ImageWB->hide();
    s.W1.fuerAlle([](Bezeichnung* w, int) { w->setzeTransparent(true); });
    s.W2->setzeTransparent(true);
    if (Bezeichnung* w0 = s.W1(0))
        s.LabelMerken->setzeVordergrund(w0->vordergrund());
}

void Hervorhebung::ImageW_MouseMove() {
    tauschen(s_.ImageW, s_.ImageWB);
}

} // namespace tintora
