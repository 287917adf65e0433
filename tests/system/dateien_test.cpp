// The plain file operations: exists, file name, last change, reading, appending, replacing, the file dialog's
// start.
#include "support/fake_platform.h"
#include "system/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>

namespace tintora::test {
namespace {

// Any path that cannot be opened yields a marker text that no expected content equals, so the
// failure shows what went wrong.
QByteArray inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unlesbar)");
}

TEST(Dateien, ExistiertNurFuerDateien) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("da.txt"));
    // Appending creates a missing file, so it serves as setup.
    ASSERT_TRUE(bytesAnhaengen(datei, "x\r\n"));
    EXPECT_TRUE(dateiExistiert(datei));
    EXPECT_FALSE(dateiExistiert(ordner.path())) << "a folder is no file";
    EXPECT_FALSE(dateiExistiert(ordner.filePath(QStringLiteral("fehlt.txt"))));
    EXPECT_FALSE(dateiExistiert(QString()));
    EXPECT_TRUE(letzteAenderung(datei).isValid());
    // A missing file has no change time: the returned date-time is invalid.
    EXPECT_FALSE(letzteAenderung(ordner.filePath(QStringLiteral("fehlt.txt"))).isValid());
}

TEST(Dateien, DateinameIstDerLetzteTeil) {
    // Slash and backslash both separate parts; a path ending in a separator has an empty name, and
    // blanks, quotes and umlauts stay in the name.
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

TEST(Dateien, LoeschenUndGroesseNurFuerDateien) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("weg.txt"));
    ASSERT_TRUE(dateiErsetzen(datei, QByteArray(2500, 'x')));
    EXPECT_EQ(dateiGroesse(datei), 2500);
    // Sizes exist only for regular files; a folder and a missing path both give nullopt.
    EXPECT_EQ(dateiGroesse(ordner.path()), std::nullopt) << "a folder has no file size";
    EXPECT_EQ(dateiGroesse(ordner.filePath(QStringLiteral("fehlt"))), std::nullopt);
    EXPECT_FALSE(dateiLoeschen(ordner.path())) << "a folder is not deleted";
    EXPECT_TRUE(QFileInfo(ordner.path()).isDir());
    EXPECT_TRUE(dateiLoeschen(datei));
    EXPECT_FALSE(QFile::exists(datei));
    // Deleting the same file a second time reports false.
    EXPECT_FALSE(dateiLoeschen(datei)) << "nothing left to delete";
    EXPECT_FALSE(dateiLoeschen(QString()));
}

TEST(Dateien, BaumsucheFindetDenNaechstenTrefferInJederTiefe) {
    QTemporaryDir wurzel;
    const auto anlegen = [&](const char* pfad) {
        const QString p = wurzel.filePath(QString::fromUtf8(pfad));
        ASSERT_TRUE(dateiErsetzen(p, "x"));
    };
    const QString name = QStringLiteral("org.example.Tintora.desktop");
    // A tree without the name gives nullopt.
    EXPECT_EQ(imBaumSuchen(wurzel.path(), name), std::nullopt);

    anlegen("b/c/d/org.example.Tintora.desktop");
    EXPECT_EQ(imBaumSuchen(wurzel.path(), name), wurzel.filePath(QStringLiteral("b/c/d/") + name));
    // Nearer to the root wins; among folders of one depth the first by name.
    anlegen("z/org.example.Tintora.desktop");
    anlegen("a/org.example.Tintora.desktop");
    EXPECT_EQ(imBaumSuchen(wurzel.path(), name), wurzel.filePath(QStringLiteral("a/") + name));
    anlegen("org.example.Tintora.desktop");
    // A match in the root itself beats every match in a subfolder.
    EXPECT_EQ(imBaumSuchen(wurzel.path(), name), wurzel.filePath(name));

    // A folder of that name is no match; a link to a folder is not followed, so a loop ends.
    QTemporaryDir andere;
    ASSERT_TRUE(QDir(andere.path()).mkpath(name));
    // The link points to its own parent folder, so following it would recurse without end.
    ASSERT_TRUE(QFile::link(andere.path(), QDir(andere.path()).filePath(QStringLiteral("schleife"))));
    EXPECT_EQ(imBaumSuchen(andere.path(), name), std::nullopt);
    // An empty or missing root gives nullopt rather than an error.
    EXPECT_EQ(imBaumSuchen(QString(), name), std::nullopt);
    EXPECT_EQ(imBaumSuchen(andere.filePath(QStringLiteral("fehlt")), name), std::nullopt);
}

TEST(Dateien, AnhaengenLegtDateiUndOrdnerAn) {
    QTemporaryDir ordner;
    // Two folder levels that do not exist yet are created by the first append.
    const QString datei = ordner.filePath(QStringLiteral("neu/tiefer/Farben.txt"));
    EXPECT_TRUE(bytesAnhaengen(datei, "eins\r\n"));
    // The length 8 is given so the zero byte and the byte 0xC4 are written as they are; the second
    // append keeps the first, 6 + 8 = 14 bytes.
    EXPECT_TRUE(bytesAnhaengen(datei, QByteArray("zwei \xc4\0x", 8)));
    EXPECT_EQ(inhalt(datei), QByteArray("eins\r\nzwei \xc4\0x", 14));
}

TEST(Dateien, ErsetzenTauschtDenInhaltGanz) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("daten/Farben.txt"));
    EXPECT_TRUE(dateiErsetzen(datei, "alt\r\n"));
    EXPECT_TRUE(dateiErsetzen(datei, "neu\r\n"));
    EXPECT_EQ(inhalt(datei), QByteArray("neu\r\n"));
    // Replacing with nothing leaves an empty file, not a missing one.
    EXPECT_TRUE(dateiErsetzen(datei, QByteArray()));
    EXPECT_EQ(inhalt(datei), QByteArray());
    // Hidden entries are listed too, so a leftover dot file would also be counted.
    EXPECT_EQ(QDir(ordner.filePath(QStringLiteral("daten"))).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "no temporary file is left beside it";
}

TEST(Dateien, SchreibfehlerWerdenGemeldet) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("datei"));
    ASSERT_TRUE(bytesAnhaengen(datei, "x\r\n"));
    // Three paths that cannot be written as files: one below a regular file, an existing folder,
    // and the empty path.
    for (const QString& falsch : {datei + QStringLiteral("/darunter.txt"), ordner.path(), QString()}) {
        EXPECT_FALSE(bytesAnhaengen(falsch, "y")) << falsch.toStdString();
        EXPECT_FALSE(dateiErsetzen(falsch, "y")) << falsch.toStdString();
    }
    // On Linux every write to /dev/full fails for lack of space; these checks run only where that
    // device exists.
    if (std::filesystem::is_character_file("/dev/full")) {
        EXPECT_FALSE(bytesAnhaengen(QStringLiteral("/dev/full"), QByteArray(70000, 'x'))) << "a full disk";
        EXPECT_FALSE(dateiErsetzen(QStringLiteral("/dev/full"), "y")) << "a device is never replaced";
        // The failed replace leaves the device a device, not a regular file.
        EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    }
    // None of the failed writes touched the existing file.
    EXPECT_EQ(inhalt(datei), QByteArray("x\r\n"));
}

TEST(Dateien, AusfuehrbarFuerWerLesenDarf) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("start.desktop"));
    ASSERT_TRUE(dateiErsetzen(datei, "[Desktop Entry]\n"));
    // Read rights for owner and group only, none for others.
    ASSERT_TRUE(QFile::setPermissions(datei, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                 QFileDevice::ReadUser | QFileDevice::WriteUser |
                                                 QFileDevice::ReadGroup));
    // Execute rights follow the read rights: owner and group gain them, others do not.
    EXPECT_TRUE(ausfuehrbarMachen(datei));
    const QFileDevice::Permissions rechte = QFile::permissions(datei);
    EXPECT_TRUE(rechte & QFileDevice::ExeOwner);
    EXPECT_TRUE(rechte & QFileDevice::ExeGroup);
    EXPECT_FALSE(rechte & QFileDevice::ExeOther) << "who may not read it may not run it";
    EXPECT_TRUE(rechte & QFileDevice::WriteOwner) << "the other rights stay";

    EXPECT_FALSE(ausfuehrbarMachen(ordner.filePath(QStringLiteral("fehlt.desktop"))));
    EXPECT_FALSE(ausfuehrbarMachen(ordner.path())) << "a folder is no file";
    EXPECT_FALSE(ausfuehrbarMachen(QString()));
}

TEST(Dateien, LesenGanzOderBisZurGrenze) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("Farben.txt"));
    // Nine bytes, with a zero byte and the byte 0xFF at the end.
    const QByteArray bytes("1,2,3\r\n\0\xff", 9);
    ASSERT_TRUE(bytesAnhaengen(datei, bytes));

    const Dateiinhalt ganz = dateiLesen(datei, 1000);
    EXPECT_TRUE(ganz.gefunden);
    EXPECT_TRUE(ganz.ganz);
    EXPECT_EQ(ganz.bytes, std::string(bytes.constData(), 9));

    // A limit equal to the size still counts as whole; a limit of 4 returns the first four bytes
    // and ganz false.
    const Dateiinhalt genau = dateiLesen(datei, 9);
    EXPECT_TRUE(genau.ganz) << "exactly at the limit";
    const Dateiinhalt gekuerzt = dateiLesen(datei, 4);
    EXPECT_FALSE(gekuerzt.ganz);
    EXPECT_EQ(gekuerzt.bytes, "1,2,");

    const Dateiinhalt fehlt = dateiLesen(ordner.filePath(QStringLiteral("fehlt.txt")), 1000);
    EXPECT_FALSE(fehlt.gefunden);
    // A folder counts as found, so only ganz tells an unreadable path from an empty file.
    const Dateiinhalt ordnerStattDatei = dateiLesen(ordner.path(), 1000);
    EXPECT_TRUE(ordnerStattDatei.gefunden);
    EXPECT_FALSE(ordnerStattDatei.ganz) << "a folder cannot be read: not an empty file";

    // The last byte is 0xFF; a missing file and an empty file both give nullopt.
    EXPECT_EQ(letztesByte(datei), '\xff');
    EXPECT_EQ(letztesByte(ordner.filePath(QStringLiteral("fehlt.txt"))), std::nullopt);
    ASSERT_TRUE(dateiErsetzen(datei, QByteArray()));
    EXPECT_EQ(letztesByte(datei), std::nullopt);
}

TEST(Dateien, DerDateidialogBeginntImOrdnerDerDatei) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bild.jpg"));
    ASSERT_TRUE(bytesAnhaengen(datei, "x\r\n"));
    // Without a file name the dialog starts in the folder; with one, the name is joined to the
    // folder.
    EXPECT_EQ(dateidialogStart(ordner.path(), QString()), ordner.path());
    EXPECT_EQ(dateidialogStart(ordner.path(), QStringLiteral("a.bmp")),
              ordner.filePath(QStringLiteral("a.bmp")));
    // A path that is already the file is kept as it is.
    EXPECT_EQ(dateidialogStart(datei, QStringLiteral("bild.jpg")), datei);
    EXPECT_EQ(dateidialogStart(ordner.filePath(QStringLiteral("weg/fort.jpg")), QStringLiteral("fort.jpg")),
              ordner.filePath(QStringLiteral("weg/fort.jpg")))
        << "a file that has gone: its folder all the same";
    // With no folder the bare name is returned.
    EXPECT_EQ(dateidialogStart(QString(), QStringLiteral("x.bmp")), "x.bmp");
}

// The platform's file operations are the same for every platform; a fake may replace them.
TEST(Dateien, DiePlattformReichtSieDurch) {
    // The fake provides its own folder; its file operations behave as the plain functions above.
    FakePlatform p;
    const QString datei = p.ordner.filePath(QStringLiteral("Farben.txt"));
    EXPECT_TRUE(p.bytesAnhaengen(datei, "1"));
    EXPECT_TRUE(p.dateiErsetzen(datei, "2"));
    EXPECT_EQ(p.dateiLesen(datei, 10).bytes, "2");
    EXPECT_TRUE(p.dateiExistiert(datei));
    EXPECT_TRUE(p.letzteAenderung(datei).isValid());
}

} // namespace
} // namespace tintora::test
