// The picture pots, the picture view and its pipette on the real window, with the fake platform answering the
// dialogs.
#include "pictures/bildtoepfe.h"
#include "support/form1_fixture.h"
#include "window/ressourcen.h"

#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

namespace tintora::test {
namespace {

// Tail of the pot question exactly as the window builds it, with CR LF breaks; the tests put
// "Standard-Bild" or "Datei = " plus the stored path in front and compare the whole text, so any
// change to the dialog's wording must change this string too.
const QString Frage = QStringLiteral("\r\n\r\nJa = Standdard-Bild\r\n\r\nNein = neues Bild auswählen\r\n");

// Runs the real window against the fake platform. Helpers write picture files into the platform's
// folder, queue answers for its dialogs and read back the settings it stores. Each queued answer
// is taken by the next dialog that opens, so the order of the pushes must match the order in which
// the window asks.
class Bildtoepfe : public Form1Test {
protected:
    // A picture file of `groesse` whose top left pixel is `ecke` and every other pixel `rest`.
    QString bildDatei(const QString& name, QSize groesse, QColor ecke = QColor(10, 20, 30),
                      QColor rest = QColor(200, 100, 50)) {
        // Saved as PNG, the file keeps the exact corner and rest colours that later checks compare
        // pixel by pixel.
        QImage bild(groesse, QImage::Format_RGB32);
        bild.fill(rest);
        bild.setPixelColor(0, 0, ecke);
        const QString pfad = platform.ordner.filePath(name);
        // EXPECT rather than ASSERT, because gtest's fatal assertions can only be used in
        // functions returning void, and this helper returns the path.
        EXPECT_TRUE(bild.save(pfad)) << pfad.toStdString();
        return pfad;
    }
    // Writes the given bytes unchanged, for files that are broken on purpose; an empty array gives
    // an empty file.
    QString datei(const QString& name, const QByteArray& inhalt) {
        const QString pfad = platform.ordner.filePath(name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // A right click on pot n, answered "Nein" and then with `gewaehlt` in the file dialog.
    void dateiWaehlen(int n, std::optional<QString> gewaehlt) {
        // The question box opens first and takes "Nein", then the file dialog takes `gewaehlt`;
        // std::nullopt stands for a cancelled dialog.
        platform.meldungsAntworten.push_back(Platform::Antwort::Nein);
        platform.dateiAntworten.push_back(std::move(gewaehlt));
        QTest::mouseClick(s->Bild(n), Qt::RightButton);
    }
    // The path stored for pot n under the key "Bild<n>".
    QString gespeichert(int n) const { return platform.einstellungen.value(QStringLiteral("Bild%1").arg(n)); }
    // Masks off the alpha byte, so a picture with alpha and an RGB32 one compare on colour alone.
    static QRgb links_oben(const QImage& bild) { return bild.pixel(0, 0) & 0xFFFFFF; }
};

// A left click copies the pot's picture into the view, and the drawing is stretched to the view's
// size, so both share their top-left pixel.
TEST_F(Bildtoepfe, LinksklickZeigtDenTopfGrossUndGestreckt) {
    QTest::mouseClick(s->Bild(3), Qt::LeftButton);
    // Built-in pictures are numbered 100 plus the pot's index: pot 3 gives 103 here, and pot 2
    // gives 102 below.
    EXPECT_EQ(s->Picture2->bild(), eingebautesBild(103));
    const QImage& zeichnung = s->Picture2->zeichnung();
    ASSERT_EQ(zeichnung.size(), s->Picture2->size());
    const QImage& bild = eingebautesBild(103);
    EXPECT_EQ(links_oben(zeichnung), links_oben(bild.convertToFormat(QImage::Format_RGB32)));
    EXPECT_TRUE(platform.meldungen.empty());
}

TEST_F(Bildtoepfe, DieFrageNenntStandardbildOderDieDatei) {
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    QTest::mouseClick(s->Bild(1), Qt::RightButton);
    ASSERT_EQ(platform.meldungen.size(), 1u);
    const auto& m = platform.meldungen.back();
    EXPECT_EQ(m.text, QStringLiteral("Standard-Bild") + Frage);
    EXPECT_EQ(m.knoepfe, Platform::Knoepfe::JaNeinAbbrechen);
    EXPECT_EQ(m.symbol, Platform::Symbol::Frage);
    EXPECT_EQ(m.standardKnopf, 2);
    EXPECT_EQ(m.titel, "Tintora");

    // Once a path is stored for the pot, the question names that file instead of "Standard-Bild".
    const QString pfad = bildDatei(QStringLiteral("eigenes.png"), {40, 30});
    platform.einstellungen[QStringLiteral("Bild1")] = pfad;
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    QTest::mouseClick(s->Bild(1), Qt::RightButton);
    EXPECT_EQ(platform.meldungen.back().text, QStringLiteral("Datei = ") + pfad + Frage);
    EXPECT_TRUE(platform.dateidialoge.empty()) << "cancel opens no dialog";
}

TEST_F(Bildtoepfe, JaSetztDenTopfAufSeinEingebautesBildZurueck) {
    // AnzahlBilder 15 makes pot 12 exist; starten() restarts the window so that it reads these
    // settings and loads the stored files.
    platform.einstellungen[QStringLiteral("AnzahlBilder")] = QStringLiteral("15");
    const QString pfad = bildDatei(QStringLiteral("eigenes.png"), {40, 30});
    platform.einstellungen[QStringLiteral("Bild2")] = pfad;
    platform.einstellungen[QStringLiteral("Bild12")] = pfad;
    starten();
    ASSERT_EQ(s->Bild(12)->bild().size(), QSize(40, 30));

    // One Ja for each of the two right clicks below; Ja opens no file dialog.
    platform.meldungsAntworten = {Platform::Antwort::Ja, Platform::Antwort::Ja};
    QTest::mouseClick(s->Bild(12), Qt::RightButton);
    EXPECT_EQ(gespeichert(12), "");
    EXPECT_TRUE(s->Bild(12)->bild().isNull()) << "pots 9 and up have no built-in picture";
    QTest::mouseClick(s->Bild(2), Qt::RightButton);
    EXPECT_EQ(gespeichert(2), "");
    EXPECT_EQ(s->Bild(2)->bild(), eingebautesBild(102));
    EXPECT_EQ(s->Picture2->bild(), eingebautesBild(102)) << "the view shows the pot's picture";
}

TEST_F(Bildtoepfe, NeinUndAbbrechenImDateidialogAendertNichts) {
    const QImage vorher = s->Bild(4)->bild();
    const QImage ansicht = s->Picture2->bild();
    // The dialog is cancelled, but its title, filter, folder and name are still recorded, so they
    // can be checked.
    dateiWaehlen(4, std::nullopt);
    ASSERT_EQ(platform.dateidialoge.size(), 1u);
    const auto& d = platform.dateidialoge.back();
    EXPECT_EQ(d.titel, "Ein Bild auswählen...");
    EXPECT_EQ(d.filter, "Bilder (*.bmp *.jpg);;Alle Dateien (*)");
    EXPECT_EQ(d.ordner, platform.spezialOrdner(Platform::Ordner::Dokumente)) << "nothing stored: documents";
    EXPECT_EQ(d.dateiname, "");
    EXPECT_FALSE(platform.einstellungen.contains(QStringLiteral("Bild4")));
    EXPECT_EQ(s->Bild(4)->bild(), vorher);
    EXPECT_EQ(s->Picture2->bild(), ansicht);

    // The dialog returns an empty string, which is handled like a cancel: the key is still not
    // written.
    dateiWaehlen(4, QString()); // an empty name counts as cancel
    EXPECT_FALSE(platform.einstellungen.contains(QStringLiteral("Bild4")));
}

TEST_F(Bildtoepfe, GewaehltesBildBleibtUeberDenNeustartHinaus) {
    const QString pfad = bildDatei(QStringLiteral("urlaub.png"), {120, 90});
    dateiWaehlen(5, pfad);
    EXPECT_EQ(gespeichert(5), pfad);
    // A 120 x 90 file leaves only 120 x 34 in the pot, because the pot keeps a corner 34 pixels
    // high; the view reads the whole file.
    EXPECT_EQ(s->Bild(5)->bild().size(), QSize(120, 34)) << "the pot keeps the corner it can show";
    EXPECT_EQ(links_oben(s->Bild(5)->bild().convertToFormat(QImage::Format_RGB32)),
              qRgb(10, 20, 30) & 0xFFFFFF);
    EXPECT_EQ(s->Picture2->bild().size(), QSize(120, 90)) << "the view shows the whole picture";
    EXPECT_EQ(links_oben(s->Picture2->zeichnung()), qRgb(10, 20, 30) & 0xFFFFFF);

    // The next choice starts in the file's folder with its name.
    dateiWaehlen(5, std::nullopt);
    // The folder proposed next time is the full previous path, and the name field gets its file
    // name.
    EXPECT_EQ(platform.dateidialoge.back().ordner, pfad);
    EXPECT_EQ(platform.dateidialoge.back().dateiname, "urlaub.png");

    // After a restart the pot is loaded again from the stored Bild5 path, and a left click reads
    // the whole file for the view.
    starten();
    EXPECT_EQ(s->Bild(5)->bild().size(), QSize(120, 34));
    QTest::mouseClick(s->Bild(5), Qt::LeftButton);
    EXPECT_EQ(s->Picture2->bild().size(), QSize(120, 90));
}

// Every path must go through the settings and come back unchanged. `lang` grows from 11 characters
// by 5 at a time until it reaches 201, so the deep path has two such levels and is over 400
// characters long.
TEST_F(Bildtoepfe, PfadeMitLeerzeichenAnfuehrungszeichenUmlautenUndUeberlaenge) {
    QString lang = QStringLiteral("verzeichnis");
    while (lang.size() < 200)
        lang += QStringLiteral("_lang");
    const QString ordnerLang = platform.ordner.filePath(lang + QLatin1Char('/') + lang);
    ASSERT_TRUE(QDir().mkpath(ordnerLang));
    const QString faelle[] = {
        QStringLiteral("mit Leerzeichen.png"),
        QStringLiteral("\"zitiert\" 'auch'.png"),
        QStringLiteral("Grüße_ÄÖÜß_日本.png"),
        lang + QLatin1Char('/') + lang + QStringLiteral("/tief.png"),
    };
    // n is both the pot index and the index into faelle, so pots 0 to 3 are used.
    int n = 0;
    for (const QString& name : faelle) {
        const QString pfad = bildDatei(name, {20, 10});
        dateiWaehlen(n, pfad);
        EXPECT_EQ(gespeichert(n), pfad);
        EXPECT_EQ(s->Bild(n)->bild().size(), QSize(20, 10)) << name.toStdString();
        ++n;
    }
    // The four messages are the four questions only, so no file raised an error.
    EXPECT_TRUE(platform.meldungen.size() == 4u) << "only the four questions";
    starten();
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(s->Bild(i)->bild().size(), QSize(20, 10)) << faelle[i].toStdString();
}

// A 50,000 x 50,000 PNG in 73 bytes: the header claims the size, no data follows.
QByteArray pngBombe() {
    QByteArray kopf = QByteArray::fromHex("89504e470d0a1a0a0000000d49484452");
    const char masse[] = {0, 0, '\xc3', 'P', 0, 0, '\xc3', 'P', 8, 2, 0, 0, 0};
    kopf.append(masse, sizeof masse);
    kopf.append(QByteArray::fromHex("00000000")); // checksum not checked before the size
    kopf.append(QByteArray::fromHex("0000000049454e44ae426082"));
    return kopf;
}

TEST_F(Bildtoepfe, UnlesbareDateienMeldenDenFehlerUndDerTopfBehaeltSeinBild) {
    // A valid PNG is read in, so that its first third can serve as a truncated file.
    QByteArray png;
    {
        QImage bild(64, 64, QImage::Format_RGB32);
        bild.fill(Qt::red);
        const QString pfad = bildDatei(QStringLiteral("ganz.png"), {64, 64});
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        png = f.readAll();
    }
    // A directory named like a picture, so opening it as a file fails.
    ASSERT_TRUE(QDir().mkpath(platform.ordner.filePath(QStringLiteral("ordner.png"))));
    struct Fall {
        const char* name;
        QString pfad;
    };
    const Fall faelle[] = {
        {"fehlt", platform.ordner.filePath(QStringLiteral("fehlt.bmp"))},
        {"abgeschnitten", datei(QStringLiteral("halb.png"), png.left(png.size() / 3))},
        {"kein Bild", datei(QStringLiteral("text.jpg"), "Das ist kein Bild, nur Text.\n")},
        {"leer", datei(QStringLiteral("leer.bmp"), QByteArray())},
        {"Bombe", datei(QStringLiteral("bombe.png"), pngBombe())},
        {"Ordner", platform.ordner.filePath(QStringLiteral("ordner.png"))},
    };
    // Pot 1 holds its built-in picture; every failed choice below must leave that picture in
    // place.
    const QImage topf = s->Bild(1)->bild();
    ASSERT_FALSE(topf.isNull());
    for (const Fall& f : faelle) {
        platform.meldungen.clear();
        // The 5 s bound makes a file whose header claims a huge size fail fast instead of being
        // decoded.
        QElapsedTimer uhr;
        uhr.start();
        dateiWaehlen(1, f.pfad);
        EXPECT_LT(uhr.elapsed(), 5000) << f.name;
        // The path is stored before the read fails, which is why the restart at the end meets the
        // broken path.
        EXPECT_EQ(gespeichert(1), f.pfad) << f.name << ": the choice is stored before the picture is read";
        // Two messages: the question first, then the error.
        ASSERT_EQ(platform.meldungen.size(), 2u) << f.name;
        const auto& fehler = platform.meldungen.back();
        EXPECT_EQ(fehler.titel, "Tintora  -  Fehler") << f.name;
        EXPECT_EQ(fehler.knoepfe, Platform::Knoepfe::Ok);
        EXPECT_EQ(fehler.symbol, Platform::Symbol::Keins);
        EXPECT_TRUE(fehler.text.endsWith(f.pfad)) << f.name << ": " << fehler.text.toStdString();
        EXPECT_EQ(s->Bild(1)->bild(), topf) << f.name << ": the pot keeps its picture";
        EXPECT_EQ(s->Picture2->bild(), topf) << f.name << ": the view shows the pot's picture";
    }

    // At the next start such a path leaves the pot without a picture; the window comes up.
    starten();
    // At start an unreadable stored path leaves the pot empty instead of stopping the window from
    // opening.
    EXPECT_TRUE(s->Bild(1)->bild().isNull());
    EXPECT_TRUE(form->isVisible());
}

TEST_F(Bildtoepfe, GrossZeigenEinerVerschwundenenDateiMeldetUndLaesstDieAnsicht) {
    const QString pfad = bildDatei(QStringLiteral("weg.png"), {30, 30});
    // The pot keeps only a corner of the file. The left click on pot 6 after the file is deleted
    // reads the file again, fails, reports it, and leaves pot 0's picture in the view.
    dateiWaehlen(6, pfad);
    QTest::mouseClick(s->Bild(0), Qt::LeftButton);
    const QImage ansicht = s->Picture2->bild();
    ASSERT_TRUE(QFile::remove(pfad));
    platform.meldungen.clear();
    QTest::mouseClick(s->Bild(6), Qt::LeftButton);
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(platform.meldungen.back().titel, "Tintora  -  Fehler");
    EXPECT_EQ(s->Picture2->bild(), ansicht);
    EXPECT_EQ(s->Bild(6)->bild().size(), QSize(30, 30)) << "the pot keeps its corner";
}

TEST_F(Bildtoepfe, EinGrossesBildKostetImTopfNurSeineEcke) {
    // For a 4000 x 3000 file the pot keeps a 1920 x 34 corner, while the view gets the full
    // picture in the blue, green, red format.
    const QString pfad = bildDatei(QStringLiteral("gross.png"), {4000, 3000});
    platform.einstellungen[QStringLiteral("Bild7")] = pfad;
    starten();
    const QSize ecke = form->bildtoepfe().groessteEcke();
    EXPECT_EQ(ecke, QSize(1920, 34));
    EXPECT_EQ(s->Bild(7)->bild().size(), QSize(1920, 34));
    QTest::mouseClick(s->Bild(7), Qt::LeftButton);
    EXPECT_EQ(s->Picture2->bild().size(), QSize(4000, 3000));
    EXPECT_EQ(s->Picture2->bild().format(), QImage::Format_BGR888);
}

TEST_F(Bildtoepfe, AnzahlBildtoepfe) {
    struct Fall {
        const char* antwort;
        const char* meldung; // nullptr: accepted
        int toepfe;
    };
    // The cases run in order on the same window, so each one starts from the count left by the
    // last. "abc" is reported as 0, values outside 1 to 20 show the number and keep 10, and an
    // empty answer keeps the 5 set before.
    const Fall faelle[] = {
        {"0", "0\r\n Eingabe-Fehler.", 10},
        {"21", "21\r\n Eingabe-Fehler.", 10},
        {"abc", "0\r\n Eingabe-Fehler.", 10},
        {"5", nullptr, 5},
        {"", nullptr, 5},
        {"20", nullptr, 20},
    };
    for (const Fall& f : faelle) {
        platform.meldungen.clear();
        platform.eingabeAntworten.push_back(QString::fromUtf8(f.antwort));
        s->mnuAnzahlBildtöpfe->trigger();
        ASSERT_FALSE(platform.eingaben.empty());
        EXPECT_EQ(platform.eingaben.back().aufforderung, "Eine Zahl von 1 bis 20 eingeben:");
        EXPECT_EQ(platform.eingaben.back().titel, "Anzahl Bildtöpfe");
        if (f.meldung) {
            ASSERT_EQ(platform.meldungen.size(), 1u) << f.antwort;
            EXPECT_EQ(platform.meldungen.back().text, QString::fromUtf8(f.meldung));
            EXPECT_EQ(platform.meldungen.back().symbol, Platform::Symbol::Information);
        } else {
            EXPECT_TRUE(platform.meldungen.empty()) << f.antwort;
        }
        EXPECT_EQ(s->Bild.anzahl(), f.toepfe) << f.antwort;
    }
    // With nothing stored, the first proposal is 8. The last prompt proposes 5, because the empty
    // answer in between changed nothing.
    EXPECT_EQ(platform.eingaben.front().vorgabe, "8") << "nothing stored: the proposal is 8";
    EXPECT_EQ(platform.eingaben.back().vorgabe, "5");
    EXPECT_EQ(platform.einstellungen.value(QStringLiteral("AnzahlBilder")), "20");
}

TEST_F(Bildtoepfe, PipetteNimmtDieFarbeDerZeichnung) {
    // A point near the bottom right that lies inside the drawing.
    const QPoint p(s->Picture2->width() - 5, s->Picture2->height() - 7);
    const QImage& zeichnung = s->Picture2->zeichnung();
    ASSERT_TRUE(zeichnung.valid(p));
    const QRgb rgb = zeichnung.pixel(p);
    // The colour number is red + 256 * green + 65536 * blue; white gives 255 + 65280 + 16711680 =
    // 16777215, as checked below.
    const Farbzahl farbe = qRed(rgb) + 256 * qGreen(rgb) + 65536 * qBlue(rgb);
    // Label4's tag holds the design size 36 and its font is shrunk to 8, so a pick has to restore
    // the size from the tag.
    setzeTag(s->Label4, QStringLiteral("36"));
    QFont klein = s->Label4->font();
    klein.setPointSizeF(8);
    s->Label4->setFont(klein);

    QTest::mouseClick(s->Picture2, Qt::LeftButton, {}, p);
    EXPECT_EQ(m->Pipettenfarbe, farbe);
    EXPECT_EQ(s->Text8->text(), QString::number(farbe));
    EXPECT_EQ(s->Text1->text(), QString::number(qRed(rgb)));
    EXPECT_EQ(s->Text3->text(), QString::number(qBlue(rgb)));
    EXPECT_EQ(s->Label4->vordergrund(), farbe);
    EXPECT_EQ(s->FarbeW->hintergrund(), farbe);
    EXPECT_EQ(s->Label4->font().pointSizeF(), 36) << "the sample gets its design size back";

    // A white part gives white.
    QImage weiss(s->Picture2->size(), QImage::Format_RGB32);
    weiss.fill(Qt::white);
    // setzeZeichnung replaces only the drawing; the pipette reads the drawing, not bild().
    s->Picture2->setzeZeichnung(weiss);
    QTest::mouseClick(s->Picture2, Qt::LeftButton, {}, p);
    EXPECT_EQ(s->Text8->text(), "16777215");
    EXPECT_EQ(s->Text4->text(), "FFFFFF");
}

TEST_F(Bildtoepfe, AusserhalbDerAnsichtGiltMinusEins) {
    // These coordinates are in units where the view's height in pixels times 15 is its bottom
    // edge, so one unit past it lies outside; outside gives -1.
    EXPECT_EQ(form->bildtoepfe().ansichtsfarbe({-15, 30}), -1);
    EXPECT_EQ(form->bildtoepfe().ansichtsfarbe({30, s->Picture2->height() * 15.0 + 1}), -1);
    // Called directly with a point outside the view, so -1 reaches the pipette colour, the number
    // field and the label.
    form->bildtoepfe().Picture2_MouseUp(Qt::LeftButton, {-150, -150});
    EXPECT_EQ(m->Pipettenfarbe, -1);
    EXPECT_EQ(s->Text8->text(), "-1");
    EXPECT_EQ(s->Label4->vordergrund(), -1);
}

TEST_F(Bildtoepfe, FarbeAufnehmenNimmtDieFarbprobe) {
    // "123456" is read as red 0x12, green 0x34, blue 0x56, which is 18 + 13312 + 5636096 =
    // 5649426.
    s->Text5->setText(QStringLiteral("123456"));
    m->Pipettenfarbe = 0;
    QTest::mouseClick(s->Label2, Qt::RightButton);
    EXPECT_EQ(m->Pipettenfarbe, s->Farbprobe->fuellfarbe());
    EXPECT_EQ(m->Pipettenfarbe, 0x12 + 256 * 0x34 + 65536 * 0x56);

    // From the keyboard too.
    m->Pipettenfarbe = 0;
    QTest::keyClick(s->Label2, Qt::Key_Return);
    EXPECT_EQ(m->Pipettenfarbe, 0x12 + 256 * 0x34 + 65536 * 0x56);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(s->Label2);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::Button);
    EXPECT_EQ(zugang->text(QAccessible::Name), "Farbe aufnehmen");
}

TEST_F(Bildtoepfe, KontextmenueBietetEinfuegenNurMitBildInDerAblage) {
    QGuiApplication::clipboard()->setText(QStringLiteral("nur Text"));
    QTest::mouseClick(s->Picture2, Qt::RightButton, {}, QPoint(20, 20));
    // The paste entry is enabled only when the clipboard holds a picture; the menu opened here is
    // closed so that it stays out of the next step.
    EXPECT_FALSE(s->mnuBildeinfügen->isEnabled());
    EXPECT_TRUE(s->mnuMausMenu->isVisible());
    s->mnuMausMenu->close();

    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(QColor(1, 2, 3));
    QGuiApplication::clipboard()->setImage(bild);
    QTest::mouseClick(s->Picture2, Qt::RightButton, {}, QPoint(20, 20));
    EXPECT_TRUE(s->mnuBildeinfügen->isEnabled());
    s->mnuMausMenu->close();
}

TEST_F(Bildtoepfe, EinfuegenZeigtDasBildDerAblageUndFaehrtDasFeldAus) {
    QImage bild(8, 6, QImage::Format_RGB32);
    bild.fill(QColor(1, 2, 3));
    QGuiApplication::clipboard()->setImage(bild);
    // Before pasting the arrow shows; pasting starts Timer1 with the tag "+", which slides the
    // side panel out.
    ASSERT_TRUE(s->Pfeil->isVisible());
    s->mnuEinfügen->trigger();
    EXPECT_EQ(s->Picture2->bild().size(), QSize(8, 6));
    EXPECT_EQ(s->Picture2->bild().format(), QImage::Format_BGR888);
    EXPECT_EQ(links_oben(s->Picture2->zeichnung()), qRgb(1, 2, 3) & 0xFFFFFF);
    EXPECT_TRUE(s->Timer1->isActive()) << "the side panel slides out";
    EXPECT_EQ(tag(s->Timer1), "+");

    // Without a picture on the clipboard the view keeps what it shows.
    QGuiApplication::clipboard()->setText(QStringLiteral("Text"));
    // The clipboard now holds only text, so the paste leaves the view's picture as it was.
    s->mnuBildeinfügen->trigger();
    EXPECT_EQ(s->Picture2->bild().size(), QSize(8, 6));
}

TEST_F(Bildtoepfe, OriginalgroesseUndWiederEingepasst) {
    // The window is enlarged so the view exceeds the 500 x 600 picture, and processEvents lets the
    // new size take effect before the click.
    ASSERT_EQ(form->platz().setzeFensterBreite(20000), true);
    ASSERT_TRUE(form->platz().setzeFensterHoehe(14000));
    QCoreApplication::processEvents();
    QTest::mouseClick(s->Bild(0), Qt::LeftButton);
    const QImage bild = s->Picture2->bild().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(bild.size(), QSize(500, 600));
    ASSERT_GT(s->Picture2->width(), 500);
    ASSERT_GT(s->Picture2->height(), 600);

    // Original size draws the picture 1:1 at the top left and fills the rest with the view's
    // background colour.
    s->mnuBildoriginal->trigger();
    const QImage& z = s->Picture2->zeichnung();
    EXPECT_EQ(z.pixel(499, 599), bild.pixel(499, 599));
    EXPECT_EQ(z.pixel(10, 10), bild.pixel(10, 10));
    EXPECT_EQ(QColor(z.pixel(z.width() - 1, z.height() - 1)), qFarbe(s->Picture2->hintergrund()))
        << "the rest of the view is cleared";
    EXPECT_EQ(s->Picture2->bild().size(), QSize(500, 600)) << "only the drawing changes";

    // Fitting stretches the picture again, so the drawing's bottom-right pixel is the picture's
    // bottom-right pixel once more.
    s->mnuBildanBoxgroße->trigger();
    EXPECT_EQ(s->Picture2->zeichnung().pixel(z.width() - 1, z.height() - 1), bild.pixel(499, 599));
    s->mnuAbbrechen->trigger();
}

TEST_F(Bildtoepfe, TastaturUndBildschirmleser) {
    Bildbox* topf = s->Bild(3);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(topf);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::Button);
    // The accessible name counts from 1: the pot with index 3 is "Bildtopf 4".
    EXPECT_EQ(zugang->text(QAccessible::Name), "Bildtopf 4");
    EXPECT_EQ(topf->focusPolicy(), Qt::StrongFocus);
    QAccessibleInterface* ansicht = QAccessible::queryAccessibleInterface(s->Picture2);
    ASSERT_NE(ansicht, nullptr);
    EXPECT_EQ(ansicht->text(QAccessible::Name), "Bildansicht (Pipette)");

    QTest::keyClick(topf, Qt::Key_Return);
    EXPECT_EQ(s->Picture2->bild(), eingebautesBild(103)) << "Enter shows the pot large";
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    // The menu key and Shift+F10 each open the pot's question, as a right click does.
    QTest::keyClick(topf, Qt::Key_Menu);
    ASSERT_EQ(platform.meldungen.size(), 1u) << "the menu key asks for the pot's picture";
    EXPECT_TRUE(platform.meldungen.back().text.startsWith(QStringLiteral("Standard-Bild")));
    QTest::keyClick(topf, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(platform.meldungen.size(), 2u);

    // Enter on the view takes a colour of the picture.
    m->Pipettenfarbe = -5;
    QTest::keyClick(s->Picture2, Qt::Key_Space);
    EXPECT_GE(m->Pipettenfarbe, 0);
    EXPECT_EQ(s->Text8->text(), QString::number(m->Pipettenfarbe));
}

} // namespace
} // namespace tintora::test
