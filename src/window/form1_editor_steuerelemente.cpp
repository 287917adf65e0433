// The window's backgrounds and the colour editor panel `Frame6Farbe` with everything inside it, at their
// design places (twips), with their captions, tooltips, fonts, colours and pictures.
#include "window/form1.h"
#include "window/form1_bau.h"

#include <initializer_list>
#include <utility>

namespace tintora {

namespace {

using namespace bau;

// Places an image control by name and design rectangle and loads the named symbol's SVG through
// symbolPfad; it sets no tooltip and no cursor, so it serves the backgrounds, the strips and the
// plain halves of the button pairs.
Bildelement* bildelement(QWidget* eltern, const QString& name, Twips ort, const QString& symbol) {
    auto* b = neu<Bildelement>(eltern, name, ort);
    b->setzeSvg(symbolPfad(symbol));
    return b;
}

// An image with a tooltip and the own cursor, the kind that is clicked.
Bildelement* symbolElement(QWidget* eltern, const QString& name, Twips ort, const QString& symbol,
                           const QString& tooltip) {
    // Builds on bildelement and only adds the tooltip and the hand cursor from form1_bau.h, which
    // mark the picture as one to click.
    auto* b = bildelement(eltern, name, ort, symbol);
    b->setToolTip(tooltip);
    b->setCursor(handCursor());
    return b;
}

// The look of a label held in one value, so that a style is defined once and reused: dezimal
// serves Label6 and Label5, and w serves W2 and W1's element 0. The defaults are a
// default-constructed QFont, the system window-text colour, a transparent background, a fixed
// design size, no wrapping, left/top alignment and no hand cursor.
struct Bezeichnungsart {
    QFont schrift;
    Farbzahl text = systemfarbReferenz(Fenstertext);
    bool transparent = true;
    bool nachText = false;
    bool umbruch = false;
    Qt::Alignment ausrichtung = Qt::AlignLeft | Qt::AlignTop;
    bool handCursor = false;
};

Bezeichnung* bezeichnung(QWidget* eltern, const QString& name, Twips ort, const QString& text,
                         const QString& tooltip, const Bezeichnungsart& art) {
    auto* b = new Bezeichnung(eltern);
    b->setObjectName(name);
    b->setFont(art.schrift);
    // Only the text colour and the transparency come from the style; the label's current
    // background is passed back unchanged, so a label that needs its own background gets it from a
    // separate setzeHintergrund call.
    b->setzeFarben(b->hintergrund(), art.text, art.transparent);
    b->setzeUmbruch(art.umbruch);
    b->setAlignment(art.ausrichtung);
    b->setText(text);
    b->setToolTip(tooltip);
    if (art.handCursor)
        b->setCursor(handCursor());
    setzeTwips(b, ort);
    // A label that sizes to its text keeps its design corner and takes the size of its caption in the font
    // it really has here.
    b->setzeGroesseNachText(art.nachText);
    return b;
}

// Every text field gets this bold 9.75-point font; Text1 to Text3 receive it again further down
// from feldSchrift, which uses the same arguments.
Textfeld* textfeld(QWidget* eltern, const QString& name, Twips ort, const QString& tooltip = {}) {
    auto* t = neu<Textfeld>(eltern, name, ort);
    t->setFont(schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    t->setToolTip(tooltip);
    return t;
}

// Each slider spans 0 to 255 and starts at 0, which matches the "0" that Text1 to Text3 are given
// below; a page step moves it by 5 and a single step by 1.
Regler* regler(QWidget* eltern, const QString& name, Twips ort) {
    auto* r = neu<Regler>(eltern, name, ort);
    r->setRange(0, 255);
    r->setPageStep(5);
    r->setSingleStep(1);
    r->setzeWert(0);
    return r;
}

// The border is optional: Labelmerkfarbe is the only figure here made with std::nullopt, while
// both colour samples get a border colour.
Figur* figur(QWidget* eltern, const QString& name, Twips ort, Farbzahl fuellung,
             std::optional<Farbzahl> rand) {
    auto* f = neu<Figur>(eltern, name, ort);
    f->setzeFuellfarbe(fuellung);
    f->setzeRandfarbe(rand);
    return f;
}

// The title is handed to setzeTitel with the flag false; the background comes from hinten, which
// is either a system colour reference (Frame6Farbe) or a fixed value (Frame2, Frame1).
Rahmen* rahmenOhneTitel(QWidget* eltern, const QString& name, Twips ort, const QString& titel,
                        Farbzahl hinten) {
    auto* r = neu<Rahmen>(eltern, name, ort);
    r->setzeTitel(titel, false);
    r->setzeHintergrund(hinten);
    return r;
}

} // namespace

void Form1::editorSteuerelementeErzeugen() {
    auto& s = s_;
    const QString arial = QStringLiteral("Arial");
    // The labels on the panel use the system window background as their text colour, set against
    // the panel's own background, the system Markierung colour given at Frame6Farbe.
    const Farbzahl fensterHintergrund = systemfarbReferenz(FensterHintergrund);

    // --- backgrounds of the window -------------------------------------------------------------------
    s.Image4 =
        bildelement(innen_, QStringLiteral("Image4"), {2295, 0, 5610, 7725}, QStringLiteral("hintergrund"));
    // The two backgrounds overlap between x 2295 and 4995, a band 2700 twips wide; the last
    // stapeln call puts Image11 in front of Image4 there and both behind the panel.
    s.Image11 = bildelement(innen_, QStringLiteral("Image11"), {0, 0, 4995, 7725},
                            QStringLiteral("hintergrund_links"));

    // --- the colour editor panel ---------------------------------------------------------------------
    s.Frame6Farbe = rahmenOhneTitel(innen_, QStringLiteral("Frame6Farbe"), {180, 180, 4650, 7305},
                                    QStringLiteral("Frame1"), systemfarbReferenz(Markierung));
    // Every control down to Frame2 is a child of the panel, so hiding or moving the panel takes
    // them all along.
    QWidget* const f6 = s.Frame6Farbe;

    s.Text8 = textfeld(f6, QStringLiteral("Text8"), {1035, 45, 1275, 390});

    Bezeichnungsart dezimal;
    dezimal.schrift = schrift(arial, 8.25, true);
    dezimal.text = fensterHintergrund;
    dezimal.nachText = true;
    dezimal.handCursor = true;
    // Label6 and Label5 share this style; because nachText is set, their 1050 by 210 design size
    // only supplies the corner, and the caption sets the rest.
    s.Label6 = bezeichnung(
        f6, QStringLiteral("Label6"), {1035, 450, 1050, 210}, QStringLiteral("Dezimal-Zahl"),
        QStringLiteral("Eine Farbe in Dezimalzahl (1164519) aus Zwischenablage hier einfügen oder eintippen"),
        dezimal);

    s.Image5 = symbolElement(f6, QStringLiteral("Image5"), {405, 765, 480, 480}, QStringLiteral("einfuegen"),
                             QStringLiteral("Einfügen >"));
    s.Text5 = textfeld(f6, QStringLiteral("Text5"), {1035, 810, 1236, 345},
                       QStringLiteral("Farbe aus htm-Internetseiten  in Hexadezimalcode"));

    Bezeichnungsart html;
    html.schrift = schrift(arial, 9, true);
    html.text = fensterHintergrund;
    html.nachText = true;
    html.handCursor = true;
    // htmlUmbruch is a copy taken at this line, so a setting added to html after it does not reach
    // Label3; Label1 further down uses html itself and does not wrap.
    Bezeichnungsart htmlUmbruch = html;
    htmlUmbruch.umbruch = true;
    s.Label3 = bezeichnung(
        f6, QStringLiteral("Label3"), {1035, 1215, 1680, 225}, QStringLiteral("html-Tintora"),
        QStringLiteral("Farbe in Hexadezimalzahl (1F82FF) einfügen (z.B. für eine Internetseite)"),
        htmlUmbruch);

    s.OK1 = bildelement(f6, QStringLiteral("OK1"), {2430, 630, 1800, 750}, QStringLiteral("ok1"));
    // The clickable twin lies slightly offset from OK1 at the same size and starts hidden; only
    // the twin carries a tooltip and the hand cursor. OK/OKB and FrameFarbeAus/FrameFarbeAusB
    // follow the same pattern.
    s.OK1B = symbolElement(f6, QStringLiteral("OK1B"), {2700, 765, 1800, 750}, QStringLiteral("ok1b"),
                           QStringLiteral("Aus der Zwischenablage einfügen"));
    s.OK1B->hide();

    Bezeichnungsart komposition;
    komposition.schrift = schrift(arial, 9.75);
    komposition.text = fensterHintergrund;
    komposition.umbruch = true;
    // Label7 is right-aligned and wraps, but it keeps its 1830 by 240 design size because nachText
    // stays false.
    komposition.ausrichtung = Qt::AlignRight | Qt::AlignTop;
    s.Label7 = bezeichnung(f6, QStringLiteral("Label7"), {2430, 90, 1830, 240},
                           QStringLiteral("Farbkompositionen"), QString(), komposition);
    setzeTag(s.Label7, QStringLiteral("Farbenspeicher"));

    // Pfeil and PfeilB overlap (x 4185 and 3825, both 450 square) and both stay visible; PfeilB
    // comes after Pfeil in the stacking list, so it lies behind it.
    s.Pfeil = symbolElement(f6, QStringLiteral("Pfeil"), {4185, 45, 450, 450},
                            QStringLiteral("pfeil_ausfahren"), QStringLiteral("Ausfahren"));
    s.PfeilB = symbolElement(f6, QStringLiteral("PfeilB"), {3825, 180, 450, 450},
                             QStringLiteral("pfeil_einfahren"), QStringLiteral("Einfahren"));
    s.Image10 = bildelement(f6, QStringLiteral("Image10"), {45, 1620, 4560, 150}, QStringLiteral("streifen"));

    s.Frame2 = rahmenOhneTitel(f6, QStringLiteral("Frame2"), {1035, 1890, 2940, 2400},
                               QStringLiteral("Frame2"), 0xFF8080);

    // Each colour picture's top matches the top of its slider row: Frame2 starts at 1890, and its
    // rows at 135, 675 and 1215 inside it give 2025, 2565 and 3105.
    s.ImageRot = bildelement(f6, QStringLiteral("ImageRot"), {0, 2025, 900, 345}, QStringLiteral("rot"));
    s.ImageGrün = bildelement(f6, QStringLiteral("ImageGrün"), {0, 2565, 900, 345}, QStringLiteral("gruen"));
    s.ImageBlau = bildelement(f6, QStringLiteral("ImageBlau"), {0, 3105, 900, 345}, QStringLiteral("blau"));

    Bezeichnungsart aufnehmen;
    aufnehmen.handCursor = true;
    // This label has no caption. Its area (x 0 to 825, y 3465 to 4155) covers most of the two
    // sample figures, and since it comes before them in the stacking list, its tooltip and hand
    // cursor apply over them.
    s.Label2 = bezeichnung(f6, QStringLiteral("Label2"), {0, 3465, 825, 690}, QString(),
                           QStringLiteral("Farbe aufnehmen"), aufnehmen);

    // Two overlapping 510-twip samples: FarbprobeB sits 45 twips further left and 75 lower, and
    // because it comes after Farbprobe in the stacking list it lies behind it.
    s.Farbprobe =
        figur(f6, QStringLiteral("Farbprobe"), {135, 3600, 510, 510}, fensterHintergrund, fensterHintergrund);
    s.FarbprobeB = figur(f6, QStringLiteral("FarbprobeB"), {90, 3675, 510, 510},
                         systemfarbReferenz(Fensterrahmen), systemfarbReferenz(Fenstertext));

    s.Frame1 = rahmenOhneTitel(f6, QStringLiteral("Frame1"), {1035, 4275, 3840, 510},
                               QStringLiteral("Farbauswahl"), 0xC00000);

    Bezeichnungsart merken;
    merken.schrift = schrift(arial, 18, true);
    merken.text = 0xFF0000;
    merken.nachText = true;
    merken.ausrichtung = Qt::AlignHCenter | Qt::AlignTop;
    merken.handCursor = true;
    // A centred 18-point "M"; with nachText set, its box follows the caption rather than the 345
    // by 435 design size.
    s.LabelMerken = bezeichnung(f6, QStringLiteral("LabelMerken"), {225, 4140, 345, 435}, QStringLiteral("M"),
                                QStringLiteral("Merken (Farbe)"), merken);

    s.Labelmerkfarbe = figur(f6, QStringLiteral("Labelmerkfarbe"), {585, 4410, 105, 105}, 0, std::nullopt);

    Bezeichnungsart anzahl;
    anzahl.schrift = schrift(arial, 8.25);
    anzahl.text = 0xFF0000;
    anzahl.nachText = true;
    // Label9 starts with the caption "+0" and uses the same text colour value as LabelMerken.
    s.Label9 = bezeichnung(f6, QStringLiteral("Label9"), {45, 4545, 180, 210}, QStringLiteral("+0"),
                           QStringLiteral("Anzahl der neu gespeicherten Farben"), anzahl);

    // The small "W" labels: light blue text, window background when highlighted.
    Bezeichnungsart w;
    w.schrift = schrift(arial, 8.25);
    w.text = 0xFF8080;
    w.ausrichtung = Qt::AlignHCenter | Qt::AlignTop;
    w.handCursor = true;
    s.W2 = bezeichnung(f6, QStringLiteral("W2"), {225, 4545, 375, 240}, QStringLiteral("W"),
                       QStringLiteral(" Merkfarben bearbeiten"), w);
    // The background needs its own call because bezeichnung passes the existing one through; W1's
    // element 0 below gets the same treatment.
    s.W2->setzeHintergrund(fensterHintergrund);

    // Both tool pictures start hidden, unlike the other pairs, where the plain picture stays
    // visible.
    s.ImageW = bildelement(f6, QStringLiteral("ImageW"), {4095, 3645, 480, 480}, QStringLiteral("werkzeuge"));
    s.ImageW->hide();
    s.ImageWB = symbolElement(f6, QStringLiteral("ImageWB"), {3960, 3555, 480, 480},
                              QStringLiteral("werkzeuge_aktiv"), QStringLiteral("Werkzeuge"));
    s.ImageWB->hide();

    s.Image9 = bildelement(f6, QStringLiteral("Image9"), {45, 4815, 4560, 150}, QStringLiteral("streifen"));
    s.OK = bildelement(f6, QStringLiteral("OK"), {2385, 5175, 1800, 750}, QStringLiteral("ok"));
    s.OKB = symbolElement(f6, QStringLiteral("OKB"), {2610, 5445, 1800, 750}, QStringLiteral("okb"),
                          QStringLiteral("In die Zwischenablage kopieren"));
    s.OKB->hide();

    s.Text4 = textfeld(f6, QStringLiteral("Text4"), {1035, 5400, 1236, 360},
                       QStringLiteral("Farbe für htm-Internetseiten in Hexadezimalcode"));
    s.Image6 =
        symbolElement(f6, QStringLiteral("Image6"), {360, 5400, 480, 480}, QStringLiteral("kopieren"),
                      QStringLiteral("Kopieren in die Zwischenablage (Einfügen in einem anderen Programm)"));
    s.Label1 =
        bezeichnung(f6, QStringLiteral("Label1"), {1035, 5760, 1230, 225}, QStringLiteral("html-Tintora"),
                    QStringLiteral("Kopieren. Farbe in Hexadezimalzahl für die Homepage"), html);
    s.Text7 = textfeld(f6, QStringLiteral("Text7"), {1035, 6120, 1230, 345});
    s.Label5 =
        bezeichnung(f6, QStringLiteral("Label5"), {1035, 6480, 1050, 210}, QStringLiteral("Dezimal-Zahl"),
                    QStringLiteral("Kopieren. Dezimalzahl für Programmierer."), dezimal);
    s.Text6 = textfeld(f6, QStringLiteral("Text6"), {1035, 6840, 2265, 345});
    s.Text6->setzeVordergrund(0x800000);

    Bezeichnungsart frage;
    frage.schrift = schrift(arial, 12, true);
    frage.text = systemfarbReferenz(TooltipHintergrund);
    frage.ausrichtung = Qt::AlignRight | Qt::AlignTop;
    // Label8 is drawn in the system tooltip background colour, right-aligned, and starts hidden.
    s.Label8 = bezeichnung(f6, QStringLiteral("Label8"), {3060, 6390, 1500, 375}, QStringLiteral("Beenden?"),
                           QString(), frage);
    s.Label8->hide();

    s.FrameFarbeAus =
        bildelement(f6, QStringLiteral("FrameFarbeAus"), {4140, 6720, 480, 480}, QStringLiteral("beenden"));
    s.FrameFarbeAusB = symbolElement(f6, QStringLiteral("FrameFarbeAusB"), {4185, 6435, 480, 480},
                                     QStringLiteral("beenden_aktiv"), QStringLiteral("Beenden"));
    s.FrameFarbeAusB->hide();

    // --- component rows (Frame2) ---------------------------------------------------------------------
    QWidget* const f2 = s.Frame2;
    const QFont feldSchrift = schrift(QStringLiteral("MS Sans Serif"), 9.75, true);
    // The rows repeat every 540 twips: strips at 0, 540, 1080, 1620 and 2160, and slider/field
    // pairs at 135, 675, 1215 and 1755. The fourth row has the Image3 picture in place of a text
    // field.
    s.Image2 = bildelement(f2, QStringLiteral("Image2"), {0, 0, 2850, 150}, QStringLiteral("streifen"));
    s.Slider1 = regler(f2, QStringLiteral("Slider1"), {0, 135, 2265, 360});
    s.Text1 = textfeld(f2, QStringLiteral("Text1"), {2295, 135, 550, 384});
    s.Text1->setzeVordergrund(0xFF);
    s.Image7 = bildelement(f2, QStringLiteral("Image7"), {0, 540, 2865, 135}, QStringLiteral("streifen"));
    s.Slider2 = regler(f2, QStringLiteral("Slider2"), {0, 675, 2250, 375});
    s.Text2 = textfeld(f2, QStringLiteral("Text2"), {2295, 675, 550, 384});
    s.Text2->setzeVordergrund(0xC000);
    s.Image8 = bildelement(f2, QStringLiteral("Image8"), {0, 1080, 2850, 135}, QStringLiteral("streifen"));
    s.Slider3 = regler(f2, QStringLiteral("Slider3"), {0, 1215, 2250, 375});
    s.Text3 = textfeld(f2, QStringLiteral("Text3"), {2295, 1215, 550, 384});
    s.Text3->setzeVordergrund(0xC00000);
    s.Image1 = bildelement(f2, QStringLiteral("Image1"), {0, 1620, 2850, 135}, QStringLiteral("streifen"));
    s.Slider4 = regler(f2, QStringLiteral("Slider4"), {0, 1755, 2250, 375});
    s.Image3 =
        bildelement(f2, QStringLiteral("Image3"), {2295, 1755, 480, 480}, QStringLiteral("helligkeit"));
    s.Image3->setToolTip(QStringLiteral("Helligkeit"));
    s.Image12 = bildelement(f2, QStringLiteral("Image12"), {0, 2160, 2865, 120}, QStringLiteral("streifen"));
    for (Textfeld* t : {s.Text1, s.Text2, s.Text3}) {
        t->setFont(feldSchrift);
        t->setText(QStringLiteral("0"));
    }

    // --- names for screen readers: a field or slider is called after the caption or picture beside it ---
    s.Text8->setAccessibleName(s.Label6->text());
    s.Text8->setAccessibleDescription(QStringLiteral("Farbe als Dezimalzahl eingeben oder einfügen"));
    s.Text5->setAccessibleName(s.Label3->text());
    s.Text4->setAccessibleName(s.Label1->text());
    s.Text7->setAccessibleName(s.Label5->text());
    s.Text7->setAccessibleDescription(QStringLiteral("Farbe als Dezimalzahl"));
    s.Text6->setAccessibleName(QStringLiteral("RGB"));
    // Seven pairs in all. The brightness slider has no field, and its name is the same word as
    // Image3's tooltip.
    const std::pair<QWidget*, const char*> komponenten[] = {
        {s.Slider1, "Rot"},  {s.Text1, "Rot"},  {s.Slider2, "Grün"},       {s.Text2, "Grün"},
        {s.Slider3, "Blau"}, {s.Text3, "Blau"}, {s.Slider4, "Helligkeit"},
    };
    // fromUtf8 is used because the literals are plain char strings that can hold umlauts, as in
    // Grün.
    for (const auto& [w, name] : komponenten)
        w->setAccessibleName(QString::fromUtf8(name));

    // --- presets and gradient chooser (Frame1) -------------------------------------------------------
    QWidget* const f1 = s.Frame1;
    // One row per preset: links is the x position in twips inside Frame1, while the width of 375
    // and height of 285 are the same for every preset and set in the lambda below.
    struct Vorgabe {
        float links;
        const char* tooltip;
        const char* symbol;
    };
    static constexpr Vorgabe vorgaben[] = {
        {0, "Schwarz", "farbe_schwarz"},      {405, "Rot", "farbe_rot"},
        {810, "Grünblau", "farbe_gruenblau"}, {1215, "Blau", "farbe_blau"},
        {1620, "Gelb", "farbe_gelb"},         {2025, "Rosa (Rotblau)", "farbe_rosa"},
        {2295, "Grün", "farbe_gruen"},        {2610, "Braun", "farbe_braun"},
        {2880, "Weiß", "farbe_weiss"},        {3195, "Zufällige Farbe", "farbe_zufall"},
    };
    // Element 0 is created bare, with no name, place or tooltip; feldAusTabelle first styles it
    // with n = 0, which takes x 0, the tooltip Schwarz and the symbol farbe_schwarz from the
    // table.
    auto* f1Null = symbolElement(f1, QString(), {}, QString::fromUtf8(vorgaben[0].symbol), QString());
    // The count of 10 must not exceed the table, because n indexes vorgaben directly. Elements 1
    // to 9 are copies of element 0, each styled and shown in turn; for example, n = 3 sits at x
    // 1215 with the Blau tooltip and symbol.
    s.F1 = feldAusTabelle(f1Null, QStringLiteral("F1"), 10, [&](Bildelement* e, int n) {
        const Vorgabe& v = vorgaben[n];
        setzeTwips(e, {v.links, 0, 375, 285});
        e->setToolTip(QString::fromUtf8(v.tooltip));
        e->setzeSvg(symbolPfad(QString::fromUtf8(v.symbol)));
    });

    // Unlike F1, W1 starts with element 0 only, since feldMitKopien makes no copies; any further
    // element comes from the array's erzeuge as a copy of this one.
    auto* w1Null = bezeichnung(f1, QString(), {0, 270, 330, 240}, QStringLiteral("W"),
                               QStringLiteral("Wählen aus dem Farbverlauf"), w);
    w1Null->setzeHintergrund(fensterHintergrund);
    s.W1 = feldMitKopien(w1Null, QStringLiteral("W1"));

    // --- stacking, front to back ---------------------------------------------------------------------
    stapeln(
        {s.F1(0), s.F1(1), s.F1(2), s.F1(3), s.F1(4), s.F1(5), s.F1(6), s.F1(7), s.F1(8), s.F1(9), s.W1(0)});
    // Inside Frame2, front to back in row order. Each list only orders siblings of one parent, so
    // the stapeln calls do not affect each other.
    stapeln({s.Image2, s.Slider1, s.Text1, s.Image7, s.Slider2, s.Text2, s.Image8, s.Slider3, s.Text3,
             s.Image1, s.Slider4, s.Image3, s.Image12});
    // The arrows lie in front of the title `Label7`, whose caption runs into them: they take every click
    // over their whole area.
    stapeln({s.Text8,          s.Label6,     s.Image5,    s.Text5,
             s.Label3,         s.OK1,        s.OK1B,      s.Pfeil,
             s.PfeilB,         s.Label7,     s.Image10,   s.Frame2,
             s.ImageRot,       s.ImageGrün,  s.ImageBlau, s.Label2,
             s.Farbprobe,      s.FarbprobeB, s.Frame1,    s.LabelMerken,
             s.Labelmerkfarbe, s.Label9,     s.W2,        s.ImageW,
             s.ImageWB,        s.Image9,     s.OK,        s.OKB,
             s.Text4,          s.Image6,     s.Label1,    s.Text7,
             s.Label5,         s.Text6,      s.Label8,    s.FrameFarbeAus,
             s.FrameFarbeAusB});
    // Last of all, the panel goes in front of both backgrounds, which are its siblings under
    // innen_ and would otherwise be able to cover it.
    stapeln({s.Frame6Farbe, s.Image11, s.Image4});
}

} // namespace tintora
