#include "system/qt_platform.h"

#include "system/einstellungen_schluessel.h"
#include "system/toene.h"
#include "system/ton_spieler.h"
#include "window/steuerelemente.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

namespace tintora {

namespace {
const QString Titel = QString::fromUtf8(schluessel::Anwendung.data(), schluessel::Anwendung.size());
const QString Gruppe = QString::fromUtf8(schluessel::Abschnitt.data(), schluessel::Abschnitt.size());

QString vollerSchluessel(const QString& schluessel) {
    return Gruppe + QLatin1Char('/') + schluessel;
}
} // namespace

QtPlatform::QtPlatform(const QString& iniPfad) {
    if (iniPfad.isEmpty())
        settings_ = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, Titel, Titel);
    else
        settings_ = std::make_unique<QSettings>(iniPfad, QSettings::IniFormat);
    if (qApp)
        qApp->installEventFilter(this);
}

QtPlatform::~QtPlatform() {
    if (qApp)
        qApp->removeEventFilter(this);
}

QString QtPlatform::einstellungsDatei() const {
    return settings_->fileName();
}

QString QtPlatform::einstellungLesen(const QString& schluessel, const QString& standard) {
    // A file that cannot be read or parsed gives the defaults: the program always comes up.
    if (settings_->status() != QSettings::NoError)
        return standard;
    const QVariant wert = settings_->value(vollerSchluessel(schluessel));
    if (!wert.isValid())
        return standard;
    // A hand-edited value with commas comes back as a list; it is still one text.
    if (wert.typeId() == QMetaType::QStringList)
        return wert.toStringList().join(QStringLiteral(", "));
    return wert.toString();
}

void QtPlatform::einstellungSpeichern(const QString& schluessel, const QString& wert) {
    settings_->setValue(vollerSchluessel(schluessel), wert);
    settings_->sync();
}

void QtPlatform::einstellungenLoeschen() {
    settings_->clear();
    settings_->sync();
}

Platform::Antwort QtPlatform::meldung(const QString& text, Knoepfe knoepfe, Symbol symbol, int standardKnopf,
                                      const QString& titel) {
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(titel.isEmpty() ? Titel : titel);
    box.setText(text);
    switch (symbol) {
    case Symbol::Keins:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case Symbol::Frage:
        box.setIcon(QMessageBox::Question);
        break;
    case Symbol::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Symbol::Warnung:
        box.setIcon(QMessageBox::Warning);
        break;
    case Symbol::Kritisch:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    struct Knopf {
        QMessageBox::StandardButton knopf;
        Antwort antwort;
    };
    std::vector<Knopf> liste;
    switch (knoepfe) {
    case Knoepfe::Ok:
        liste = {{QMessageBox::Ok, Antwort::Ok}};
        break;
    case Knoepfe::OkAbbrechen:
        liste = {{QMessageBox::Ok, Antwort::Ok}, {QMessageBox::Cancel, Antwort::Abbrechen}};
        break;
    case Knoepfe::JaNein:
        liste = {{QMessageBox::Yes, Antwort::Ja}, {QMessageBox::No, Antwort::Nein}};
        break;
    case Knoepfe::JaNeinAbbrechen:
        liste = {{QMessageBox::Yes, Antwort::Ja},
                 {QMessageBox::No, Antwort::Nein},
                 {QMessageBox::Cancel, Antwort::Abbrechen}};
        break;
    }
    QMessageBox::StandardButtons alle;
    for (const auto& k : liste)
        alle |= k.knopf;
    box.setStandardButtons(alle);
    if (standardKnopf >= 0 && standardKnopf < static_cast<int>(liste.size()))
        box.setDefaultButton(liste[static_cast<std::size_t>(standardKnopf)].knopf);
    const int ergebnis = box.exec();
    for (const auto& k : liste)
        if (ergebnis == k.knopf)
            return k.antwort;
    // Closing the box counts as its escape answer.
    return liste.size() == 1 ? liste.front().antwort
                             : (knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen);
}

QString QtPlatform::eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) {
    bool ok = false;
    const QString text = QInputDialog::getText(QApplication::activeWindow(), titel.isEmpty() ? Titel : titel,
                                               aufforderung, QLineEdit::Normal, vorgabe, &ok);
    return ok ? text : QString();
}

std::optional<QString> QtPlatform::dateiOeffnen(const QString& titel, const QString& filter,
                                                const QString& ordner) {
    const QString pfad = QFileDialog::getOpenFileName(QApplication::activeWindow(), titel, ordner, filter);
    if (pfad.isEmpty())
        return std::nullopt;
    return pfad;
}

void QtPlatform::tonSpielen(const QString& name) {
    const QString datei = tonRessource(name);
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
        return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
            .filePath(QStringLiteral("autostart"));
    case Ordner::Programme:
        return QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    case Ordner::Dokumente:
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    case Ordner::Daten:
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    }
    return {};
}

bool QtPlatform::oeffnen(const QString& urlOderPfad) {
    return QDesktopServices::openUrl(
        QUrl::fromUserInput(urlOderPfad, QDir::currentPath(), QUrl::AssumeLocalFile));
}

bool QtPlatform::programmStarten(const QString& programm, const QStringList& argumente) {
    return QProcess::startDetached(programm, argumente);
}

bool QtPlatform::imDateimanagerZeigen(const QString& pfad) {
    const QString uri = QUrl::fromLocalFile(QFileInfo(pfad).absoluteFilePath()).toString();
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    aufruf << QStringList{uri} << QString();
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
        eingabeSeitLetzterFrage_ = true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}

bool QtPlatform::eingabeWartet() {
    // A mouse press or a key press since the last question counts as waiting input.
    const bool wartet = eingabeSeitLetzterFrage_;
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

QSizeF QtPlatform::bildschirmGroesse() {
    const QScreen* schirm = QGuiApplication::primaryScreen();
    if (!schirm)
        return {};
    const QSize px = schirm->geometry().size();
    return {px.width() * TwipsProPixel, px.height() * TwipsProPixel};
}

} // namespace tintora
