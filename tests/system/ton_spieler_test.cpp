// The switch sounds go through the sound module, which is opened at the first sound and not before.
#include "system/qt_platform.h"
#include "system/ton_spieler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tintora {
namespace {

#ifdef __linux__
// True when a library whose file name contains `name` is mapped into this process.
bool geladen(const char* name) {
    QFile karte(QStringLiteral("/proc/self/maps"));
    if (!karte.open(QIODevice::ReadOnly))
        return false;
    return karte.readAll().contains(name);
}

TEST(TonSpielerTest, QtMultimediaKommtErstMitDemErstenTon) {
    if (geladen("tintora_ton"))
        GTEST_SKIP() << "another test of this run has played a sound already";
    // Linked into the program, it would be here from the start.
    ASSERT_FALSE(geladen("libQt6Multimedia"));
    QTemporaryDir ordner;
    QtPlatform platform(ordner.filePath(QStringLiteral("Tintora.ini")));

    platform.tonSpielen(QStringLiteral("GibtEsNicht"));
    EXPECT_FALSE(geladen("tintora_ton"));
    EXPECT_FALSE(geladen("libQt6Multimedia"));

    platform.tonSpielen(QStringLiteral("Blubb"));
    EXPECT_TRUE(geladen("tintora_ton"));
    EXPECT_TRUE(geladen("libQt6Multimedia"));
}
#endif

TEST(TonSpielerTest, FindetDasModulUndSpieltNacheinander) {
    TonSpieler spieler;
    EXPECT_FALSE(spieler.bereit());
    spieler.spielen(QStringLiteral(":/sounds/blubb.wav"));
    ASSERT_TRUE(spieler.bereit()) << "module not found in: "
                                  << TonSpieler::modulKandidaten().join(QStringLiteral(", ")).toStdString();
    // A second sound replaces the first one on the same player.
    spieler.spielen(QStringLiteral(":/sounds/speichern.wav"));
    EXPECT_TRUE(spieler.bereit());
}

// The installed program looks beside itself and in the module folder of its prefix, never in the folder it
// was built in; a program inside the build (tests, benchmarks) finds the build's module as well.
TEST(TonSpielerTest, ModulKandidatenJeNachProgrammOrdner) {
    const QString gebaut =
        QDir(QStringLiteral(TINTORA_TON_MODUL_ORDNER)).filePath(QStringLiteral("tintora_ton"));
    const QString installiert =
        QDir::cleanPath(QStringLiteral("/usr/bin/" TINTORA_TON_MODUL_INSTALLIERT "/tintora_ton"));
    EXPECT_EQ(TonSpieler::modulKandidaten(QStringLiteral("/usr/bin")),
              QStringList({QStringLiteral("/usr/bin/tintora_ton"), installiert}));
    EXPECT_TRUE(installiert.startsWith(QStringLiteral("/usr/lib"))) << installiert.toStdString();

    const QString bau = QDir::cleanPath(QStringLiteral(TINTORA_BAUORDNER));
    EXPECT_TRUE(TonSpieler::modulKandidaten(bau + QStringLiteral("/tests")).contains(gebaut));
    // A folder whose name only begins like the build's is not inside it.
    EXPECT_FALSE(TonSpieler::modulKandidaten(bau + QStringLiteral("-fremd")).contains(gebaut));
}

} // namespace
} // namespace tintora
