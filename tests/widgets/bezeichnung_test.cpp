// The label: sizing to its text, word wrap and the transparent back style.
#include "widgets/bezeichnung.h"

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace tintora::test {
namespace {

// Sizing to the text keeps the left and top in twips, sets the width from the text and recomputes
// it on every later text or font change.
TEST(Bezeichnung, GroesseNachTextWaechstMitDerBeschriftung) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    b.setFont(schrift(QStringLiteral("Arial"), 12, true));
    b.setzeText(QStringLiteral("W"));
    // 10 x 10 twips is far too small for "W" in 12 point bold, so the width after sizing must
    // exceed 10.
    setzeTwips(&b, {135, 135, 10, 10});
    b.setzeGroesseNachText(true);
    const Twips kurz = twips(&b);
    EXPECT_EQ(kurz.links, 135.0f);
    EXPECT_EQ(kurz.oben, 135.0f);
    EXPECT_GT(kurz.breite, 10.0f);

    // The new text is still one line, so only the width grows; the height and the left stay as
    // they were.
    b.setzeText(QStringLiteral("Textbeispiel 123"));
    const Twips lang = twips(&b);
    EXPECT_GT(lang.breite, kurz.breite);
    EXPECT_EQ(lang.hoehe, kurz.hoehe);
    EXPECT_EQ(lang.links, 135.0f);

    // A larger font grows the label as well.
    b.setFont(schrift(QStringLiteral("Arial"), 36, true));
    // Only the font changed here, yet both height and width grow, so a font change also re-sizes
    // the label.
    EXPECT_GT(twips(&b).hoehe, lang.hoehe);
    EXPECT_GT(twips(&b).breite, lang.breite);
}

TEST(Bezeichnung, OhneGroesseNachTextBleibtDieGroesse) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 330, 240});
    // Without sizing to the text, the stored twips come back exactly, whatever the text's length.
    b.setzeText(QStringLiteral("ein viel längerer Text als vorher"));
    EXPECT_EQ(twips(&b), (Twips{0, 0, 330, 240}));
}

TEST(Bezeichnung, FesteGroesseBrichtEineZuLangeBeschriftungUm) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 375, 600});
    // A label of fixed size wraps its text by default.
    EXPECT_TRUE(b.wordWrap());
    b.setzeGroesseNachText(true);
    EXPECT_FALSE(b.wordWrap()); // sizing to the text grows the width instead
}

TEST(Bezeichnung, MitUmbruchBleibtDieBreiteUndDieHoeheWaechst) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    // Wrap is switched on before sizing, so sizing keeps the 900-twip width; the single-line
    // height is measured before the long text is set.
    b.setzeUmbruch(true);
    setzeTwips(&b, {0, 0, 900, 225});
    b.setzeGroesseNachText(true);
    const float einzeilig = twips(&b).hoehe;
    b.setzeText(QStringLiteral("viele Wörter die in eine schmale Zeile nicht passen"));
    EXPECT_EQ(twips(&b).breite, 900.0f);
    EXPECT_GT(twips(&b).hoehe, einzeilig);
}

TEST(Bezeichnung, TransparentMaltKeinenHintergrund) {
    QWidget eltern;
    eltern.resize(40, 40);
    // Fills an image green, renders the parent with its children and reads the pixel at 20,20,
    // which lies inside the label (600 twips / 15 = 40 pixels).
    auto malen = [&eltern] {
        QImage bild(40, 40, QImage::Format_ARGB32);
        bild.fill(Qt::green);
        eltern.render(&bild, QPoint(), QRegion(), QWidget::DrawChildren);
        return bild.pixelColor(20, 20);
    };
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 600, 600});
    b.setzeHintergrund(0xFF0000); // blue
    b.setzeTransparent(true);
    // A transparent label leaves the parent's green showing through.
    EXPECT_EQ(malen(), QColor(Qt::green));
    b.setzeTransparent(false);
    // Once opaque, the label paints its back colour, which is pure blue.
    EXPECT_EQ(malen(), QColor(0, 0, 255));
}

TEST(Bezeichnung, FlacherRahmenIstEineLinieInDerRahmenfarbe) {
    QWidget eltern;
    Bezeichnung b(&eltern);
    setzeTwips(&b, {0, 0, 600, 300});
    b.setzeHintergrund(0x0000FF); // red
    b.setzeVordergrund(Weiss);
    b.setzeRahmen(true);
    // The flat border uses the system window-frame colour.
    const QColor rahmenfarbe = qFarbe(systemfarbReferenz(Fensterrahmen));
    b.setzeDreidimensional(false);
    // 600 x 300 twips is 40 x 20 pixels, so (0,0), (39,19), (20,0) and (0,10) lie on the one-pixel
    // line, and (20,10) lies inside it.
    const QImage flach = b.grab().toImage();
    for (const QPoint ecke : {QPoint(0, 0), QPoint(39, 19), QPoint(20, 0), QPoint(0, 10)})
        EXPECT_EQ(flach.pixelColor(ecke), rahmenfarbe) << ecke.x() << "," << ecke.y();
    EXPECT_EQ(flach.pixelColor(20, 10), QColor(255, 0, 0));

    b.setzeDreidimensional(true);
    EXPECT_NE(b.grab().toImage().pixelColor(39, 19), rahmenfarbe) << "the sunken border is lit at the bottom";
    // The 3D look is Qt's sunken panel frame.
    EXPECT_EQ(b.frameStyle(), QFrame::Panel | QFrame::Sunken);

    // A copy for a control array keeps border and look.
    b.setzeDreidimensional(false);
    // The copy is a new object, owned and deleted by the unique_ptr.
    std::unique_ptr<Bezeichnung> kopie(kopiere(b));
    EXPECT_TRUE(kopie->rahmen());
    EXPECT_FALSE(kopie->dreidimensional());
}

} // namespace
} // namespace tintora::test
