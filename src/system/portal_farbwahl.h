#pragma once
// The desktop's own colour picker, reached through the xdg-desktop-portal over D-Bus
// (org.freedesktop.portal.Screenshot.PickColor). The only way to read a colour from the screen on Wayland;
// on X11 it is the desktop's picker where the desktop has one.
//
// Nothing here touches the bus until it is asked: the program does not look for the portal at start.
#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <optional>

namespace tintora {

// Whether the portal's colour picker can be used. `grund` is a German clause without a capital and full stop,
// for the caller's sentence ("..., weil <grund>."): empty when usable.
struct PortalPruefung {
    bool nutzbar = false;
    unsigned version = 0; // the Screenshot interface's version, 0 when it could not be read
    QString grund;
};

// The outcome of one pick. `grund` (only for Fehler) is a clause as in PortalPruefung.
struct PortalErgebnis {
    enum class Art {
        Farbe,       // rot, gruen, blau in 0..255
        Abgebrochen, // the user cancelled the picker: not an error
        Fehler,      // the picker could not be used or answered something unusable
    };
    Art art = Art::Fehler;
    int rot = 0;
    int gruen = 0;
    int blau = 0;
    QString grund;

    static PortalErgebnis farbe(int r, int g, int b) { return {Art::Farbe, r, g, b, {}}; }
    static PortalErgebnis abgebrochen() { return {Art::Abgebrochen, 0, 0, 0, {}}; }
    static PortalErgebnis fehler(const QString& grund) { return {Art::Fehler, 0, 0, 0, grund}; }
};

class PortalFarbwahl {
public:
    explicit PortalFarbwahl(QDBusConnection verbindung = QDBusConnection::sessionBus());

    // Asks the portal for the Screenshot interface's version (PickColor needs 2 or later). Waits at most the
    // answer time (the portal may be started on demand), running the event loop meanwhile.
    PortalPruefung pruefen() const;

    // Lets the user pick a colour with the portal's picker. Returns when the user has picked or cancelled,
    // the portal failed or left the bus, or the pick time (when set) ran out. Blocks the caller, but runs a
    // local event loop, so the program keeps painting and answering meanwhile.
    //
    // `elternfenster` names the window the picker belongs to: "x11:<window id in hex>" on X11, "" when there
    // is no window or it cannot be named (Wayland); see portalElternfenster().
    PortalErgebnis farbeWaehlen(const QString& elternfenster);

    // How long a call to the portal may take to be answered (default 5 s, well under D-Bus's usual 25 s).
    void setzeAntwortfrist(std::chrono::milliseconds frist) { antwortfrist_ = frist; }
    // How long the user may take to pick: unlimited by default (the user is choosing); then the request is
    // closed and the pick ends with an error.
    void setzeAuswahlfrist(std::optional<std::chrono::milliseconds> frist) { auswahlfrist_ = frist; }

    // The handle path the portal will use for a request with this token from this connection:
    // /org/freedesktop/portal/desktop/request/SENDER/TOKEN, SENDER being the connection's unique name without
    // the ':' and with '.' as '_'.
    static QString anfragePfad(const QString& eindeutigerName, const QString& token);

private:
    QDBusConnection verbindung_;
    std::chrono::milliseconds antwortfrist_{5000};
    std::optional<std::chrono::milliseconds> auswahlfrist_;
    bool laeuft_ = false;
};

// The parent window as the portal wants it: "x11:<hex id>" on the X11 platform ("xcb") for a window that has
// an id, else "".
QString portalElternfenster(const QString& plattform, unsigned long long fensterId);

} // namespace tintora
