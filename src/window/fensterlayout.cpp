/*
 * Lays the window out as arithmetic on the places in Layoutplaetze, with no widgets involved.
 * fensterLayout runs the steps in a fixed order: editor rows, backgrounds and panels, side panel,
 * a few single controls, tools panel, then the memo-colour panel. Later steps read places that
 * earlier steps have just written; for example, seitenfeld reads Picture1 and Frame6Farbe, which
 * panele sets. Every write goes through setze, which refuses missing controls and impossible
 * places. A refused step keeps the old place, and later steps build on that old place. Rows of
 * abutting elements are chained by reihe, starting from an element 0 that the caller places first.
 */
#include "window/fensterlayout.h"

#include "colour/zahlen.h"

#include <algorithm>
#include <cmath>

namespace tintora {

namespace {

// Only the size must be non-negative; a negative left or top is accepted.
bool moeglich(const Twips& t) {
    return std::isfinite(t.links) && std::isfinite(t.oben) && std::isfinite(t.breite) &&
           std::isfinite(t.hoehe) && t.breite >= 0 && t.hoehe >= 0;
}

// Gives an existing control a new place; a place that cannot be (negative or infinite) leaves it as it was.
void setze(Platz& ziel, const Twips& neu) {
    if (ziel && moeglich(neu))
        ziel = neu;
}

// The same rectangle as another control.
void wie(Platz& ziel, const Platz& vorbild) {
    if (vorbild)
        setze(ziel, *vorbild);
}

int anzahl(const std::vector<Platz>& feld) {
    return static_cast<int>(
        std::count_if(feld.begin(), feld.end(), [](const Platz& p) { return p.has_value(); }));
}

// Has static lifetime because lies returns a reference to it. An index outside the array and an
// element that does not exist both read as one empty Platz.
const Platz Fehlt;

const Platz& lies(const std::vector<Platz>& feld, int n) {
    return n >= 0 && n < static_cast<int>(feld.size()) ? feld[static_cast<std::size_t>(n)] : Fehlt;
}

// Gives nullptr only outside the array; a slot that exists may still hold no place.
Platz* element(std::vector<Platz>& feld, int n) {
    return n >= 0 && n < static_cast<int>(feld.size()) ? &feld[static_cast<std::size_t>(n)] : nullptr;
}

// A row of elements that abut: each further element starts where the one before it ends; `neu` gives the
// place of element n from the place of element n-1.
template <class F> void reihe(std::vector<Platz>& feld, F neu) {
    // Starts at 1 because the caller places element 0. Element n is read after it has been moved,
    // so the chain follows the new places. With widths of 300 and element 0 at left 0, elements 1
    // and 2 land at lefts 300 and 600. When element n-1 is missing, element n keeps its place, and
    // n+1 chains from that place.
    for (int n = 1; n < static_cast<int>(feld.size()); ++n) {
        const Platz& vorher = lies(feld, n - 1);
        if (vorher)
            setze(*element(feld, n), neu(*vorher));
    }
}

// The hover twins and the preset, gradient and memo-symbol rows of the colour editor panel.
void editorZeilen(Layoutplaetze& p) {
    wie(p.OK1B, p.OK1);
    wie(p.OKB, p.OK);
    wie(p.ImageWB, p.ImageW);

    // The first preset goes to the top-left corner of Frame1 and keeps its size.
    if (Platz* f0 = element(p.F1, 0); f0 && *f0)
        setze(*f0, {0, 0, (*f0)->breite, (*f0)->hoehe});
    reihe(p.F1, [](const Twips& v) { return Twips{v.links + v.breite, 0, v.breite, v.hoehe}; });

    const Platz& f0 = lies(p.F1, 0);
    // The first gradient field sits directly under the first preset, at the bottom edge of that
    // preset.
    if (Platz* w0 = element(p.W1, 0); f0 && w0 && *w0)
        setze(*w0, {0, f0->oben + f0->hoehe, (*w0)->breite, (*w0)->hoehe});
    const Platz& w0 = lies(p.W1, 0);
    if (f0 && w0) {
        const Twips erstes = *w0;
        const float breite = f0->breite;
        // Each later field starts where the one before it ends. Element 1 starts from the first
        // field's own width, but it and every later field take the first preset's width.
        reihe(p.W1, [&](const Twips& v) {
            return Twips{v.links + v.breite, erstes.oben, breite, erstes.hoehe};
        });
    }

    // Frame1's top plus the gradient row's top converts that row's height into Frame1's container,
    // so W2 lines up with the row beside the frame.
    if (p.LabelMerken && p.Frame1 && w0)
        setze(p.W2, {p.LabelMerken->links, p.Frame1->oben + w0->oben, w0->breite, w0->hoehe});
    // The label is moved up to sit directly above W2, keeping its own left and size.
    if (p.LabelMerken && p.W2)
        setze(p.LabelMerken, {p.LabelMerken->links, p.W2->oben - p.LabelMerken->hoehe, p.LabelMerken->breite,
                              p.LabelMerken->hoehe});
}

struct Raender {
    float x = 0;
    float y = 0;
};

// Backgrounds, the two panels and the exit symbol.
void panele(Layoutplaetze& p, const Fenstermasse& f) {
    // H includes the status bar, so both backgrounds end at the top edge of the status bar.
    const float H = f.hoehe;
    const float S = f.statusleiste;
    setze(p.Image4, {0, 0, f.breite, H - S});
    if (p.Image11)
        setze(p.Image11, {0, 0, p.Image11->breite, H - S});

    Raender r;
    if (p.Image11) {
        // Each margin is 2% of Image11. A width of 5000 gives r.x = 100, so Frame6Farbe runs from
        // left 100 with width 4800. Without Image11 the margins stay 0.
        r.x = p.Image11->breite / 100 * 2;
        r.y = p.Image11->hoehe / 100 * 2;
        setze(p.Frame6Farbe, {r.x, r.y, p.Image11->breite - 2 * r.x, p.Image11->hoehe - 2 * r.y});
    }
    // Picture1 keeps its left, takes Frame6Farbe's top and height, and reaches to r.x short of
    // Image4's right edge.
    if (p.Picture1 && p.Frame6Farbe && p.Image4)
        setze(p.Picture1, {p.Picture1->links, p.Frame6Farbe->oben, p.Image4->breite - p.Picture1->links - r.x,
                           p.Frame6Farbe->hoehe});

    if (p.FrameFarbeAus) {
        const Twips& aus = *p.FrameFarbeAus;
        // At the right edge of the first width, but never beyond the right edge of the panel it lies in.
        float links = static_cast<float>(p.Form1BreiteAnfang) - 2 * r.x - aus.breite;
        if (p.Frame6Farbe)
            links = std::min(links, p.Frame6Farbe->breite - aus.breite);
        setze(p.FrameFarbeAus, {links, H - 2 * r.y - aus.hoehe - S, aus.breite, aus.hoehe});
    }
    // Both exit symbols share one rectangle, so showing one and hiding the other looks like a
    // single control changing.
    wie(p.FrameFarbeAusB, p.FrameFarbeAus);
}

// The pot column, the picture view and the picture-pot row inside the side panel.
void seitenfeld(Layoutplaetze& p) {
    float h = 0;
    // Only pots that exist are counted. With Picture1 height 3060 and 3 pots, each row gets (3060
    // - 60) / 3 = 1000.
    if (p.Picture1 && anzahl(p.Topf) > 0)
        h = (p.Picture1->hoehe - 60) / static_cast<float>(anzahl(p.Topf));
    if (p.Picture1)
        setze(p.Picture2, {1100, 500, p.Picture1->breite - 1100, p.Picture1->hoehe - 500});
    wie(p.FrameW, p.Frame6Farbe);

    for (int n = 0; n < static_cast<int>(p.Topf.size()); ++n) {
        if (!element(p.Topf, n))
            continue;
        // The switch array may be shorter than the pot array; pots without a switch are not moved.
        Platz* schalter = element(p.Topfschalter, n);
        if (!schalter)
            continue;
        // The switch takes row n and half the width left of Picture2. At the left of 1100 this is
        // 550.
        if (p.Picture2)
            setze(*schalter, {0, static_cast<float>(n) * h, p.Picture2->links / 2, h});
        // The pot sits right of its switch with the same top and size. It reads the switch's new
        // place, or the old one if the switch's setze was refused.
        if (const Platz& s = *schalter)
            setze(*element(p.Topf, n), {s->links + s->breite, s->oben, s->breite, s->hoehe});
    }

    Platz* b0 = element(p.Bild, 0);
    if (!b0 || !*b0)
        return;
    // The existing pictures share Picture2's width, each less 10: 4000 over 4 pictures gives 990.
    if (p.Picture2)
        setze(*b0, {(*b0)->links, (*b0)->oben, p.Picture2->breite / static_cast<float>(anzahl(p.Bild)) - 10,
                    (*b0)->hoehe});
    // This second move keeps the width set just before and makes the picture reach down to
    // Picture2's top.
    if (const Platz& t0 = lies(p.Topf, 0); t0 && p.Picture2)
        setze(*b0, {t0->links + t0->breite, 0, (*b0)->breite, p.Picture2->oben});
    // Copied first, so every later picture takes the first one's width and height.
    const Twips erstes = **b0;
    reihe(p.Bild, [&](const Twips& v) { return Twips{v.links + v.breite, 0, erstes.breite, erstes.hoehe}; });
}

// The buttons, template, slider, labels and pictures of the tools panel.
void werkzeuge(Layoutplaetze& p) {
    if (p.PictureW && p.FrameW)
        setze(p.PictureW, {0, p.PictureW->oben, p.FrameW->breite, p.PictureW->hoehe});

    if (p.FrameW) {
        // Button 0 is inset 30 from the left and one fifth of the panel wide.
        const float fuenftel = p.FrameW->breite / 5;
        if (Platz* c0 = element(p.CommandW, 0); c0 && *c0)
            setze(*c0, {30, (*c0)->oben, fuenftel, (*c0)->hoehe});
        const Platz& c0 = lies(p.CommandW, 0);
        // Buttons 1 to 3 chain from button 0; button 3 is two fifths wide. With a panel width of
        // 5000, the lefts are 30, 1030, 2030 and 3030.
        for (int n = 1; n <= 3; ++n) {
            const Platz& vorher = lies(p.CommandW, n - 1);
            Platz* c = element(p.CommandW, n);
            if (c && vorher && c0)
                setze(*c, {vorher->links + vorher->breite, c0->oben, n == 3 ? fuenftel * 2 : fuenftel,
                           c0->hoehe});
        }
    }

    const Platz& c0 = lies(p.CommandW, 0);
    const Platz& c1 = lies(p.CommandW, 1);
    if (c0 && p.FarbeW)
        setze(p.FarbeW, {c0->links, c0->oben + c0->hoehe, c0->breite, p.FarbeW->hoehe});
    // PictureW's left was set to 0 above, so this width reaches from button 1's left to PictureW's
    // right edge.
    if (c1 && p.FarbeW && p.PictureW)
        setze(p.SliderW, {c1->links, p.FarbeW->oben, p.PictureW->breite - c1->links, p.FarbeW->hoehe});

    Platz* l0 = element(p.Label10, 0);
    // The colour box and the slider together give the width, which the existing labels share; the
    // row sits 10 below the colour box.
    if (l0 && *l0 && p.FarbeW && p.SliderW)
        setze(*l0,
              {p.FarbeW->links, p.FarbeW->oben + p.FarbeW->hoehe + 10,
               (p.FarbeW->breite + p.SliderW->breite) / static_cast<float>(anzahl(p.Label10)), (*l0)->hoehe});
    reihe(p.Label10, [](const Twips& v) { return Twips{v.links + v.breite, v.oben, v.breite, v.hoehe}; });

    // The picture area then fills from under the label row down to the bottom of FrameW.
    if (l0 && *l0 && p.PictureW && p.FrameW) {
        const float oben = (*l0)->oben + (*l0)->hoehe;
        setze(p.PictureW, {p.PictureW->links, oben, p.PictureW->breite, p.FrameW->hoehe - oben});
    }
    wie(p.PictureW2, p.PictureW);
}

// The memo-colour panel over the colour editor: its field area and the row of buttons under it. The fields
// themselves are placed by their own view.
void merkfarbenPanel(Layoutplaetze& p) {
    wie(p.Frame3, p.Frame6Farbe);
    const Platz& c0 = lies(p.Command1, 0);
    // Picture3 is inset 100 at each side and 300 at the top, and leaves room below for the button
    // row plus 400.
    if (p.Frame3 && c0)
        setze(p.Picture3, {100, 300, p.Frame3->breite - 200, p.Frame3->hoehe - c0->hoehe - 400});
    if (!p.Picture3 || !c0)
        return;
    // The buttons sit 30 under Picture3 and have button 0's height. As in the tools panel, button
    // 3 is two fifths wide. A missing button does not advance links, so the next button closes the
    // gap.
    const float fuenftel = p.Picture3->breite / 5;
    const float oben = p.Picture3->oben + p.Picture3->hoehe + 30;
    float links = p.Picture3->links;
    for (int n = 0; n < static_cast<int>(p.Command1.size()); ++n) {
        Platz* c = element(p.Command1, n);
        if (!c || !*c)
            continue;
        const float breite = n == 3 ? fuenftel * 2 : fuenftel;
        setze(*c, {links, oben, breite, c0->hoehe});
        links += breite;
    }
}

} // namespace

// While ladenLaeuft is -1 the function returns before any step, with gelaufen still false.
Layoutablauf fensterLayout(Layoutplaetze& p, const Fenstermasse& fenster, std::int16_t ladenLaeuft,
                           bool schiebenLaeuft) {
    Layoutablauf ablauf;
    if (ladenLaeuft == -1)
        return ablauf;
    ablauf.gelaufen = true;
    // The first width is kept only when alsInt32 gives a value; otherwise it stays 0 and the next
    // layout tries again.
    if (p.Form1BreiteAnfang == 0) {
        if (const auto breite = alsInt32(rundeHalbGerade(fenster.breite)))
            p.Form1BreiteAnfang = *breite;
    }

    // This order is needed: panele places Frame6Farbe and Picture1, which the later steps read.
    editorZeilen(p);
    panele(p, fenster);
    seitenfeld(p);

    // The copy of the text sample is shifted 20 left and 20 down.
    if (p.Label4)
        setze(p.Label4b, {p.Label4->links - 20, p.Label4->oben + 20, p.Label4->breite, p.Label4->hoehe});
    wie(p.PfeilB, p.Pfeil);
    if (p.Image10 && p.Frame6Farbe)
        setze(p.Image10, {0, p.Image10->oben, p.Frame6Farbe->breite, p.Image10->hoehe});
    ablauf.bildEinpassen = !schiebenLaeuft;

    werkzeuge(p);
    wie(p.Picture2b, p.Picture2);
    merkfarbenPanel(p);
    return ablauf;
}

} // namespace tintora
