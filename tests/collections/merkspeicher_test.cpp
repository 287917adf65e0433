// The palette memories on the real window: the menu "&Bearbeiten" as it opens, saving the pots into a memory,
// showing a memory, going back to the working colours and fitting the title into `Label7`.
#include "collections/farbtoepfe.h"
#include "collections/merkspeicher.h"
#include "support/form1_fixture.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace tintora::test {
namespace {

// 0xFFFFFF = 16777215, the colour of every pot when an empty memory is shown and of each gap in a
// stored row.
constexpr Farbzahl Weiss = 0xFFFFFF;
// 255 + 128·65536 = 8388863.
constexpr Farbzahl Rosa = 255 + 0 * 256 + 128 * 65536;

// The colour of working pot n in these tests.
Farbzahl arbeitsfarbe(int n) {
    // Working colours 100 + n lie far from the memory colours 5000 + 7·i, so a pot showing the
    // wrong set is told apart at once.
    return 100 + n;
}
// The colour of pot i that memory tests store.
Farbzahl merkfarbe(int i) {
    // For example, pot 7 gives 5000 + 49 = 5049.
    return 5000 + 7 * i;
}

// Fixture for the palette memories: settings are seeded and read through `platform.einstellungen`,
// the title box answers from a queue, and menu actions are triggered directly.
class Merkspeicher : public Form1Test {
protected:
    // Emitting `aboutToShow` runs what the menu does on opening, filling in captions and check
    // marks, without showing the menu.
    void oeffnen() { Q_EMIT s->mnuBearbeiten->aboutToShow(); }
    // Saves the pots into memory n, answering the title box with `titel`.
    void merken(int n, const QString& titel) {
        // Queued before the trigger, because the title box is asked during it; an empty answer
        // saves nothing.
        platform.eingabeAntworten.push_back(titel);
        s->mnuMerkspeicher(n)->trigger();
    }
    void zeigen(int n) { s->mnuMerkspeicherÖffnen(n)->trigger(); }
    // Keys look like "Merkspeicher2 Farbtopf7" for pot 7 of memory 2.
    void speichere(int n, int i, const QString& wert) {
        platform.einstellungen[QStringLiteral("Merkspeicher%1 Farbtopf%2").arg(n).arg(i)] = wert;
    }
    QString gespeichert(int n, int i) const {
        // The default "fehlt" tells a missing key from a stored empty text.
        return platform.einstellungen.value(QStringLiteral("Merkspeicher%1 Farbtopf%2").arg(n).arg(i),
                                            QStringLiteral("fehlt"));
    }
    // Seeds `AnzahlFarben` and the working keys Topf0 to Topf(anzahl − 1) with 100 + n, then
    // restarts the window so that it loads them.
    void arbeitsfarbenAnzahl(int anzahl) {
        platform.einstellungen[QStringLiteral("AnzahlFarben")] = QString::number(anzahl);
        for (int n = 0; n < anzahl; ++n)
            platform.einstellungen[QStringLiteral("Topf%1").arg(n)] = QString::number(arbeitsfarbe(n));
        starten();
    }
    std::vector<Farbzahl> topfFarben() const {
        std::vector<Farbzahl> farben;
        for (int n = 0; n <= s->Topf.obergrenze(); ++n)
            farben.push_back(s->Topf(n) ? s->Topf(n)->hintergrund() : -1);
        return farben;
    }
    // Captions of the pot buttons, each shown with its pot.
    std::vector<QString> knoepfe() const {
        std::vector<QString> texte;
        for (int n = 0; n <= s->Topfschalter.obergrenze(); ++n) {
            Schalter* k = s->Topfschalter(n);
            Bildbox* t = s->Topf(n);
            // A caption counts only when both the button and its pot exist and are visible.
            const bool gezeigt = k && t && k->isVisible() && t->isVisible();
            texte.push_back(gezeigt ? k->text() : QStringLiteral("(fehlt)"));
        }
        return texte;
    }
    // For example, ("<%1>", 3) gives "<1>", "<2>", "<3>".
    static std::vector<QString> knopfReihe(const QString& muster, int anzahl) {
        std::vector<QString> texte;
        for (int n = 1; n <= anzahl; ++n)
            texte.push_back(muster.arg(n));
        return texte;
    }
    // The numbers 1 to 20 of the entries that carry a check mark, which must be the same in both lists.
    std::vector<int> angehakt() const {
        std::vector<int> nummern;
        for (int n = 1; n <= 20; ++n) {
            EXPECT_EQ(s->mnuMerkspeicher(n)->isChecked(), s->mnuMerkspeicherÖffnen(n)->isChecked()) << n;
            if (s->mnuMerkspeicher(n)->isChecked())
                nummern.push_back(n);
        }
        return nummern;
    }
    // "einblenden" is left out so the other sounds can be compared without the panel slide.
    std::vector<QString> toeneOhneSchieben() const {
        std::vector<QString> t;
        for (const QString& ton : platform.toene)
            if (ton != QStringLiteral("einblenden"))
                t.push_back(ton);
        return t;
    }
};

// With nothing stored, all twenty entries in both menus carry the default caption "n.
// Merkspeicher", can be checked, and none is.
TEST_F(Merkspeicher, LeererSpeicherZeigtZwanzigMerkspeicherOhneHaken) {
    oeffnen();
    for (int n = 1; n <= 20; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(s->mnuMerkspeicher(n)->text(), QStringLiteral("%1. Merkspeicher").arg(n));
        EXPECT_EQ(s->mnuMerkspeicherÖffnen(n)->text(), QStringLiteral("%1. Merkspeicher").arg(n));
        EXPECT_TRUE(s->mnuMerkspeicher(n)->isCheckable());
        EXPECT_TRUE(s->mnuMerkspeicherÖffnen(n)->isCheckable());
    }
    EXPECT_TRUE(angehakt().empty());
}

// Showing an empty memory gives an OK message with no symbol under the title "Tintora", turns all
// ten pots white, sets label and tooltip to the entry's caption, slides the side panel out and
// writes no setting.
TEST_F(Merkspeicher, LeererMerkspeicherMeldetLeerUndMachtDieToepfeWeiss) {
    s->Topf(0)->setzeHintergrund(Rosa);
    s->Topf(9)->setzeHintergrund(Rosa);
    const int speicherungen = platform.speicherungen;
    ASSERT_TRUE(s->Pfeil->isVisible());
    zeigen(3);

    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(platform.meldungen[0].text, QStringLiteral("Leer\r\n3. Merkspeicher"));
    EXPECT_EQ(platform.meldungen[0].knoepfe, Platform::Knoepfe::Ok);
    EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Keins);
    EXPECT_EQ(platform.meldungen[0].titel, QStringLiteral("Tintora"));
    EXPECT_EQ(topfFarben(), std::vector<Farbzahl>(10, Weiss));
    EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("F%1"), 10)) << "the pots keep their number and buttons";
    EXPECT_EQ(s->Label7->text(), QStringLiteral("3. Merkspeicher"));
    EXPECT_EQ(s->Label7->toolTip(), QStringLiteral("3. Merkspeicher"));
    EXPECT_FALSE(s->Pfeil->isVisible()) << "the side panel slides out";
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_TRUE(toeneOhneSchieben().empty());
    EXPECT_EQ(platform.speicherungen, speicherungen);

    oeffnen();
    EXPECT_EQ(angehakt(), std::vector<int>{3});
}

// Saving memory 2: the box shows the prompt with the entry's caption as title and default. The
// answer becomes NameMerkspeicher2, pots 0 to 9 go to keys 0 to 9, key 10 stays missing, and only
// the sound "standard" plays.
TEST_F(Merkspeicher, ZehnToepfeMerkenSchreibtTitelUndSchluesselUndHaktDenEintragAn) {
    for (int n = 0; n < 10; ++n)
        s->Topf(n)->setzeHintergrund(merkfarbe(n));
    // -2147483643 is written back as that same text.
    s->Topf(4)->setzeHintergrund(-2147483643); // a system colour is stored as its reference
    merken(2, QStringLiteral("Herbst"));

    ASSERT_EQ(platform.eingaben.size(), 1u);
    EXPECT_EQ(platform.eingaben[0].aufforderung,
              QStringLiteral("Farbtöpfe speichern unter...\r\nTitel bestätigen oder ändern:"));
    EXPECT_EQ(platform.eingaben[0].titel, QStringLiteral("2. Merkspeicher"));
    EXPECT_EQ(platform.eingaben[0].vorgabe, QStringLiteral("2. Merkspeicher"));
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("NameMerkspeicher2")), QStringLiteral("Herbst"));
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(gespeichert(2, i), QString::number(i == 4 ? -2147483643 : merkfarbe(i))) << i;
    EXPECT_EQ(gespeichert(2, 10), QStringLiteral("fehlt"));
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Herbst"));
    EXPECT_EQ(s->Label7->toolTip(), QStringLiteral("Herbst"));
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("standard")});
    EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("F%1"), 10)) << "saving leaves the pots as they are";

    // The captions take the title when the menu opens next.
    EXPECT_EQ(s->mnuMerkspeicher(2)->text(), QStringLiteral("2. Merkspeicher"));
    oeffnen();
    EXPECT_EQ(s->mnuMerkspeicher(2)->text(), QStringLiteral("Herbst"));
    EXPECT_EQ(s->mnuMerkspeicherÖffnen(2)->text(), QStringLiteral("Herbst"));
    EXPECT_EQ(angehakt(), std::vector<int>{2});

    // Saving again proposes the stored title, with the entry's caption as the box's title.
    merken(2, QString());
    EXPECT_EQ(platform.eingaben.back().titel, QStringLiteral("Herbst"));
    EXPECT_EQ(platform.eingaben.back().vorgabe, QStringLiteral("Herbst"));
}

// Showing a stored memory: the pots take its colours with captions "<1>" to "<10>", while
// AnzahlFarben stays "5", the picture pots keep their images and no message appears.
TEST_F(Merkspeicher, GezeigterMerkspeicherUndZurueckZuDenArbeitsfarben) {
    arbeitsfarbenAnzahl(5);
    for (int i = 0; i < 10; ++i)
        speichere(2, i, QString::number(merkfarbe(i)));
    platform.einstellungen[QStringLiteral("NameMerkspeicher2")] = QStringLiteral("Herbst");
    oeffnen();
    const QImage bild3 = s->Bild(3)->bild();
    zeigen(2);

    std::vector<Farbzahl> erwartet;
    for (int i = 0; i < 10; ++i)
        erwartet.push_back(merkfarbe(i));
    EXPECT_EQ(topfFarben(), erwartet);
    EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("<%1>"), 10));
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Herbst"));
    EXPECT_EQ(platform.toene.back(), QStringLiteral("standard"));
    EXPECT_TRUE(s->Timer1->isActive()) << "the side panel slides out";
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("AnzahlFarben")), QStringLiteral("5"));
    EXPECT_EQ(s->Bild.anzahl(), 10) << "the picture pots are not touched";
    EXPECT_EQ(s->Bild(3)->bild(), bild3);
    EXPECT_TRUE(platform.meldungen.empty());

    // A colour dropped now changes the working colour of that pot, not the memory.
    m->Pipettenfarbe = Rosa;
    // A drop on pot 7 writes the working key Topf7; the key of memory 2 for pot 7 keeps 5049.
    form->farbtoepfe().Topf_MouseUp(7);
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Topf7")), QString::number(Rosa));
    EXPECT_EQ(gespeichert(2, 7), QString::number(merkfarbe(7)));

    platform.toene.clear();
    s->Pfeil->hide(); // the panel is out: the layout runs instead of a slide
    // Back to the working colours: the five pots from the settings return with "F" captions, each
    // one fifth of (Picture1's height − 60) twips high, and the label shows "Farbkompositionen".
    s->mnuArbeitsfarben->trigger();
    EXPECT_EQ(topfFarben(), (std::vector<Farbzahl>{arbeitsfarbe(0), arbeitsfarbe(1), arbeitsfarbe(2),
                                                   arbeitsfarbe(3), arbeitsfarbe(4)}));
    EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("F%1"), 5));
    EXPECT_FLOAT_EQ(twips(s->Topf(1)).hoehe, (twips(s->Picture1).hoehe - 60) / 5);
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Farbkompositionen"));
    EXPECT_EQ(s->Label7->toolTip(), QStringLiteral("Farbkompositionen"));
    EXPECT_TRUE(platform.toene.empty()) << "no sound on the way back";
    EXPECT_TRUE(platform.eingaben.empty());
    oeffnen();
    EXPECT_TRUE(angehakt().empty());
}

// The row shown is as long as the highest stored pot number + 1, and any lower pot without a key
// is white. Keys are read up to pot 20, so key 21 plays no part, and storing only pot 20 gives 21
// pots.
TEST_F(Merkspeicher, GespeicherteToepfeBestimmenDieGezeigteReihe) {
    struct Fall {
        const char* was;
        std::map<int, Farbzahl> toepfe; // pot number -> stored colour
        std::vector<Farbzahl> erwartet;
    };
    const Farbzahl a = merkfarbe(0), b = merkfarbe(1), c = merkfarbe(2), d = merkfarbe(3), e = merkfarbe(7);
    std::map<int, Farbzahl> zwanzig;
    // 21 entries: pots 0 to 19 white and pot 20 with colour a.
    std::vector<Farbzahl> zwanzigWeiss(21, Weiss);
    zwanzig[20] = a;
    zwanzigWeiss[20] = a;
    for (const Fall& f : {
             Fall{"one pot", {{0, a}}, {a}},
             Fall{"a gap is white",
                  {{0, a}, {1, b}, {2, c}, {3, d}, {7, e}},
                  {a, b, c, d, Weiss, Weiss, Weiss, e}},
             Fall{"only a high pot", {{2, c}}, {Weiss, Weiss, c}},
             Fall{"the highest key read", zwanzig, zwanzigWeiss},
         }) {
        SCOPED_TRACE(f.was);
        // A fresh start for each case, so pots from the last case do not carry over.
        starten();
        for (const auto& [i, farbe] : f.toepfe)
            speichere(6, i, QString::number(farbe));
        // Beyond the highest key read: not part of the memory.
        speichere(6, 21, QString::number(Rosa));
        s->Pfeil->hide();
        platform.toene.clear();
        zeigen(6);
        const int anzahl = static_cast<int>(f.erwartet.size());
        EXPECT_EQ(topfFarben(), f.erwartet);
        EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("<%1>"), anzahl));
        // The layout gives each of `anzahl` pots (Picture1's height − 60) / anzahl twips, so 8
        // pots get one eighth each.
        EXPECT_FLOAT_EQ(twips(s->Topf(anzahl - 1)).hoehe, (twips(s->Picture1).hoehe - 60) / anzahl)
            << "the layout ran for the new number of pots";
        EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("standard")});
        EXPECT_TRUE(platform.meldungen.empty());
        platform.einstellungen.clear();
    }
}

// Saving five pots over a ten-pot memory 4 writes keys 0 to 4 and the new title only; keys 5 to 9
// keep 5035 to 5063, so showing memory 4 gives ten pots, 100 to 104 followed by those five.
TEST_F(Merkspeicher, EinPaarToepfeUeberZehnGemerkteLassenDieHoeherenStehen) {
    for (int n = 0; n < 10; ++n)
        s->Topf(n)->setzeHintergrund(merkfarbe(n));
    merken(4, QStringLiteral("Zehn"));
    arbeitsfarbenAnzahl(5);
    merken(4, QStringLiteral("Fünf"));
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("NameMerkspeicher4")), QStringLiteral("Fünf"));
    zeigen(4);
    std::vector<Farbzahl> erwartet;
    for (int i = 0; i < 10; ++i)
        erwartet.push_back(i < 5 ? arbeitsfarbe(i) : merkfarbe(i));
    EXPECT_EQ(topfFarben(), erwartet);
    EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("<%1>"), 10));
}

// Saving one working pot writes key 0 alone; shown later beside seven working pots, memory 1 still
// gives one pot, "<1>".
TEST_F(Merkspeicher, EinGemerkterTopfZeigtSichAlsEinTopf) {
    arbeitsfarbenAnzahl(1);
    merken(1, QStringLiteral("Solo"));
    EXPECT_EQ(gespeichert(1, 0), QString::number(arbeitsfarbe(0)));
    EXPECT_EQ(gespeichert(1, 1), QStringLiteral("fehlt"));
    arbeitsfarbenAnzahl(7);
    zeigen(1);
    EXPECT_EQ(topfFarben(), std::vector<Farbzahl>{arbeitsfarbe(0)});
    EXPECT_EQ(knoepfe(), std::vector<QString>{QStringLiteral("<1>")});
}

// A title wider than `Label7` is cut to its first 12 characters plus "...", here
// "Wellenbreche...", while the tooltip keeps all 30.
TEST_F(Merkspeicher, LangerTitelWirdGekuerztKurzerBleibtGanz) {
    const QString lang = QStringLiteral("Wellenbrecher und Wintergarten"); // 30 characters
    ASSERT_EQ(lang.size(), 30);
    ASSERT_GT(QFontMetricsF(s->Label7->font()).horizontalAdvance(lang), s->Label7->width());
    const QFont fensterschrift = form->font();
    merken(1, lang);
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Wellenbreche..."));
    EXPECT_EQ(s->Label7->toolTip(), lang);
    EXPECT_EQ(form->font(), fensterschrift) << "measuring leaves the window's font as it is";

    // The check mark follows the full title in the tooltip, not the cut caption.
    oeffnen();
    EXPECT_EQ(angehakt(), std::vector<int>{1});

    // A title that fits is shown whole.
    merken(2, QStringLiteral("Blau"));
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Blau"));
    EXPECT_EQ(s->Label7->toolTip(), QStringLiteral("Blau"));
}

// Check marks follow equal titles: showing memory 9 checks memory 4 as well, which has the same
// "Meer", but not memory 5 with "meer", so the comparison keeps case.
TEST_F(Merkspeicher, ZweiMerkspeicherMitGleichemTitelSindBeideAngehakt) {
    for (int n : {4, 9})
        platform.einstellungen[QStringLiteral("NameMerkspeicher%1").arg(n)] = QStringLiteral("Meer");
    platform.einstellungen[QStringLiteral("NameMerkspeicher5")] = QStringLiteral("meer"); // other case
    speichere(9, 0, QString::number(Rosa));
    oeffnen();
    zeigen(9);
    oeffnen();
    EXPECT_EQ(angehakt(), (std::vector<int>{4, 9}));
}

// An empty answer saves nothing: no settings write, no key, the label unchanged and no sound.
TEST_F(Merkspeicher, AbbruchOderLeererTitelSpeichertNichts) {
    for (int n = 0; n < 10; ++n)
        s->Topf(n)->setzeHintergrund(merkfarbe(n));
    const auto farben = topfFarben();
    const int speicherungen = platform.speicherungen;
    merken(5, QString());
    EXPECT_EQ(platform.eingaben.size(), 1u);
    EXPECT_EQ(platform.speicherungen, speicherungen);
    EXPECT_EQ(gespeichert(5, 0), QStringLiteral("fehlt"));
    EXPECT_EQ(s->Label7->text(), QStringLiteral("Farbkompositionen"));
    EXPECT_EQ(s->Label7->toolTip(), QStringLiteral("Farbkompositionen"));
    EXPECT_EQ(topfFarben(), farben);
    EXPECT_TRUE(platform.toene.empty());
}

// Stored colours a hand-edited store may hold. A text counts as a stored pot, its leading number is its
// colour; a number no 32-bit colour number holds leaves the pot with the colour it has.
TEST_F(Merkspeicher, SchlechteGespeicherteFarben) {
    struct Fall {
        QString gespeichert;
        Farbzahl erwartet;
    };
    constexpr Farbzahl Vorher = 0x123456;
    for (const Fall& f : {
             Fall{QStringLiteral("abc"), 0},
             Fall{QStringLiteral(" "), 0},
             Fall{QStringLiteral("12abc"), 12},
             Fall{QStringLiteral("  255"), 255},
             Fall{QStringLiteral("-5"), -5},
             Fall{QStringLiteral("-2147483643"), -2147483643},
             Fall{QStringLiteral("-2147483648"), INT32_MIN},
             Fall{QStringLiteral("2147483648"), Vorher},
             Fall{QStringLiteral("-2147483649"), Vorher},
             Fall{QStringLiteral("99999999999999999999"), Vorher},
             Fall{QStringLiteral("1e400"), Vorher},
             Fall{QStringLiteral("1.5"), 2},
         }) {
        SCOPED_TRACE(f.gespeichert.toStdString());
        // Pot 0 is set to 0x123456 again in each case, since a value outside the 32-bit range
        // leaves the pot's colour as it was. For example, "2147483648", one above INT32_MAX, keeps
        // 0x123456, while "12abc" gives 12.
        s->Topf(0)->setzeHintergrund(Vorher);
        speichere(7, 0, f.gespeichert);
        speichere(7, 2, f.gespeichert);
        zeigen(7);
        // Pot 1 has no key below the highest one: white. Pot 2 is made anew as a copy of pot 0.
        EXPECT_EQ(topfFarben(), (std::vector<Farbzahl>{f.erwartet, Weiss, f.erwartet}));
        EXPECT_EQ(knoepfe(), knopfReihe(QStringLiteral("<%1>"), 3));
        EXPECT_TRUE(platform.meldungen.empty());
    }
    // The pots still draw after all of it.
    form->repaint();
}

// Titles a hand-edited store may hold: the menus, the title label and the check marks take them as they are.
TEST_F(Merkspeicher, SchlechteGespeicherteTitel) {
    // The label cuts only the 5000-character title, to 12 "x" plus "..."; CR LF, "&" and a tab
    // stay as stored in the label, the tooltip and both menus.
    struct Fall {
        const char* was;
        QString titel;
        QString label; // the caption Label7 shows
    };
    const QString sehrLang = QString(5000, QLatin1Char('x'));
    for (const Fall& f : {
             Fall{"empty", QString(), QString()},
             Fall{"with CR LF", QStringLiteral("Ab\r\nCd"), QStringLiteral("Ab\r\nCd")},
             Fall{"very long", sehrLang, QString(12, QLatin1Char('x')) + QStringLiteral("...")},
             Fall{"a mnemonic and a tab", QStringLiteral("R&B\tx"), QStringLiteral("R&B\tx")},
         }) {
        SCOPED_TRACE(f.was);
        platform.einstellungen[QStringLiteral("NameMerkspeicher8")] = f.titel;
        speichere(8, 0, QString::number(Rosa));
        oeffnen();
        EXPECT_EQ(s->mnuMerkspeicher(8)->text(), f.titel);
        EXPECT_EQ(s->mnuMerkspeicherÖffnen(8)->text(), f.titel);
        zeigen(8);
        EXPECT_EQ(s->Label7->text(), f.label);
        EXPECT_EQ(s->Label7->toolTip(), f.titel);
        EXPECT_EQ(topfFarben(), std::vector<Farbzahl>{Rosa});
        oeffnen();
        EXPECT_EQ(angehakt(), std::vector<int>{8});
        // Back to the working colours between cases.
        s->mnuArbeitsfarben->trigger();
    }
}

// The cut counts UTF-16 units and backs off rather than split a pair: 11 "a" plus the note reach
// 12 units at the note's first half, so the whole note goes, while 10 "a" plus the note fill
// exactly 12 units and the note stays. Even a short title such as "Kurz" gets "..." from this
// function.
TEST_F(Merkspeicher, KuerzungTeiltKeinZeichenAusserhalbDerGrundebene) {
    const QString note = QString::fromUtf8("\xF0\x9D\x84\x9E"); // one character, two UTF-16 units
    EXPECT_EQ(gekuerzterTitel(QString(11, QLatin1Char('a')) + note + QStringLiteral("zzz")),
              QString(11, QLatin1Char('a')) + QStringLiteral("..."));
    EXPECT_EQ(gekuerzterTitel(QString(10, QLatin1Char('a')) + note + QStringLiteral("zzz")),
              QString(10, QLatin1Char('a')) + note + QStringLiteral("..."));
    EXPECT_EQ(gekuerzterTitel(QStringLiteral("Kurz")), QStringLiteral("Kurz..."));
}

// On opening the menu, `Einfügen` is enabled only while the clipboard holds an image; text,
// nothing and HTML alone disable it, and a picture again enables it.
TEST_F(Merkspeicher, BildEinfuegenNurMitBildInDerAblage) {
    QClipboard* ablage = QGuiApplication::clipboard();
    QImage bild(4, 3, QImage::Format_RGB32);
    bild.fill(QColor(1, 2, 3));
    struct Fall {
        const char* was;
        std::function<void()> fuellen;
        bool frei;
    };
    for (const Fall& f : {
             Fall{"a picture", [&] { ablage->setImage(bild); }, true},
             Fall{"text", [&] { ablage->setText(QStringLiteral("1E90FF")); }, false},
             Fall{"nothing", [&] { ablage->clear(); }, false},
             Fall{"a picture again", [&] { ablage->setImage(bild); }, true},
             Fall{"only html",
                  [&] {
                      // `setMimeData` hands the object to the clipboard, which then owns it.
                      auto* daten = new QMimeData;
                      daten->setHtml(QStringLiteral("<b>x</b>"));
                      ablage->setMimeData(daten);
                  },
                  false},
         }) {
        SCOPED_TRACE(f.was);
        f.fuellen();
        oeffnen();
        EXPECT_EQ(s->mnuEinfügen->isEnabled(), f.frei);
    }
}

} // namespace
} // namespace tintora::test
