// The paint-time colour filter of the kit: the colour fields (painted pixel by pixel and as filled fields),
// the shape and the picture box paint their colours through it, while the colours they keep, their borders,
// captions, pictures and the colour of fields without one stay as they are.
#include "widgets/anzeigefilter.h"
#include "widgets/bezeichnung.h"
#include "widgets/bildbox.h"
#include "widgets/farbfelder.h"
#include "widgets/figur.h"
#include "window/farbgitter.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace tintora::test {
namespace {

// A filter that no colour passes unchanged except a few: red and blue swapped, green inverted.
QRgb vertauscht(QRgb c) {
    return qRgb(qBlue(c), 255 - qGreen(c), qRed(c));
}

std::shared_ptr<Anzeigefilter> filter() {
    auto f = std::make_shared<Anzeigefilter>();
    f->setze(vertauscht);
    return f;
}

QImage gemalt(QWidget& w) {
    QImage bild(w.size(), QImage::Format_ARGB32);
    bild.fill(Qt::transparent);
    w.render(&bild, QPoint(), QRegion(), QWidget::RenderFlags());
    return bild;
}

std::vector<Farbfelder::Feld> felder(std::size_t anzahl) {
    std::vector<Farbfelder::Feld> v(anzahl);
    for (std::size_t i = 0; i < anzahl; ++i) {
        v[i].farbe = static_cast<Farbzahl>(((i + 1) * 2654435761u) & 0xFFFFFFu);
        v[i].hatFarbe = i % 7 != 3;
    }
    return v;
}

constexpr Farbzahl OhneFarbe = 0x010203; // the template's back colour: the colour of fields without one

// The same fields painted without and with the filter, at a size where fields are painted pixel by pixel
// (about 2 pixels) and where they are filled with a border (about 20 pixels): a field's pixel shows the
// filtered colour, a field without colour, a border and the area beside the grid stay.
TEST(Anzeigefilter, FarbfelderMalenNurDieFarbenDerFelderGefiltert) {
    struct Groesse {
        std::size_t anzahl;
        int breite, hoehe;
        bool rand;
    };
    for (const Groesse& g : {Groesse{3000, 120, 100, false}, Groesse{30, 120, 100, true}}) {
        SCOPED_TRACE(g.anzahl);
        Bezeichnung vorlage;
        vorlage.setzeHintergrund(OhneFarbe);
        vorlage.setzeRahmen(g.rand);
        Farbfelder ohne, mit;
        for (Farbfelder* w : {&ohne, &mit}) {
            w->setzeVorlage(&vorlage);
            w->resize(g.breite, g.hoehe);
            w->setzeFelder(felder(g.anzahl));
            w->anordnen(farbgitter(g.anzahl, g.breite * TwipsProPixel * 0.9f, g.hoehe * TwipsProPixel));
        }
        mit.setzeAnzeigefilter(filter());
        const QImage wahr = gemalt(ohne);
        const QImage bild = gemalt(mit);
        int gefiltert = 0;
        for (std::size_t i = 1; i <= g.anzahl; ++i) {
            const QRect r = mit.feldRechteck(i);
            ASSERT_FALSE(r.isEmpty()) << i;
            const QPoint mitte = r.center();
            const QRgb erwartet = mit.feld(i).hatFarbe ? vertauscht(wahr.pixel(mitte)) : wahr.pixel(mitte);
            ASSERT_EQ(bild.pixel(mitte), erwartet) << "field " << i;
            EXPECT_EQ(ohne.feld(i).farbe, mit.feld(i).farbe);
            gefiltert += mit.feld(i).hatFarbe && bild.pixel(mitte) != wahr.pixel(mitte);
            if (g.rand) { // the sunken border keeps the template's colours
                EXPECT_EQ(bild.pixel(r.topLeft()), wahr.pixel(r.topLeft())) << i;
            }
        }
        EXPECT_GT(gefiltert, 0);
        // Right of the grid nothing is painted, with or without the filter.
        EXPECT_EQ(bild.pixel(g.breite - 1, 0), wahr.pixel(g.breite - 1, 0));
    }
}

// The fields keep their filtered colours between paints: a change of the shared filter, new fields and a
// removed field are painted anew.
TEST(Anzeigefilter, FarbfelderFolgenDemFilterUndNeuenFeldern) {
    Farbfelder w;
    w.resize(100, 100);
    std::vector<Farbfelder::Feld> v(4);
    v[0].farbe = 0x0000FF;
    v[1].farbe = 0x00FF00;
    v[2].farbe = 0xFF0000;
    v[3].farbe = 0x808080;
    w.setzeFelder(v);
    w.anordnen(farbgitter(4, 1500, 1500));
    auto f = filter();
    w.setzeAnzeigefilter(f);
    const auto mitte = [&w](std::size_t i) {
        return gemalt(w).pixel(w.feldRechteck(i).center());
    };
    EXPECT_EQ(mitte(1), vertauscht(qRgb(255, 0, 0)));
    EXPECT_EQ(mitte(2), vertauscht(qRgb(0, 255, 0)));

    f->setze([](QRgb c) { return qRgb(qGreen(c), qGreen(c), qGreen(c)); });
    EXPECT_EQ(mitte(1), qRgb(0, 0, 0));
    EXPECT_EQ(mitte(2), qRgb(255, 255, 255));

    v[0].farbe = 0x00FF00;
    w.setzeFelder(v);
    EXPECT_EQ(mitte(1), qRgb(255, 255, 255));

    w.verstecken(2);
    EXPECT_EQ(qAlpha(mitte(2)), 0) << "a removed field is not painted";

    f->setze({});
    EXPECT_EQ(mitte(1), qRgb(0, 255, 0));
    EXPECT_EQ(mitte(3), qRgb(0, 0, 255));
}

TEST(Anzeigefilter, FigurMaltDieFuellungGefiltertUndBehaeltIhreFarbe) {
    Figur f;
    f.resize(40, 40);
    f.setzeFuellfarbe(0x996633); // red 0x33, green 0x66, blue 0x99
    const QImage wahr = gemalt(f);
    f.setzeAnzeigefilter(filter());
    const QImage bild = gemalt(f);
    EXPECT_EQ(wahr.pixel(20, 20), qRgb(0x33, 0x66, 0x99));
    EXPECT_EQ(bild.pixel(20, 20), vertauscht(qRgb(0x33, 0x66, 0x99)));
    EXPECT_EQ(bild.pixel(0, 0), wahr.pixel(0, 0)) << "outside the circle nothing changes";
    EXPECT_EQ(f.fuellfarbe(), 0x996633);

    f.setzeAnzeigefilter(nullptr);
    EXPECT_EQ(gemalt(f).pixel(20, 20), qRgb(0x33, 0x66, 0x99));
}

TEST(Anzeigefilter, BildboxMaltDenHintergrundGefiltertDasBildNicht) {
    Bildbox b;
    b.resize(30, 20);
    b.setzeHintergrund(0x00FF80);
    QImage bild(10, 10, QImage::Format_RGB32);
    bild.fill(qRgb(200, 100, 50));
    b.setzeBild(bild);
    auto f = filter();
    b.setzeAnzeigefilter(f);
    const QImage gezeigt = gemalt(b);
    EXPECT_EQ(gezeigt.pixel(20, 15), vertauscht(qRgb(0x80, 0xFF, 0x00)));
    EXPECT_EQ(gezeigt.pixel(5, 5), qRgb(200, 100, 50)) << "the picture is painted as it is";
    // What the box gives as its colours stays true (the pipette reads it).
    EXPECT_EQ(b.hintergrund(), 0x00FF80);
    EXPECT_EQ(b.farbeBei(QPoint(20, 15)), 0x00FF80);

    // The shared filter switched off: the same box paints its true colour.
    f->setze({});
    EXPECT_FALSE(f->aktiv());
    EXPECT_EQ(gemalt(b).pixel(20, 15), qRgb(0x80, 0xFF, 0x00));
}

TEST(Anzeigefilter, AlphaBleibtUndDieLetzteFarbeWirdNeuGerechnetWennSichDerFilterAendert) {
    Anzeigefilter f;
    EXPECT_EQ(f(qRgba(1, 2, 3, 0x80)), qRgba(1, 2, 3, 0x80));
    f.setze(vertauscht);
    EXPECT_EQ(f(qRgba(1, 2, 3, 0x80)), qRgba(3, 253, 1, 0x80));
    EXPECT_EQ(f(qRgba(1, 2, 3, 0xFF)), qRgba(3, 253, 1, 0xFF));
    f.setze([](QRgb c) { return qRgb(qGreen(c), qGreen(c), qGreen(c)); });
    EXPECT_EQ(f(qRgba(1, 2, 3, 0xFF)), qRgb(2, 2, 2));
    EXPECT_EQ(f(QColor(10, 20, 30)), QColor(20, 20, 20));
}

} // namespace
} // namespace tintora::test
