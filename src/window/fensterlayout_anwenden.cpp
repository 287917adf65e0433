/*
 * Keeps the window laid out while it runs. Resize events of the inner area start Form_Resize,
 * which measures the window and copies each control's place into plaetze_. It then runs
 * fensterLayout and writes back only the places that changed. Finally it gives Picture2b the frame
 * of Picture2, fits the picture if asked to, and places the memo fields. The first width travels
 * through plaetze_ and back into m, so it is set only once across calls.
 */
#include "window/fensterlayout_anwenden.h"

#include "pictures/bild_einpassen.h"
#include "widgets/farbfelder.h"
#include "widgets/schritt.h"
#include "window/farbgitter.h"
#include "window/fensterplatz.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QEvent>
#include <QStatusBar>
#include <algorithm>

namespace tintora {

namespace {

void lesen(Platz& p, const QWidget* w) {
    if (w)
        p = twips(w);
    else
        p.reset();
}

template <class T> void lesen(std::vector<Platz>& p, const Steuerfeld<T>& feld) {
    // There is one slot for every index from 0 to obergrenze. Indexes without a control stay
    // empty, which the layout treats as missing; an obergrenze below 0 gives no slots.
    p.assign(static_cast<std::size_t>(std::max(feld.obergrenze() + 1, 0)), std::nullopt);
    feld.fuerAlle([&p](T* e, int n) { p[static_cast<std::size_t>(n)] = twips(e); });
}

void schreiben(const Platz& p, QWidget* w) {
    // Controls whose place is unchanged are not moved.
    if (w && p && *p != twips(w))
        setzeTwips(w, *p);
}

template <class T> void schreiben(const std::vector<Platz>& p, const Steuerfeld<T>& feld) {
    feld.fuerAlle([&p](T* e, int n) {
        // Elements beyond the slots that were read are left where they are.
        if (n < static_cast<int>(p.size()))
            schreiben(p[static_cast<std::size_t>(n)], e);
    });
}

// Runs `f` on every single control the layout handles with its place, and `g` on every control array.
template <class F, class G> void jederPlatz(Layoutplaetze& p, Form1Steuerelemente& s, F f, G g) {
    // The same list serves both reading and writing, so every control read is written back under
    // the same field.
    f(p.OK1, s.OK1);
    f(p.OK1B, s.OK1B);
    f(p.OK, s.OK);
    f(p.OKB, s.OKB);
    f(p.ImageW, s.ImageW);
    f(p.ImageWB, s.ImageWB);
    g(p.F1, s.F1);
    g(p.W1, s.W1);
    f(p.Frame1, s.Frame1);
    f(p.W2, s.W2);
    f(p.LabelMerken, s.LabelMerken);
    f(p.Image4, s.Image4);
    f(p.Image11, s.Image11);
    f(p.Frame6Farbe, s.Frame6Farbe);
    f(p.Picture1, s.Picture1);
    f(p.FrameFarbeAus, s.FrameFarbeAus);
    f(p.FrameFarbeAusB, s.FrameFarbeAusB);
    f(p.Picture2, s.Picture2);
    f(p.Picture2b, s.Picture2b);
    f(p.Label4, s.Label4);
    f(p.Label4b, s.Label4b);
    g(p.Topfschalter, s.Topfschalter);
    g(p.Topf, s.Topf);
    g(p.Bild, s.Bild);
    f(p.Pfeil, s.Pfeil);
    f(p.PfeilB, s.PfeilB);
    f(p.Image10, s.Image10);
    f(p.FrameW, s.FrameW);
    f(p.PictureW, s.PictureW);
    f(p.PictureW2, s.PictureW2);
    f(p.FarbeW, s.FarbeW);
    f(p.SliderW, s.SliderW);
    g(p.CommandW, s.CommandW);
    g(p.Label10, s.Label10);
    f(p.Frame3, s.Frame3);
    f(p.Picture3, s.Picture3);
    g(p.Command1, s.Command1);
}

} // namespace

Layoutsteuerung::Layoutsteuerung(Form1Steuerelemente& s, Form1Mitglieder& m, const Fensterplatz& platz,
                                 QWidget& innen)
    : s_(s), m_(m), platz_(platz), innen_(innen) {
    innen_.installEventFilter(this);
}

bool Layoutsteuerung::eventFilter(QObject* o, QEvent* e) {
    // The base result is returned, so the resize still reaches the inner area.
    if (e->type() == QEvent::Resize && o == &innen_)
        schritt([this] { Form_Resize(); });
    return QObject::eventFilter(o, e);
}

void Layoutsteuerung::BildEinpassen() {
    if (s_.Picture2)
        bildEinpassen(*s_.Picture2);
}

void Layoutsteuerung::Form_Resize() {
    auto& s = s_;
    auto& m = m_;
    if (m.LadenLaeuft == -1)
        return;

    // The inner area of the window reaches from below the menu bar to the bottom edge; the status bar lies
    // inside it, along the bottom.
    const float status = s.StatusBar1 && s.StatusBar1->isVisible()
                             ? static_cast<float>(s.StatusBar1->height()) * TwipsProPixel
                             : 0.0f;
    const Fenstermasse fenster{platz_.innenBreite(),
                               static_cast<float>(innen_.height()) * TwipsProPixel + status, status};

    plaetze_.Form1BreiteAnfang = m.Form1BreiteAnfang;
    jederPlatz(
        plaetze_, s, [](Platz& p, QWidget* w) { lesen(p, w); },
        [](std::vector<Platz>& p, const auto& feld) { lesen(p, feld); });
    // An active Timer1 counts as a running slide of the side panel.
    const Layoutablauf ablauf = fensterLayout(plaetze_, fenster, m.LadenLaeuft, s.Timer1->isActive());
    m.Form1BreiteAnfang = plaetze_.Form1BreiteAnfang;
    jederPlatz(
        plaetze_, s, [](Platz& p, QWidget* w) { schreiben(p, w); },
        [](std::vector<Platz>& p, const auto& feld) { schreiben(p, feld); });

    // Runs after writing, so Picture2b copies Picture2's final frame.
    if (s.Picture2 && s.Picture2b)
        s.Picture2b->setzeRahmen(s.Picture2->rahmen());
    if (ablauf.bildEinpassen)
        BildEinpassen();
    MFarben();
}

void Layoutsteuerung::MFarben() {
    // The panel's places are part of the layout rule; here the fields follow their area, while it is shown.
    if (!s_.Frame3 || !s_.Picture3 || !s_.MFarbe || s_.Frame3->isHidden())
        return;
    s_.MFarbe->setGeometry(s_.Picture3->rect());
    const Twips flaeche = twips(s_.Picture3);
    // The grid's columns, rows and field sizes come from the number of fields and Picture3's size
    // in twips.
    s_.MFarbe->anordnen(farbgitter(s_.MFarbe->anzahl(), flaeche.breite, flaeche.hoehe));
}

} // namespace tintora
