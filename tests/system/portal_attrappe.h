#pragma once
// A desktop portal for the tests, in the test's own process and thread: a second connection to the (private)
// session bus owns org.freedesktop.portal.Desktop and answers at /org/freedesktop/portal/desktop as the test
// scripts it.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QList>
#include <QTimer>
#include <QVariantMap>
#include <optional>

struct PortalSkript {
    // How Properties.Get(org.freedesktop.portal.Screenshot, version) is answered.
    enum class Schnittstelle {
        Da,        // with `version`
        Fehlt,     // InvalidArgs "No such interface", as a GDBus service answers
        Unbekannt, // UnknownInterface
        Stumm,     // never answered
    };
    Schnittstelle schnittstelle = Schnittstelle::Da;
    QVariant version = QVariant(2u);

    // How PickColor is answered.
    enum class Antwort {
        NachAufruf,       // Response once, after the reply to the call
        VorAufrufantwort, // Response once, while handling the call, before its reply
        Wiederholt,       // Response every few milliseconds after the reply, until the portal ends
        Keine,            // no Response at all
    };
    std::optional<QString> fehlerName; // the call is answered with this D-Bus error instead
    std::optional<QString> handle;     // the reply names this handle instead of the one the token gives
    Antwort antwort = Antwort::NachAufruf;
    uint code = 0;
    QVariantMap ergebnisse;
    bool verlassen = false; // leaves the bus after the reply instead of answering
};

// A `(ddd)` value as the portal sends its colour, and any other struct of doubles or ints.
QVariant dddFarbe(double r, double g, double b);
QVariant struktur(const QList<QVariant>& felder);
QVariantMap mitFarbe(const QVariant& farbe);

class PortalAttrappe : public QDBusVirtualObject {
public:
    explicit PortalAttrappe(PortalSkript skript);
    ~PortalAttrappe() override;

    // Whether the portal's name and object are on the bus.
    bool bereit() const { return bereit_; }

    QString introspect(const QString& pfad) const override;
    bool handleMessage(const QDBusMessage& nachricht, const QDBusConnection& verbindung) override;

    // What reached the portal.
    QList<QDBusMessage> pickAufrufe;
    QList<QString> geschlosseneAnfragen; // paths of Request.Close calls

private:
    void antwortSenden(const QString& pfad);
    void busVerlassen();

    QString name_;
    QDBusConnection verbindung_;
    PortalSkript skript_;
    QTimer wiederholung_;
    bool bereit_ = false;
    bool aufDemBus_ = false;
};
