// "&Extras" > "Palette exportieren..." and "Palette importieren..." on the real window: the memo colours or
// the pots written in each format and read back; a palette's colours appended to the memo file with every
// line kept byte for byte, replaced in one step; every bad file refused whole, with a message that says why.
#include "collections/merkdatei.h"
#include "collections/palettendatei.h"
#include "collections/palettendateien.h"
#include "support/form1_fixture.h"

#include <QAction>
#include <QFile>

namespace tintora::test {
namespace {

class Palettendateien : public Form1Test {
protected:
    QString merkpfad() const { return m->MerkDateiPfad.toString(); }
    QString datei(const QString& name) const { return platform.ordner.filePath(name); }
    static QByteArray lesen(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
    }
    static void schreiben(const QString& pfad, const QByteArray& bytes) {
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    void exportieren(int wahl, const QString& ziel) {
        platform.auswahlAntworten.push_back(wahl);
        platform.speicherAntworten.push_back(ziel);
        s->mnuPaletteExport->trigger();
    }
    void importieren(const QString& quelle) {
        platform.dateiAntworten.push_back(quelle);
        s->mnuPaletteImport->trigger();
    }
    static Palettenlesung palette(const QString& pfad) { return paletteLesen(lesen(pfad).toStdString()); }
};

// A memo file as users have it: the header, remembered colours, a note line, a line without colour, a
// Windows-1252 note and a last line without line end.
const QByteArray Merkbytes = "Tintora Mo 01.06.2026 10:00:00 Kopf\r\n"
                             "51,102,153,Himmel\r\n"
                             "Einkauf: Farbe f\xfcr den Flur\r\n"
                             "1,2\r\n"
                             "255,128,0,Gr\xfcn-Orange\r\n"
                             "0,0,0";

TEST_F(Palettendateien, MerkfarbenInJedesFormatUndZurueck) {
    schreiben(merkpfad(), Merkbytes);
    // A line without a note has no name; a GIMP palette writes one for it, as GIMP itself does.
    for (const QString endung : {"gpl", "ase"}) {
        const std::vector<Palettenfarbe> erwartet{{{51, 102, 153}, "Himmel"},
                                                  {{255, 128, 0}, "Grün-Orange"},
                                                  {{0, 0, 0}, endung == "gpl" ? "Unbenannt" : ""}};
        const QString ziel = datei(QStringLiteral("Merk.") + endung);
        exportieren(0, ziel);
        const Palettenlesung gelesen = palette(ziel);
        EXPECT_EQ(gelesen.fehler, "") << endung.toStdString();
        EXPECT_EQ(gelesen.farben, erwartet) << endung.toStdString();
    }
    exportieren(0, datei(QStringLiteral("Merk.css")));
    EXPECT_TRUE(lesen(datei(QStringLiteral("Merk.css"))).contains("--himmel: #336699;"));
    exportieren(0, datei(QStringLiteral("Merk.txt")));
    EXPECT_EQ(lesen(datei(QStringLiteral("Merk.txt"))), "#336699\n#ff8000\n#000000\n");
    EXPECT_TRUE(platform.meldungen.empty());
    EXPECT_EQ(lesen(merkpfad()), Merkbytes); // the memo file is only read

    ASSERT_FALSE(platform.auswahlen.empty());
    EXPECT_EQ(platform.auswahlen[0].eintraege, (QStringList{"Die Merkfarben", "Die Farbtöpfe"}));
    ASSERT_FALSE(platform.speicherdialoge.empty());
    EXPECT_EQ(platform.speicherdialoge[0].titel, "Palette exportieren");
    EXPECT_EQ(platform.speicherdialoge[0].filter, tintora::Palettendateien::exportFilter());
    EXPECT_EQ(platform.speicherdialoge[0].dateiname, "Merkfarben.gpl");
}

TEST_F(Palettendateien, DieFarbtoepfeAlsPalette) {
    std::vector<Palettenfarbe> erwartet;
    for (int n = 0; n <= s->Topf.obergrenze(); ++n) {
        Bildbox* topf = s->Topf(n);
        if (!topf || topf->isHidden())
            continue;
        const int r = 10 * n, g = 255 - n, b = 3 * n;
        topf->setzeHintergrund(r + 256 * g + 65536 * b);
        erwartet.push_back({{r, g, b}, "Topf " + std::to_string(n + 1)});
    }
    ASSERT_GE(erwartet.size(), 2u);
    exportieren(1, datei(QStringLiteral("Töpfe.ase")));
    const Palettenlesung gelesen = palette(datei(QStringLiteral("Töpfe.ase")));
    EXPECT_EQ(gelesen.fehler, "");
    EXPECT_EQ(gelesen.farben, erwartet);
}

TEST_F(Palettendateien, ExportAbgebrochenOderNichtMoeglich) {
    schreiben(merkpfad(), Merkbytes);
    // Cancelled at the choice, or at the file dialog: nothing written, nothing said.
    s->mnuPaletteExport->trigger();
    EXPECT_TRUE(platform.speicherdialoge.empty());
    platform.auswahlAntworten.push_back(0);
    s->mnuPaletteExport->trigger();
    EXPECT_EQ(platform.speicherdialoge.size(), 1u);
    EXPECT_TRUE(platform.meldungen.empty());

    // An ending that names no format, a file that cannot be written: a warning, no file.
    exportieren(0, datei(QStringLiteral("Merk.png")));
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_TRUE(platform.meldungen[0].text.contains(QStringLiteral(".gpl, .ase, .css und .txt")));
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Merk.png"))));
    platform.ersetzenScheitert = true;
    exportieren(0, datei(QStringLiteral("Merk.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 2u);
    EXPECT_TRUE(platform.meldungen[1].text.contains(QStringLiteral("lässt sich nicht schreiben")));
    EXPECT_EQ(platform.meldungen[1].symbol, Platform::Symbol::Warnung);
    platform.ersetzenScheitert = false;

    // No memo colours at all: said before any file dialog.
    QFile::remove(merkpfad());
    const std::size_t dialoge = platform.speicherdialoge.size();
    platform.auswahlAntworten.push_back(0);
    s->mnuPaletteExport->trigger();
    ASSERT_EQ(platform.meldungen.size(), 3u);
    EXPECT_TRUE(platform.meldungen[2].text.contains(QStringLiteral("keine Merkfarben")));
    EXPECT_EQ(platform.speicherdialoge.size(), dialoge);

    // A memo file that cannot be read whole is not exported in part.
    schreiben(merkpfad(), Merkbytes);
    platform.lesenGrenze = 20;
    exportieren(0, datei(QStringLiteral("Teil.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 4u);
    EXPECT_FALSE(QFile::exists(datei(QStringLiteral("Teil.gpl"))));
}

TEST_F(Palettendateien, ImportHaengtAnUndBehaeltJedesByte) {
    schreiben(merkpfad(), Merkbytes);
    schreiben(datei(QStringLiteral("Fremd.gpl")), "GIMP Palette\nName: Fremd\nColumns: 4\n#\n"
                                                  " 10  20  30\tDunkel\n"
                                                  "200 100   0\tOrange mit Leerzeichen\n"
                                                  "  1   2   3\t\xe6\xbc\xa2\xe5\xad\x97\n"
                                                  "  4   5   6\t\n");
    importieren(datei(QStringLiteral("Fremd.gpl")));
    // The old bytes unchanged, a line end for the last line that had none, then the new lines.
    EXPECT_EQ(lesen(merkpfad()), Merkbytes + "\r\n10,20,30,Dunkel\r\n200,100,0,Orange mit Leerzeichen\r\n"
                                             "1,2,3,\xe6\xbc\xa2\xe5\xad\x97\r\n4,5,6,RGB-Farbe\r\n");
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(platform.meldungen[0].text, "4 Farben wurden an die Merkfarben angefügt.");
    EXPECT_EQ(s->Label9->text(), "+4");
    // The palette shows the file with them.
    EXPECT_FALSE(s->Frame3->isHidden());
    ASSERT_EQ(s->MFarbe->anzahl(), 8u); // four fields before (the line "1,2" is one, without colour)
    EXPECT_EQ(s->MFarbe->feld(8).farbe, 4 + 5 * 256 + 6 * 65536);
    EXPECT_EQ(platform.dateidialoge.back().filter, tintora::Palettendateien::importFilter());
}

TEST_F(Palettendateien, ImportInEineNeueMerkdateiMitKopfzeile) {
    ASSERT_FALSE(QFile::exists(merkpfad()));
    const std::string ase = paletteSchreiben({{{1, 2, 3}, "Eins"}}, Palettenformat::ase, "x");
    schreiben(datei(QStringLiteral("a.ase")), QByteArray::fromStdString(ase));
    importieren(datei(QStringLiteral("a.ase")));
    const QByteArray neu = lesen(merkpfad());
    EXPECT_TRUE(neu.startsWith("Tintora ")) << neu.toStdString();
    EXPECT_TRUE(neu.endsWith("\r\n1,2,3,Eins\r\n")) << neu.toStdString();
    const Merkdatei d = merkdateiLesen(neu.toStdString());
    ASSERT_EQ(d.felder.size(), 1u);
    EXPECT_EQ(d.felder[0].farbe, 1u + 2u * 256 + 3u * 65536);
}

// Every bad palette: nothing appended, the memo file untouched, a warning that names the problem and file.
TEST_F(Palettendateien, SchlechteDateienWerdenGanzAbgelehnt) {
    schreiben(merkpfad(), Merkbytes);
    const std::string gut =
        paletteSchreiben({{{1, 2, 3}, "Eins"}, {{4, 5, 6}, "Zwei"}}, Palettenformat::ase, "x");
    QByteArray viele("ASEF\x00\x01\x00\x00\xff\xff\xff\xff", 12); // 4 billion blocks announced
    viele += QByteArray::fromStdString(gut.substr(12));
    const struct {
        const char* was;
        QByteArray bytes;
    } faelle[] = {
        {"empty file", ""},
        {"no palette", "Hallo Welt\n"},
        {"gpl without header", "Name: x\n1 2 3 eins\n"},
        {"gpl bad line", "GIMP Palette\n1 2 3 gut\n300 0 0 zu hell\n"},
        {"gpl short line", "GIMP Palette\n1 2\n"},
        {"ase cut in a block", QByteArray::fromStdString(gut.substr(0, gut.size() - 5))},
        {"ase block count of 4 billion", viele},
        {"ase length past the end", QByteArray::fromStdString(gut.substr(0, 14)) +
                                        QByteArray("\x7f\xff\xff\xff", 4) +
                                        QByteArray::fromStdString(gut.substr(18))},
    };
    for (const auto& f : faelle) {
        platform.meldungen.clear();
        schreiben(datei(QStringLiteral("schlecht")), f.bytes);
        importieren(datei(QStringLiteral("schlecht")));
        EXPECT_EQ(lesen(merkpfad()), Merkbytes) << f.was;
        ASSERT_EQ(platform.meldungen.size(), 1u) << f.was;
        const QString& text = platform.meldungen[0].text;
        EXPECT_EQ(platform.meldungen[0].symbol, Platform::Symbol::Warnung) << f.was;
        EXPECT_TRUE(text.contains(QStringLiteral("Es wurde keine Farbe angefügt."))) << text.toStdString();
        EXPECT_TRUE(text.contains(datei(QStringLiteral("schlecht")))) << f.was;
        EXPECT_LT(text.size(), 600) << f.was;
        EXPECT_EQ(s->Label9->text(), QString()) << f.was;
    }
}

TEST_F(Palettendateien, ImportScheitertOhneVerlust) {
    schreiben(merkpfad(), Merkbytes);
    schreiben(datei(QStringLiteral("p.gpl")), "GIMP Palette\n1 2 3\tx\n");
    // The palette file is gone by the time it is read.
    importieren(datei(QStringLiteral("weg.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_TRUE(platform.meldungen[0].text.contains(QStringLiteral("nicht gefunden")));
    // The memo file cannot be replaced: said, unchanged.
    platform.ersetzenScheitert = true;
    importieren(datei(QStringLiteral("p.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 2u);
    EXPECT_TRUE(platform.meldungen[1].text.contains(QStringLiteral("nicht angefügt")));
    EXPECT_EQ(lesen(merkpfad()), Merkbytes);
    platform.ersetzenScheitert = false;
    // The memo file cannot be read whole: replacing it would drop its end.
    platform.lesenGrenze = 30;
    importieren(datei(QStringLiteral("p.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 3u);
    EXPECT_EQ(lesen(merkpfad()), Merkbytes);
    platform.lesenGrenze.reset();
    // An empty palette: said, nothing appended.
    schreiben(datei(QStringLiteral("leer.gpl")), "GIMP Palette\nName: leer\n#\n");
    importieren(datei(QStringLiteral("leer.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 4u);
    EXPECT_TRUE(platform.meldungen[3].text.contains(QStringLiteral("keine Farben")));
    EXPECT_EQ(lesen(merkpfad()), Merkbytes);
    // Cancelled: nothing.
    s->mnuPaletteImport->trigger();
    EXPECT_EQ(platform.meldungen.size(), 4u);
}

// A gpl with CR LF line ends, as editors elsewhere write it, is read; a million colours too.
TEST_F(Palettendateien, CrLfUndEineMillionFarben) {
    schreiben(merkpfad(), Merkbytes);
    schreiben(datei(QStringLiteral("crlf.gpl")), "GIMP Palette\r\nName: x\r\n1 2 3\tEins\r\n");
    importieren(datei(QStringLiteral("crlf.gpl")));
    EXPECT_TRUE(lesen(merkpfad()).endsWith("\r\n1,2,3,Eins\r\n"));

    std::vector<Palettenfarbe> farben(1000000);
    for (std::size_t i = 0; i < farben.size(); ++i)
        farben[i].farbe = {int(i % 256), int(i / 256 % 256), int(i / 65536 % 256)};
    schreiben(datei(QStringLiteral("million.gpl")),
              QByteArray::fromStdString(paletteSchreiben(farben, Palettenformat::gpl, "gross")));
    platform.meldungen.clear();
    importieren(datei(QStringLiteral("million.gpl")));
    ASSERT_EQ(platform.meldungen.size(), 1u);
    EXPECT_EQ(platform.meldungen[0].text, "1000000 Farben wurden an die Merkfarben angefügt.");
    const Merkdatei d = merkdateiLesen(lesen(merkpfad()).toStdString());
    ASSERT_EQ(d.felder.size(), 4u + 1u + 1000000u);
    EXPECT_EQ(d.felder.back().farbe, 999999u % 16777216u);
    EXPECT_EQ(s->Label9->text(), "+32767"); // the counter stops at its largest value
}

// A palette opened before the import and saved after it keeps the imported colours.
TEST_F(Palettendateien, SpeichernNachDemImportBehaeltDieFarben) {
    schreiben(merkpfad(), Merkbytes);
    s->mnuMFarben->trigger();
    schreiben(datei(QStringLiteral("p.gpl")), "GIMP Palette\n9 8 7\tNeu\n");
    importieren(datei(QStringLiteral("p.gpl")));
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->Command1(2)->click();
    const Merkdatei d = merkdateiLesen(lesen(merkpfad()).toStdString());
    ASSERT_FALSE(d.felder.empty());
    EXPECT_EQ(d.felder.back().farbe, 9u + 8u * 256 + 7u * 65536);
    EXPECT_EQ(merkzeileText(d, d.felder.size() - 1), "9,8,7,Neu");
}

} // namespace
} // namespace tintora::test
