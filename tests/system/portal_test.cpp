// The portal's colour picker, against a scripted portal on a private session bus (see portal_attrappe.h). The
// program runs under dbus-run-session with a bus that can start no real portal (portal_bus.conf).
#include "portal_attrappe.h"
#include "system/bildschirmfarbe.h"
#include "system/portal_farbwahl.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QRegularExpression>
#include <QTimer>
#include <cstdio>
#include <gtest/gtest.h>
#include <limits>
#include <memory>

using namespace std::chrono_literals;

namespace tintora {

// Google Test finds this printer by searching the namespace of the argument's type. That is why it
// sits outside the anonymous namespace. With it, a failed EXPECT_PRED2 prints the kind, the three
// channels and the quoted reason.
void PrintTo(const PortalErgebnis& e, std::ostream* os) {
    // Any kind other than Farbe and Abgebrochen prints as "Fehler".
    const char* art = e.art == PortalErgebnis::Art::Farbe         ? "Farbe"
                      : e.art == PortalErgebnis::Art::Abgebrochen ? "Abgebrochen"
                                                                  : "Fehler";
    *os << art << " " << e.rot << " " << e.gruen << " " << e.blau << " \"" << e.grund.toStdString() << "\"";
}

namespace {

// Field-by-field equality for EXPECT_PRED2. The reason text takes part, so a result of the right
// kind with a differently worded reason still fails.
bool gleich(const PortalErgebnis& a, const PortalErgebnis& b) {
    return a.art == b.art && a.rot == b.rot && a.gruen == b.gruen && a.blau == b.blau && a.grund == b.grund;
}

// Reasons shared by several tables below. They are compared whole, so changing a wording in the
// picker means changing it here too.
const QString KeinBus = QStringLiteral("keine Verbindung zum Sitzungsbus (D-Bus) besteht");
const QString KeinPortal =
    QStringLiteral("kein Desktop-Portal (xdg-desktop-portal) auf dem Sitzungsbus läuft");
const QString KeineSchnittstelle =
    QStringLiteral("das Desktop-Portal keine Bildschirmfoto-Schnittstelle anbietet");
const QString KeineAntwort = QStringLiteral("das Desktop-Portal nicht rechtzeitig geantwortet hat");
const QString UngueltigeFarbe = QStringLiteral("das Desktop-Portal eine ungültige Farbe geliefert hat");

// Where the scripted portal is: on the bus, not there at all, or no bus for the picker.
enum class Lage { MitPortal, OhnePortal, OhneBus };

// Each table case calls einrichten, which builds a fresh picker, and resets attrappe_ at its end
// so the next case can start a scripted portal with its own script.
class PortalTest : public ::testing::Test {
protected:
    // With Lage::MitPortal the scripted portal starts before the picker is made, so it is already
    // on the bus. OhnePortal starts none. OhneBus gives the picker a connection of its own.
    void einrichten(Lage lage, const PortalSkript& skript) {
        if (lage == Lage::MitPortal) {
            attrappe_ = std::make_unique<PortalAttrappe>(skript);
            // ASSERT_TRUE inside a helper returns only from einrichten. The test still fails, but
            // the calling test goes on and may report more failures after it.
            ASSERT_TRUE(attrappe_->bereit());
        }
        if (lage == Lage::OhneBus) {
            // A bus address that leads nowhere: the connection exists but is not connected.
            wahl_ = std::make_unique<PortalFarbwahl>(QDBusConnection::connectToBus(
                QStringLiteral("unix:path=/nonexistent/tintora-bus"), "ohne_bus"));
        } else {
            wahl_ = std::make_unique<PortalFarbwahl>();
        }
        // Every wait is bounded, so that a fault ends the test instead of hanging it.
        wahl_->setzeAntwortfrist(2s);
        // Both deadlines are set anew for each case. The timeout tests shorten one of them after
        // calling einrichten, so their change is not overwritten.
        wahl_->setzeAuswahlfrist(5s);
    }

    // Stays empty for OhnePortal and OhneBus; reset at the end of every table case.
    std::unique_ptr<PortalAttrappe> attrappe_;
    // Replaced by the next einrichten, which destroys the previous case's picker.
    std::unique_ptr<PortalFarbwahl> wahl_;
};

// Runs the event loop until `bedingung` holds, at most two seconds.
template <typename Bedingung> bool bisZu(Bedingung bedingung) {
    // processEvents with a 10 ms budget keeps each round short, so the condition is checked often
    // within the two seconds.
    const QDeadlineTimer frist(2000);
    while (!bedingung() && !frist.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Checked once more after the loop, so a condition that became true in the last round still
    // counts.
    return bedingung();
}

// --- Whether the picker can be used
// ---------------------------------------------------------------------------

struct PruefFall {
    const char* name;
    Lage lage;
    PortalSkript::Schnittstelle schnittstelle;
    // The version the scripted portal reports. A QString instead of an unsigned stands for an
    // unreadable version.
    QVariant version;
    bool nutzbar;
    // The version pruefen should report: 0 where none is readable or no portal answered, and 1
    // even though version 1 is unusable.
    unsigned erwarteteVersion;
    // The whole expected reason, empty for the usable cases.
    QString grund;
};

TEST_F(PortalTest, PruefenUnterscheidetJedenGrund) {
    using S = PortalSkript::Schnittstelle;
    // Cases with a portal differ only in interface and version. In the last two, no portal
    // answers, so those fields keep plain values.
    const PruefFall faelle[] = {
        {"Version 2", Lage::MitPortal, S::Da, QVariant(2u), true, 2, {}},
        {"Version 4", Lage::MitPortal, S::Da, QVariant(4u), true, 4, {}},
        {"Version 1", Lage::MitPortal, S::Da, QVariant(1u), false, 1,
         QStringLiteral("das Desktop-Portal nur Version 1 der Bildschirmfoto-Schnittstelle anbietet und die "
                        "Farbwahl erst ab Version 2 möglich ist")},
        {"Version als Text", Lage::MitPortal, S::Da, QVariant(QStringLiteral("2")), false, 0,
         QStringLiteral("das Desktop-Portal keine lesbare Version der Bildschirmfoto-Schnittstelle meldet")},
        {"Schnittstelle fehlt", Lage::MitPortal, S::Fehlt, QVariant(2u), false, 0, KeineSchnittstelle},
        {"Schnittstelle unbekannt", Lage::MitPortal, S::Unbekannt, QVariant(2u), false, 0,
         KeineSchnittstelle},
        {"kein Portal", Lage::OhnePortal, S::Da, QVariant(2u), false, 0, KeinPortal},
        {"kein Bus", Lage::OhneBus, S::Da, QVariant(2u), false, 0, KeinBus},
    };
    for (const PruefFall& fall : faelle) {
        // Names the case in every failure message of this round.
        SCOPED_TRACE(fall.name);
        PortalSkript skript;
        skript.schnittstelle = fall.schnittstelle;
        skript.version = fall.version;
        einrichten(fall.lage, skript);
        const PortalPruefung pruefung = wahl_->pruefen();
        EXPECT_EQ(pruefung.nutzbar, fall.nutzbar);
        EXPECT_EQ(pruefung.version, fall.erwarteteVersion);
        // Compared as std::string so that gtest prints a readable difference.
        EXPECT_EQ(pruefung.grund.toStdString(), fall.grund.toStdString());
        // Ends this case's scripted portal before the next case starts one with another script.
        attrappe_.reset();
    }
}

// The portal never answers the version query. With the answer deadline cut to 300 ms, pruefen must
// return KeineAntwort instead of blocking.
TEST_F(PortalTest, PruefenWartetNichtUnbegrenztAufEinStummesPortal) {
    PortalSkript skript;
    skript.schnittstelle = PortalSkript::Schnittstelle::Stumm;
    einrichten(Lage::MitPortal, skript);
    // Set after einrichten, which would otherwise reset it to two seconds.
    wahl_->setzeAntwortfrist(300ms);
    const PortalPruefung pruefung = wahl_->pruefen();
    EXPECT_FALSE(pruefung.nutzbar);
    EXPECT_EQ(pruefung.grund.toStdString(), KeineAntwort.toStdString());
}

// --- Picking
// --------------------------------------------------------------------------------------------------

struct WahlFall {
    const char* name;
    Lage lage;
    // Left at its default for OhnePortal and OhneBus, where no portal reads it.
    PortalSkript skript;
    PortalErgebnis erwartet;
};

// Script of a portal that ends the pick with Response code `code` and the results map. `wann`
// decides when that answer goes out, relative to the reply to the PickColor call.
PortalSkript antwort(uint code, const QVariantMap& ergebnisse,
                     PortalSkript::Antwort wann = PortalSkript::Antwort::NachAufruf) {
    PortalSkript s;
    s.code = code;
    s.ergebnisse = ergebnisse;
    s.antwort = wann;
    return s;
}

// Script whose portal answers the PickColor call with the D-Bus error `name`. In the table,
// UnknownMethod maps to a reason of its own, and NotAllowed to a reason that quotes the name.
PortalSkript fehlerAntwort(const QString& name) {
    PortalSkript s;
    s.fehlerName = name;
    return s;
}

PortalSkript anderesHandle() {
    // An older portal names its own handle; it answers there only (again and again, so that the answer is
    // not lost while the picker moves its subscription).
    PortalSkript s = antwort(0, mitFarbe(dddFarbe(0.2, 0.4, 0.6)), PortalSkript::Antwort::Wiederholt);
    // This path does not end in the picker's handle_token. The answer therefore reaches only a
    // picker that listens on the handle the call returned.
    s.handle = QStringLiteral("/org/freedesktop/portal/desktop/request/anders/eigenes_handle");
    return s;
}

// Script of a portal that leaves the bus during the pick instead of answering.
PortalSkript verlaesstDenBus() {
    PortalSkript s;
    s.verlassen = true;
    return s;
}

TEST_F(PortalTest, FarbeWaehlenLiestJedeAntwort) {
    // NaN and both infinities must each give UngueltigeFarbe, not a clamped channel.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double unendlich = std::numeric_limits<double>::infinity();
    using A = PortalSkript::Antwort;
    // 0.2, 0.4 and 0.6 times 255 give 51, 102 and 153. Rounding case: 0.998·255 = 254.49 → 254;
    // 0.002·255 = 0.51 → 1, where cutting off would give 0; 0.5·255 = 127.5 → 128. Out-of-range
    // values are clamped: 1.5 → 255, −0.25 → 0, 7.0 → 255. Response codes follow the portal
    // Request interface: 0 success, 1 cancelled, 2 ended otherwise. Code 7 must win over an
    // attached colour. Only three doubles count as a colour. A results map whose only key is
    // "colour" lacks the key mitFarbe sets.
    const WahlFall faelle[] = {
        {"Farbe", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.2, 0.4, 0.6))),
         PortalErgebnis::farbe(51, 102, 153)},
        {"Farbe noch vor der Antwort auf den Aufruf", Lage::MitPortal,
         antwort(0, mitFarbe(dddFarbe(0.2, 0.4, 0.6)), A::VorAufrufantwort),
         PortalErgebnis::farbe(51, 102, 153)},
        {"Farbe unter einem anderen Handle", Lage::MitPortal, anderesHandle(),
         PortalErgebnis::farbe(51, 102, 153)},
        {"gerundet, nicht abgeschnitten", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.998, 0.002, 0.5))),
         PortalErgebnis::farbe(254, 1, 128)},
        {"Grenzen", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.0, 1.0, 0.0))),
         PortalErgebnis::farbe(0, 255, 0)},
        {"ausserhalb von 0..1 begrenzt", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(1.5, -0.25, 7.0))),
         PortalErgebnis::farbe(255, 0, 255)},
        {"abgebrochen", Lage::MitPortal, antwort(1, {}), PortalErgebnis::abgebrochen()},
        {"anders beendet", Lage::MitPortal, antwort(2, {}),
         PortalErgebnis::fehler(QStringLiteral("die Farbwahl des Desktop-Portals gescheitert ist"))},
        {"unbekannter Code", Lage::MitPortal, antwort(7, mitFarbe(dddFarbe(0.2, 0.4, 0.6))),
         PortalErgebnis::fehler(QStringLiteral("das Desktop-Portal die unbekannte Antwort 7 gegeben hat"))},
        {"NaN", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.2, nan, 0.6))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"unendlich", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(unendlich, 0.4, 0.6))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"minus unendlich", Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.2, 0.4, -unendlich))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"ganze Zahlen", Lage::MitPortal, antwort(0, mitFarbe(struktur({51, 102, 153}))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"zwei Anteile", Lage::MitPortal, antwort(0, mitFarbe(struktur({0.2, 0.4}))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"vier Anteile", Lage::MitPortal, antwort(0, mitFarbe(struktur({0.2, 0.4, 0.6, 1.0}))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"Text", Lage::MitPortal, antwort(0, mitFarbe(QStringLiteral("#336699"))),
         PortalErgebnis::fehler(UngueltigeFarbe)},
        {"keine Farbe", Lage::MitPortal, antwort(0, {{QStringLiteral("colour"), dddFarbe(0.2, 0.4, 0.6)}}),
         PortalErgebnis::fehler(QStringLiteral("das Desktop-Portal keine Farbe geliefert hat"))},
        {"Fehlerantwort", Lage::MitPortal,
         fehlerAntwort(QStringLiteral("org.freedesktop.portal.Error.NotAllowed")),
         PortalErgebnis::fehler(QStringLiteral(
             "das Desktop-Portal mit dem Fehler „org.freedesktop.portal.Error.NotAllowed“ geantwortet hat"))},
        {"ohne PickColor", Lage::MitPortal,
         fehlerAntwort(QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod")),
         PortalErgebnis::fehler(QStringLiteral("das Desktop-Portal keine Farbwahl anbietet"))},
        {"Portal verlässt den Bus", Lage::MitPortal, verlaesstDenBus(),
         PortalErgebnis::fehler(QStringLiteral("das Desktop-Portal während der Farbwahl beendet wurde"))},
        {"kein Portal", Lage::OhnePortal, {}, PortalErgebnis::fehler(KeinPortal)},
        {"kein Bus", Lage::OhneBus, {}, PortalErgebnis::fehler(KeinBus)},
    };
    for (const WahlFall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        einrichten(fall.lage, fall.skript);
        // An empty string names no parent window.
        const PortalErgebnis ergebnis = wahl_->farbeWaehlen(QString());
        EXPECT_PRED2(gleich, ergebnis, fall.erwartet);
        // Every case with a portal, failures included, must make exactly one PickColor call: no
        // retry after an error, and no second call for an early answer or another handle.
        if (fall.lage == Lage::MitPortal) {
            EXPECT_EQ(attrappe_->pickAufrufe.size(), 1);
        }
        attrappe_.reset();
    }
}

TEST_F(PortalTest, FarbeWaehlenGibtFensterUndEinNeuesTokenMit) {
    einrichten(Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.2, 0.4, 0.6))));
    // x11:4a00007 is the form portalElternfenster gives an X11 window 0x4a00007 (see the last
    // test).
    EXPECT_PRED2(gleich, wahl_->farbeWaehlen(QStringLiteral("x11:4a00007")),
                 PortalErgebnis::farbe(51, 102, 153));
    EXPECT_PRED2(gleich, wahl_->farbeWaehlen(QString()), PortalErgebnis::farbe(51, 102, 153));

    // ASSERT, so the indexes below are valid.
    ASSERT_EQ(attrappe_->pickAufrufe.size(), 2);
    QStringList tokens;
    for (const QDBusMessage& aufruf : attrappe_->pickAufrufe) {
        // Signature sa{sv}: the parent window string, then the options map.
        ASSERT_EQ(aufruf.signature().toStdString(), "sa{sv}");
        // qdbus_cast unpacks the QDBusArgument holding the a{sv} map.
        const QVariantMap optionen = qdbus_cast<QVariantMap>(aufruf.arguments().at(1));
        const QString token = optionen.value(QStringLiteral("handle_token")).toString();
        // A token becomes one element of an object path.
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9_]+$")).match(token).hasMatch())
            << token.toStdString();
        tokens.append(token);
    }
    EXPECT_EQ(attrappe_->pickAufrufe[0].arguments().at(0).toString().toStdString(), "x11:4a00007");
    EXPECT_EQ(attrappe_->pickAufrufe[1].arguments().at(0).toString().toStdString(), "");
    // Each call needs a fresh token. Reusing one would give the second request the first request's
    // path.
    EXPECT_NE(tokens[0], tokens[1]);
}

TEST_F(PortalTest, ZuLangeAuswahlSchliesstDieAnfrage) {
    // Antwort::Keine: the portal never sends a Response, so only the pick deadline ends the wait.
    einrichten(Lage::MitPortal, antwort(0, {}, PortalSkript::Antwort::Keine));
    // Set after einrichten, which sets it to five seconds.
    wahl_->setzeAuswahlfrist(300ms);
    EXPECT_PRED2(gleich, wahl_->farbeWaehlen(QString()),
                 PortalErgebnis::fehler(QStringLiteral("die Farbwahl nicht rechtzeitig beendet wurde")));

    // The portal is told to close its picker, on the request's path.
    ASSERT_TRUE(bisZu([&] { return !attrappe_->geschlosseneAnfragen.isEmpty(); }));
    // The request path the picker closed must end in '/' followed by the handle_token of its one
    // PickColor call.
    const QVariantMap optionen = qdbus_cast<QVariantMap>(attrappe_->pickAufrufe.at(0).arguments().at(1));
    EXPECT_TRUE(attrappe_->geschlosseneAnfragen.at(0).endsWith(
        QLatin1Char('/') + optionen.value(QStringLiteral("handle_token")).toString()));
}

// The singleShot(0) can fire only while the first farbeWaehlen runs the event loop. has_value then
// proves the second call came in the middle of the first.
TEST_F(PortalTest, EineZweiteWahlWaehrendDerErstenWirdAbgelehnt) {
    einrichten(Lage::MitPortal, antwort(0, mitFarbe(dddFarbe(0.2, 0.4, 0.6))));
    std::optional<PortalErgebnis> zweite;
    QTimer::singleShot(0, [&] { zweite = wahl_->farbeWaehlen(QString()); });
    EXPECT_PRED2(gleich, wahl_->farbeWaehlen(QString()), PortalErgebnis::farbe(51, 102, 153));
    ASSERT_TRUE(zweite.has_value());
    EXPECT_PRED2(gleich, *zweite, PortalErgebnis::fehler(QStringLiteral("schon eine Farbwahl läuft")));
    // The rejected second call never reached the portal.
    EXPECT_EQ(attrappe_->pickAufrufe.size(), 1);
}

// --- The parent window
// ----------------------------------------------------------------------------------------

// The program's own way to a screen colour, as the menu and the command line take it: the portal first;
// without a usable one (here also without X11 for the loupe) a sentence that names the portal's reason.
TEST_F(PortalTest, BildschirmfarbeGehtZuerstZumPortal) {
    using Ergebnis = Bildschirmaufnahme::Ergebnis;
    struct Fall {
        const char* name;
        Lage lage;
        QVariant version;
        uint code;
        Ergebnis ergebnis;
        // A part of the reason. QString::contains with an empty string is true, so for an empty
        // part only the kind is checked.
        QString grundTeil;
    };
    const Fall faelle[] = {
        {"Farbe", Lage::MitPortal, QVariant(2u), 0, Ergebnis::Farbe, {}},
        {"Abbruch", Lage::MitPortal, QVariant(2u), 1, Ergebnis::Abgebrochen, {}},
        {"alte Version", Lage::MitPortal, QVariant(1u), 0, Ergebnis::Unmoeglich,
         QStringLiteral("weil das Desktop-Portal nur Version 1 der Bildschirmfoto-Schnittstelle anbietet")},
        {"kein Portal", Lage::OhnePortal, QVariant(2u), 0, Ergebnis::Unmoeglich,
         QStringLiteral("weil ") + KeinPortal},
        {"Antwort 2", Lage::MitPortal, QVariant(2u), 2, Ergebnis::Unmoeglich,
         QStringLiteral("weil die Farbwahl des Desktop-Portals gescheitert ist")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        PortalSkript skript;
        skript.version = fall.version;
        skript.code = fall.code;
        // Every case offers a colour in the results, so the Response code alone decides the
        // outcome.
        skript.ergebnisse = mitFarbe(dddFarbe(0.2, 0.4, 0.6));
        einrichten(fall.lage, skript);
        // wahl_ is not passed here; einrichten matters for the scripted portal it starts, or does
        // not start.
        const Bildschirmaufnahme a = bildschirmFarbeAufnehmen(nullptr);
        EXPECT_EQ(a.ergebnis, fall.ergebnis);
        if (fall.ergebnis == Ergebnis::Farbe) {
            EXPECT_EQ(std::make_tuple(a.rot, a.gruen, a.blau), std::make_tuple(51, 102, 153));
        }
        EXPECT_TRUE(a.grund.contains(fall.grundTeil)) << a.grund.toStdString();
        if (fall.ergebnis == Ergebnis::Unmoeglich) {
            // Every impossible case starts with this fixed sentence, followed by "weil" and the
            // portal's reason.
            EXPECT_TRUE(a.grund.startsWith(
                QStringLiteral("Die Farbe kann nicht vom Bildschirm aufgenommen werden, ")))
                << a.grund.toStdString();
        }
        attrappe_.reset();
    }
}

// Only platform "xcb" with a non-zero id gives "x11:" plus the id in lowercase hex without leading
// zeros: 0x4a00007 → "x11:4a00007", 0xffffffff → "x11:ffffffff". An id of 0 and every other
// platform give an empty string.
TEST(PortalElternfenster, NurEinX11FensterWirdBenannt) {
    struct Fall {
        const char* plattform;
        unsigned long long id;
        const char* erwartet;
    };
    const Fall faelle[] = {
        {"xcb", 0x4a00007, "x11:4a00007"}, {"xcb", 0xffffffffULL, "x11:ffffffff"}, {"xcb", 0, ""},
        {"wayland", 0x4a00007, ""},        {"offscreen", 0x4a00007, ""},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.plattform);
        EXPECT_EQ(portalElternfenster(QString::fromLatin1(fall.plattform), fall.id).toStdString(),
                  fall.erwartet);
    }
}

} // namespace
} // namespace tintora

int main(int argc, char** argv) {
    // The tests own org.freedesktop.portal.Desktop: never on the user's own session bus, where a real portal
    // may answer or be started.
    if (qEnvironmentVariable("TINTORA_PORTAL_TESTBUS") != QLatin1String("1")) {
        std::fprintf(stderr,
                     "Run through ctest, or: TINTORA_PORTAL_TESTBUS=1 dbus-run-session "
                     "--config-file=tests/system/portal_bus.conf -- %s\n",
                     argv[0]);
        // Exit code 2 keeps a wrong setup apart from RUN_ALL_TESTS, which returns 0 or 1.
        return 2;
    }
    // The picker, bisZu and the QtDBus connections need a QCoreApplication before any test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
