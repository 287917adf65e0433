// The colour pots on the real window: loading from the store, dropping a colour, the count, emptying and the
// web-safe colours.
#include "collections/farbtoepfe.h"
#include "support/form1_fixture.h"
#include "window/ressourcen.h"

#include <QAccessible>
#include <QTest>
#include <vector>

namespace tintora::test {
namespace {

constexpr Farbzahl Weiss = 0xFFFFFF;
// Colour numbers hold red in the low byte and blue in the high byte, so this is red 255, green 0
// and blue 128 (8388863).
constexpr Farbzahl Rosa = 255 + 0 * 256 + 128 * 65536;

class Farbtoepfe : public Form1Test {
protected:
    // Number of pots and of their buttons that exist and are shown.
    int sichtbareToepfe() const {
        int n = 0;
        // Counts only the pots that are shown, through the pot array's own iteration; the index is
        // ignored.
        s->Topf.fuerAlle([&n](Bildbox* t, int) { n += t->isVisible() ? 1 : 0; });
        return n;
    }
    std::vector<Farbzahl> topfFarben() const {
        // Walks every index up to the array's upper bound, including it. A missing pot adds -1, so
        // gaps show up in comparisons instead of being skipped.
        std::vector<Farbzahl> farben;
        for (int n = 0; n <= s->Topf.obergrenze(); ++n)
            farben.push_back(s->Topf(n) ? s->Topf(n)->hintergrund() : -1);
        return farben;
    }
    void speichere(int n, Farbzahl farbe) {
        // Writes the stored colour of pot `n` as a decimal string into the fake settings. It only
        // takes effect on the next `starten()` or `FarbspeicherLaden()`.
        platform.einstellungen[QStringLiteral("Topf%1").arg(n)] = QString::number(farbe);
    }
    // Answers the count dialog with `antwort`.
    void anzahlEingeben(const QString& antwort) {
        // The answer has to be queued before the menu action runs, because the count dialog asks
        // for its input during `trigger()`.
        platform.eingabeAntworten.push_back(antwort);
        s->mnuAnzahlFarbtöpfe->trigger();
    }
};

TEST_F(Farbtoepfe, LeererSpeicherGibtZehnWeisseToepfeUndZehnBildtoepfe) {
    // With an empty store there are ten pots, all white, each with a visible button labelled "F1"
    // to "F10".
    ASSERT_EQ(s->Topf.anzahl(), 10);
    EXPECT_EQ(sichtbareToepfe(), 10);
    EXPECT_EQ(topfFarben(), std::vector<Farbzahl>(10, Weiss));
    ASSERT_EQ(s->Topfschalter.anzahl(), 10);
    for (int n = 0; n < 10; ++n) {
        EXPECT_EQ(s->Topfschalter(n)->text(), QStringLiteral("F%1").arg(n + 1));
        EXPECT_TRUE(s->Topfschalter(n)->isVisible());
    }
    ASSERT_EQ(s->Bild.anzahl(), 10);
    // Picture pots 0 to 8 show built-in images 100 to 108. The tenth is visible but holds no
    // image.
    for (int n = 0; n < 9; ++n) {
        SCOPED_TRACE(n);
        EXPECT_TRUE(s->Bild(n)->isVisible());
        EXPECT_EQ(s->Bild(n)->bild(), eingebautesBild(100 + n));
    }
    EXPECT_TRUE(s->Bild(9)->isVisible());
    EXPECT_TRUE(s->Bild(9)->bild().isNull());
}

TEST_F(Farbtoepfe, GespeicherteFarbenZahlenUndBilderKommenAusDemSpeicher) {
    QImage eigenes(7, 5, QImage::Format_RGB32);
    eigenes.fill(QColor(10, 20, 30));
    const QString pfad = platform.ordner.filePath(QStringLiteral("eigenes.png"));
    ASSERT_TRUE(eigenes.save(pfad));
    // Four colour pots and three picture pots are stored.
    platform.einstellungen[QStringLiteral("AnzahlFarben")] = QStringLiteral("4");
    platform.einstellungen[QStringLiteral("AnzahlBilder")] = QStringLiteral("3");
    speichere(0, Rosa);
    // Text that is not a number loads as 0, which is black.
    platform.einstellungen[QStringLiteral("Topf1")] = QStringLiteral("abc"); // not a number: black
    // No colour number holds it: the new pot keeps the colour it was made with, that of pot 0.
    platform.einstellungen[QStringLiteral("Topf2")] = QStringLiteral("99999999999");
    // A negative stored value is kept as it is. It is the same value a first drop onto a pot
    // stores (see `ErsteAblageNimmtDieSystemfarbeDesFensterhintergrunds`).
    speichere(3, -2147483643);
    platform.einstellungen[QStringLiteral("Bild1")] = pfad;
    platform.einstellungen[QStringLiteral("Bild2")] = platform.ordner.filePath(QStringLiteral("fehlt.bmp"));
    starten();

    EXPECT_EQ(topfFarben(), (std::vector<Farbzahl>{Rosa, 0, Rosa, -2147483643}));
    EXPECT_EQ(s->Topfschalter.anzahl(), 4);
    ASSERT_EQ(s->Bild.anzahl(), 3);
    // "Bild0" is not stored, so picture pot 0 keeps built-in image 100.
    EXPECT_EQ(s->Bild(0)->bild(), eingebautesBild(100));
    EXPECT_EQ(s->Bild(1)->bild().size(), QSize(7, 5));
    EXPECT_EQ(s->Bild(1)->bild().pixelColor(3, 2), QColor(10, 20, 30));
    // A path to a missing file leaves the picture pot empty; it is not an error.
    EXPECT_TRUE(s->Bild(2)->bild().isNull()) << "a file that cannot be loaded leaves the pot empty";
}

TEST_F(Farbtoepfe, AnzahlNullLaedtKeinenTopf) {
    // Pot 0 is coloured first so the test can show that loading leaves it alone.
    s->Topf(0)->setzeHintergrund(Rosa);
    form->farbtoepfe().FarbspeicherLöschen();
    platform.einstellungen[QStringLiteral("AnzahlFarben")] = QStringLiteral("0");
    speichere(0, 0x00FF00);
    // With a stored count of 0, loading keeps a single pot and ignores the green stored for
    // "Topf0".
    form->farbtoepfe().FarbspeicherLaden();
    EXPECT_EQ(s->Topf.anzahl(), 1);
    EXPECT_EQ(s->Topf(0)->hintergrund(), Rosa) << "pot 0 keeps the colour it has";
    EXPECT_EQ(s->Topfschalter(0)->text(), QStringLiteral("F1"));
}

TEST_F(Farbtoepfe, JederMausknopfLegtDiePipettenfarbeAb) {
    for (Qt::MouseButton knopf : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(knopf);
        platform.toene.clear();
        // A different colour for each button, made by adding the button's enum value, so every
        // pass shows a new drop.
        m->Pipettenfarbe = Rosa + static_cast<int>(knopf);
        QTest::mouseClick(s->Topf(3), knopf);
        EXPECT_EQ(s->Topf(3)->hintergrund(), Rosa + static_cast<int>(knopf));
        // A drop is saved at once under "Topf3", as a decimal number.
        EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Topf3")), QString::number(m->Pipettenfarbe));
        EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("blubb")});
    }
    // Only the clicked pot changes.
    EXPECT_EQ(s->Topf(2)->hintergrund(), Weiss);
}

TEST_F(Farbtoepfe, TastenDieFuerEinenMausknopfStehenLegenDiePipettenfarbeAb) {
    struct Fall {
        Qt::Key taste;
        Qt::KeyboardModifiers umschalt;
    };
    const Fall faelle[] = {{Qt::Key_Return, {}},
                           {Qt::Key_Enter, {}},
                           {Qt::Key_Space, {}},
                           {Qt::Key_Menu, {}},
                           {Qt::Key_F10, Qt::ShiftModifier}};
    int n = 0;
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        // The pre-increment gives each key its own colour, Rosa + 1 to Rosa + 5.
        m->Pipettenfarbe = Rosa + ++n;
        // Keys reach the pot only while it has focus.
        s->Topf(2)->setFocus();
        QTest::keyClick(s->Topf(2), f.taste, f.umschalt);
        EXPECT_EQ(s->Topf(2)->hintergrund(), Rosa + n);
        EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Topf2")), QString::number(Rosa + n));
    }
    // Other keys leave the pot alone.
    m->Pipettenfarbe = 0;
    QTest::keyClick(s->Topf(2), Qt::Key_A);
    QTest::keyClick(s->Topf(2), Qt::Key_F10);
    EXPECT_EQ(s->Topf(2)->hintergrund(), Rosa + n);
}

TEST_F(Farbtoepfe, BildschirmleserHoerenJedenTopfMitSeinerFarbeVonEinsAnGezaehlt) {
    // Red 200, green 50, blue 100 in the low-byte-red layout.
    speichere(2, 200 + 50 * 256 + 100 * 65536);
    starten();
    // Every pot is an accessible button reachable by Tab. Its name counts from 1 and spells out
    // the three components: white pots read "Rot 255, Grün 255, Blau 255".
    for (int n = 0; n < 10; ++n) {
        QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(s->Topf(n));
        ASSERT_NE(zugang, nullptr);
        EXPECT_EQ(zugang->role(), QAccessible::Button);
        EXPECT_TRUE(s->Topf(n)->focusPolicy() & Qt::TabFocus);
        if (n != 2) {
            EXPECT_EQ(zugang->text(QAccessible::Name),
                      QStringLiteral("Topf %1: Rot 255, Grün 255, Blau 255").arg(n + 1));
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Topf(2))->text(QAccessible::Name),
              QStringLiteral("Topf 3: Rot 200, Grün 50, Blau 100"));

    // The name follows the colour: a drop, the web-safe colours, emptying the pots, more pots.
    m->Pipettenfarbe = 1 + 2 * 256 + 3 * 65536;
    QTest::mouseClick(s->Topf(4), Qt::LeftButton);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Topf(4))->text(QAccessible::Name),
              QStringLiteral("Topf 5: Rot 1, Grün 2, Blau 3"));
    // The web-safe step rounds each component to the nearest multiple of 51, so 200, 50, 100
    // becomes 204, 51, 102. The accessible name follows.
    s->mnuInternetfarben->trigger();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Topf(2))->text(QAccessible::Name),
              QStringLiteral("Topf 3: Rot 204, Grün 51, Blau 102"));
    // Pots added by raising the count are white and named too.
    anzahlEingeben(QStringLiteral("12"));
    ASSERT_NE(s->Topf(11), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s->Topf(11))->text(QAccessible::Name),
              QStringLiteral("Topf 12: Rot 255, Grün 255, Blau 255"));
}

TEST_F(Farbtoepfe, ErsteAblageNimmtDieSystemfarbeDesFensterhintergrunds) {
    // The test sets no pipette colour before this first drop.
    QTest::mouseClick(s->Topf(0), Qt::LeftButton);
    // The stored value is -2147483643, not a component colour.
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("Topf0")), QStringLiteral("-2147483643"));
}

TEST_F(Farbtoepfe, AbgelegteFarbeIstNachDemNeustartNochDa) {
    // The number typed into Text8 becomes the colour that the next drop stores.
    ersetze(s->Text8, QStringLiteral("16744448"));
    QTest::mouseClick(s->Topf(7), Qt::LeftButton);
    // Emptying only whitens the display; the store is unchanged.
    s->mnuFarbtöpfe->trigger(); // only what the pots show
    EXPECT_EQ(s->Topf(7)->hintergrund(), Weiss);
    // The restart reloads pot 7 from the store, and pot 6, which got no drop, stays white.
    starten();
    EXPECT_EQ(s->Topf(7)->hintergrund(), 16744448);
    EXPECT_EQ(s->Topf(6)->hintergrund(), Weiss);
}

TEST_F(Farbtoepfe, AnzahlSenkenUndWiederHebenBringtDieAltenFarbenZurueck) {
    // Drops 1000, 2000, … 10000 into pots 0 to 9. Each drop is saved, which is what lets raising
    // the count later bring them back.
    for (int n = 0; n < 10; ++n) {
        m->Pipettenfarbe = 1000 * (n + 1);
        QTest::mouseClick(s->Topf(n), Qt::LeftButton);
    }
    // The dialog's default answer is the current count, "10", and its prompt uses CRLF between its
    // two lines.
    anzahlEingeben(QStringLiteral("5"));
    ASSERT_EQ(platform.eingaben.size(), 1u);
    EXPECT_EQ(platform.eingaben[0].aufforderung,
              QStringLiteral("Arbeitsplatzfarben\r\nEine Zahl von 1 bis 20 eingeben:"));
    EXPECT_EQ(platform.eingaben[0].titel, QStringLiteral("Anzahl Farbtöpfe"));
    EXPECT_EQ(platform.eingaben[0].vorgabe, QStringLiteral("10"));
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("AnzahlFarben")), QStringLiteral("5"));
    EXPECT_EQ(topfFarben(), (std::vector<Farbzahl>{1000, 2000, 3000, 4000, 5000}));
    EXPECT_EQ(s->Topfschalter.anzahl(), 5);
    // Pots and buttons above the new count are removed, not just hidden.
    EXPECT_EQ(s->Topf(5), nullptr);
    EXPECT_EQ(s->Topfschalter(5), nullptr);
    // The layout ran: the five pots share the panel's height.
    EXPECT_FLOAT_EQ(twips(s->Topf(1)).hoehe, (twips(s->Picture1).hoehe - 60) / 5);
    // Ten sounds come from the ten drops, so setting the count played none.
    EXPECT_EQ(platform.toene.size(), 10u) << "setting the count plays no sound, only the ten drops did";

    // Raising the count to 10 again proposes the stored 5. It reloads all ten saved colours and
    // labels the last button "F10".
    anzahlEingeben(QStringLiteral("10"));
    EXPECT_EQ(platform.eingaben.back().vorgabe, QStringLiteral("5"));
    std::vector<Farbzahl> alle;
    for (int n = 0; n < 10; ++n)
        alle.push_back(1000 * (n + 1));
    EXPECT_EQ(topfFarben(), alle);
    EXPECT_EQ(s->Topfschalter(9)->text(), QStringLiteral("F10"));
    EXPECT_TRUE(s->Topf(9)->isVisible());
}

TEST_F(Farbtoepfe, NeueAnzahlZeigtGespeicherteStattNurAngezeigterFarben) {
    // Pot 2 has a stored colour but is emptied on screen before the count changes.
    speichere(2, Rosa);
    starten();
    s->mnuFarbtöpfe->trigger();
    ASSERT_EQ(s->Topf(2)->hintergrund(), Weiss);
    // "12 Töpfe" is taken as 12, so the count reads the number from the leading digits.
    anzahlEingeben(QStringLiteral("12 Töpfe"));
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("AnzahlFarben")), QStringLiteral("12"));
    EXPECT_EQ(s->Topf.anzahl(), 12);
    // The new count reloads from the store, so pot 2 shows Rosa again instead of the white on
    // screen.
    EXPECT_EQ(s->Topf(2)->hintergrund(), Rosa);
}

TEST_F(Farbtoepfe, FalscheAnzahlMeldetDenFehlerUndAendertNichts) {
    struct Fall {
        QString antwort;
        QString meldung;
    };
    // Only 1 to 20 is accepted. "0", "21" and "-4" are repeated in the message, while "abc" is
    // reported as 0 because non-digit text reads as 0. Every case gives one information box titled
    // "Tintora", saves nothing and keeps ten pots.
    for (const Fall& f : {Fall{QStringLiteral("0"), QStringLiteral("0\r\n Eingabe-Fehler.")},
                          Fall{QStringLiteral("21"), QStringLiteral("21\r\n Eingabe-Fehler.")},
                          Fall{QStringLiteral("abc"), QStringLiteral("0\r\n Eingabe-Fehler.")},
                          Fall{QStringLiteral("-4"), QStringLiteral("-4\r\n Eingabe-Fehler.")}}) {
        SCOPED_TRACE(f.antwort.toStdString());
        platform.meldungen.clear();
        // The save counter is taken per case, so each case proves it saved nothing itself.
        const int speicherungen = platform.speicherungen;
        anzahlEingeben(f.antwort);
        ASSERT_EQ(platform.meldungen.size(), 1u);
        EXPECT_EQ(platform.meldungen[0].text, f.meldung);
        EXPECT_EQ(platform.meldungen[0].knoepfe, Platform::Knoepfe::Ok);
        EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Information);
        EXPECT_EQ(platform.meldungen[0].titel, QStringLiteral("Tintora"));
        EXPECT_EQ(platform.speicherungen, speicherungen);
        EXPECT_EQ(s->Topf.anzahl(), 10);
    }
}

TEST_F(Farbtoepfe, AbgebrocheneAnzahlAendertNichts) {
    const int speicherungen = platform.speicherungen;
    // An empty answer is a cancel: no message, no save and no change.
    anzahlEingeben(QString());
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_EQ(platform.speicherungen, speicherungen);
    EXPECT_EQ(s->Topf.anzahl(), 10);
}

TEST_F(Farbtoepfe, LeerenMachtWeissUndLaesstDenSpeicher) {
    // A stored Rosa in pot 4 shows that emptying only whitens the display. The next start brings
    // Rosa back.
    speichere(4, Rosa);
    starten();
    const int speicherungen = platform.speicherungen;
    s->mnuFarbtöpfe->trigger();
    EXPECT_EQ(topfFarben(), std::vector<Farbzahl>(10, Weiss));
    EXPECT_EQ(platform.speicherungen, speicherungen);
    starten();
    EXPECT_EQ(s->Topf(4)->hintergrund(), Rosa);
}

TEST_F(Farbtoepfe, LeerenFaehrtDieEingefahreneSeiteAus) {
    // Pfeil shows when the side is retracted. Emptying then hides it and starts Timer1 tagged "+".
    ASSERT_TRUE(s->Pfeil->isVisible());
    s->mnuFarbtöpfe->trigger();
    EXPECT_FALSE(s->Pfeil->isVisible());
    EXPECT_TRUE(s->Timer1->isActive());
    EXPECT_EQ(tag(s->Timer1), QStringLiteral("+"));
}

TEST_F(Farbtoepfe, LeerenBeiAusgefahrenerSeiteOrdnetNurNeuAn) {
    s->Pfeil->hide();
    // With the side extended, emptying only re-runs the layout, which puts the pot back to its
    // share of the panel's height.
    setzeHoehe(s->Topf(0), 100); // the layout puts it back
    s->mnuFarbtöpfe->trigger();
    EXPECT_FALSE(s->Timer1->isActive());
    EXPECT_FLOAT_EQ(twips(s->Topf(0)).hoehe, (twips(s->Picture1).hoehe - 60) / 10);
}

class Internetfarben : public Farbtoepfe {
protected:
    // Colours pots 0 to 4 straight on the widgets without saving them. `vorher` and
    // `speicherungen` record the state that the following tests compare against.
    void SetUp() override {
        Farbtoepfe::SetUp();
        const std::vector<Farbzahl> farben{Rosa, Weiss, 0, 77 + 256 * 127 + 65536 * 128,
                                           10 + 256 * 200 + 65536 * 230};
        for (int n = 0; n < static_cast<int>(farben.size()); ++n)
            s->Topf(n)->setzeHintergrund(farben[static_cast<std::size_t>(n)]);
        vorher = topfFarben();
        speicherungen = platform.speicherungen;
    }
    std::vector<Farbzahl> vorher;
    int speicherungen = 0;
};

// Each component goes to the nearest multiple of 51. Rosa (255, 0, 128) becomes 255, 0, 153. Pot 3
// (77, 127, 128) becomes 102, 102, 153, and pot 4 (10, 200, 230) becomes 0, 204, 255. White and
// black are already web-safe.
TEST_F(Internetfarben, JederTopfWirdZurNaechstenSicherenFarbe) {
    s->mnuInternetfarben->trigger();
    std::vector<Farbzahl> erwartet(10, Weiss);
    erwartet[0] = 255 + 65536 * 153;
    erwartet[2] = 0;
    erwartet[3] = 102 + 256 * 102 + 65536 * 153;
    erwartet[4] = 0 + 256 * 204 + 65536 * 255;
    EXPECT_EQ(topfFarben(), erwartet);
    EXPECT_EQ(platform.speicherungen, speicherungen) << "nothing is saved";
    EXPECT_TRUE(platform.toene.empty());
    EXPECT_TRUE(platform.meldungen.empty());
    // The fake input queue is cleared once for the menu click, and is then asked once for each of
    // the ten pots.
    EXPECT_EQ(platform.eingabeVergessenAufrufe, 1) << "the menu click is no reason to stop";
    EXPECT_EQ(platform.eingabeFragen, 10);
}

TEST_F(Internetfarben, WartendeEingabeHaeltZwischenZweiToepfenAn) {
    // The queue is asked before each pot, so the fourth answer, true, stops the run before pot 3.
    // Pots 1 and 2 are already web-safe, so only pot 0 changes.
    platform.eingabeWartetAntworten = {false, false, false, true};
    s->mnuInternetfarben->trigger();
    auto erwartet = vorher;
    erwartet[0] = 255 + 65536 * 153;
    EXPECT_EQ(topfFarben(), erwartet);
    EXPECT_EQ(platform.eingabeFragen, 4);
}

TEST_F(Internetfarben, EingabeVorDemErstenTopfAendertKeinen) {
    // Input that is waiting at the first question stops the run before any pot changes.
    platform.eingabeWartetAntworten = {true};
    s->mnuInternetfarben->trigger();
    EXPECT_EQ(topfFarben(), vorher);
}

TEST_F(Internetfarben, GespeicherteFarbenBleiben) {
    speichere(0, Rosa);
    starten();
    // The web-safe step changes only the display. The restart brings back the stored Rosa.
    s->mnuInternetfarben->trigger();
    EXPECT_EQ(s->Topf(0)->hintergrund(), 255 + 65536 * 153);
    starten();
    EXPECT_EQ(s->Topf(0)->hintergrund(), Rosa);
}

} // namespace
} // namespace tintora::test
