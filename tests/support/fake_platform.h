#pragma once
// A scripted platform for tests: settings in memory, dialogs answered from a script, every call recorded.
#include "system/platform.h"

#include <QMap>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <vector>

namespace tintora::test {

class FakePlatform : public Platform {
public:
    FakePlatform();

    // --- script ---
    std::deque<Antwort> meldungsAntworten; // default Ok / Ja when empty
    std::deque<QString> eingabeAntworten;  // default: empty text (cancel)
    std::deque<std::optional<QString>> dateiAntworten;
    std::deque<std::optional<QString>> speicherAntworten; // dateiSpeichern; default: cancelled
    std::deque<std::optional<int>> auswahlAntworten;      // default: cancelled
    std::deque<bool> eingabeWartetAntworten;              // default: false
    QSizeF bildschirm{1920 * 15.0, 1080 * 15.0};
    bool anhaengenScheitert = false;     // bytesAnhaengen fails, as on a full disk
    bool ersetzenScheitert = false;      // dateiErsetzen fails and leaves the file as it was
    std::optional<qint64> lesenGrenze;   // dateiLesen reads at most this many bytes, as a read error would
    bool loeschenScheitert = false;      // dateiLoeschen fails and leaves the file
    std::optional<QString> programmPfad; // the program file; by default "Tintora" in `ordner`
    std::function<void()> beiBaumsuche;  // called as imBaumSuchen begins (may throw)
    std::deque<Bildschirmaufnahme> bildschirmAntworten; // default: cancelled
    std::function<void()> beiBildschirmaufnahme;        // called while farbeVomBildschirm waits (may throw)

    // --- records ---
    struct Meldung {
        QString text;
        Knoepfe knoepfe;
        Symbol symbol;
        int standardKnopf;
        QString titel;
    };
    struct Eingabe {
        QString aufforderung, titel, vorgabe;
    };
    struct Dateidialog {
        QString titel, filter, ordner, dateiname;
    };
    std::vector<Meldung> meldungen;
    std::vector<Eingabe> eingaben;
    std::vector<Dateidialog> dateidialoge;
    std::vector<Dateidialog> speicherdialoge;
    struct Auswahl {
        QString aufforderung, titel;
        QStringList eintraege;
        int vorgabe;
    };
    std::vector<Auswahl> auswahlen;
    std::vector<QString> toene;
    std::vector<QStringList> gestartet;
    std::vector<QString> geoeffnet;
    std::vector<QString> imDateimanager;
    int speicherungen = 0;           // number of settings writes
    int bildschirmAufnahmen = 0;     // calls of farbeVomBildschirm
    int eingabeFragen = 0;           // calls of eingabeWartet
    int eingabeVergessenAufrufe = 0; // calls of eingabeVergessen

    QMap<QString, QString> einstellungen;
    QTemporaryDir ordner; // the program folder of this test

    QString einstellungLesen(const QString& schluessel, const QString& standard) override;
    void einstellungSpeichern(const QString& schluessel, const QString& wert) override;
    void einstellungenLoeschen() override;
    Antwort meldung(const QString& text, Knoepfe knoepfe, Symbol symbol, int standardKnopf,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& filter, const QString& ordner,
                                        const QString& dateiname) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter, const QString& ordner,
                                          const QString& dateiname) override;
    std::optional<int> auswahl(const QString& aufforderung, const QString& titel,
                               const QStringList& eintraege, int vorgabe) override;
    void tonSpielen(const QString& name) override;
    QString spezialOrdner(Ordner ordner) override;
    bool oeffnen(const QString& urlOderPfad) override;
    bool programmStarten(const QString& programm, const QStringList& argumente) override;
    Bildschirmaufnahme farbeVomBildschirm(QWidget* fenster) override;
    bool imDateimanagerZeigen(const QString& pfad) override;
    bool eingabeWartet() override;
    void eingabeVergessen() override;
    QDateTime jetzt() override;
    QString programmOrdner() override;
    QString programmDatei() override;
    QSizeF bildschirmGroesse() override;
    bool bytesAnhaengen(const QString& pfad, const QByteArray& bytes) override;
    bool dateiErsetzen(const QString& pfad, const QByteArray& bytes) override;
    Dateiinhalt dateiLesen(const QString& pfad, qint64 hoechstens) override;
    bool dateiLoeschen(const QString& pfad) override;
    std::optional<QString> imBaumSuchen(const QString& wurzel, const QString& name) override;
};

} // namespace tintora::test
