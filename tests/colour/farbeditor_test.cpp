// The colour editor on the real window: every input updates every display.
#include "colour/systemfarben.h"
#include "support/form1_fixture.h"

#include <QTest>
#include <random>

namespace tintora::test {
namespace {

// Tests on the real window. Each drives an input and then checks, through erwarteFarbe, that every
// display agrees with the colour members.
class Farbeditor : public Form1Test {
protected:
    // The invariant after every apply: fields, sliders, sample, outputs and pipette agree with the members.
    void erwarteFarbe(int r, int g, int b) {
        SCOPED_TRACE(testing::Message() << "erwartet " << r << "," << g << "," << b);
        EXPECT_EQ(m->RotWert, r);
        EXPECT_EQ(m->GruenWert, g);
        EXPECT_EQ(m->BlauWert, b);
        EXPECT_EQ(s->Text1->text(), QString::number(r));
        EXPECT_EQ(s->Text2->text(), QString::number(g));
        EXPECT_EQ(s->Text3->text(), QString::number(b));
        // The sample, the decimal output and the pipette colour use components capped at 255. The
        // component fields and the RGB and hex texts show the uncapped value. For example,
        // (256,0,0) gives colour number 255 but hex "100"+"00"+"00" = "1000000".
        const int zahl = std::min(r, 255) + 256 * std::min(g, 255) + 65536 * std::min(b, 255);
        EXPECT_EQ(s->Farbprobe->fuellfarbe(), zahl);
        EXPECT_EQ(s->Text7->text(), QString::number(zahl));
        EXPECT_EQ(m->Pipettenfarbe, zahl);
        EXPECT_EQ(s->Text6->text(), QStringLiteral("RGB(%1, %2, %3)").arg(r).arg(g).arg(b));
        EXPECT_EQ(s->Text4->text(), QStringLiteral("%1%2%3")
                                        .arg(r, 2, 16, QLatin1Char('0'))
                                        .arg(g, 2, 16, QLatin1Char('0'))
                                        .arg(b, 2, 16, QLatin1Char('0'))
                                        .toUpper());
        // A slider cannot go above 255, so for a component of 256 it keeps its last in-range value
        // and is not checked.
        if (r <= 255) {
            EXPECT_EQ(s->Slider1->value(), r);
        }
        if (g <= 255) {
            EXPECT_EQ(s->Slider2->value(), g);
        }
        if (b <= 255) {
            EXPECT_EQ(s->Slider3->value(), b);
        }
        // The brightness slider and HelligkeitWert follow the smallest component, e.g.
        // (250,100,50) gives 50.
        EXPECT_EQ(s->Slider4->value(), std::min({r, g, b}));
        EXPECT_EQ(m->HelligkeitWert.toInt(), std::min({r, g, b}));
    }

    // Makes a colour current through the decimal input. A field that already shows its value raises no
    // Change, so the colour passes through another one first.
    void setzeFarbe(int r, int g, int b) {
        // Expects components in 0..255. XOR with 0x010101 flips the lowest bit of each component,
        // so the first text always differs from the second and stays within 0..16777215. The
        // second text then always counts as a change.
        const int zahl = r + 256 * g + 65536 * b;
        s->Text8->setText(QString::number(zahl ^ 0x010101));
        s->Text8->setText(QString::number(zahl));
        erwarteFarbe(r, g, b);
    }
};

// The component fields and sliders start at 0, but the hex, decimal and output fields are empty
// until the first input is applied. Only the RGB text shows a value from the start.
TEST_F(Farbeditor, VorDerErstenEingabeIstNichtsAngewandt) {
    EXPECT_EQ(s->Text1->text(), "0");
    EXPECT_EQ(s->Slider1->value(), 0);
    EXPECT_EQ(s->Slider4->value(), 0);
    EXPECT_TRUE(s->Text4->text().isEmpty());
    EXPECT_TRUE(s->Text5->text().isEmpty());
    EXPECT_TRUE(s->Text7->text().isEmpty());
    EXPECT_TRUE(s->Text8->text().isEmpty());
    EXPECT_EQ(s->Text6->text(), "RGB(0, 0, 0)");
}

TEST_F(Farbeditor, KomponenteUeber256WirdZu256) {
    setzeFarbe(0, 0, 0);
    s->Slider1->setzeWert(40);
    // Typing key by key applies "3" and then "30" before "300" is cut back to 256.
    tippe(s->Text1, "300");
    EXPECT_EQ(s->Text1->text(), "256");
    EXPECT_EQ(m->RotWert, 256);
    EXPECT_EQ(s->Farbprobe->fuellfarbe(), 255);
    EXPECT_EQ(s->Text7->text(), "255");
    EXPECT_EQ(s->Text4->text(), "1000000");
    EXPECT_EQ(s->Text6->text(), "RGB(256, 0, 0)");
    // "30" was the last value the slider could take.
    EXPECT_EQ(s->Slider1->value(), 30);
    EXPECT_EQ(m->Pipettenfarbe, 255);
}

// A negative value empties the field without applying anything, so the member, the outputs and the
// slider keep green 20.
TEST_F(Farbeditor, NegativeKomponenteLeertDasFeldUndAendertSonstNichts) {
    setzeFarbe(10, 20, 30);
    ersetze(s->Text2, "-5");
    EXPECT_TRUE(s->Text2->text().isEmpty());
    EXPECT_EQ(m->GruenWert, 20);
    EXPECT_EQ(s->Text7->text(), QString::number(10 + 256 * 20 + 65536 * 30));
    EXPECT_EQ(s->Slider2->value(), 20);
}

// Text that is not a number restores the previous value, so every display matches the colour set
// before.
TEST_F(Farbeditor, BuchstabenBringenDenVorigenWertZurueck) {
    setzeFarbe(10, 20, 30);
    ersetze(s->Text2, "abc");
    erwarteFarbe(10, 20, 30);
    // A number with trailing letters is no number either.
    ersetze(s->Text2, "12abc");
    erwarteFarbe(10, 20, 30);
}

// Leading zeros are removed from the field, and the cursor is moved to the end of the shorter
// text.
TEST_F(Farbeditor, FuehrendeNullenVerschwindenUndDieSchreibmarkeStehtAmEnde) {
    setzeFarbe(0, 0, 0);
    ersetze(s->Text3, "007");
    EXPECT_EQ(s->Text3->text(), "7");
    EXPECT_EQ(s->Text3->cursorPosition(), 1);
    erwarteFarbe(0, 0, 7);
}

// Blanks are trimmed and exponents are allowed. A half rounds to the even neighbour (12.5→12,
// 13.5→14, 255.5→256), and 256 is still accepted as a component.
TEST_F(Farbeditor, GetippteKomponentenTabelle) {
    struct Fall {
        const char* text;
        int erwartet;
    } faelle[] = {{"128", 128},   {" 64 ", 64}, {"12.5", 12}, {"13.5", 14},
                  {"255.5", 256}, {"1e2", 100}, {"0", 0}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        setzeFarbe(1, 2, 3);
        ersetze(s->Text1, QString::fromUtf8(f.text));
        EXPECT_EQ(m->RotWert, f.erwartet);
        EXPECT_EQ(s->Text1->text(), QString::number(f.erwartet));
    }
}

// Each arrow key press moves the slider one step, so 128 presses from 0 give red 128, which is hex
// 80.
TEST_F(Farbeditor, ReglerZiehenSchreibtAlleAnzeigen) {
    setzeFarbe(0, 0, 0);
    s->Slider1->setFocus();
    // A user's move: 128 steps of the arrow key.
    for (int i = 0; i < 128; ++i)
        QTest::keyClick(s->Slider1, Qt::Key_Right);
    EXPECT_EQ(s->Text4->text(), "800000");
    EXPECT_EQ(s->Text7->text(), "128");
    EXPECT_EQ(s->Text6->text(), "RGB(128, 0, 0)");
    erwarteFarbe(128, 0, 0);
}

// Each PageUp adds 5 to every component, so two presses from (250,100,50) add 10. Red stops at
// 255, while green and blue rise freely.
TEST_F(Farbeditor, HelligkeitVerschiebtAlleKomponentenUndBegrenztNurOben) {
    setzeFarbe(250, 100, 50);
    EXPECT_EQ(s->Slider4->value(), 50);
    s->Slider4->setFocus();
    QTest::keyClick(s->Slider4, Qt::Key_PageUp); // large step 5
    QTest::keyClick(s->Slider4, Qt::Key_PageUp);
    erwarteFarbe(255, 110, 60);
}

// Home moves brightness to 0, which subtracts the smallest component from all three, so that
// component becomes 0 and the others stay non-negative.
TEST_F(Farbeditor, HelligkeitAufNullFuehrtKeineKomponenteUnterNull) {
    // The middle component would be the reference under another rule; the smallest keeps all >= 0.
    for (auto [r, g, b] : {std::tuple{10, 200, 100}, std::tuple{10, 100, 200}, std::tuple{200, 10, 100}}) {
        setzeFarbe(r, g, b);
        s->Slider4->setFocus();
        QTest::keyClick(s->Slider4, Qt::Key_Home);
        const int kleinste = std::min({r, g, b});
        erwarteFarbe(r - kleinste, g - kleinste, b - kleinste);
    }
}

// 1164519 = 231 + 256·196 + 65536·17. An empty field applies 0, and "255xyz" is read by its
// leading digits.
TEST_F(Farbeditor, DezimaleingabeTabelle) {
    setzeFarbe(1, 2, 3);
    ersetze(s->Text8, "16777215");
    erwarteFarbe(255, 255, 255);
    ersetze(s->Text8, "1164519");
    erwarteFarbe(231, 196, 17);
    ersetze(s->Text8, "");
    erwarteFarbe(0, 0, 0);
    ersetze(s->Text8, "255xyz");
    erwarteFarbe(255, 0, 0);
}

// Decimal inputs that are too large or negative are ignored, so the previous colour stays in every
// display.
TEST_F(Farbeditor, ZuGrosseDezimalzahlAendertNichts) {
    setzeFarbe(1, 2, 3);
    for (const char* text : {"99999999999", "1e400", "-99999999999"}) {
        SCOPED_TRACE(text);
        ersetze(s->Text8, QString::fromLatin1(text));
        erwarteFarbe(1, 2, 3);
    }
}

TEST_F(Farbeditor, SystemfarbReferenzImDezimalfeldWirdAufgeloest) {
    // 0x80000005 written as the signed number the program stores.
    ersetze(s->Text8, QString::number(static_cast<std::int32_t>(0x80000005u)));
    // The expected components are the bytes of the colour that systemfarbe returns, with red
    // lowest.
    const Farbzahl fenster = systemfarbe(FensterHintergrund);
    erwarteFarbe(fenster & 0xFF, (fenster >> 8) & 0xFF, (fenster >> 16) & 0xFF);
}

// The active input and the output of the other notation turn white: the decimal input with Text4,
// and the hex input with Text7. The other pair takes the button system colour, and Image5 moves to
// the top of the active input.
TEST_F(Farbeditor, DezimaleingabeFaerbtDieFelderUndSetztDasEinfuegesymbol) {
    tippe(s->Text8, "5");
    EXPECT_EQ(s->Text8->hintergrund(), 0xFFFFFF);
    EXPECT_EQ(s->Text5->hintergrund(), systemfarbReferenz(Schaltflaeche));
    EXPECT_EQ(s->Text4->hintergrund(), 0xFFFFFF);
    EXPECT_EQ(s->Text7->hintergrund(), systemfarbReferenz(Schaltflaeche));
    EXPECT_FLOAT_EQ(twips(s->Image5).oben, twips(s->Text8).oben);

    tippe(s->Text5, "F");
    EXPECT_EQ(s->Text5->hintergrund(), 0xFFFFFF);
    EXPECT_EQ(s->Text8->hintergrund(), systemfarbReferenz(Schaltflaeche));
    EXPECT_EQ(s->Text4->hintergrund(), systemfarbReferenz(Schaltflaeche));
    EXPECT_EQ(s->Text7->hintergrund(), 0xFFFFFF);
    EXPECT_FLOAT_EQ(twips(s->Image5).oben, twips(s->Text5).oben);
}

// The field keeps the text with "#", "=" and blanks removed, in its own case. Pairs are read from
// the left, and a pair that is incomplete or holds a non-hex character gives 255. Digits past six
// are ignored. For example, 12345 gives 0x12=18, 0x34=52 and 255.
TEST_F(Farbeditor, HexeingabeWirdGereinigtUndEntschluesselt) {
    struct Fall {
        const char* eingabe;
        const char* feld;
        int r, g, b;
    } faelle[] = {
        {"# ff 80 00", "ff8000", 255, 128, 0},
        {"=FF8000", "FF8000", 255, 128, 0},
        {"F", "F", 255, 255, 255},
        {"00000", "00000", 0, 0, 255},
        {"GG0000", "GG0000", 255, 0, 0},
        {"1F82FF99", "1F82FF99", 31, 130, 255},
        {"12345", "12345", 18, 52, 255},
        {"#1f82ff", "1f82ff", 31, 130, 255},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.eingabe);
        setzeFarbe(7, 8, 9);
        ersetze(s->Text5, QString::fromUtf8(f.eingabe));
        EXPECT_EQ(s->Text5->text(), QString::fromUtf8(f.feld));
        erwarteFarbe(f.r, f.g, f.b);
    }
}

// Typing one character at a time ends in the same cleaned text and colour as replacing the field
// in one go.
TEST_F(Farbeditor, HexeingabeZeichenFuerZeichen) {
    setzeFarbe(7, 8, 9);
    tippe(s->Text5, "# ff 80 00");
    EXPECT_EQ(s->Text5->text(), "ff8000");
    erwarteFarbe(255, 128, 0);
}

TEST_F(Farbeditor, LeereHexeingabeGibtWeiss) {
    setzeFarbe(7, 8, 9);
    // The field passes through "12" first, so the empty text counts as a change. With every pair
    // missing, each component becomes 255.
    ersetze(s->Text5, "12");
    ersetze(s->Text5, "");
    erwarteFarbe(255, 255, 255);
}

TEST_F(Farbeditor, LangeUndFremdeTexteFolgenDenRegeln) {
    setzeFarbe(1, 2, 3);
    // 10000 nines in a component field are cut to 256. The same in the decimal field leaves the
    // colour unchanged, and non-digit text in a component field restores the previous value.
    ersetze(s->Text1, QString(10000, QLatin1Char('9')));
    EXPECT_EQ(s->Text1->text(), "256");
    EXPECT_EQ(m->RotWert, 256);

    setzeFarbe(1, 2, 3);
    ersetze(s->Text8, QString(10000, QLatin1Char('7')));
    erwarteFarbe(1, 2, 3);

    ersetze(s->Text2, QStringLiteral("\u00e4\u4e2d\U0001F600\t\n"));
    erwarteFarbe(1, 2, 3);

    ersetze(s->Text5, QStringLiteral("ff8000") + QString(10000, QChar(0x00e4)));
    erwarteFarbe(255, 128, 0);

    // A character outside the hex digits in a pair makes that pair 255, without shifting the others.
    ersetze(s->Text5, QStringLiteral("\u00e4a0010"));
    // "ä" counts as one character, so the first pair "äa" gives 255 and the rest read as 00 and 10
    // = 16.
    erwarteFarbe(255, 0, 16);
}

// Any mix of inputs keeps the displays in step with the members: a seeded run of random texts into every
// input field and random slider moves.
TEST_F(Farbeditor, ZufaelligeEingabenHaltenAlleAnzeigenImTakt) {
    setzeFarbe(12, 34, 56);
    // A fixed seed makes every run pick the same inputs, so a failing round can be reproduced.
    std::mt19937 zufall(20261212);
    const QString zeichen = QStringLiteral("0123456789abcdefABCDEFG#= -.,e\u00e4");
    QLineEdit* felder[] = {s->Text1, s->Text2, s->Text3, s->Text5, s->Text8};
    Regler* regler[] = {s->Slider1, s->Slider2, s->Slider3, s->Slider4};
    for (int runde = 0; runde < 400; ++runde) {
        // Every fifth round presses PageUp or PageDown on a random slider. The other rounds write
        // 0 to 11 random characters from the set above into one of the five input fields.
        if (runde % 5 == 4) {
            Regler* r = regler[zufall() % 4];
            r->setFocus();
            QTest::keyClick(r, zufall() % 2 ? Qt::Key_PageUp : Qt::Key_PageDown);
        } else {
            QString text;
            const int laenge = static_cast<int>(zufall() % 12);
            for (int i = 0; i < laenge; ++i)
                text += zeichen.at(static_cast<qsizetype>(zufall() % static_cast<unsigned>(zeichen.size())));
            ersetze(felder[zufall() % 5], text);
        }
        SCOPED_TRACE(runde);
        // After each step the members must stay within 0..256, and the capped displays and the RGB
        // text must match them. Checking stops at the first failing round to keep the log short.
        for (const int wert : {m->RotWert, m->GruenWert, m->BlauWert}) {
            EXPECT_GE(wert, 0);
            EXPECT_LE(wert, 256);
        }
        const int zahl = std::min<int>(m->RotWert, 255) + 256 * std::min<int>(m->GruenWert, 255) +
                         65536 * std::min<int>(m->BlauWert, 255);
        EXPECT_EQ(s->Farbprobe->fuellfarbe(), zahl);
        EXPECT_EQ(s->Text7->text(), QString::number(zahl));
        EXPECT_EQ(m->Pipettenfarbe, zahl);
        EXPECT_EQ(s->Text6->text(),
                  QStringLiteral("RGB(%1, %2, %3)").arg(m->RotWert).arg(m->GruenWert).arg(m->BlauWert));
        if (HasFailure())
            break;
    }
}

} // namespace
} // namespace tintora::test
