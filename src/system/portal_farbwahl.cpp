/*
 * Reads a colour from the screen through the desktop portal's PickColor call on the D-Bus session
 * bus. pruefen asks for the Screenshot interface's version with a blocking call that runs a local
 * event loop. farbeWaehlen subscribes to the request's Response signal, sends PickColor, and runs
 * a local loop until a PortalAnfrage records the first outcome. That outcome can be the answer, a
 * D-Bus error, the portal leaving the bus, or the pick time running out. Every failure is turned
 * into a German reason clause that the caller puts into its own sentence.
 */
#include "system/portal_farbwahl.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace tintora {
namespace {

const QLatin1String Dienst("org.freedesktop.portal.Desktop");
const QLatin1String Objekt("/org/freedesktop/portal/desktop");
const QLatin1String Bildschirmfoto("org.freedesktop.portal.Screenshot");
const QLatin1String Anfrageschnittstelle("org.freedesktop.portal.Request");

// The reasons, each a clause for the caller's "..., weil <grund>."
QString keinBus() {
    return QStringLiteral("keine Verbindung zum Sitzungsbus (D-Bus) besteht");
}
QString keinPortal() {
    return QStringLiteral("kein Desktop-Portal (xdg-desktop-portal) auf dem Sitzungsbus läuft");
}
QString keineSchnittstelle() {
    return QStringLiteral("das Desktop-Portal keine Bildschirmfoto-Schnittstelle anbietet");
}
QString zuAlteVersion(unsigned version) {
    return QStringLiteral(
               "das Desktop-Portal nur Version %1 der Bildschirmfoto-Schnittstelle anbietet und die "
               "Farbwahl erst ab Version 2 möglich ist")
        .arg(version);
}
QString unlesbareVersion() {
    return QStringLiteral("das Desktop-Portal keine lesbare Version der Bildschirmfoto-Schnittstelle meldet");
}
QString keineAntwort() {
    return QStringLiteral("das Desktop-Portal nicht rechtzeitig geantwortet hat");
}
QString portalFehler(const QDBusError& fehler) {
    return QStringLiteral("das Desktop-Portal mit dem Fehler „%1“ geantwortet hat").arg(fehler.name());
}
QString keineFarbwahl() {
    return QStringLiteral("das Desktop-Portal keine Farbwahl anbietet");
}
QString unverstaendlich() {
    return QStringLiteral("das Desktop-Portal eine unverständliche Antwort gegeben hat");
}
QString gescheitert() {
    return QStringLiteral("die Farbwahl des Desktop-Portals gescheitert ist");
}
QString unbekannteAntwort(unsigned code) {
    return QStringLiteral("das Desktop-Portal die unbekannte Antwort %1 gegeben hat").arg(code);
}
QString keineFarbe() {
    return QStringLiteral("das Desktop-Portal keine Farbe geliefert hat");
}
QString ungueltigeFarbe() {
    return QStringLiteral("das Desktop-Portal eine ungültige Farbe geliefert hat");
}
QString verlassen() {
    return QStringLiteral("das Desktop-Portal während der Farbwahl beendet wurde");
}
QString auswahlZuLang() {
    return QStringLiteral("die Farbwahl nicht rechtzeitig beendet wurde");
}
QString laeuftSchon() {
    return QStringLiteral("schon eine Farbwahl läuft");
}

// What a D-Bus error says about the portal. `eigenschaft`: the error answers Properties.Get, where an unknown
// interface comes back as InvalidArgs ("No such interface").
QString fehlerGrund(const QDBusError& fehler, bool eigenschaft) {
    // Maps error types to reasons. `eigenschaft` decides whether an unknown interface means there
    // is no Screenshot interface or no colour picker.
    switch (fehler.type()) {
    case QDBusError::Disconnected:
        return keinBus();
    case QDBusError::ServiceUnknown:
        return keinPortal();
    case QDBusError::NoReply:
    case QDBusError::Timeout:
    case QDBusError::TimedOut:
        return keineAntwort();
    case QDBusError::UnknownInterface:
    case QDBusError::UnknownObject:
    case QDBusError::UnknownMethod:
    case QDBusError::UnknownProperty:
        return eigenschaft ? keineSchnittstelle() : keineFarbwahl();
    // InvalidArgs means a missing interface only for Properties.Get; for PickColor it falls
    // through to the generic reason below.
    case QDBusError::InvalidArgs:
        if (eigenschaft)
            return keineSchnittstelle();
        break;
    default:
        break;
    }
    // No owner, or the bus could not start the portal on demand.
    if (fehler.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
        fehler.name().startsWith(QLatin1String("org.freedesktop.DBus.Error.Spawn.")))
        return keinPortal();
    // Any other error keeps its D-Bus name in the reason, so the user sees what the portal
    // actually reported.
    return portalFehler(fehler);
}

// Sends a call and waits for its answer (at most `frist`, then a NoReply error) with a local event loop, so
// that the program, and whatever else lives on this thread, keeps running.
QDBusMessage aufrufen(const QDBusConnection& verbindung, const QDBusMessage& aufruf,
                      std::chrono::milliseconds frist) {
    // The timeout in milliseconds goes to Qt. When it runs out, the reply becomes a NoReply error
    // instead of a hang.
    QDBusPendingCall anstehend = verbindung.asyncCall(aufruf, static_cast<int>(frist.count()));
    if (!anstehend.isFinished()) {
        QEventLoop schleife;
        QDBusPendingCallWatcher beobachter(anstehend);
        QObject::connect(&beobachter, &QDBusPendingCallWatcher::finished, &schleife, &QEventLoop::quit);
        // Checked again once the watcher exists, so the loop is entered only while the reply is
        // still pending.
        if (!anstehend.isFinished())
            schleife.exec();
    }
    return anstehend.reply();
}

// The colour of a successful answer: `(ddd)`, red, green and blue in 0..1.
PortalErgebnis farbeLesen(const QVariant& wert) {
    // Rejects anything that is not a structure of three doubles before reading it.
    if (wert.metaType() != QMetaType::fromType<QDBusArgument>())
        return PortalErgebnis::fehler(ungueltigeFarbe());
    const QDBusArgument argument = wert.value<QDBusArgument>();
    if (argument.currentSignature() != QLatin1String("(ddd)"))
        return PortalErgebnis::fehler(ungueltigeFarbe());
    double anteile[3] = {0, 0, 0};
    argument.beginStructure();
    argument >> anteile[0] >> anteile[1] >> anteile[2];
    argument.endStructure();
    int werte[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        // Non-finite values are rejected before clamping, because std::clamp does not bring NaN
        // into range.
        if (!std::isfinite(anteile[i]))
            return PortalErgebnis::fehler(ungueltigeFarbe());
        // Scales 0..1 to 0..255 with rounding. For example, 0.5 gives 127.5 and rounds to 128, and
        // 1.2 is clamped to 1 and gives 255.
        werte[i] = static_cast<int>(std::lround(std::clamp(anteile[i], 0.0, 1.0) * 255.0));
    }
    return PortalErgebnis::farbe(werte[0], werte[1], werte[2]);
}

// Request.Response(u response, a{sv} results).
PortalErgebnis antwortLesen(const QDBusMessage& signal) {
    const QList<QVariant> argumente = signal.arguments();
    if (argumente.size() != 2 || argumente[0].metaType() != QMetaType::fromType<uint>())
        return PortalErgebnis::fehler(unverstaendlich());
    const uint code = argumente[0].toUInt();
    // The portal's response codes: 0 success, 1 cancelled by the user, 2 ended otherwise; anything
    // else is unknown.
    if (code == 1)
        return PortalErgebnis::abgebrochen();
    if (code == 2)
        return PortalErgebnis::fehler(gescheitert());
    if (code != 0)
        return PortalErgebnis::fehler(unbekannteAntwort(code));

    if (argumente[1].metaType() != QMetaType::fromType<QDBusArgument>())
        return PortalErgebnis::fehler(unverstaendlich());
    const QDBusArgument ergebnisse = argumente[1].value<QDBusArgument>();
    if (ergebnisse.currentSignature() != QLatin1String("a{sv}"))
        return PortalErgebnis::fehler(unverstaendlich());
    QVariantMap felder;
    ergebnisse >> felder;
    // A success without a "color" entry is an error, not a black colour.
    const auto farbe = felder.constFind(QStringLiteral("color"));
    if (farbe == felder.constEnd())
        return PortalErgebnis::fehler(keineFarbe());
    return farbeLesen(farbe.value());
}

// A random 32-bit number as eight hex digits plus a counter, for example "tintora_00a1b2c3_1". The
// counter keeps tokens within one run distinct even if the random part repeats. Underscores and
// hex digits are valid in an object path element.
QString neuesToken() {
    static unsigned zaehler = 0;
    return QStringLiteral("tintora_%1_%2")
        .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
        .arg(++zaehler);
}

} // namespace

// One pick in flight: the Response subscription, and the outcome once there is one.
class PortalAnfrage : public QObject {
    Q_OBJECT
public:
    PortalAnfrage(const QDBusConnection& verbindung, QEventLoop& schleife)
        : verbindung_(verbindung), schleife_(schleife) {}
    ~PortalAnfrage() override { abbestellen(); }

    // Drops any earlier subscription first, so at most one Response subscription exists. pfad_ is
    // set only when subscribing succeeded.
    bool abonnieren(const QString& pfad) {
        abbestellen();
        if (!verbindung_.connect(Dienst, pfad, Anfrageschnittstelle, QStringLiteral("Response"), this,
                                 SLOT(antwort(QDBusMessage))))
            return false;
        pfad_ = pfad;
        return true;
    }

    // The answer to PickColor: the request's handle, or an error.
    void handleErhalten(const QDBusPendingCall& anstehend) {
        // The Response signal may already have ended the request before the reply to PickColor
        // arrives; the late reply is then ignored.
        if (fertig_)
            return;
        const QDBusMessage antwort = anstehend.reply();
        if (antwort.type() == QDBusMessage::ErrorMessage) {
            beenden(PortalErgebnis::fehler(fehlerGrund(QDBusError(antwort), false)));
            return;
        }
        const QList<QVariant> argumente = antwort.arguments();
        if (argumente.size() != 1 || argumente[0].metaType() != QMetaType::fromType<QDBusObjectPath>()) {
            beenden(PortalErgebnis::fehler(unverstaendlich()));
            return;
        }
        // An older portal makes up its own handle: follow it.
        const QString handle = argumente[0].value<QDBusObjectPath>().path();
        // Moves the subscription to the returned handle. If that fails, no answer could ever be
        // received, so the pick ends.
        if (handle != pfad_ && !abonnieren(handle))
            beenden(PortalErgebnis::fehler(unverstaendlich()));
    }

    // Asks the portal to end the request (its dialog closes); no answer is awaited.
    void schliessen() {
        if (pfad_.isEmpty())
            return;
        QDBusMessage aufruf =
            QDBusMessage::createMethodCall(Dienst, pfad_, Anfrageschnittstelle, QStringLiteral("Close"));
        // Closing must not start a portal that has already left the bus.
        aufruf.setAutoStartService(false);
        verbindung_.send(aufruf);
    }

    // The first outcome wins: later signals, timer shots or replies are ignored. Unsubscribing and
    // quitting the loop happen exactly once.
    void beenden(const PortalErgebnis& ergebnis) {
        if (fertig_)
            return;
        fertig_ = true;
        ergebnis_ = ergebnis;
        abbestellen();
        schleife_.quit();
    }

    bool fertig() const { return fertig_; }
    const PortalErgebnis& ergebnis() const { return ergebnis_; }

public Q_SLOTS:
    void antwort(const QDBusMessage& signal) { beenden(antwortLesen(signal)); }

private:
    void abbestellen() {
        if (pfad_.isEmpty())
            return;
        verbindung_.disconnect(Dienst, pfad_, Anfrageschnittstelle, QStringLiteral("Response"), this,
                               SLOT(antwort(QDBusMessage)));
        pfad_.clear();
    }

    // Holds the connection by value. The loop is only referenced and must outlive this object;
    // farbeWaehlen owns both on its stack.
    QDBusConnection verbindung_;
    QEventLoop& schleife_;
    QString pfad_;
    bool fertig_ = false;
    PortalErgebnis ergebnis_;
};

PortalFarbwahl::PortalFarbwahl(QDBusConnection verbindung) : verbindung_(std::move(verbindung)) {}

// For example, the unique name ":1.42" and the token "t" give
// "/org/freedesktop/portal/desktop/request/1_42/t".
QString PortalFarbwahl::anfragePfad(const QString& eindeutigerName, const QString& token) {
    QString sender = eindeutigerName;
    if (sender.startsWith(QLatin1Char(':')))
        sender.remove(0, 1);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
}

PortalPruefung PortalFarbwahl::pruefen() const {
    // Without a bus no call is made; the version stays 0.
    if (!verbindung_.isConnected())
        return {false, 0, keinBus()};
    QDBusMessage aufruf = QDBusMessage::createMethodCall(
        Dienst, Objekt, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    aufruf << QString(Bildschirmfoto) << QStringLiteral("version");
    const QDBusMessage antwort = aufrufen(verbindung_, aufruf, antwortfrist_);
    if (antwort.type() == QDBusMessage::ErrorMessage)
        return {false, 0, fehlerGrund(QDBusError(antwort), true)};

    const QList<QVariant> argumente = antwort.arguments();
    // Properties.Get answers with one variant, which must wrap an unsigned number.
    if (argumente.size() != 1 || argumente[0].metaType() != QMetaType::fromType<QDBusVariant>())
        return {false, 0, unlesbareVersion()};
    const QVariant wert = argumente[0].value<QDBusVariant>().variant();
    if (wert.metaType() != QMetaType::fromType<uint>())
        return {false, 0, unlesbareVersion()};
    const unsigned version = wert.toUInt();
    // Version 1 is reported as unusable but keeps its number, so the reason can name it.
    if (version < 2)
        return {false, version, zuAlteVersion(version)};
    return {true, version, {}};
}

PortalErgebnis PortalFarbwahl::farbeWaehlen(const QString& elternfenster) {
    if (!verbindung_.isConnected())
        return PortalErgebnis::fehler(keinBus());
    // The local event loop lets the program's events in, a second pick among them.
    if (laeuft_)
        return PortalErgebnis::fehler(laeuftSchon());
    laeuft_ = true;
    // Clears laeuft_ on every return below, including the early error returns.
    struct Ende {
        bool& laeuft;
        ~Ende() { laeuft = false; }
    } ende{laeuft_};

    QEventLoop schleife;
    PortalAnfrage anfrage(verbindung_, schleife);

    // Subscribe to the answer before asking: the portal may answer before its reply to the call arrives.
    const QString token = neuesToken();
    // If the subscription cannot be made, this is reported like a missing bus.
    if (!anfrage.abonnieren(anfragePfad(verbindung_.baseService(), token)))
        return PortalErgebnis::fehler(keinBus());

    // The portal leaving the bus ends the pick at once; no answer could follow.
    QDBusServiceWatcher waechter(Dienst, verbindung_, QDBusServiceWatcher::WatchForUnregistration);
    QObject::connect(&waechter, &QDBusServiceWatcher::serviceUnregistered, &anfrage,
                     [&anfrage] { anfrage.beenden(PortalErgebnis::fehler(verlassen())); });

    QDBusMessage aufruf =
        QDBusMessage::createMethodCall(Dienst, Objekt, Bildschirmfoto, QStringLiteral("PickColor"));
    aufruf << elternfenster << QVariantMap{{QStringLiteral("handle_token"), token}};
    // The watcher is parented to the request, so it is deleted with it. Its handler runs only
    // while the request exists.
    auto* beobachter = new QDBusPendingCallWatcher(
        verbindung_.asyncCall(aufruf, static_cast<int>(antwortfrist_.count())), &anfrage);
    QObject::connect(beobachter, &QDBusPendingCallWatcher::finished, &anfrage,
                     [&anfrage](QDBusPendingCallWatcher* w) { anfrage.handleErhalten(*w); });

    QTimer frist;
    // Without a pick time set, only the user, the portal or the bus can end the wait.
    if (auswahlfrist_) {
        frist.setSingleShot(true);
        QObject::connect(&frist, &QTimer::timeout, &anfrage, [&anfrage] {
            anfrage.schliessen();
            anfrage.beenden(PortalErgebnis::fehler(auswahlZuLang()));
        });
        frist.start(*auswahlfrist_);
    }

    // The loop starts only when no outcome is in yet: a quit before exec has no effect, and exec
    // would then wait forever.
    if (!anfrage.fertig())
        schleife.exec();
    return anfrage.ergebnis();
}

QString portalElternfenster(const QString& plattform, unsigned long long fensterId) {
    // Any platform other than X11, or a window without an id, gets the empty name.
    if (plattform != QLatin1String("xcb") || fensterId == 0)
        return {};
    // The id in lowercase hex without padding; for example, 255 gives "x11:ff".
    return QStringLiteral("x11:%1").arg(fensterId, 0, 16);
}

} // namespace tintora

#include "portal_farbwahl.moc"
