// Shortcuts and folders on the real window: the desktop and autostart shortcuts switched on and off, the
// entry among the user's applications searched, deleted and created after a question, the file manager on
// the memo file and the program file, and the program file in the status bar.
#include "support/form1_fixture.h"
#include "system/desktop_eintrag.h"
#include "system/hersteller.h"
#include "system/verknuepfungen.h"
#include "widgets/qt_text.h"
#include "widgets/statusfeld.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTest>
#include <map>
#include <stdexcept>

namespace tintora::test {
namespace {

const QString Id = qText(hersteller::DesktopId);

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The keys of a desktop entry's main group (an action's group that follows has keys of the same names).
std::map<std::string, std::string> eintrag(const QString& datei) {
    std::map<std::string, std::string> werte;
    for (const QByteArray& zeile : lies(datei).split('\n')) {
        if (zeile.startsWith('[') && zeile != "[Desktop Entry]")
            break;
        const qsizetype gleich = zeile.indexOf('=');
        if (gleich > 0)
            werte[zeile.left(gleich).toStdString()] = zeile.mid(gleich + 1).toStdString();
    }
    return werte;
}

std::vector<std::string> execVon(const QString& datei) {
    return execLesen(eintrag(datei)["Exec"]).value_or(std::vector<std::string>{"(unlesbar)"});
}

class Verknuepfungen : public Form1Test {
protected:
    QString ordner(Platform::Ordner o) { return platform.spezialOrdner(o); }
    QString datei(Platform::Ordner o) { return verknuepfungsdatei(ordner(o)); }
    QString symbol() { return QDir(ordner(Platform::Ordner::Symbole)).filePath(Id + QStringLiteral(".svg")); }
    static void anlegen(const QString& pfad, const QByteArray& inhalt = "[Desktop Entry]\n") {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    }
    // Nothing asked, nothing played.
    void stumm() {
        EXPECT_TRUE(platform.meldungen.empty());
        EXPECT_TRUE(platform.toene.empty());
    }
    void aktivieren() {
        QEvent e(QEvent::WindowActivate);
        QCoreApplication::sendEvent(form.get(), &e);
    }
};

struct Umschalter {
    const char* name;
    Platform::Ordner ordner;
    QAction* Form1Steuerelemente::*eintrag;
    bool ausfuehrbar;
};

const Umschalter Umschalters[] = {
    {"Desktop", Platform::Ordner::Desktop, &Form1Steuerelemente::mnuSymbolDesktop, true},
    {"Autostart", Platform::Ordner::Autostart, &Form1Steuerelemente::mnuSymbolAutostart, false},
};

TEST_F(Verknuepfungen, ZweiKlicksLegenAnUndEntfernenOhneFrage) {
    for (const Umschalter& u : Umschalters) {
        SCOPED_TRACE(u.name);
        QAction* a = s->*u.eintrag;
        const QString d = datei(u.ordner);
        a->trigger();
        ASSERT_TRUE(QFileInfo(d).isFile());
        EXPECT_TRUE(a->isChecked()) << "the tick follows the new file";
        EXPECT_EQ(execVon(d), std::vector<std::string>{platform.programmDatei().toStdString()});
        auto werte = eintrag(d);
        EXPECT_EQ(zeichenketteLesen(werte["Path"]), platform.programmOrdner().toStdString());
        EXPECT_EQ(werte["Icon"], hersteller::DesktopId);
        EXPECT_EQ(werte["Type"], "Application");
        EXPECT_EQ(werte["Name"], "Tintora");
        EXPECT_EQ(werte["Terminal"], "false");
        // A launcher on the desktop must be executable; the others need not be.
        EXPECT_EQ(bool(QFile::permissions(d) & QFileDevice::ExeOwner), u.ausfuehrbar);
        EXPECT_EQ(QDir(QFileInfo(d).absolutePath()).entryList(QDir::Files | QDir::Hidden).size(), 1)
            << "one file, nothing beside it";

        a->trigger();
        EXPECT_FALSE(QFileInfo::exists(d));
        EXPECT_FALSE(a->isChecked());
        stumm();
    }
}

TEST_F(Verknuepfungen, AnlegenUndProzedurenVonAussen) {
    form->verknuepfungen().DesktopAnlegen();
    form->verknuepfungen().AutostartAnlegen();
    EXPECT_TRUE(QFileInfo(datei(Platform::Ordner::Desktop)).isFile());
    EXPECT_TRUE(QFileInfo(datei(Platform::Ordner::Autostart)).isFile());
    // Created again over an old file: replaced, not doubled.
    anlegen(datei(Platform::Ordner::Desktop), "alt");
    form->verknuepfungen().DesktopAnlegen();
    EXPECT_EQ(execVon(datei(Platform::Ordner::Desktop)),
              std::vector<std::string>{platform.programmDatei().toStdString()});
    stumm();
}

TEST_F(Verknuepfungen, DasSymbolDesProgrammsWirdAbgelegtWennEsFehlt) {
    s->mnuSymbolAutostart->trigger();
    QFile quelle(QStringLiteral(":/icons/tintora.svg"));
    ASSERT_TRUE(quelle.open(QIODevice::ReadOnly));
    EXPECT_EQ(lies(symbol()), quelle.readAll());

    // One that is there is the user's: it stays.
    anlegen(symbol(), "<svg/>");
    s->mnuSymbolDesktop->trigger();
    EXPECT_EQ(lies(symbol()), QByteArray("<svg/>"));
}

// Program paths with the characters a desktop entry has to quote or escape: the entry starts exactly that
// file; a path it cannot hold gives no entry and no message.
TEST_F(Verknuepfungen, ProgrammpfadeMitSonderzeichen) {
    const struct {
        const char* ordner;
        bool darstellbar;
    } faelle[] = {
        {"Meine Programme", true}, {"\"zitiert\" und 'so'", true}, {"100% sicher", true},
        {"back\\slash", true},     {"$HOME und `id`", true},       {"zwei\nZeilen", true},
        {"Grüße ä", true},         {"~(a)|b&c;*?#<>", true},       {"steuer\x01zeichen", false},
        {"ende ", true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ordner);
        const QString programm =
            QDir(platform.ordner.filePath(QString::fromUtf8(f.ordner))).filePath(QStringLiteral("Tintora"));
        platform.programmPfad = programm;
        s->mnuSymbolDesktop->trigger();
        const QString d = datei(Platform::Ordner::Desktop);
        ASSERT_EQ(QFileInfo(d).isFile(), f.darstellbar);
        if (f.darstellbar) {
            EXPECT_EQ(execVon(d), std::vector<std::string>{QFile::encodeName(programm).toStdString()});
            ASSERT_TRUE(QFile::remove(d));
        }

        // The status bar shows such a path whole once the file is there.
        anlegen(programm);
        aktivieren();
        EXPECT_EQ(s->StatusBar1Ordner->text(), programm);
        stumm();
    }
}

TEST_F(Verknuepfungen, StartProgrammeFindetEinenTieferenEintragUndLoeschtIhnNachOk) {
    const QString tief = QDir(ordner(Platform::Ordner::Programme))
                             .filePath(QStringLiteral("Grafik/Farben/") + Id + QStringLiteral(".desktop"));
    anlegen(tief);
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuStartProgramme->trigger();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    const auto& frage = platform.meldungen[0];
    EXPECT_EQ(frage.text,
              QStringLiteral("Dieser Eintrag wurde gefunden: \r\n") + QFileInfo(tief).absoluteFilePath() +
                  QStringLiteral("\r\n\r\nDiesen Merk-Eintrag in der Start-Programme-Liste löschen?"));
    EXPECT_EQ(frage.knoepfe, Platform::Knoepfe::OkAbbrechen);
    EXPECT_EQ(frage.symbol, Platform::Symbol::Frage);
    EXPECT_EQ(frage.standardKnopf, 1) << "Cancel is the default";
    EXPECT_EQ(frage.titel, QString());
    EXPECT_FALSE(QFileInfo::exists(tief));
    EXPECT_FALSE(QFileInfo::exists(datei(Platform::Ordner::Programme))) << "deleting creates nothing";
    EXPECT_FALSE(s->mnuStartProgramme->isChecked());
    EXPECT_TRUE(platform.toene.empty());
}

TEST_F(Verknuepfungen, StartProgrammeLegtNachOkImObersteOrdnerAn) {
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuStartProgramme->trigger();
    ASSERT_EQ(platform.meldungen.size(), 1u);
    const auto& frage = platform.meldungen[0];
    EXPECT_EQ(frage.text, QStringLiteral("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > "
                                         "Programme''.\r\n\r\nProgramm merken?\r\n"));
    EXPECT_EQ(frage.knoepfe, Platform::Knoepfe::OkAbbrechen);
    EXPECT_EQ(frage.symbol, Platform::Symbol::Frage);
    EXPECT_EQ(frage.standardKnopf, 1);
    EXPECT_EQ(frage.titel, QString());
    const QString d = datei(Platform::Ordner::Programme);
    ASSERT_TRUE(QFileInfo(d).isFile());
    EXPECT_EQ(execVon(d), std::vector<std::string>{platform.programmDatei().toStdString()});
    EXPECT_TRUE(s->mnuStartProgramme->isChecked());

    // The next click finds it and asks to delete it.
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuStartProgramme->trigger();
    ASSERT_EQ(platform.meldungen.size(), 2u);
    EXPECT_TRUE(platform.meldungen[1].text.startsWith(QStringLiteral("Dieser Eintrag wurde gefunden: \r\n") +
                                                      QFileInfo(d).absoluteFilePath()));
    EXPECT_FALSE(QFileInfo::exists(d));
}

TEST_F(Verknuepfungen, AbbrechenAendertInBeidenFragenNichts) {
    const QString programme = ordner(Platform::Ordner::Programme);
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    s->mnuStartProgramme->trigger();
    EXPECT_EQ(platform.meldungen.size(), 1u);
    EXPECT_FALSE(QFileInfo::exists(datei(Platform::Ordner::Programme)));
    EXPECT_FALSE(QFileInfo::exists(symbol()));

    const QString tief = QDir(programme).filePath(QStringLiteral("a/") + Id + QStringLiteral(".desktop"));
    anlegen(tief, "mein Eintrag");
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    s->mnuStartProgramme->trigger();
    EXPECT_EQ(platform.meldungen.size(), 2u);
    EXPECT_EQ(lies(tief), QByteArray("mein Eintrag"));
    EXPECT_FALSE(QFileInfo::exists(datei(Platform::Ordner::Programme)));
}

TEST_F(Verknuepfungen, DieSanduhrGiltNurWaehrendDerSuche) {
    std::vector<Qt::CursorShape> waehrend;
    platform.beiBaumsuche = [&] {
        const QCursor* c = QGuiApplication::overrideCursor();
        waehrend.push_back(c ? c->shape() : Qt::ArrowCursor);
    };
    platform.meldungsAntworten.push_back(Platform::Antwort::Abbrechen);
    s->mnuStartProgramme->trigger();
    EXPECT_EQ(waehrend, std::vector<Qt::CursorShape>{Qt::WaitCursor});
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // A search that fails leaves the step: the pointer is back all the same, and nothing is asked.
    platform.beiBaumsuche = [] {
        throw std::runtime_error("Baum unlesbar");
    };
    s->mnuStartProgramme->trigger();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(platform.meldungen.size(), 1u);
}

// A shortcut that cannot be created or deleted changes nothing and is not reported.
TEST_F(Verknuepfungen, FehlschlaegeBleibenStill) {
    const QString desktop = datei(Platform::Ordner::Desktop);
    anlegen(desktop, "alt");
    platform.loeschenScheitert = true;
    s->mnuSymbolDesktop->trigger();
    EXPECT_EQ(lies(desktop), QByteArray("alt"));
    ASSERT_TRUE(QFile::remove(desktop));
    platform.loeschenScheitert = false;

    platform.ersetzenScheitert = true;
    s->mnuSymbolDesktop->trigger();
    s->mnuSymbolAutostart->trigger();
    EXPECT_FALSE(QFileInfo::exists(desktop));
    EXPECT_FALSE(QFileInfo::exists(datei(Platform::Ordner::Autostart)));
    stumm();

    // In the applications: only the question, whatever the answer fails to do.
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuStartProgramme->trigger();
    EXPECT_FALSE(QFileInfo::exists(datei(Platform::Ordner::Programme)));
    platform.ersetzenScheitert = false;
    const QString tief = QDir(ordner(Platform::Ordner::Programme))
                             .filePath(QStringLiteral("x/") + Id + QStringLiteral(".desktop"));
    anlegen(tief, "bleibt");
    platform.loeschenScheitert = true;
    platform.meldungsAntworten.push_back(Platform::Antwort::Ok);
    s->mnuStartProgramme->trigger();
    EXPECT_EQ(lies(tief), QByteArray("bleibt"));
    EXPECT_EQ(platform.meldungen.size(), 2u);
}

TEST_F(Verknuepfungen, EinOrdnerDerEineDateiIstNimmtKeineVerknuepfungAuf) {
    // The desktop folder is a regular file: nothing can be written below it, also not by root.
    anlegen(ordner(Platform::Ordner::Desktop), "keine Ablage");
    s->mnuSymbolDesktop->trigger();
    EXPECT_EQ(lies(ordner(Platform::Ordner::Desktop)), QByteArray("keine Ablage"));
    EXPECT_FALSE(s->mnuSymbolDesktop->isChecked());
    stumm();
}

TEST_F(Verknuepfungen, StatusleisteZeigtDieProgrammdatei) {
    EXPECT_EQ(s->StatusBar1Ordner->text(), QString()) << "no program file: empty after the start";

    anlegen(platform.programmDatei());
    starten();
    EXPECT_EQ(s->StatusBar1Ordner->text(), platform.programmDatei()) << "after the start";

    // Each activation of the window reads it again.
    ASSERT_TRUE(QFile::remove(platform.programmDatei()));
    aktivieren();
    EXPECT_EQ(s->StatusBar1Ordner->text(), QString());
    anlegen(platform.programmDatei());
    aktivieren();
    EXPECT_EQ(s->StatusBar1Ordner->text(), platform.programmDatei());
    EXPECT_EQ(form->verknuepfungen().ProgrammDatei(), platform.programmDatei());
}

// The panel shows the program file as the window appears, before and without any activation by the window
// system (the offscreen one activates later, from the event loop).
TEST_F(Verknuepfungen, NachDemStartAuchOhneAktivierung) {
    anlegen(platform.programmDatei());
    form.reset();
    form = std::make_unique<Form1>(platform);
    s = &form->s();
    form->laden();
    form->show();
    ASSERT_FALSE(form->isActiveWindow()) << "the window was activated already: this case shows nothing";
    EXPECT_EQ(s->StatusBar1Ordner->text(), platform.programmDatei());
}

TEST_F(Verknuepfungen, DateiOrdnerZeigtDieMerkdatei) {
    const QString merk = m->MerkDateiPfad.toString();
    ASSERT_FALSE(merk.isEmpty());
    anlegen(merk, "1,2,3\r\n");
    s->mnuDateiOrdner->trigger();
    EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("blubb")});
    EXPECT_EQ(platform.imDateimanager, std::vector<QString>{merk});

    // Not written yet: the folder it will be in.
    ASSERT_TRUE(QFile::remove(merk));
    s->mnuDateiOrdner->trigger();
    ASSERT_EQ(platform.imDateimanager.size(), 2u);
    EXPECT_EQ(platform.imDateimanager[1], QFileInfo(merk).absolutePath());
    EXPECT_TRUE(platform.meldungen.empty());
}

// "Programm-Ordner...", a click on the panel and Return or Space on it: sound 3 and the file manager on the
// program file, or on the program folder while there is no program file.
TEST_F(Verknuepfungen, ProgrammOrdnerVonMenuePanelUndTastatur) {
    const std::pair<const char*, std::function<void()>> wege[] = {
        {"Menü",
         [this] {
             s->mnuProgrammOrdner->trigger();
         }},
        {"Maus",
         [this] {
             QTest::mouseClick(s->StatusBar1Ordner, Qt::LeftButton);
         }},
        {"Eingabe",
         [this] {
             s->StatusBar1Ordner->setFocus();
             QTest::keyClick(s->StatusBar1Ordner, Qt::Key_Return);
         }},
        {"Leertaste",
         [this] {
             s->StatusBar1Ordner->setFocus();
             QTest::keyClick(s->StatusBar1Ordner, Qt::Key_Space);
         }},
    };
    for (const auto& [weg, ausloesen] : wege) {
        SCOPED_TRACE(weg);
        QFile::remove(platform.programmDatei());
        platform.toene.clear();
        platform.imDateimanager.clear();
        ausloesen();
        EXPECT_EQ(platform.toene, std::vector<QString>{QStringLiteral("blubb")});
        EXPECT_EQ(platform.imDateimanager, std::vector<QString>{platform.programmOrdner()});

        anlegen(platform.programmDatei());
        ausloesen();
        ASSERT_EQ(platform.imDateimanager.size(), 2u);
        EXPECT_EQ(platform.imDateimanager[1], platform.programmDatei());
        EXPECT_EQ(platform.toene.size(), 2u);
    }
    EXPECT_TRUE(platform.meldungen.empty());
}

TEST_F(Verknuepfungen, PanelIstEinKnopfFuerTastaturUndBildschirmleser) {
    EXPECT_EQ(s->StatusBar1Ordner->focusPolicy(), Qt::StrongFocus);
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(s->StatusBar1Ordner);
    ASSERT_NE(zugang, nullptr);
    EXPECT_EQ(zugang->role(), QAccessible::Button);
    EXPECT_EQ(zugang->text(QAccessible::Name), "Programm-Ordner");

    // Other keys, the right button and a panel with another key do nothing.
    s->StatusBar1Ordner->setFocus();
    QTest::keyClick(s->StatusBar1Ordner, Qt::Key_Menu);
    QTest::keyClick(s->StatusBar1Ordner, Qt::Key_A);
    QTest::mouseClick(s->StatusBar1Ordner, Qt::RightButton);
    form->verknuepfungen().StatusBar1_PanelClick(QStringLiteral("Zeit"));
    EXPECT_TRUE(platform.imDateimanager.empty());
    EXPECT_TRUE(platform.toene.empty());
}

} // namespace
} // namespace tintora::test
