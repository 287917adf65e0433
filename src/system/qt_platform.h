#pragma once
// The real platform: the INI settings file, Qt's dialogs, sound effects, desktop services and D-Bus.
#include "system/platform.h"

#include <QObject>
#include <functional>
#include <memory>

namespace tintora {

class EinstellungsSpeicher;
class TonSpieler;

class QtPlatform : public QObject, public Platform {
    Q_OBJECT
public:
    // With an empty path the per-user store of application "Tintora" is used; tests pass a file of their own.
    // `speicherHinweis` is told once per run, in German, when the settings file cannot be written; without
    // one the notice appears in a message box once the current action has finished.
    explicit QtPlatform(const QString& iniPfad = {},
                        std::function<void(const QString&)> speicherHinweis = {});
    ~QtPlatform() override;

    QString einstellungLesen(const QString& schluessel, const QString& standard) override;
    void einstellungSpeichern(const QString& schluessel, const QString& wert) override;
    void einstellungenLoeschen() override;

    Antwort meldung(const QString& text, Knoepfe knoepfe, Symbol symbol, int standardKnopf,
                    const QString& titel) override;
    QString eingabe(const QString& aufforderung, const QString& titel, const QString& vorgabe) override;
    std::optional<QString> dateiSpeichern(const QString& titel, const QString& filter, const QString& ordner,
                                          const QString& dateiname) override;
    std::optional<int> auswahl(const QString& aufforderung, const QString& titel,
                               const QStringList& eintraege, int vorgabe) override;
    std::optional<QString> dateiOeffnen(const QString& titel, const QString& filter, const QString& ordner,
                                        const QString& dateiname) override;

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

    QString einstellungsDatei() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    std::unique_ptr<EinstellungsSpeicher> speicher_;
    std::unique_ptr<TonSpieler> ton_;
    bool eingabeSeitLetzterFrage_ = false;
};

} // namespace tintora
