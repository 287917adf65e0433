// The colour sample's context menu on the real window: a right click on the label in front of the sample
// still takes the colour into the pipette and then opens the menu; "Kopieren als" copies every notation,
// "Farbe aus Text..." reads any of them (and says why a text is none); the tooltip lists the models.
#include "colour/farbe_lesen.h"
#include "colour/farbnotationen.h"
#include "support/form1_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QTest>

namespace tintora::test {
namespace {

constexpr int Himmel = 51 + 102 * 256 + 153 * 65536; // #336699

class Farbnotationen : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        ersetze(s->Text8, QString::number(Himmel));
    }
    void TearDown() override {
        menue().hide();
        Form1Test::TearDown();
    }
    tintora::Farbnotationen& notationen() { return form->farbnotationen(); }
    QMenu& menue() { return notationen().menue(); }
    QMenu* kopierenAls() {
        for (QAction* a : menue().actions())
            if (a->menu())
                return a->menu();
        return nullptr;
    }
    QString farbeAusText(const QString& text) {
        platform.eingabeAntworten.push_back(text);
        for (QAction* a : menue().actions())
            if (a->text() == QStringLiteral("&Farbe aus Text..."))
                a->trigger();
        return s->Text6->text();
    }
};

TEST_F(Farbnotationen, RechtsklickNimmtDieFarbeUndOeffnetDasMenue) {
    m->Pipettenfarbe = 0;
    QTest::mouseClick(s->Label2, Qt::RightButton);
    EXPECT_EQ(m->Pipettenfarbe, Himmel); // the label's own MouseUp ran
    EXPECT_TRUE(menue().isVisible());
    ASSERT_TRUE(kopierenAls());
    EXPECT_EQ(menue().actions().first()->text(), "&Kopieren als");
    const QList<QAction*> eintraege = kopierenAls()->actions();
    ASSERT_EQ(eintraege.size(), static_cast<qsizetype>(tintora::notationen().size()));
    EXPECT_EQ(eintraege[0]->text(), "Hexadezimalcode: 336699");
    EXPECT_EQ(eintraege[1]->text(), "Farbnummer: 10053171");
    EXPECT_EQ(eintraege[2]->text(), "RGB-Text: RGB(51, 102, 153)");
    EXPECT_EQ(eintraege[5]->text(), "HSL: hsl(210 50% 40%)");
    EXPECT_EQ(eintraege[10]->text(), "OKLCH: oklch(0.4993 0.0987 250.43)");
}

TEST_F(Farbnotationen, LinksklickOeffnetKeinMenue) {
    QTest::mouseClick(s->Label2, Qt::LeftButton);
    EXPECT_EQ(m->Pipettenfarbe, Himmel);
    EXPECT_FALSE(menue().isVisible());
}

TEST_F(Farbnotationen, MenuetasteOeffnetDasMenueWieDerRechtsklick) {
    m->Pipettenfarbe = 0;
    s->Label2->setFocus();
    QTest::keyClick(s->Label2, Qt::Key_Menu);
    EXPECT_EQ(m->Pipettenfarbe, Himmel);
    EXPECT_TRUE(menue().isVisible());
    menue().hide();
    QTest::keyClick(s->Label2, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_TRUE(menue().isVisible());
}

// Every entry copies its notation; each CSS one reads back as the same colour.
TEST_F(Farbnotationen, KopierenAlsJedeSchreibweise) {
    QTest::mouseClick(s->Label2, Qt::RightButton);
    ASSERT_TRUE(kopierenAls());
    const QList<QAction*> eintraege = kopierenAls()->actions();
    QStringList kopiert;
    for (QAction* a : eintraege) {
        a->trigger();
        kopiert << QGuiApplication::clipboard()->text();
    }
    const QStringList erwartet{"336699",  "10053171",        "RGB(51, 102, 153)",
                               "#336699", "rgb(51 102 153)", "hsl(210 50% 40%)"};
    EXPECT_EQ(kopiert.mid(0, erwartet.size()), erwartet);
    EXPECT_EQ(kopiert[10], "oklch(0.4993 0.0987 250.43)");
    for (const QString& text : kopiert.mid(1)) { // "336699" has no letter: read, it is a colour number
        if (text.startsWith(QStringLiteral("hsv(")))
            continue; // no CSS notation
        const std::optional<Anteile> farbe = farbeStrengLesen(text.toStdString());
        ASSERT_TRUE(farbe) << text.toStdString();
        if (!text.contains(u'(') && !text.startsWith(u'#') && !text.front().isDigit())
            continue; // the nearest name names a neighbour, not this colour
        EXPECT_EQ(*farbe, (Anteile{51, 102, 153})) << text.toStdString();
    }
}

TEST_F(Farbnotationen, TooltipBeginntMitFarbeAufnehmenUndNenntJedesModell) {
    QHelpEvent frage(QEvent::ToolTip, QPoint(5, 5), s->Label2->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(s->Label2, &frage);
    const QStringList zeilen = s->Label2->toolTip().split(u'\n');
    ASSERT_EQ(zeilen.size(), 1 + static_cast<qsizetype>(tintora::notationen().size()));
    EXPECT_EQ(zeilen[0], "Farbe aufnehmen");
    EXPECT_TRUE(zeilen.contains(QStringLiteral("HSL: hsl(210 50% 40%)")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("OKLCH: oklch(0.4993 0.0987 250.43)")));
    EXPECT_TRUE(zeilen.last().startsWith(QStringLiteral("Nächster CSS-Name: ")));

    // It follows the colour.
    ersetze(s->Text8, QStringLiteral("16777215"));
    QCoreApplication::sendEvent(s->Label2, &frage);
    EXPECT_TRUE(s->Label2->toolTip().contains(QStringLiteral("OKLCH: oklch(1 0 none)")));
    EXPECT_TRUE(s->Label2->toolTip().contains(QStringLiteral("Nächster CSS-Name: white")));
}

TEST_F(Farbnotationen, FarbeAusTextInJederSchreibweise) {
    const struct {
        QString text;
        QString rgb;
    } faelle[] = {
        {"oklch(0.4993 0.0987 250.43)", "RGB(51, 102, 153)"},
        {"rebeccapurple", "RGB(102, 51, 153)"},
        {"  #F80  ", "RGB(255, 136, 0)"},
        {"65280", "RGB(0, 255, 0)"},
        {"RGB(1, 2, 3)", "RGB(1, 2, 3)"},
        {"hsl(120deg 100% 25% / 0.5)", "RGB(0, 128, 0)"},
        {"rgba(300, -5, 0, 50%)", "RGB(255, 0, 0)"}, // clipped per channel
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(farbeAusText(f.text), f.rgb) << f.text.toStdString();
        EXPECT_TRUE(platform.meldungen.empty()) << f.text.toStdString();
    }
    // The colour the fields show already is taken again after the components were changed.
    ersetze(s->Text1, QStringLiteral("7"));
    EXPECT_EQ(farbeAusText(QStringLiteral("rgb(255 0 0)")), "RGB(255, 0, 0)");
    EXPECT_EQ(farbeAusText(QStringLiteral("rgb(255 0 0)")), "RGB(255, 0, 0)");
    // The input box offers the current colour.
    ASSERT_FALSE(platform.eingaben.empty());
    EXPECT_EQ(platform.eingaben.back().vorgabe, "#ff0000");
    EXPECT_EQ(platform.eingaben.back().titel, "Farbe aus Text");
}

// Text that is no colour: a German message that quotes it short and says why; the colour stays.
TEST_F(Farbnotationen, UnlesbarerTextAendertNichtsUndSagtWarum) {
    const QString eine_mb(1 << 20, u'x');
    const struct {
        QString text;
        QString grund; // part of the message
    } faelle[] = {
        {"calc(1)", "calc()"},
        {"color(srgb 1 0 0)", "color()"},
        {"blau", ""},
        {"rgb(1, 2 3)", ""},
        {"#12", ""},
        {"rgb(nan 0 0)", ""},
        {"hsl(1e999 50% 50%)", ""},
        {QStringLiteral("#fff") + QChar(0) + QStringLiteral("x"), ""},
        {eine_mb, ""},
        {"   ", ""},
    };
    const QString vorher = s->Text6->text();
    for (const auto& f : faelle) {
        platform.meldungen.clear();
        EXPECT_EQ(farbeAusText(f.text), vorher) << f.text.left(40).toStdString();
        ASSERT_EQ(platform.meldungen.size(), 1u) << f.text.left(40).toStdString();
        const QString& text = platform.meldungen[0].text;
        EXPECT_TRUE(text.contains(QStringLiteral("ist keine lesbare Farbe"))) << text.toStdString();
        EXPECT_TRUE(text.contains(f.grund)) << text.toStdString();
        EXPECT_LT(text.size(), 400) << f.text.left(40).toStdString();
        EXPECT_FALSE(text.contains(QChar(0)));
    }
    // Cancelled: nothing at all.
    platform.meldungen.clear();
    EXPECT_EQ(farbeAusText(QString()), vorher);
    EXPECT_TRUE(platform.meldungen.empty());
}

} // namespace
} // namespace tintora::test
