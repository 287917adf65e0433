// The plain file operations: exists, file name, last change, appending a line, the file dialog's start.
#include "support/fake_platform.h"
#include "system/dateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unlesbar)");
}

TEST(Dateien, ExistiertNurFuerDateien) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("da.txt"));
    ASSERT_TRUE(zeileAnhaengen(datei, QStringLiteral("x")));
    EXPECT_TRUE(dateiExistiert(datei));
    EXPECT_FALSE(dateiExistiert(ordner.path())) << "a folder is no file";
    EXPECT_FALSE(dateiExistiert(ordner.filePath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(dateiExistiert(QString()));
    EXPECT_TRUE(letzteAenderung(datei).isValid());
    EXPECT_FALSE(letzteAenderung(ordner.filePath(QStringLiteral("fehlt.txt"))).isValid());
}

TEST(Dateien, DateinameIstDerLetzteTeil) {
    const std::pair<const char*, const char*> faelle[] = {
        {"/home/a/bild.jpg", "bild.jpg"},
        {"C:\\Bilder\\Urlaub 2026.bmp", "Urlaub 2026.bmp"},
        {"nur.png", "nur.png"},
        {"/ordner/", ""},
        {"", ""},
        {"/a/Grüße \"x\".png", "Grüße \"x\".png"},
    };
    for (const auto& [pfad, name] : faelle)
        EXPECT_EQ(dateiName(QString::fromUtf8(pfad)), QString::fromUtf8(name)) << pfad;
}

TEST(Dateien, ZeilenWerdenAngehaengtUndDieDateiAngelegt) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Farben.txt"));
    EXPECT_TRUE(zeileAnhaengen(datei, QStringLiteral("eins")));
    EXPECT_TRUE(zeileAnhaengen(datei, QStringLiteral("zwei ÄÖÜ")));
    EXPECT_EQ(inhalt(datei), QByteArray("eins\r\nzwei \xc3\x84\xc3\x96\xc3\x9c\r\n"));
}

TEST(Dateien, SchreibfehlerWerdenGemeldet) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei"));
    ASSERT_TRUE(zeileAnhaengen(datei, QStringLiteral("x")));
    EXPECT_FALSE(zeileAnhaengen(datei + QStringLiteral("/darunter.txt"), QStringLiteral("y")))
        << "a path below a file";
    EXPECT_FALSE(zeileAnhaengen(ordner.path(), QStringLiteral("y"))) << "a folder";
    EXPECT_FALSE(zeileAnhaengen(QString(), QStringLiteral("y")));
    if (std::filesystem::is_character_file("/dev/full")) {
        EXPECT_FALSE(zeileAnhaengen(QStringLiteral("/dev/full"), QString(70000, QLatin1Char('x'))))
            << "a full disk";
    }
    EXPECT_EQ(inhalt(datei), QByteArray("x\r\n"));
}

TEST(Dateien, DerDateidialogBeginntImOrdnerDerDatei) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bild.jpg"));
    ASSERT_TRUE(zeileAnhaengen(datei, QStringLiteral("x")));
    EXPECT_EQ(dateidialogStart(ordner.path(), QString()), ordner.path());
    EXPECT_EQ(dateidialogStart(ordner.path(), QStringLiteral("a.bmp")),
              ordner.filePath(QStringLiteral("a.bmp")));
    EXPECT_EQ(dateidialogStart(datei, QStringLiteral("bild.jpg")), datei);
    EXPECT_EQ(dateidialogStart(ordner.filePath(QStringLiteral("weg/fort.jpg")), QStringLiteral("fort.jpg")),
              ordner.filePath(QStringLiteral("weg/fort.jpg")))
        << "a file that has gone: its folder all the same";
    EXPECT_EQ(dateidialogStart(QString(), QStringLiteral("x.bmp")), "x.bmp");
}

// The platform's file operations are the same for every platform; a fake may replace them.
TEST(Dateien, DiePlattformReichtSieDurch) {
    FakePlatform p;
    const QString datei = p.ordner.filePath(QStringLiteral("Farben.txt"));
    EXPECT_TRUE(p.zeileAnhaengen(datei, QStringLiteral("1")));
    EXPECT_TRUE(p.dateiExistiert(datei));
    EXPECT_TRUE(p.letzteAenderung(datei).isValid());
}

} // namespace
} // namespace tintora::test
