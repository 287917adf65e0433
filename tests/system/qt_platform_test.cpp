// The real platform's settings store and input probe.
#include "support/form1_fixture.h"
#include "system/qt_platform.h"
#include "window/form1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// Each test gets its own temporary folder. The ini file there does not exist until something
// writes it, and it is removed together with the folder.
class QtPlatformTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString ini() const { return ordner.filePath(QStringLiteral("Tintora.ini")); }
};

TEST_F(QtPlatformTest, WerteUeberlebenEinenNeustartImAbschnittOptionen) {
    {
        // The inner scope destroys this QtPlatform before the next one reads, which stands for a
        // restart. The values must be on disk by then.
        QtPlatform p(ini());
        p.einstellungSpeichern(QStringLiteral("Topf3"), QStringLiteral("255"));
        p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
        // Comma, '=', ';' and '#' have meaning in ini syntax, yet they must come back unchanged.
        p.einstellungSpeichern(QStringLiteral("Textbeispiel"), QStringLiteral("Hallo, Welt = 1; #2"));
    }
    QtPlatform p(ini());
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf3"), QStringLiteral("16777215")), "255");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Textbeispiel"), {}), "Hallo, Welt = 1; #2");
    // A key that was never saved gives the default passed in.
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf4"), QStringLiteral("16777215")), "16777215");

    QFile datei(ini());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    // The raw file must hold the section [Optionen] and the plain line Topf3=255.
    EXPECT_TRUE(inhalt.contains("[Optionen]"));
    EXPECT_TRUE(inhalt.contains("Topf3=255"));
}

TEST_F(QtPlatformTest, AllesLoeschenEntferntJedenSchluessel) {
    QtPlatform p(ini());
    p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
    // After deleting, reading gives the default, not the saved 5.
    p.einstellungenLoeschen();
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "10");
}

// A file with one damaged line between good ones: that line may be lost, no other key is.
TEST_F(QtPlatformTest, BeschaedigteZeileKostetNurSichSelbst) {
    // Explicit lengths (17, 9) keep the embedded NUL bytes. The literals are split after \xfc\xdf
    // so that the following 'e' is not read as part of a longer hex escape.
    const struct {
        const char* name;
        QByteArray zeile;
    } faelle[] = {
        {"Binärmüll", QByteArray("\x00\xff\xfe[[[Optionen\x01\x02=\x03", 17)},
        {"offenes Anführungszeichen", QByteArray("Bild0=\"/home/ich/Bilder/a b.bmp")},
        {"Abschnitt ohne Klammer", QByteArray("[Farben")},
        {"sehr lange Zeile", QByteArray(100000, '[')},
        {"sehr langer Wert", QByteArray("Bild1=") + QByteArray(200000, 'x')},
        {"Schlüssel ohne =", QByteArray("Topf9")},
        {"Gleichheitszeichen ohne Schlüssel", QByteArray("=5")},
        {"Backslash am Zeilenende", QByteArray("Bild2=C:\\Bilder\\")},
        {"Latin-1", QByteArray("Bild3=Gr\xfc\xdf"
                               "e.bmp")},
        {"UTF-8", QByteArray("Bild3=Grüße.bmp")},
        {"Nullbyte im Wert", QByteArray("Bild4=a\x00"
                                        "b",
                                        9)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile datei(ini());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The good lines use QSettings' ini form with CRLF endings. Schaltert%F6ne is how such a
        // file stores Schaltertöne, since ö is U+00F6. Good keys on both sides of the damaged line
        // catch loss spreading in either direction.
        datei.write("[Optionen]\r\nAnzahlFarben=5\r\nSchaltert%F6ne=0\r\n" + f.zeile +
                    "\r\nTopf3=255\r\nTextbeispiel=\"Hallo, Welt\"\r\n");
        datei.close();
        const auto erwarteAlleWerte = [](QtPlatform& p) {
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "5");
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf3"), QStringLiteral("16777215")), "255");
            // The quotes keep the comma inside one text value; reading returns it without them.
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("Textbeispiel"), {}), "Hallo, Welt");
        };
        {
            QtPlatform p(ini());
            erwarteAlleWerte(p);
            // One new key and one changed key; the second start below reads the file as written
            // back.
            p.einstellungSpeichern(QStringLiteral("AnzahlBilder"), QStringLiteral("7"));
            p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("1"));
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlBilder"), QStringLiteral("10")), "7");
            EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("0")), "1");
        }
        // After the file was written again, the next start still has every key.
        QtPlatform p(ini());
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "5");
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf3"), QStringLiteral("16777215")), "255");
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Textbeispiel"), {}), "Hallo, Welt");
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlBilder"), QStringLiteral("10")), "7");
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("0")), "1");
    }
}

// A damaged line that still has a readable value keeps it.
TEST_F(QtPlatformTest, LesbarerWertEinerBeschaedigtenZeileBleibt) {
    const struct {
        QByteArray zeile;
        const char* erwartet;
    } faelle[] = {
        {QByteArray("Bild3=Gr\xfc\xdf"
                    "e.bmp"),
         "Grüße.bmp"},
        {QByteArray("Bild3=\"/home/ich/a b.bmp"), "/home/ich/a b.bmp"},
        {QByteArray("Bild3=C:\\Bilder\\"), "C:\\Bilder\\"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.erwartet);
        QFile datei(ini());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // LF endings here instead of CRLF.
        datei.write("[Optionen]\n" + f.zeile + "\nTopf3=255\n");
        datei.close();
        QtPlatform p(ini());
        // erwartet is UTF-8 source text. The Latin-1 bytes FC DF are expected to read as ü and ß,
        // the open quote yields the text after it, and a trailing backslash stays.
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Bild3"), {}), QString::fromUtf8(f.erwartet));
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf3"), {}), "255");
    }
}

// Files that hold nothing readable: every key gives its default, and what is saved reads back.
TEST_F(QtPlatformTest, LeereOderUnlesbareDateiGibtDieVorgabenUndNimmtNeueWerte) {
    // A second folder leaves the fixture's ini untouched.
    QTemporaryDir anderer;
    const QString ordnerStattDatei = anderer.filePath(QStringLiteral("Ordner.ini"));
    // A folder stands where the store's file would be.
    ASSERT_TRUE(QDir().mkpath(ordnerStattDatei));
    const QString leer = anderer.filePath(QStringLiteral("Leer.ini"));
    // The temporary QFile closes when destroyed, leaving an empty file.
    QFile(leer).open(QIODevice::WriteOnly);
    for (const QString& pfad : {leer, ordnerStattDatei}) {
        SCOPED_TRACE(pfad.toStdString());
        QtPlatform p(pfad);
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "1");
        p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
        p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "5");
    }
    // Saving must not replace or remove the folder.
    EXPECT_TRUE(QFileInfo(ordnerStattDatei).isDir()) << "the folder is left alone";
}

// A store that cannot be written (its folder would have to be made below a regular file; this fails for
// root too) keeps every value of the session.
TEST_F(QtPlatformTest, NichtSchreibbareDateiBehaeltDieWerteDerSitzung) {
    QFile sperre(ordner.filePath(QStringLiteral("datei")));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // The folder datei/Tintora cannot be made because datei is a regular file.
    const QString pfad = ordner.filePath(QStringLiteral("datei/Tintora/Tintora.ini"));
    QtPlatform p(pfad);
    p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
    p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
    // The values come back from the session although nothing reached the disk.
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "5");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
    // A key never saved still gives its default.
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf0"), QStringLiteral("16777215")), "16777215");
}

TEST_F(QtPlatformTest, EingabeWartetNachTasteOderMausklickEinmal) {
    QtPlatform p(ini());
    QLineEdit feld;
    feld.show();
    // No input has happened yet.
    EXPECT_FALSE(p.eingabeWartet());
    QTest::keyClick(&feld, Qt::Key_A);
    EXPECT_TRUE(p.eingabeWartet());
    // The first query used up the pending key, so a second query reports nothing.
    EXPECT_FALSE(p.eingabeWartet());
    // A mouse click counts as input too.
    QTest::mouseClick(&feld, Qt::LeftButton);
    EXPECT_TRUE(p.eingabeWartet());
}

TEST_F(QtPlatformTest, VergesseneEingabeWartetNichtMehr) {
    QtPlatform p(ini());
    QLineEdit feld;
    feld.show();
    QTest::keyClick(&feld, Qt::Key_A);
    // Pending input is dropped, so the next query finds nothing.
    p.eingabeVergessen();
    EXPECT_FALSE(p.eingabeWartet());
}

// The arrow's own click does not stop the slide it starts; a key pressed during the slide does.
TEST_F(QtPlatformTest, SchiebenLaeuftNachDemKlickUndHaeltBeiEinerTaste) {
    QtPlatform p(ini());
    Form1 form(p);
    form.laden();
    form.show();
    auto& s = form.s();
    // The starting width of 5100 twips; the full slide ends at 12200.
    ASSERT_EQ(form.platz().fensterTwips().breite, 5100);

    QTest::mouseClick(s.Pfeil, Qt::LeftButton);
    // Timer1 drives the slide. Its stopping marks the end, with up to 10 s allowed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 10000));
    EXPECT_EQ(form.platz().fensterTwips().breite, 12200);

    QTest::mouseClick(s.PfeilB, Qt::LeftButton);
    // Waits until the slide back has begun before pressing Escape, so the key lands during the
    // slide.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.platz().fensterTwips().breite < 12200; }, 10000));
    QTest::keyClick(s.Text1, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 10000));
    const float halt = form.platz().fensterTwips().breite;
    EXPECT_GT(halt, 5100);
    // The width lies strictly between both ends, so the slide stopped partway.
    EXPECT_LT(halt, 12200);
}

// The web-safe conversion ignores what was pressed before it started and stops at a key waiting in the queue.
TEST_F(QtPlatformTest, InternetfarbenHaltenBeiEinerWartendenTaste) {
    QtPlatform p(ini());
    Form1 form(p);
    form.laden();
    form.show();
    form.startNachholen(); // the pots of the folded side panel, which its first paint would make
    auto& s = form.s();
    // Ten pots once startNachholen has made them.
    ASSERT_EQ(s.Topf.anzahl(), 10);
    // Rosa has 255 in its lowest byte and 128 in the third byte. The test expects 153: of the
    // web-safe steps 0, 51, 102, 153, 204, 255, 153 is nearest (153−128 = 25, 128−102 = 26).
    constexpr Farbzahl Rosa = 255 + 128 * 65536;
    constexpr Farbzahl SicheresRosa = 255 + 153 * 65536;
    const auto alle = [&s](Farbzahl farbe) {
        bool gleich = true;
        s.Topf.fuerAlle([&](Bildbox* t, int) { gleich = gleich && t->hintergrund() == farbe; });
        return gleich;
    };
    s.Topf.fuerAlle([](Bildbox* t, int) { t->setzeHintergrund(Rosa); });

    QTest::keyClick(s.Text1, Qt::Key_Escape); // handled before the action starts
    s.mnuInternetfarben->trigger();
    // Escape was already handled, so the conversion ran over every pot.
    EXPECT_TRUE(alle(SicheresRosa));

    s.Topf.fuerAlle([](Bildbox* t, int) { t->setzeHintergrund(Rosa); });
    // postEvent only queues the key, so it is still waiting when the action starts.
    QCoreApplication::postEvent(s.Text1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    s.mnuInternetfarben->trigger();
    // Every pot keeps Rosa: the conversion stopped before changing the first one.
    EXPECT_TRUE(alle(Rosa));
}

} // namespace
} // namespace tintora
