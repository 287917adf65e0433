// The settings file: the form QSettings reads and writes, damaged files, files that cannot be written.
#include "support/form1_fixture.h"
#include "system/einstellungsspeicher.h"
#include "system/qt_platform.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// Section that holds the program's own keys. Keys in other sections must survive reads and writes.
const QString Optionen = QStringLiteral("Optionen");

// Each test gets a fresh temporary folder. Every notice the store raises is collected in hinweise,
// so tests can count the notices.
class EinstellungsSpeicherTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QStringList hinweise;
    // Path of the settings file inside the temporary folder. The file does not exist until a test
    // or the store writes it.
    QString ini() const { return ordner.filePath(QStringLiteral("Tintora.ini")); }
    // Callback handed to the store. It captures this, so the store must not outlive the fixture.
    EinstellungsSpeicher::Hinweis aufzeichnen() {
        return [this](const QString& text) {
            hinweise << text;
        };
    }
    void schreibeDatei(const QString& pfad, const QByteArray& inhalt) {
        QFile datei(pfad);
        // An ASSERT inside a void helper only ends this helper, not the calling test.
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
    }
    // Raw bytes of a file, or an empty array when the file cannot be opened. A missing backup
    // therefore compares unequal to any non-empty content.
    static QByteArray inhalt(const QString& pfad) {
        QFile datei(pfad);
        return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    }
};

// Keys and values of every kind the program writes or a user types, in both directions.
const struct {
    // The values hit the INI format's special cases: a comma, = and ; inside text, backslashes,
    // non-ASCII text and an emoji, blanks at both ends, a leading @Variant(, control characters,
    // an empty value, a leading # and a slash in a key. The Bild4 literal is split after \x01 so
    // that the following 1 is not read as another hex digit.
    const char* schluessel;
    const char* wert;
} Werte[] = {
    {"Schaltertöne", "0"},
    {"Merkspeicher3 Farbtopf0", "-2147483643"},
    {"Textbeispiel", "Hallo, Welt = 1; #2"},
    {"Bild0", "C:\\Bilder\\a b.bmp"},
    {"Bild1", "/home/ich/Grüße € 😀/\"zitiert\".jpg"},
    {"Bild2", " vorn und hinten "},
    {"Bild3", "@Variant(kein Wert)"},
    {"Bild4", "Zeile 1\nZeile 2\r\n\tEingerückt\x01"
              "1\x7f"},
    {"Bild5", ""},
    {"Bild6", "#kein Kommentar"},
    {"NameMerkspeicher20", "Schlüssel/mit Schrägstrich"},
};

// QSettings writes inside this block and is destroyed at its end, which flushes the file before
// the store under test opens it.
TEST_F(EinstellungsSpeicherTest, LiestWasQSettingsSchreibt) {
    {
        QSettings alt(ini(), QSettings::IniFormat);
        for (const auto& w : Werte)
            alt.setValue(Optionen + u'/' + QString::fromUtf8(w.schluessel), QString::fromUtf8(w.wert));
        // A key outside Optionen, read back below to show that other sections are read as well.
        alt.setValue(QStringLiteral("Anderer/Schluessel"), QStringLiteral("bleibt"));
    }
    EinstellungsSpeicher speicher(ini(), aufzeichnen());
    for (const auto& w : Werte)
        EXPECT_EQ(speicher.lesen(Optionen, QString::fromUtf8(w.schluessel)), QString::fromUtf8(w.wert))
            << w.schluessel;
    EXPECT_EQ(speicher.lesen(QStringLiteral("Anderer"), QStringLiteral("Schluessel")), "bleibt");
    // A file written by QSettings must produce no damaged line numbers.
    EXPECT_TRUE(speicher.beschaedigteZeilen().empty());
}

TEST_F(EinstellungsSpeicherTest, SchreibtWasQSettingsLiest) {
    {
        // The store is destroyed at the end of the block, before QSettings reads the file.
        EinstellungsSpeicher speicher(ini(), aufzeichnen());
        for (const auto& w : Werte)
            speicher.speichern(Optionen, QString::fromUtf8(w.schluessel), QString::fromUtf8(w.wert));
    }
    QSettings neu(ini(), QSettings::IniFormat);
    EXPECT_EQ(neu.status(), QSettings::NoError);
    for (const auto& w : Werte) {
        const QVariant wert = neu.value(Optionen + u'/' + QString::fromUtf8(w.schluessel));
        // Each value must come back as a plain QString, so that nothing in the file is taken as an
        // @Variant or a comma list.
        EXPECT_EQ(wert.typeId(), QMetaType::QString) << w.schluessel;
        EXPECT_EQ(wert.toString(), QString::fromUtf8(w.wert)) << w.schluessel;
    }
    // A writable file must raise no notice.
    EXPECT_TRUE(hinweise.isEmpty());
}

// Hand-edited lines as QSettings read them: a comma list is one text, ";" starts a comment.
TEST_F(EinstellungsSpeicherTest, VonHandGeschriebeneWerte) {
    // The file starts with a UTF-8 byte order mark. Its lines cover blanks around key and value, a
    // ; comment, a comma list, a quoted ;, hex and octal escapes, @@, @Invalid(), an empty quoted
    // value and a key given twice.
    schreibeDatei(ini(), "\xef\xbb\xbf[Optionen]\n"
                         "  Topf0 =  255 ; weiß\n"
                         "Textbeispiel=a, b ,c\n"
                         "Bild0=\"a;b\"\n"
                         "Bild1=\\x41\\102\n"
                         "Bild2=@@at\n"
                         "Bild3=@Invalid()\n"
                         "Bild4=\"\"\n"
                         "Bild5=eins\n"
                         "Bild5=zwei\n");
    EinstellungsSpeicher speicher(ini(), aufzeichnen());
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Topf0")), "255");
    // QSettings reads a, b ,c as a list, and the store joins the trimmed parts with a comma and a
    // blank.
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Textbeispiel")), "a, b, c");
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild0")), "a;b");
    // \x41 is read as a hex escape and \102 as an octal one, which together give AB.
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild1")), "AB");
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild2")), "@at");
    // @Invalid() reads as an empty variant, so the key counts as absent.
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild3")), std::nullopt);
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild4")), "");
    // With a key given twice, the later line wins.
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Bild5")), "zwei");
    EXPECT_TRUE(speicher.beschaedigteZeilen().empty());
}

// Values the file can only keep escaped or quoted: a half of a surrogate pair without the other half (a
// hand-written "\xd83c", a title cut in the middle of an emoji) has no UTF-8 form, also before a hexadecimal
// digit; blanks other than " " at either end (a no-break space) would go with the blanks around the line.
TEST_F(EinstellungsSpeicherTest, SurrogathaelftenUndAndereLeerzeichenBleibenErhalten) {
    // One emoji outside the basic plane, so left(1) and right(1) are its two surrogate halves.
    const QString paar = QString::fromUtf8("🎨");
    const struct {
        const char* schluessel;
        QString wert;
    } faelle[] = {
        {"NameMerkspeicher1", paar.left(1)},
        {"NameMerkspeicher2", paar.left(1) + QStringLiteral("AB")},
        {"NameMerkspeicher3", QStringLiteral("x") + paar.right(1) + paar},
        {"NameMerkspeicher4", paar.right(1) + paar.left(1)},
        {"NameMerkspeicher6", QString::fromUtf8("Farben\u00a0")},
        {"NameMerkspeicher7", QString::fromUtf8("\u3000Titel")},
        {"NameMerkspeicher8", QString::fromUtf8("\u00a0")},
    };
    // A hand-written \xd83c escape followed by a blank. The blank keeps the hex letters of Farben
    // from being read as part of the escape.
    schreibeDatei(ini(), "[Optionen]\nNameMerkspeicher5=\\xd83c Farben\n");
    {
        EinstellungsSpeicher speicher(ini(), aufzeichnen());
        EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("NameMerkspeicher5")),
                  paar.left(1) + QStringLiteral(" Farben"));
        for (const auto& f : faelle)
            speicher.speichern(Optionen, QString::fromUtf8(f.schluessel), f.wert);
        // geschrieben() is true here. It is false when the file cannot be written, as in
        // NichtSchreibbarBehaeltDieWerteUndSagtEsEinmal.
        EXPECT_TRUE(speicher.geschrieben());
    }
    // A new store rereads the file, so each value must survive its written form, not just the copy
    // in memory.
    EinstellungsSpeicher danach(ini(), aufzeichnen());
    for (const auto& f : faelle)
        EXPECT_EQ(danach.lesen(Optionen, QString::fromUtf8(f.schluessel)), f.wert) << f.schluessel;
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("NameMerkspeicher5")),
              paar.left(1) + QStringLiteral(" Farben"));
    EXPECT_TRUE(danach.beschaedigteZeilen().empty());
}

// The damaged file is copied aside before it is replaced; the new file has every readable key.
TEST_F(EinstellungsSpeicherTest, BeschaedigteDateiWirdVorDemUeberschreibenGesichert) {
    const QByteArray kaputt("[Optionen]\nTopf0=1\n[Farben\n\x01\x02\nBild0=\"offen\nTopf1=2\n");
    schreibeDatei(ini(), kaputt);
    {
        EinstellungsSpeicher speicher(ini(), aufzeichnen());
        // Damaged lines are counted from 1, in file order.
        EXPECT_EQ(speicher.beschaedigteZeilen(), (std::vector<int>{3, 4, 5}));
        speicher.speichern(Optionen, QStringLiteral("Topf2"), QStringLiteral("3"));
        EXPECT_TRUE(speicher.geschrieben());
        // After the successful write the list of damaged lines is empty.
        EXPECT_TRUE(speicher.beschaedigteZeilen().empty());
    }
    // The backup keeps the damaged bytes unchanged, under the file's name with .bak appended.
    EXPECT_EQ(inhalt(ini() + QStringLiteral(".bak")), kaputt);
    EinstellungsSpeicher danach(ini(), aufzeichnen());
    EXPECT_TRUE(danach.beschaedigteZeilen().empty());
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("Topf0")), "1");
    // Topf1 comes after the broken [Farben line but is still read as a key of Optionen.
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("Topf1")), "2");
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("Topf2")), "3");
    // The value of the quote that was never closed is kept without the quote sign.
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("Bild0")), "offen");
    EXPECT_TRUE(hinweise.isEmpty());
}

// Two running programs on one file: neither drops the keys of the other.
TEST_F(EinstellungsSpeicherTest, ZweiProgrammeVerlierenKeineSchluesselDesAnderen) {
    // Both stores open the same file before either of them writes. The writes then alternate a, b,
    // a.
    EinstellungsSpeicher a(ini(), aufzeichnen());
    EinstellungsSpeicher b(ini(), aufzeichnen());
    a.speichern(Optionen, QStringLiteral("Topf0"), QStringLiteral("1"));
    b.speichern(Optionen, QStringLiteral("Topf1"), QStringLiteral("2"));
    a.speichern(Optionen, QStringLiteral("Topf2"), QStringLiteral("3"));
    // A third store reads the file fresh. All three keys must be there, so each save must keep the
    // keys the other store wrote in between.
    EinstellungsSpeicher c(ini(), aufzeichnen());
    EXPECT_EQ(c.lesen(Optionen, QStringLiteral("Topf0")), "1");
    EXPECT_EQ(c.lesen(Optionen, QStringLiteral("Topf1")), "2");
    EXPECT_EQ(c.lesen(Optionen, QStringLiteral("Topf2")), "3");
}

TEST_F(EinstellungsSpeicherTest, AllesLoeschenLeertDieDatei) {
    schreibeDatei(ini(), "[Optionen]\nTopf0=1\n[Anderer]\nx=1\n");
    EinstellungsSpeicher speicher(ini(), aufzeichnen());
    // Clears every section, not only Optionen, as the reread of Anderer below shows.
    speicher.allesLoeschen();
    EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Topf0")), std::nullopt);
    EinstellungsSpeicher danach(ini(), aufzeichnen());
    EXPECT_EQ(danach.lesen(Optionen, QStringLiteral("Topf0")), std::nullopt);
    EXPECT_EQ(danach.lesen(QStringLiteral("Anderer"), QStringLiteral("x")), std::nullopt);
}

// Places where the file cannot be written, for root too: its folder would have to be made below a regular
// file, or a folder stands where the file should be.
TEST_F(EinstellungsSpeicherTest, NichtSchreibbarBehaeltDieWerteUndSagtEsEinmal) {
    // A regular file named datei, so no folder datei/Tintora can be created below it.
    schreibeDatei(ordner.filePath(QStringLiteral("datei")), "x");
    const QString unterDatei = ordner.filePath(QStringLiteral("datei/Tintora/Tintora.ini"));
    const QString ordnerStattDatei = ordner.filePath(QStringLiteral("Ordner.ini"));
    // A folder stands at the very path of the settings file, so the file itself cannot be created.
    ASSERT_TRUE(QDir().mkpath(ordnerStattDatei));
    for (const QString& pfad : {unterDatei, ordnerStattDatei}) {
        SCOPED_TRACE(pfad.toStdString());
        // Each path gets an emptied notice list and its own store.
        hinweise.clear();
        EinstellungsSpeicher speicher(pfad, aufzeichnen());
        speicher.speichern(Optionen, QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
        speicher.speichern(Optionen, QStringLiteral("Schaltertöne"), QStringLiteral("0"));
        // Three saves, with one key saved twice. The values stay in memory and the last one wins.
        speicher.speichern(Optionen, QStringLiteral("AnzahlFarben"), QStringLiteral("6"));
        EXPECT_FALSE(speicher.geschrieben());
        EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("AnzahlFarben")), "6");
        EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("Schaltertöne")), "0");
        // Only one notice, although all three saves failed.
        ASSERT_EQ(hinweise.size(), 1);
        // The notice names the path in „…“ quotes and with the platform's native separators.
        EXPECT_TRUE(
            hinweise[0].contains(QStringLiteral("„") + QDir::toNativeSeparators(pfad) + QStringLiteral("“")))
            << hinweise[0].toStdString();
        EXPECT_TRUE(hinweise[0].startsWith(QStringLiteral("Die Einstellungen konnten nicht")));
        // allesLoeschen also clears the values held in memory, and it adds no second notice.
        speicher.allesLoeschen();
        EXPECT_EQ(speicher.lesen(Optionen, QStringLiteral("AnzahlFarben")), std::nullopt);
        EXPECT_EQ(hinweise.size(), 1) << "once per run";
    }
}

// The real platform passes the notice on; "Anzahl Farbtöpfe..." and the sound switch keep their values.
TEST_F(EinstellungsSpeicherTest, PlattformMeldetNichtSchreibbareDatei) {
    schreibeDatei(ordner.filePath(QStringLiteral("datei")), "x");
    const QString pfad = ordner.filePath(QStringLiteral("datei/Tintora.ini"));
    // QtPlatform gets the file path and the notice callback; the notice must reach the callback
    // unchanged.
    QtPlatform p(pfad, aufzeichnen());
    EXPECT_EQ(p.einstellungsDatei(), pfad);
    p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
    p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
    // The stored 5 wins over the default 10 handed to einstellungLesen.
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "5");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
    ASSERT_EQ(hinweise.size(), 1);
    // The notice text is exactly what hinweisText builds for this path.
    EXPECT_EQ(hinweise[0], EinstellungsSpeicher::hinweisText(pfad));
}

TEST_F(EinstellungsSpeicherTest, SchreibbareDateiGibtKeinenHinweis) {
    QtPlatform p(ini(), aufzeichnen());
    p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
    // Deleting all settings leaves the file itself in place and raises no notice.
    p.einstellungenLoeschen();
    EXPECT_TRUE(hinweise.isEmpty());
    EXPECT_TRUE(QFile::exists(ini()));
}

} // namespace
} // namespace tintora
