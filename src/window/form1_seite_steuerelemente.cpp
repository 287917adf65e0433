// The side panel `Picture1` with the pots and the picture view, the memo-colour panel `Frame3`, the tools
// panel `FrameW`, the slide timer and the status bar, at their design places (twips).
#include "widgets/svg_symbol.h"
#include "window/form1.h"
#include "window/form1_bau.h"

#include <QIcon>
#include <QStatusBar>
#include <initializer_list>

namespace tintora {

namespace {

using namespace bau;

// Every picture box made through this helper gets the hand cursor; with the default empty tooltip
// Qt shows none.
Bildbox* bildbox(QWidget* eltern, const QString& name, Twips ort, const QString& tooltip = {}) {
    auto* b = neu<Bildbox>(eltern, name, ort);
    b->setToolTip(tooltip);
    b->setCursor(handCursor());
    return b;
}

// Panels share bold 9.75-point MS Sans Serif, a white foreground and a title, and each starts
// hidden until something shows it.
Rahmen* panel(QWidget* eltern, const QString& name, Twips ort, const QString& titel) {
    auto* r = neu<Rahmen>(eltern, name, ort);
    r->setFont(schrift(QStringLiteral("MS Sans Serif"), 9.75, true));
    r->setzeVordergrund(Weiss);
    r->setzeTitel(titel, true);
    r->hide();
    return r;
}

// The sample and its shadow are built alike, 36-point bold Arial on a transparent back; they
// differ only in place and in the colour the caller sets.
Bezeichnung* beispieltext(QWidget* eltern, const QString& name, float links, float oben) {
    auto* b = new Bezeichnung(eltern);
    b->setObjectName(name);
    b->setFont(schrift(QStringLiteral("Arial"), 36, true));
    b->setzeTransparent(true);
    b->setText(QStringLiteral("Textbeispiel 123"));
    // It sizes itself to its text once the window is painted (Textbeispiel).
    setzeTwips(b, {links, oben, 0, 0});
    return b;
}

} // namespace

// Builds the pots, the tools and memo panels, the slide timer and the status bar, then stacks the
// top level. That last step also names Frame6Farbe, Image11 and Image4, which are not made here
// and so have to exist before this runs.
void Form1::seitenSteuerelementeErzeugen() {
    auto& s = s_;
    const Farbzahl fensterHintergrund = systemfarbReferenz(FensterHintergrund);
    const QFont standard = schrift(QStringLiteral("MS Sans Serif"), 8.25);

    // --- pots and picture view (Picture1) ------------------------------------------------------------
    s.Picture1 = neu<Bildbox>(innen_, QStringLiteral("Picture1"), {5040, 180, 4245, 7350});
    s.Picture1->setzeHintergrund(0x800000);
    QWidget* const p1 = s.Picture1;

    // Template of the Topfschalter control array: it is made without a name and handed to
    // feldMitKopien together with the array's name. Bild and Topf below follow the same pattern.
    auto* topfschalter = neu<Schalter>(p1, QString(), {0, 1350, 735, 330});
    topfschalter->setText(QStringLiteral("1"));
    topfschalter->setToolTip(QStringLiteral("Textfarbe = Farbe"));
    topfschalter->setCursor(handCursor());
    s.Topfschalter = feldMitKopien(topfschalter, QStringLiteral("Topfschalter"));

    s.Picture2 = bildbox(p1, QStringLiteral("Picture2"), {855, 675, 2940, 3840},
                         QStringLiteral("Pipette (Farbpunkt aufnehmen)"));
    s.Picture2->setzeHintergrund(fensterHintergrund);

    auto* bild =
        bildbox(p1, QString(), {810, 45, 690, 510}, QStringLiteral("Bild im Großfromat / Bildauswahl"));
    bild->setzeHintergrund(fensterHintergrund);
    bild->setzeVordergrund(systemfarbReferenz(Fenstertext));
    bild->setzeRahmen(true);
    s.Bild = feldMitKopien(bild, QStringLiteral("Bild"));

    auto* topf =
        bildbox(p1, QString(), {0, 585, 735, 555}, QStringLiteral("Farbtopf (Farbe ablegen = merken)"));
    topf->setzeHintergrund(Weiss);
    topf->setzeRahmen(true);
    s.Topf = feldMitKopien(topf, QStringLiteral("Topf"));

    s.Picture2b = bildbox(p1, QStringLiteral("Picture2b"), {630, 450, 2400, 2355});
    s.Picture2b->setzeVordergrund(0xFF0000);

    // The text sample and its shadow inside the picture view.
    s.Label4 = beispieltext(s.Picture2, QStringLiteral("Label4"), 135, 135);
    // The move cursor goes on the sample only, the label that is dragged while TextZiehen in
    // Form1Mitglieder is -1.
    s.Label4->setCursor(Qt::SizeAllCursor);
    // The shadow sits 180 twips left of and 135 twips below the sample: -45 against 135 across,
    // 270 against 135 down.
    s.Label4b = beispieltext(s.Picture2, QStringLiteral("Label4b"), -45, 270);
    s.Label4b->setzeVordergrund(0x808080);
    // Lists run front to back, as at the top level below, so the sample covers its shadow.
    stapeln({s.Label4, s.Label4b});
    stapeln({s.Topfschalter(0), s.Picture2, s.Bild(0), s.Topf(0), s.Picture2b});

    // --- tools panel (FrameW) ------------------------------------------------------------------------
    s.FrameW = panel(innen_, QStringLiteral("FrameW"), {4905, 6030, 4650, 5145}, QStringLiteral("Werkzeuge"));
    QWidget* const fw = s.FrameW;
    // PictureW and PictureW2 overlap. PictureW starts 270 twips further right and 90 lower, and it
    // stays in front after the stacking below.
    s.PictureW = bildbox(fw, QStringLiteral("PictureW"), {405, 1800, 4380, 3165});
    s.PictureW2 = bildbox(fw, QStringLiteral("PictureW2"), {135, 1710, 4380, 3300});
    s.SliderW = neu<Regler>(fw, QStringLiteral("SliderW"), {1170, 1080, 3345, 330});
    s.SliderW->setRange(0, 255);
    s.SliderW->setzeWert(0);

    s.FarbeW = neu<Bezeichnung>(fw, QStringLiteral("FarbeW"), {135, 1080, 960, 330});
    s.FarbeW->setFont(schrift(QStringLiteral("MS Sans Serif"), 12));
    s.FarbeW->setzeHintergrund(Weiss);
    s.FarbeW->setzeVordergrund(systemfarbReferenz(SchaltflaechenSchatten));
    s.FarbeW->setzeRahmen(true);
    s.FarbeW->setText(QStringLiteral("1"));
    s.FarbeW->setToolTip(QStringLiteral("Farbvorlage"));

    struct Knopf {
        float links;
        float breite;
        const char* text;
        const char* tooltip;
    };
    // Button n sits at left 135 + 1035 * n, each 1005 wide with a 30-twip gap: 135, 1170, 2205,
    // 3240. The last one is wider, at 1320.
    static constexpr Knopf werkzeugKnoepfe[] = {
        {135, 1005, "R", "Farbe anklicken und löschen"},
        {1170, 1005, "Färben", "Farbe auswählen"},
        {2205, 1005, "Original", "Farb-Palette speichern "},
        {3240, 1320, "Abbrechen", "Ausblenden"},
    };
    auto* commandW = new Schalter(fw);
    commandW->setCursor(handCursor());
    // Four elements come from the template commandW. The lambda gets an element and its index n,
    // which indexes werkzeugKnoepfe unchecked, so the count must match the table; the same holds
    // for Label10 and Command1.
    s.CommandW = feldAusTabelle(commandW, QStringLiteral("CommandW"), 4, [&](Schalter* e, int n) {
        const Knopf& k = werkzeugKnoepfe[n];
        // Only the first tool button has its own colour and the large letter.
        e->setzeHintergrund(n == 0 ? 0xFF0000 : systemfarbReferenz(Schaltflaeche));
        e->setFont(n == 0 ? schrift(QStringLiteral("MS Sans Serif"), 18, true) : standard);
        e->setText(QString::fromUtf8(k.text));
        e->setToolTip(QString::fromUtf8(k.tooltip));
        setzeTwips(e, {k.links, 270, k.breite, 780});
    });

    struct Werkzeugbezeichnung {
        float links;
        float breite;
        float hoehe;
        const char* text;
        std::optional<Farbzahl> hinten; // nothing: transparent
        Farbzahl vorn;
        bool fett;
    };
    const Farbzahl schwarzeSchrift = systemfarbReferenz(Fenstertext);
    // Eight labels sit on one row at top 1440. The five letter swatches are 240 wide, R 285 high
    // and the rest 195; the three mode labels are 375 wide.
    const Werkzeugbezeichnung werkzeugBezeichnungen[] = {
        {135, 240, 285, "R", 0xFF, 0xFFFFFF, true},
        {450, 240, 195, "G", 0xFF00, schwarzeSchrift, true},
        {1845, 240, 195, "B", 0xFF0000, 0xFFFFFF, true},
        {2115, 240, 195, "S", 0x000000, 0xFFFFFF, true},
        {2385, 240, 195, "W", 0xFFFFFF, schwarzeSchrift, true},
        {2655, 375, 195, "s/w", std::nullopt, schwarzeSchrift, false},
        {3105, 375, 195, "16 F", std::nullopt, schwarzeSchrift, false},
        {3510, 375, 195, "256 F", std::nullopt, schwarzeSchrift, false},
    };
    auto gestalten = [&](Bezeichnung* b, const Werkzeugbezeichnung& w) {
        QFont f = standard;
        f.setBold(w.fett);
        b->setFont(f);
        // A row without a back colour passes the system button colour and true for transparency,
        // so s/w, 16 F and 256 F show what lies beneath them. Rows that have a back colour pass
        // false.
        b->setzeFarben(w.hinten.value_or(systemfarbReferenz(Schaltflaeche)), w.vorn, !w.hinten.has_value());
        b->setText(QString::fromUtf8(w.text));
        setzeTwips(b, {w.links, 1440, w.breite, w.hoehe});
    };
    // The count 8 has to stay equal to the rows of werkzeugBezeichnungen.
    s.Label10 = feldAusTabelle(new Bezeichnung(fw), QStringLiteral("Label10"), 8,
                               [&](Bezeichnung* b, int n) { gestalten(b, werkzeugBezeichnungen[n]); });
    stapeln({s.PictureW, s.PictureW2});

    // --- memo colours (Frame3) -----------------------------------------------------------------------
    s.Frame3 =
        panel(innen_, QStringLiteral("Frame3"), {7290, 1710, 4650, 5145}, QStringLiteral("M  -  Merkfarben"));
    QWidget* const f3 = s.Frame3;
    s.Picture3 = bildbox(f3, QStringLiteral("Picture3"), {135, 315, 4380, 3930});
    s.MFarbe0 = neu<Bezeichnung>(s.Picture3, QStringLiteral("MFarbe(0)"), {90, 90, 1005, 735});
    s.MFarbe0->setzeVordergrund(systemfarbReferenz(SchaltflaechenSchatten));
    s.MFarbe0->setzeRahmen(true);
    s.MFarbe0->setText(QStringLiteral("1"));
    s.MFarbe = new Farbfelder(s.Picture3);
    s.MFarbe->setObjectName(QStringLiteral("MFarbe"));

    struct Merkknopf {
        float links;
        float breite;
        const char* text;
        const char* tooltip;
        double punkte;
        const char* symbol;
    };
    // These buttons use the same row scheme as the tool buttons, at top 4320: left 90 + 1035 * n,
    // with the last one 1320 wide. Auswahl and Abbrechen use 9.75-point Arial, the other two 8.25.
    static constexpr Merkknopf merkKnoepfe[] = {
        {90, 1005, "Löschen", "Farbe anklicken und löschen", 8.25, "knopf_loeschen"},
        {1125, 1005, "Auswahl", "Farbe auswählen", 9.75, "knopf_auswahl"},
        {2160, 1005, "Speichern", "Farb-Palette speichern ", 8.25, "knopf_speichern"},
        {3195, 1320, "Abbrechen", "Ausblenden", 9.75, "knopf_abbrechen"},
    };
    // It captures nothing and takes its row by reference, so one lambda styles all four. The
    // symbol is an SVG looked up by name through symbolPfad.
    auto merkknopfGestalten = [](Schalter* e, const Merkknopf& k) {
        e->setText(QString::fromUtf8(k.text));
        e->setToolTip(QString::fromUtf8(k.tooltip));
        e->setFont(schrift(QStringLiteral("Arial"), k.punkte));
        e->setzeBild(svgSymbol(symbolPfad(QString::fromUtf8(k.symbol))));
        setzeTwips(e, {k.links, 4320, k.breite, 780});
    };
    auto* command1 = new Schalter(f3);
    command1->setCursor(handCursor());
    s.Command1 = feldAusTabelle(command1, QStringLiteral("Command1"), 4,
                                [&](Schalter* e, int n) { merkknopfGestalten(e, merkKnoepfe[n]); });
    // "Auswahl" picks a colour: its cursor is the pipette, which the pipette controls take over at start-up.
    if (Schalter* auswahl = s.Command1(1))
        auswahl->setCursor(pipettenCursor());

    // --- slide timer ---------------------------------------------------------------------------------
    s.Timer1 = new Zeitgeber(this);
    s.Timer1->setObjectName(QStringLiteral("Timer1"));
    // The timer is left stopped with interval 60 and an empty tag, so it only runs once something
    // starts it.
    s.Timer1->setInterval(60);
    s.Timer1->stop();
    setzeTag(s.Timer1, QString());

    // --- status bar with its one panel ---------------------------------------------------------------
    s.StatusBar1 = statusBar();
    s.StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    s.StatusBar1->setSizeGripEnabled(true);
    // 330 twips are turned into whole pixels: at 15 twips per pixel that is 22.
    s.StatusBar1->setFixedHeight(qRound(330 / TwipsProPixel));
    s.StatusBar1Ordner = new Statusfeld(s.StatusBar1);
    s.StatusBar1Ordner->setObjectName(QStringLiteral("Ordner"));
    s.StatusBar1Ordner->setToolTip(QStringLiteral("Programm-Ordner"));
    s.StatusBar1Ordner->setzeSymbol(svgSymbol(symbolPfad(QStringLiteral("ordner"))));
    // The one panel goes in as a permanent widget with stretch 1, so it takes the free width of
    // the bar beside the size grip.
    s.StatusBar1->addPermanentWidget(s.StatusBar1Ordner, 1);

    // --- stacking of the top level, front to back ----------------------------------------------------
    stapeln({s.Frame3, s.FrameW, s.Picture1, s.Frame6Farbe, s.Image11, s.Image4});
}

} // namespace tintora
