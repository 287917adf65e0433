/*
 * Implements Platform with Qt, keeping all settings under one group of one INI store and running
 * every dialog modally over the currently active window. Sounds go through a TonSpieler that is
 * made only at the first sound whose resource exists. The object installs itself as an
 * application-wide event filter, so mouse and key presses set a flag that eingabeWartet reads and
 * clears. Without a QApplication at construction, no filter is installed and that flag is never
 * set.
 */
#include "system/qt_platform.h"

#include "system/bildschirmfarbe.h"
#include "system/dateien.h"
#include "system/dialoge.h"
#include "system/einstellungen_schluessel.h"
#include "system/einstellungsspeicher.h"
#include "system/toene.h"
#include "system/ton_spieler.h"
#include "window/twips.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace tintora {

namespace {
// Titel serves both as the default title of every box and as the folder and file name of the
// per-user INI file.
const QString Titel = QString::fromUtf8(schluessel::Anwendung.data(), schluessel::Anwendung.size());
const QString Gruppe = QString::fromUtf8(schluessel::Abschnitt.data(), schluessel::Abschnitt.size());

// Where QSettings keeps the INI file of application "Tintora" for the user: ~/.config/Tintora/Tintora.ini.
QString benutzerDatei() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(Titel + QLatin1Char('/') + Titel + QStringLiteral(".ini"));
}
} // namespace

QtPlatform::QtPlatform(const QString& iniPfad, std::function<void(const QString&)> speicherHinweis) {
    if (!speicherHinweis) {
        // Saving happens inside the action that changes a value; the box waits until that action is done.
        speicherHinweis = [this](const QString& text) {
            QTimer::singleShot(0, this,
                               [this, text] { meldung(text, Knoepfe::Ok, Symbol::Warnung, 0, QString()); });
        };
    }
    // An empty path means the per-user file.
    speicher_ = std::make_unique<EinstellungsSpeicher>(iniPfad.isEmpty() ? benutzerDatei() : iniPfad,
                                                       std::move(speicherHinweis));
    if (qApp)
        qApp->installEventFilter(this);
}

QtPlatform::~QtPlatform() {
    // This mirrors the constructor, so a destroyed platform is never called by the application's
    // event dispatch.
    if (qApp)
        qApp->removeEventFilter(this);
}

QString QtPlatform::einstellungsDatei() const {
    return speicher_->datei();
}

QString QtPlatform::einstellungLesen(const QString& schluessel, const QString& standard) {
    // A key the store does not report yields `standard`.
    return speicher_->lesen(Gruppe, schluessel).value_or(standard);
}

void QtPlatform::einstellungSpeichern(const QString& schluessel, const QString& wert) {
    speicher_->speichern(Gruppe, schluessel, wert);
}

void QtPlatform::einstellungenLoeschen() {
    speicher_->allesLoeschen();
}

Platform::Antwort QtPlatform::meldung(const QString& text, Knoepfe knoepfe, Symbol symbol, int standardKnopf,
                                      const QString& titel) {
    const auto box = meldungsBoxBauen(QApplication::activeWindow(), text, knoepfe, symbol, standardKnopf,
                                      titel.isEmpty() ? Titel : titel);
    // exec blocks until the box is closed and returns the code of the pressed button, or another
    // value when the box is closed without one.
    const int ergebnis = box->exec();
    const std::vector<MeldungsKnopf> liste = meldungsKnoepfe(knoepfe);
    // The code is matched against each button of the set. For example, OkAbbrechen closed by its
    // title bar matches nothing and falls through to Abbrechen, JaNein to Nein, and a one-button
    // set to that button's answer.
    for (const auto& k : liste)
        if (ergebnis == k.knopf)
            return k.antwort;
    // Closing the box counts as its escape answer.
    return liste.size() == 1 ? liste.front().antwort
                             : (knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen);
}

QString QtPlatform::eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) {
    const auto dialog = eingabeDialogBauen(QApplication::activeWindow(), aufforderung,
                                           titel.isEmpty() ? Titel : titel, vorgabe);
    // Cancel and an accepted empty field both give an empty string, so callers cannot tell them
    // apart.
    return dialog->exec() == QDialog::Accepted ? dialog->textValue() : QString();
}

std::optional<QString> QtPlatform::dateiOeffnen(const QString& titel, const QString& filter,
                                                const QString& ordner, const QString& dateiname) {
    const QString pfad = QFileDialog::getOpenFileName(QApplication::activeWindow(), titel,
                                                      dateidialogStart(ordner, dateiname), filter);
    // The dialog returns an empty path on cancel, which becomes nullopt.
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

std::optional<QString> QtPlatform::dateiSpeichern(const QString& titel, const QString& filter,
                                                  const QString& ordner, const QString& dateiname) {
    const auto dialog =
        speicherDialogBauen(QApplication::activeWindow(), titel, filter, dateidialogStart(ordner, dateiname));
    // The empty-selection test guards constFirst, which requires a non-empty list.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

std::optional<int> QtPlatform::auswahl(const QString& aufforderung, const QString& titel,
                                       const QStringList& eintraege, int vorgabe) {
    const auto dialog = auswahlDialogBauen(QApplication::activeWindow(), aufforderung,
                                           titel.isEmpty() ? Titel : titel, eintraege, vorgabe);
    if (dialog->exec() != QDialog::Accepted)
        return std::nullopt;
    // The choice is mapped back by its text, so with duplicate entries the first index wins, and a
    // text not in the list gives nullopt.
    const qsizetype i = eintraege.indexOf(dialog->textValue());
    if (i < 0)
        return std::nullopt;
    return static_cast<int>(i);
}

void QtPlatform::tonSpielen(const QString& name) {
    const QString datei = tonRessource(name);
    // The resource is checked before the player exists, so a missing sound never loads the sound
    // module.
    if (!QFile::exists(datei))
        return;
    if (!ton_)
        ton_ = std::make_unique<TonSpieler>();
    ton_->spielen(datei);
}

QString QtPlatform::spezialOrdner(Ordner ordner) {
    switch (ordner) {
    case Ordner::Desktop:
        return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    case Ordner::Autostart:
        // The XDG autostart folder lies inside the user's config folder.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("autostart"));
    case Ordner::Programme:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case Ordner::Dokumente:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case Ordner::Daten:
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    case Ordner::Symbole:
        // The hicolor scalable apps folder under the user's data folder, where an icon name from a
        // desktop entry can be found.
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
            .filePath(QStringLiteral("icons/hicolor/scalable/apps"));
    }
    // Reached only with a value outside the enum; callers treat the empty path as nothing to do.
    return {};
}

bool QtPlatform::oeffnen(const QString& urlOderPfad) {
    // AssumeLocalFile makes an ambiguous string a file, and relative paths are resolved against
    // the working folder.
    return QDesktopServices::openUrl(
        QUrl::fromUserInput(urlOderPfad, QDir::currentPath(), QUrl::AssumeLocalFile));
}

bool QtPlatform::programmStarten(const QString& programm, const QStringList& argumente) {
    return QProcess::startDetached(programm, argumente);
}

bool QtPlatform::imDateimanagerZeigen(const QString& pfad) {
    // ShowItems takes a list of file URIs and a startup id, which is left empty here.
    const QString uri = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toString();
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    aufruf << QStringList{uri} << QString();
    // This blocks for at most 3000 ms; an error reply or a timeout is not a ReplyMessage and leads
    // to the fallback.
    const QDBusMessage antwort = QDBusConnection::sessionBus().call(aufruf, QDBus::Block, 3000);
    if (antwort.type() == QDBusMessage::ReplyMessage)
        return true;
    // No file manager on the bus: open the folder instead.
    const QFileInfo info(pfad);
    return QDesktopServices::openUrl(
        QUrl::fromLocalFile(info.isDir() ? info.absoluteFilePath() : info.absolutePath()));
}

bool QtPlatform::eventFilter(QObject* o, QEvent* e) {
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        // The press is only recorded and never consumed.
        eingabeSeitLetzterFrage_ = true;
        break;
    default:
        break;
    }
    // Returning the base result lets every event continue to its target.
    return QObject::eventFilter(o, e);
}

bool QtPlatform::eingabeWartet() {
    // A mouse press or a key press since the last question counts as waiting input.
    const bool wartet = eingabeSeitLetzterFrage_;
    // Reading clears the flag, so a second call without new input in between returns false.
    eingabeSeitLetzterFrage_ = false;
    return wartet;
}

void QtPlatform::eingabeVergessen() {
    eingabeSeitLetzterFrage_ = false;
}

QDateTime QtPlatform::jetzt() {
    return QDateTime::currentDateTime();
}

QString QtPlatform::programmOrdner() {
    return QCoreApplication::applicationDirPath();
}

QString QtPlatform::programmDatei() {
    return QCoreApplication::applicationFilePath();
}

Bildschirmaufnahme QtPlatform::farbeVomBildschirm(QWidget* fenster) {
    return bildschirmFarbeAufnehmen(fenster);
}

QSizeF QtPlatform::bildschirmGroesse() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return {};
    const QSize px = schirm->geometry().size();
    // Qt's geometry is in device-independent pixels; each side is multiplied by TwipsProPixel.
    // With no primary screen, an invalid size is returned.
    return {px.width() * TwipsProPixel, px.height() * TwipsProPixel};
}

} // namespace tintora
