/*
 * Implements the scripted platform. Each dialog-like call first appends its arguments to a record
 * vector, then pops the front of the matching answer deque. When that deque is empty it falls back
 * to a fixed default: Ok or Ja for messages, empty text, cancelled dialogs, false. File writes and
 * deletes defer to the Platform base only while their failure flag is unset, and the read limit
 * shrinks what dateiLesen asks the base for. Folder paths are built under the per-test temporary
 * directory `ordner`, and the two hooks let a test act in the middle of a call.
 */
#include "support/fake_platform.h"

#include <QDir>
#include <algorithm>

namespace tintora::test {

FakePlatform::FakePlatform() = default;

// Keys never saved, or wiped by einstellungenLoeschen, give back `standard`.
QString FakePlatform::einstellungLesen(const QString& schluessel, const QString& standard) {
    return einstellungen.value(schluessel, standard);
}

void FakePlatform::einstellungSpeichern(const QString& schluessel, const QString& wert) {
    einstellungen.insert(schluessel, wert);
    ++speicherungen;
}

// A wipe counts as one write in speicherungen, just like a single save.
void FakePlatform::einstellungenLoeschen() {
    einstellungen.clear();
    ++speicherungen;
}

Platform::Antwort FakePlatform::meldung(const QString& text, Knoepfe knoepfe, Symbol symbol,
                                        int standardKnopf, const QString& titel) {
    meldungen.push_back({text, knoepfe, symbol, standardKnopf, titel});
    // The message is recorded before the script is read. With no scripted answer, JaNein and
    // JaNeinAbbrechen answer Ja and every other button set answers Ok.
    if (meldungsAntworten.empty())
        return knoepfe == Knoepfe::JaNein || knoepfe == Knoepfe::JaNeinAbbrechen ? Antwort::Ja : Antwort::Ok;
    const Antwort a = meldungsAntworten.front();
    meldungsAntworten.pop_front();
    return a;
}

QString FakePlatform::eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) {
    eingaben.push_back({aufforderung, titel, vorgabe});
    // An empty deque gives an empty QString, the same as a user cancelling the prompt.
    if (eingabeAntworten.empty())
        return {};
    QString a = eingabeAntworten.front();
    eingabeAntworten.pop_front();
    return a;
}

std::optional<QString> FakePlatform::dateiOeffnen(const QString& titel, const QString& filter,
                                                  const QString& ordner, const QString& dateiname) {
    dateidialoge.push_back({titel, filter, ordner, dateiname});
    if (dateiAntworten.empty())
        return std::nullopt;
    // A queued nullopt is still consumed and yields a cancel, so a script such as {nullopt, path}
    // cancels the first dialog and picks the path on the second.
    const bool gewaehlt = dateiAntworten.front().has_value();
    const QString pfad = dateiAntworten.front().value_or(QString());
    dateiAntworten.pop_front();
    if (!gewaehlt)
        return std::nullopt;
    return pfad;
}

std::optional<QString> FakePlatform::dateiSpeichern(const QString& titel, const QString& filter,
                                                    const QString& ordner, const QString& dateiname) {
    speicherdialoge.push_back({titel, filter, ordner, dateiname});
    if (speicherAntworten.empty())
        return std::nullopt;
    // Taken apart as in dateiOeffnen: a copied optional<QString> upsets GCC's uninitialised-use warning.
    const bool gewaehlt = speicherAntworten.front().has_value();
    const QString pfad = speicherAntworten.front().value_or(QString());
    speicherAntworten.pop_front();
    if (!gewaehlt)
        return std::nullopt;
    return pfad;
}

std::optional<int> FakePlatform::auswahl(const QString& aufforderung, const QString& titel,
                                         const QStringList& eintraege, int vorgabe) {
    auswahlen.push_back({aufforderung, titel, eintraege, vorgabe});
    if (auswahlAntworten.empty())
        return std::nullopt;
    std::optional<int> a = auswahlAntworten.front();
    auswahlAntworten.pop_front();
    return a;
}

void FakePlatform::tonSpielen(const QString& name) {
    toene.push_back(name);
}

QString FakePlatform::spezialOrdner(Ordner o) {
    // Every enum case overrides this default, so e.g. Ordner::Symbole gives "<ordner>/symbole";
    // filePath only joins the path and creates no folder.
    const char* name = "daten";
    switch (o) {
    case Ordner::Desktop:
        name = "desktop";
        break;
    case Ordner::Autostart:
        name = "autostart";
        break;
    case Ordner::Programme:
        name = "programme";
        break;
    case Ordner::Dokumente:
        name = "dokumente";
        break;
    case Ordner::Daten:
        name = "daten";
        break;
    case Ordner::Symbole:
        name = "symbole";
        break;
    }
    return QDir(ordner.path()).filePath(QString::fromLatin1(name));
}

bool FakePlatform::oeffnen(const QString& urlOderPfad) {
    geoeffnet.push_back(urlOderPfad);
    return true;
}

bool FakePlatform::programmStarten(const QString& programm, const QStringList& argumente) {
    gestartet.push_back(QStringList{programm} + argumente);
    return true;
}

bool FakePlatform::imDateimanagerZeigen(const QString& pfad) {
    imDateimanager.push_back(pfad);
    return true;
}

bool FakePlatform::eingabeWartet() {
    ++eingabeFragen;
    if (eingabeWartetAntworten.empty())
        return false;
    const bool a = eingabeWartetAntworten.front();
    eingabeWartetAntworten.pop_front();
    return a;
}

void FakePlatform::eingabeVergessen() {
    ++eingabeVergessenAufrufe;
}

QDateTime FakePlatform::jetzt() {
    // The moment is fixed, so anything stamped with the time is the same on every run.
    return QDateTime(QDate(2026, 12, 12), QTime(12, 0));
}

QString FakePlatform::programmOrdner() {
    return ordner.path();
}

QString FakePlatform::programmDatei() {
    // A test that sets programmPfad replaces the default file name inside `ordner`.
    return programmPfad.value_or(QDir(ordner.path()).filePath(QStringLiteral("Tintora")));
}

Bildschirmaufnahme FakePlatform::farbeVomBildschirm(QWidget*) {
    // The count rises before the hook runs, so it also includes calls whose hook throws.
    ++bildschirmAufnahmen;
    if (beiBildschirmaufnahme)
        beiBildschirmaufnahme();
    if (bildschirmAntworten.empty())
        return Bildschirmaufnahme::abgebrochen();
    Bildschirmaufnahme antwort = bildschirmAntworten.front();
    bildschirmAntworten.pop_front();
    return antwort;
}

QSizeF FakePlatform::bildschirmGroesse() {
    return bildschirm;
}

bool FakePlatform::bytesAnhaengen(const QString& pfad, const QByteArray& bytes) {
    // The && short-circuits: with the flag set the base is never called and the file keeps its
    // bytes.
    return !anhaengenScheitert && Platform::bytesAnhaengen(pfad, bytes);
}

bool FakePlatform::dateiErsetzen(const QString& pfad, const QByteArray& bytes) {
    return !ersetzenScheitert && Platform::dateiErsetzen(pfad, bytes);
}

Dateiinhalt FakePlatform::dateiLesen(const QString& pfad, qint64 hoechstens) {
    // The smaller limit wins, e.g. lesenGrenze 10 with hoechstens 100 reads at most 10 bytes,
    // while lesenGrenze 100 with hoechstens 10 reads at most 10.
    return Platform::dateiLesen(pfad, lesenGrenze ? std::min(*lesenGrenze, hoechstens) : hoechstens);
}

bool FakePlatform::dateiLoeschen(const QString& pfad) {
    return !loeschenScheitert && Platform::dateiLoeschen(pfad);
}

std::optional<QString> FakePlatform::imBaumSuchen(const QString& wurzel, const QString& name) {
    // The hook runs before the real search, so a throw from it means no search happens.
    if (beiBaumsuche)
        beiBaumsuche();
    return Platform::imBaumSuchen(wurzel, name);
}

} // namespace tintora::test
