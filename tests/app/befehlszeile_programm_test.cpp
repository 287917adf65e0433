// The command line in the program file itself: runs with no display named in their environment, and the
// clipboard kept after a pick.
#include "app/befehlszeile.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

namespace tintora {
namespace {

// Where the platform keeps the clipboard by itself (here the offscreen one), the text is there at once and
// nothing waits.
TEST(ZwischenablageHalten, TextLiegtDortOhneWarten) {
    // Emptied first, so a text left from an earlier test cannot make the check pass.
    QGuiApplication::clipboard()->clear();
    inZwischenablageHalten(QStringLiteral("RGB(255, 128, 0)"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("RGB(255, 128, 0)"));
}

// --- the program file, with no display named in its environment ------------------------------------------

struct ProgrammLauf {
    // Stays -100 when the run did not end normally, so the exit-code check then fails against each
    // expected value (0, 2 or 3).
    int ausgang = -100;
    QString aus;
    QString fehler;
};

ProgrammLauf programmStarten(const QStringList& argumente) {
    QProcess prozess;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    // With none of these set, the program finds no display, so both pick cases must end with code
    // 3.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        umgebung.remove(QString::fromLatin1(name));
    umgebung.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")); // German whatever the language
    prozess.setProcessEnvironment(umgebung);
    prozess.start(QStringLiteral(TINTORA_PROGRAMM), argumente);
    ProgrammLauf lauf;
    // A run that takes over two minutes or crashes is killed and counted as a failure, not left
    // hanging.
    if (!prozess.waitForFinished(120000) || prozess.exitStatus() != QProcess::NormalExit) {
        prozess.kill();
        // Waits after the kill so the process has really ended before its QProcess goes away.
        prozess.waitForFinished();
        ADD_FAILURE() << "Tintora " << argumente.join(' ').toStdString() << " did not end normally";
        return lauf;
    }
    lauf.ausgang = prozess.exitCode();
    lauf.aus = QString::fromUtf8(prozess.readAllStandardOutput());
    lauf.fehler = QString::fromUtf8(prozess.readAllStandardError());
    return lauf;
}

TEST(BefehlszeileProgramm, OhneBildschirm) {
    const struct {
        QStringList argumente;
        int ausgang;
        QString aus;    // exact
        QString fehler; // the start of stderr
    } faelle[] = {
        {{"--convert", "#FF8000", "--format", "rgb"}, 0, "RGB(255, 128, 0)\n", ""},
        {{"--convert", "255"}, 0, "FF0000\n", ""},
        {{"--version"}, 0, "", ""},
        {{"--bunt"}, 2, "", "Tintora: Unbekannte Option 'bunt'.\nMehr dazu: Tintora --help\n"},
        {{"--convert", QString(100000, u'7')},
         2,
         "",
         "Tintora: Keine lesbare Farbe: '" + QString(40, u'7') + "…'."},
        {{"--pick"},
         3,
         "",
         "Tintora: Die Farbe kann nicht vom Bildschirm aufgenommen werden, weil kein Bildschirm angegeben "
         "ist"},
        {{"--pick", "--copy", "--format", "rgb"},
         3,
         "",
         "Tintora: Die Farbe kann nicht vom Bildschirm aufgenommen"},
    };
    for (const auto& f : faelle) {
        // The label for failure messages is cut to 60 characters so the long argument does not
        // flood them.
        const std::string was = f.argumente.join(' ').left(60).toStdString();
        const ProgrammLauf lauf = programmStarten(f.argumente);
        EXPECT_EQ(lauf.ausgang, f.ausgang) << was << "\n" << lauf.fehler.toStdString();
        // The version text varies, so only its start is checked.
        if (f.argumente.constFirst() == QStringLiteral("--version")) {
            EXPECT_TRUE(lauf.aus.startsWith(QStringLiteral("Tintora "))) << lauf.aus.toStdString();
        } else {
            EXPECT_EQ(lauf.aus, f.aus) << was;
        }
        // Only the expected start of stderr is compared; an empty expected start compares nothing,
        // so the next check demands an empty stderr.
        EXPECT_EQ(lauf.fehler.left(f.fehler.size()), f.fehler) << was << ": " << lauf.fehler.toStdString();
        if (f.fehler.isEmpty()) {
            EXPECT_EQ(lauf.fehler, QString()) << was;
        }
        EXPECT_LT(lauf.fehler.size(), 400) << was;
    }

    // The help text is long, so only its first line and two section headings are checked.
    const ProgrammLauf hilfe = programmStarten({QStringLiteral("--help")});
    EXPECT_EQ(hilfe.ausgang, 0);
    EXPECT_EQ(hilfe.fehler, QString());
    EXPECT_TRUE(hilfe.aus.startsWith(QStringLiteral("Aufruf: Tintora [Optionen]\n")))
        << hilfe.aus.toStdString();
    EXPECT_TRUE(hilfe.aus.contains(QStringLiteral("\nOptionen:\n")));
    EXPECT_TRUE(hilfe.aus.contains(QStringLiteral("Rückgabewerte:")));
}

} // namespace
} // namespace tintora
