#include "system/verknuepfungen.h"

#include "system/desktop_eintrag.h"
#include "system/hersteller.h"
#include "system/toene.h"
#include "system/ton_namen.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/qt_text.h"
#include "widgets/sanduhr.h"
#include "widgets/statusfeld.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QWidget>

namespace tintora {

namespace {

const QString Neu = QStringLiteral("\r\n");
const QString Symbolquelle = QStringLiteral(":/icons/tintora.svg");

QString desktopId() {
    return qText(hersteller::DesktopId);
}

// A path as the file system has it, for the desktop entry.
std::string dateisystemPfad(const QString& pfad) {
    return QFile::encodeName(pfad).toStdString();
}

// The path itself when it is there, else the nearest folder above it that is: the file manager then opens
// where the file would be.
QString vorhandenOderDarueber(const QString& pfad) {
    if (pfad.isEmpty())
        return pfad;
    QString p = QFileInfo(pfad).absoluteFilePath();
    while (!QFileInfo::exists(p)) {
        const QString oben = QFileInfo(p).absolutePath();
        if (oben == p)
            return pfad;
        p = oben;
    }
    return p;
}

} // namespace

QString verknuepfungsdatei(const QString& ordner) {
    return QDir(ordner).filePath(desktopId() + QStringLiteral(".desktop"));
}

Verknuepfungen::Verknuepfungen(Form1Steuerelemente& s, const Form1Mitglieder& m, Platform& platform,
                               Toene& toene, QWidget& fenster)
    : s_(s), m_(m), platform_(platform), toene_(toene), fenster_(fenster) {
    bei(s_.mnuSymbolAutostart, &QAction::triggered, this, [this] { AutostartUmschalten(); });
    bei(s_.mnuSymbolDesktop, &QAction::triggered, this, [this] { DesktopUmschalten(); });
    bei(s_.mnuStartProgramme, &QAction::triggered, this, [this] { StartProgrammeEintrag(); });
    bei(s_.mnuDateiOrdner, &QAction::triggered, this, [this] { mnuDateiOrdner_Click(); });
    bei(s_.mnuProgrammOrdner, &QAction::triggered, this, [this] { mnuProgrammOrdner_Click(); });
    bei(maus(s_.StatusBar1Ordner), &MausEreignisse::klick, this,
        [this] { StatusBar1_PanelClick(s_.StatusBar1Ordner->objectName()); });

    // The panel is announced as a button (its text, the program file, is its description) and reacts to
    // Return and Space.
    zugaenglich(s_.StatusBar1Ordner, QAccessible::Button, QStringLiteral("Programm-Ordner"));
    s_.StatusBar1Ordner->setFocusPolicy(Qt::StrongFocus);
    s_.StatusBar1Ordner->installEventFilter(this);
    fenster_.installEventFilter(this);
}

bool Verknuepfungen::eventFilter(QObject* o, QEvent* e) {
    if (o == &fenster_) {
        // Activate: each time the window becomes the active one, and once when it is first shown, also where
        // the window system activates nothing.
        if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !gezeigt_)) {
            gezeigt_ = true;
            schritt([this] { Form_Activate(); });
        }
        return QObject::eventFilter(o, e);
    }
    if (o == s_.StatusBar1Ordner && tasteAlsKnopf(e) == Qt::LeftButton) {
        schritt([this] { StatusBar1_PanelClick(s_.StatusBar1Ordner->objectName()); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

QString Verknuepfungen::ProgrammDatei() {
    const QString datei = platform_.programmDatei();
    return platform_.dateiExistiert(datei) ? datei : QString();
}

void Verknuepfungen::ExplorerZeigen(const QString& pfad) {
    platform_.imDateimanagerZeigen(pfad);
}

void Verknuepfungen::symbolAblegen() {
    const QString ordner = platform_.spezialOrdner(Platform::Ordner::Symbole);
    if (ordner.isEmpty())
        return;
    const QString ziel = QDir(ordner).filePath(desktopId() + QStringLiteral(".svg"));
    if (platform_.dateiExistiert(ziel))
        return;
    QFile quelle(Symbolquelle);
    if (!quelle.open(QIODevice::ReadOnly))
        return;
    platform_.dateiErsetzen(ziel, quelle.readAll());
}

void Verknuepfungen::anlegen(const QString& ordner, Ausfuehrbar ausfuehrbar) {
    // Without a folder the file would land in the working folder.
    if (ordner.isEmpty())
        return;
    // The entry starts the program file in the program folder. A path that a desktop entry cannot hold
    // gives no entry; like any shortcut that cannot be written, that goes unreported.
    const std::optional<std::string> inhalt = verknuepfungsInhalt(
        dateisystemPfad(platform_.programmDatei()), dateisystemPfad(platform_.programmOrdner()));
    if (!inhalt)
        return;
    schritt([this] { symbolAblegen(); });
    const QString datei = verknuepfungsdatei(ordner);
    if (!platform_.dateiErsetzen(datei, QByteArray::fromStdString(*inhalt)))
        return;
    // Desktops start only launchers that are executable.
    if (ausfuehrbar == Ausfuehrbar::Ja)
        platform_.ausfuehrbarMachen(datei);
}

void Verknuepfungen::umschalten(Platform::Ordner ordner, Ausfuehrbar ausfuehrbar) {
    const QString o = platform_.spezialOrdner(ordner);
    if (o.isEmpty())
        return;
    const QString datei = verknuepfungsdatei(o);
    if (platform_.dateiExistiert(datei)) {
        platform_.dateiLoeschen(datei);
        return;
    }
    anlegen(o, ausfuehrbar);
}

void Verknuepfungen::AutostartUmschalten() {
    umschalten(Platform::Ordner::Autostart, Ausfuehrbar::Nein);
}

void Verknuepfungen::DesktopUmschalten() {
    umschalten(Platform::Ordner::Desktop, Ausfuehrbar::Ja);
}

void Verknuepfungen::AutostartAnlegen() {
    anlegen(platform_.spezialOrdner(Platform::Ordner::Autostart), Ausfuehrbar::Nein);
}

void Verknuepfungen::DesktopAnlegen() {
    anlegen(platform_.spezialOrdner(Platform::Ordner::Desktop), Ausfuehrbar::Ja);
}

void Verknuepfungen::StartProgrammeEintrag() {
    const QString wurzel = platform_.spezialOrdner(Platform::Ordner::Programme);
    if (wurzel.isEmpty())
        return;
    const QString name = QFileInfo(verknuepfungsdatei(wurzel)).fileName();
    std::optional<QString> gefunden;
    {
        Sanduhr sanduhr;
        gefunden = platform_.imBaumSuchen(wurzel, name);
    }
    if (gefunden) {
        // The entry may lie in any folder below the applications folder.
        if (platform_.meldung(QStringLiteral("Dieser Eintrag wurde gefunden: ") + Neu + *gefunden + Neu +
                                  Neu +
                                  QStringLiteral("Diesen Merk-Eintrag in der Start-Programme-Liste löschen?"),
                              Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1,
                              QString()) == Platform::Antwort::Ok)
            platform_.dateiLoeschen(*gefunden);
        return;
    }
    if (platform_.meldung(
            QStringLiteral("Der Eintrag in der Software-Liste fehlt. Siehe in '' >Start > Programme''.") +
                Neu + Neu + QStringLiteral("Programm merken?") + Neu,
            Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1, QString()) == Platform::Antwort::Ok)
        anlegen(wurzel, Ausfuehrbar::Nein);
}

void Verknuepfungen::mnuDateiOrdner_Click() {
    toene_.TonAbspielen(ton::Blubb);
    // A memo file not written yet: its folder, or the nearest one above it.
    ExplorerZeigen(vorhandenOderDarueber(m_.MerkDateiPfad.toString()));
}

void Verknuepfungen::mnuProgrammOrdner_Click() {
    toene_.TonAbspielen(ton::Blubb);
    // Without a program file the program folder is shown.
    const QString datei = ProgrammDatei();
    ExplorerZeigen(datei.isEmpty() ? platform_.programmOrdner() : datei);
}

void Verknuepfungen::StatusBar1_PanelClick(const QString& schluessel) {
    if (schluessel == QStringLiteral("Ordner"))
        mnuProgrammOrdner_Click();
}

void Verknuepfungen::Form_Activate() {
    s_.StatusBar1Ordner->setzeText(ProgrammDatei());
}

} // namespace tintora
