#include "portal_attrappe.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QEventLoop>

namespace {

const QString Dienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Objekt = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Bildschirmfoto = QStringLiteral("org.freedesktop.portal.Screenshot");
const QString Eigenschaften = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Anfrage = QStringLiteral("org.freedesktop.portal.Request");

// The request path the portal makes from the caller's unique name and its token.
QString anfragePfadAus(const QString& sender, const QString& token) {
    QString teil = sender.mid(1); // without the ':'
    teil.replace(QLatin1Char('.'), QLatin1Char('_'));
    return Objekt + QStringLiteral("/request/") + teil + QLatin1Char('/') + token;
}

} // namespace

QVariant struktur(const QList<QVariant>& felder) {
    QDBusArgument argument;
    argument.beginStructure();
    for (const QVariant& feld : felder) {
        if (feld.metaType() == QMetaType::fromType<double>())
            argument << feld.toDouble();
        else
            argument << feld.toInt();
    }
    argument.endStructure();
    return QVariant::fromValue(argument);
}

QVariant dddFarbe(double r, double g, double b) {
    return struktur({r, g, b});
}

QVariantMap mitFarbe(const QVariant& farbe) {
    return {{QStringLiteral("color"), farbe}};
}

PortalAttrappe::PortalAttrappe(PortalSkript skript)
    : name_(QStringLiteral("portal_attrappe_%1").arg(QCoreApplication::applicationPid()) +
            QString::number(reinterpret_cast<quintptr>(this), 16)),
      verbindung_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)),
      skript_(std::move(skript)) {
    aufDemBus_ = verbindung_.isConnected();
    // SubPath: the requests below the object (Close) reach the portal too.
    bereit_ = aufDemBus_ && verbindung_.registerVirtualObject(Objekt, this, QDBusConnection::SubPath) &&
              verbindung_.registerService(Dienst);
    wiederholung_.setInterval(10);
}

PortalAttrappe::~PortalAttrappe() {
    wiederholung_.stop();
    busVerlassen();
}

void PortalAttrappe::busVerlassen() {
    wiederholung_.stop();
    if (!aufDemBus_)
        return;
    aufDemBus_ = false;
    verbindung_.unregisterObject(Objekt, QDBusConnection::UnregisterTree);
    // The connection closes with its last handle: drop ours first. The bus then gives the name up, as when a
    // portal ends.
    verbindung_ = QDBusConnection(QString());
    QDBusConnection::disconnectFromBus(name_);
    // Wait (a little) until the bus has given the name up, so that the next test's portal can take it.
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    const QDeadlineTimer frist(2000);
    while (bus && bus->isServiceRegistered(Dienst).value() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

QString PortalAttrappe::introspect(const QString&) const {
    return {};
}

void PortalAttrappe::antwortSenden(const QString& pfad) {
    QDBusMessage signal = QDBusMessage::createSignal(pfad, Anfrage, QStringLiteral("Response"));
    signal << skript_.code << skript_.ergebnisse;
    verbindung_.send(signal);
}

bool PortalAttrappe::handleMessage(const QDBusMessage& nachricht, const QDBusConnection& verbindung) {
    const QList<QVariant> argumente = nachricht.arguments();

    if (nachricht.interface() == Eigenschaften) {
        if (skript_.schnittstelle == PortalSkript::Schnittstelle::Stumm)
            return true;
        const QString schnittstelle = argumente.value(0).toString();
        if (skript_.schnittstelle == PortalSkript::Schnittstelle::Unbekannt) {
            verbindung.send(nachricht.createErrorReply(QDBusError::UnknownInterface, schnittstelle));
            return true;
        }
        if (skript_.schnittstelle == PortalSkript::Schnittstelle::Fehlt || schnittstelle != Bildschirmfoto) {
            verbindung.send(nachricht.createErrorReply(
                QDBusError::InvalidArgs, QStringLiteral("No such interface “%1”").arg(schnittstelle)));
            return true;
        }
        if (nachricht.member() == QLatin1String("GetAll")) {
            verbindung.send(nachricht.createReply(QVariantMap{{QStringLiteral("version"), skript_.version}}));
        } else if (argumente.value(1).toString() == QLatin1String("version")) {
            verbindung.send(nachricht.createReply(QVariant::fromValue(QDBusVariant(skript_.version))));
        } else {
            verbindung.send(
                nachricht.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("No such property")));
        }
        return true;
    }

    if (nachricht.interface() == Anfrage && nachricht.member() == QLatin1String("Close")) {
        geschlosseneAnfragen.append(nachricht.path());
        verbindung.send(nachricht.createReply());
        return true;
    }

    if (nachricht.interface() != Bildschirmfoto || nachricht.member() != QLatin1String("PickColor"))
        return false;

    pickAufrufe.append(nachricht);
    if (skript_.fehlerName) {
        verbindung.send(nachricht.createErrorReply(*skript_.fehlerName, QStringLiteral("vom Test verlangt")));
        return true;
    }
    const QVariantMap optionen = qdbus_cast<QVariantMap>(argumente.value(1));
    const QString pfad = skript_.handle.value_or(
        anfragePfadAus(nachricht.service(), optionen.value(QStringLiteral("handle_token")).toString()));

    if (skript_.antwort == PortalSkript::Antwort::VorAufrufantwort && !skript_.verlassen)
        antwortSenden(pfad);
    verbindung.send(nachricht.createReply(QVariant::fromValue(QDBusObjectPath(pfad))));

    if (skript_.verlassen) {
        QTimer::singleShot(0, this, [this] { busVerlassen(); });
        return true;
    }
    switch (skript_.antwort) {
    case PortalSkript::Antwort::NachAufruf:
        QTimer::singleShot(0, this, [this, pfad] { antwortSenden(pfad); });
        break;
    case PortalSkript::Antwort::Wiederholt:
        QObject::disconnect(&wiederholung_, nullptr, this, nullptr);
        QObject::connect(&wiederholung_, &QTimer::timeout, this, [this, pfad] { antwortSenden(pfad); });
        wiederholung_.start();
        break;
    case PortalSkript::Antwort::VorAufrufantwort:
    case PortalSkript::Antwort::Keine:
        break;
    }
    return true;
}
