// Copying and pasting the colour codes through the real clipboard, on the real window.
#include "colour/farbwerte.h"
#include "support/form1_fixture.h"
#include "window/zwischenablage.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace tintora::test {
namespace {

class Zwischenablage : public Form1Test {
protected:
    void SetUp() override {
        Form1Test::SetUp();
        // The clipboard is shared by the whole process, so it is emptied before each test to keep
        // earlier content from leaking in.
        ablage()->clear();
    }
    static QClipboard* ablage() { return QGuiApplication::clipboard(); }
    // The components in the order red, green, blue.
    Anteile anteile() const { return {m->RotWert, m->GruenWert, m->BlauWert}; }
    static void klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};

TEST_F(Zwischenablage, KopiertHexcodeUndDezimalzahl) {
    // Decimal 255 puts red 255 in the low byte, so the hex code is FF0000 with red first.
    ersetze(s->Text8, QStringLiteral("255")); // red
    klicke(s->OKB);
    EXPECT_EQ(ablage()->text(), QStringLiteral("FF0000"));
    // platform.toene records each sound played; OKB plays exactly one.
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("ausblenden")});
    klicke(s->Label5);
    EXPECT_EQ(ablage()->text(), QStringLiteral("255"));
    EXPECT_EQ(platform.toene.size(), 1u) << "Label5 copies without a sound";
}

TEST_F(Zwischenablage, JederKopierknopfNimmtDenHexcode) {
    struct Fall {
        QWidget* knopf;
        bool ton;
    };
    ersetze(s->Text5, QStringLiteral("0A80FF"));
    // OKB and Image6 copy with a sound, Label1 without one.
    for (const Fall& f : {Fall{s->OKB, true}, Fall{s->Image6, true}, Fall{s->Label1, false}}) {
        SCOPED_TRACE(f.knopf->objectName().toStdString());
        // A known old text makes a copy that did nothing show up as "alt".
        ablage()->setText(QStringLiteral("alt"));
        platform.toene.clear();
        klicke(f.knopf);
        EXPECT_EQ(ablage()->text(), QStringLiteral("0A80FF"));
        EXPECT_EQ(platform.toene.size(), f.ton ? 1u : 0u);
    }
}

TEST_F(Zwischenablage, JederEinfuegeknopfDekodiertInDasHexfeld) {
    for (QWidget* knopf : {static_cast<QWidget*>(s->OK1B), static_cast<QWidget*>(s->Label3),
                           static_cast<QWidget*>(s->Image5)}) {
        SCOPED_TRACE(knopf->objectName().toStdString());
        // Each round starts from 0 in Text8, so a paste that changes nothing fails the component
        // check.
        ersetze(s->Text8, QStringLiteral("0"));
        platform.toene.clear();
        // The leading '#' is dropped: Text5 gets 1F82FF, giving 0x1F = 31, 0x82 = 130 and 0xFF =
        // 255.
        ablage()->setText(QStringLiteral("#1F82FF"));
        klicke(knopf);
        EXPECT_EQ(s->Text5->text(), QStringLiteral("1F82FF"));
        EXPECT_EQ(anteile(), (Anteile{31, 130, 255}));
        EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("einblenden")});
    }
}

TEST_F(Zwischenablage, DerselbeCodeDekodiertErneut) {
    ablage()->setText(QStringLiteral("1F82FF"));
    // The hex code is decoded once here before being changed away and decoded again.
    klicke(s->OK1B);
    // The user moves away from the colour with a component field; the hex field still shows the code.
    ersetze(s->Text1, QStringLiteral("0"));
    ASSERT_EQ(s->Text5->text(), QStringLiteral("1F82FF"));
    klicke(s->OK1B);
    EXPECT_EQ(anteile(), (Anteile{31, 130, 255}));
}

TEST_F(Zwischenablage, DezimalzahlEinfuegenOhneTon) {
    ablage()->setText(QStringLiteral("1164519"));
    klicke(s->Label6);
    EXPECT_EQ(s->Text8->text(), QStringLiteral("1164519"));
    // 231 + 196·256 + 17·65536 = 1164519.
    EXPECT_EQ(anteile(), (Anteile{231, 196, 17}));
    EXPECT_TRUE(platform.toene.empty());
}

// A clipboard holding only an image empties the target field. Hex pasting then gives white, and
// decimal pasting gives black.
TEST_F(Zwischenablage, BildOhneTextGibtWeissUndSchwarz) {
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ablage()->setImage(bild);
    ersetze(s->Text5, QStringLiteral("1F82FF"));
    ersetze(s->Text8, QStringLiteral("1164519"));
    klicke(s->OK1B);
    EXPECT_EQ(s->Text5->text(), QString());
    EXPECT_EQ(anteile(), (Anteile{255, 255, 255}));
    klicke(s->Label6);
    EXPECT_EQ(s->Text8->text(), QString());
    EXPECT_EQ(anteile(), (Anteile{0, 0, 0}));
}

TEST_F(Zwischenablage, ArtIstDreiFuerEinBildSonstNull) {
    // The kind code is 0 for an empty clipboard and for plain text, and 3 for an image with or
    // without text.
    EXPECT_EQ(form->zwischenablage().File_Zwischenablage1txt2bmp3txtbmp4rtf(), 0);
    ablage()->setText(QStringLiteral("FF0000"));
    EXPECT_EQ(form->zwischenablage().File_Zwischenablage1txt2bmp3txtbmp4rtf(), 0);
    QImage bild(2, 2, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ablage()->setImage(bild);
    EXPECT_EQ(form->zwischenablage().File_Zwischenablage1txt2bmp3txtbmp4rtf(), 3);
    auto* beides = new QMimeData;
    beides->setText(QStringLiteral("1F82FF"));
    beides->setImageData(bild);
    // QClipboard takes ownership of the QMimeData passed to setMimeData, so `beides` is not
    // deleted here.
    ablage()->setMimeData(beides);
    EXPECT_EQ(form->zwischenablage().File_Zwischenablage1txt2bmp3txtbmp4rtf(), 3);
}

// Pasted texts of any length and content end as the editor's rules say.
struct Einfuegen {
    const char* name;
    QString text;
    Anteile ueberHex;
    Anteile ueberDezimal;
};

// Test output prints only the case name, not ten megabytes of pasted text.
void PrintTo(const Einfuegen& f, std::ostream* os) {
    *os << f.name;
}

class Fremdtext : public Zwischenablage, public ::testing::WithParamInterface<Einfuegen> {};

TEST_P(Fremdtext, EndetNachDenRegelnDesEditors) {
    const Einfuegen& f = GetParam();
    // Both paste routes read the same text. The decimal paste starts from the colour the hex paste
    // left behind.
    ablage()->setText(f.text);
    QElapsedTimer uhr;
    uhr.start();
    klicke(s->OK1B);
    EXPECT_EQ(anteile(), f.ueberHex);
    klicke(s->Label6);
    EXPECT_EQ(anteile(), f.ueberDezimal);
    // Not a timing goal: a hang would show here as minutes.
    EXPECT_LT(uhr.elapsed(), 60000);
}

QString zehnMegabyte(QChar zeichen, const QString& anfang = {}) {
    // The filler is 10·1024·1024 = 10485760 characters after `anfang`.
    return anfang + QString(10 * 1024 * 1024, zeichen);
}

// In the hex cases, "1164519 #1F82FF" decodes as 116451, giving 0x11, 0x64, 0x51 = 17, 100, 81.
// Repeated 'A' gives 0xAA = 170 per component, and repeated '7' gives 0x77 = 119, which the
// too-large decimal then leaves unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Fremdtext,
    ::testing::Values(
        Einfuegen{"zehn_MB_Hexziffern", zehnMegabyte(QLatin1Char('A')), {170, 170, 170}, {0, 0, 0}},
        // far too large for a colour number: the decimal input changes nothing
        Einfuegen{"zehn_MB_Ziffern", zehnMegabyte(QLatin1Char('7')), {119, 119, 119}, {119, 119, 119}},
        Einfuegen{"zehn_MB_nach_einem_Code",
                  zehnMegabyte(QLatin1Char('x'), QStringLiteral("1164519 #1F82FF")),
                  {17, 100, 81},
                  {231, 196, 17}},
        Einfuegen{"zehn_MB_Leerzeichen",
                  zehnMegabyte(QLatin1Char(' '), QStringLiteral("0A0B0C")),
                  {10, 11, 12},
                  {0, 0, 0}},
        Einfuegen{"Steuerzeichen",
                  QStringLiteral("\t\x01"
                                 "FF\r\n00\x7F"),
                  {255, 255, 255},
                  {0, 0, 0}},
        Einfuegen{"Zeilenumbruch_nach_Zahl", QStringLiteral("1164519\r\n"), {17, 100, 81}, {231, 196, 17}},
        Einfuegen{"Unicode", QStringLiteral("Ä1F82FF €🎨"), {255, 248, 47}, {0, 0, 0}},
        Einfuegen{"Unicode_hinter_Code", QStringLiteral("#1F82FF 🎨 Farbe"), {31, 130, 255}, {0, 0, 0}}));

} // namespace
} // namespace tintora::test
