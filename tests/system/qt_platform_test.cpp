// The real platform's settings store and input probe.
#include "system/qt_platform.h"
#include "window/form1.h"

#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace tintora {
namespace {

class QtPlatformTest : public ::testing::Test {
protected:
    QTemporaryDir ordner;
    QString ini() const { return ordner.filePath(QStringLiteral("Tintora.ini")); }
};

TEST_F(QtPlatformTest, WerteUeberlebenEinenNeustartImAbschnittOptionen) {
    {
        QtPlatform p(ini());
        p.einstellungSpeichern(QStringLiteral("Topf3"), QStringLiteral("255"));
        p.einstellungSpeichern(QStringLiteral("Schaltertöne"), QStringLiteral("0"));
        p.einstellungSpeichern(QStringLiteral("Textbeispiel"), QStringLiteral("Hallo, Welt = 1; #2"));
    }
    QtPlatform p(ini());
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf3"), QStringLiteral("16777215")), "255");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "0");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Textbeispiel"), {}), "Hallo, Welt = 1; #2");
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Topf4"), QStringLiteral("16777215")), "16777215");

    QFile datei(ini());
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const QByteArray inhalt = datei.readAll();
    EXPECT_TRUE(inhalt.contains("[Optionen]"));
    EXPECT_TRUE(inhalt.contains("Topf3=255"));
}

TEST_F(QtPlatformTest, AllesLoeschenEntferntJedenSchluessel) {
    QtPlatform p(ini());
    p.einstellungSpeichern(QStringLiteral("AnzahlFarben"), QStringLiteral("5"));
    p.einstellungenLoeschen();
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "10");
}

TEST_F(QtPlatformTest, KaputteOderUnlesbareDateiGibtDieVorgaben) {
    const QByteArray kaputt[] = {
        QByteArray("\x00\xff\xfe[[[Optionen\n=\n\x01\x02", 14),
        QByteArray("[Optionen]\nTopf0=\"unterminated\n"),
        QByteArray(100000, '['),
    };
    for (const QByteArray& inhalt : kaputt) {
        QFile datei(ini());
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
        datei.write(inhalt);
        datei.close();
        QtPlatform p(ini());
        EXPECT_EQ(p.einstellungLesen(QStringLiteral("AnzahlFarben"), QStringLiteral("10")), "10");
    }
    // A folder where the file should be cannot be read at all.
    QTemporaryDir anderer;
    const QString ordnerStattDatei = anderer.filePath(QStringLiteral("Tintora.ini"));
    ASSERT_TRUE(QDir().mkpath(ordnerStattDatei));
    QtPlatform p(ordnerStattDatei);
    EXPECT_EQ(p.einstellungLesen(QStringLiteral("Schaltertöne"), QStringLiteral("1")), "1");
}

TEST_F(QtPlatformTest, EingabeWartetNachTasteOderMausklickEinmal) {
    QtPlatform p(ini());
    QLineEdit feld;
    feld.show();
    EXPECT_FALSE(p.eingabeWartet());
    QTest::keyClick(&feld, Qt::Key_A);
    EXPECT_TRUE(p.eingabeWartet());
    EXPECT_FALSE(p.eingabeWartet());
    QTest::mouseClick(&feld, Qt::LeftButton);
    EXPECT_TRUE(p.eingabeWartet());
}

TEST_F(QtPlatformTest, VergesseneEingabeWartetNichtMehr) {
    QtPlatform p(ini());
    QLineEdit feld;
    feld.show();
    QTest::keyClick(&feld, Qt::Key_A);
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
    ASSERT_EQ(form.platz().fensterTwips().breite, 5100);

    QTest::mouseClick(s.Pfeil, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 10000));
    EXPECT_EQ(form.platz().fensterTwips().breite, 12200);

    QTest::mouseClick(s.PfeilB, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.platz().fensterTwips().breite < 12200; }, 10000));
    QTest::keyClick(s.Text1, Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !s.Timer1->isActive(); }, 10000));
    const float halt = form.platz().fensterTwips().breite;
    EXPECT_GT(halt, 5100);
    EXPECT_LT(halt, 12200);
}

// The web-safe conversion ignores what was pressed before it started and stops at a key waiting in the queue.
TEST_F(QtPlatformTest, InternetfarbenHaltenBeiEinerWartendenTaste) {
    QtPlatform p(ini());
    Form1 form(p);
    form.laden();
    form.show();
    auto& s = form.s();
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
    EXPECT_TRUE(alle(SicheresRosa));

    s.Topf.fuerAlle([](Bildbox* t, int) { t->setzeHintergrund(Rosa); });
    QCoreApplication::postEvent(s.Text1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    s.mnuInternetfarben->trigger();
    EXPECT_TRUE(alle(Rosa));
}

} // namespace
} // namespace tintora
