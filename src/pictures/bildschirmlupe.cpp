/*
 * Freezes every screen into a picture and runs a pick session over those pictures until a colour
 * is taken or the session is cancelled. The calls must come in order. Construction fills lagen_,
 * makes one Lupenfenster per picture with its index and places the pointer. zeigen then shows the
 * windows, waits until they are exposed, switches on X11 to pointer queries in the X server's
 * coordinates and grabs keyboard and pointer. warten finally runs a local loop until ende. Pointer
 * and key moves update the screen index, the pixel and any drag end and redraw the affected
 * windows. ende acts only once.
 */
#include "pictures/bildschirmlupe.h"

#include "pictures/lupenfenster.h"
#include "pictures/mittelwert.h"

#include <QCursor>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <xcb/xcb.h>

namespace tintora {

namespace {

// Lets the windows of this program finish what they draw before the screen is grabbed: a menu that has
// just closed over the window leaves its picture there until the window has painted the area again. A round
// trip to the X server brings every exposure it owes; the events are handled right after.
void bildschirmRuhigWerden() {
    // Events already queued are handled first, leaving out user input so that no click or key acts
    // before the grab.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The reply's content is not used; xcb allocates replies with malloc, hence the free.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* verbindung = x11->connection())
            std::free(xcb_get_input_focus_reply(verbindung, xcb_get_input_focus(verbindung), nullptr));
    }
    // Events are then handled for at least 10 ms in slices of up to 5 ms, so the exposures brought
    // by the round trip are painted before the screen is grabbed.
    QElapsedTimer uhr;
    uhr.start();
    do
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 5);
    while (uhr.elapsed() < 10);
}

} // namespace

// On X11 the pointer's place is asked of the X server, in physical pixels: Qt hands its mouse events on in
// whole logical pixels, which at 200 % would leave every second pixel out of reach.
class NativeMaus {
public:
    NativeMaus(xcb_connection_t* verbindung, std::vector<xcb_window_t> fenster)
        : verbindung_(verbindung), fenster_(std::move(fenster)),
          wurzel_(xcb_setup_roots_iterator(xcb_get_setup(verbindung)).data->root) {}

    // Where the X server has put each window, which covers its screen: the screen's top left.
    void vermessen(std::vector<Schirmbild>& bilder) const {
        // fenster_ holds the window ids in the order of the pictures, so index i names the same
        // screen in both. A failed query leaves that picture's native place as it was.
        for (std::size_t i = 0; i < fenster_.size() && i < bilder.size(); ++i) {
            auto* ort = xcb_translate_coordinates_reply(
                verbindung_, xcb_translate_coordinates(verbindung_, fenster_[i], wurzel_, 0, 0), nullptr);
            if (ort) {
                bilder[i].lage.nativX = ort->dst_x;
                bilder[i].lage.nativY = ort->dst_y;
                std::free(ort);
            }
        }
    }

    // The pointer's place now, in the X server's coordinates.
    std::optional<QPoint> zeiger() const {
        auto* antwort =
            xcb_query_pointer_reply(verbindung_, xcb_query_pointer(verbindung_, wurzel_), nullptr);
        if (!antwort)
            return std::nullopt;
        const QPoint ort(antwort->root_x, antwort->root_y);
        std::free(antwort);
        return ort;
    }

private:
    xcb_connection_t* verbindung_;
    std::vector<xcb_window_t> fenster_;
    xcb_window_t wurzel_;
};

// A screen whose grab fails or whose geometry is empty is skipped, so indices refer to this vector
// and not to QGuiApplication::screens(). The conversion to RGB32 gives four bytes per pixel, which
// auswahlFarbe passes on as the depth.
std::vector<Schirmbild> schirmeAufnehmen() {
    bildschirmRuhigWerden();
    std::vector<Schirmbild> bilder;
    for (QScreen* schirm : QGuiApplication::screens()) {
        const QRect g = schirm->geometry();
        QImage bild = schirm->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32);
        if (bild.isNull() || g.isEmpty())
            continue;
        bild.setDevicePixelRatio(1.0); // positions in the picture are physical pixels
        const Bildschirmlage lage{{double(g.x()), double(g.y()), double(g.width()), double(g.height())},
                                  bild.width(),
                                  bild.height()};
        bilder.push_back({schirm, std::move(bild), lage});
    }
    return bilder;
}

// lagen_ must be filled before the pointer is placed, because placing reads it.
Bildschirmlupe::Bildschirmlupe(std::vector<Schirmbild> bilder) : bilder_(std::move(bilder)) {
    lagenLesen();
    for (std::size_t i = 0; i < bilder_.size(); ++i)
        fenster_.push_back(std::make_unique<Lupenfenster>(*this, static_cast<int>(i)));
    // The first place comes from the logical cursor; on X11, zeigen refines it in native
    // coordinates.
    const QPoint zeiger = QCursor::pos();
    zeigerBei(QPointF(zeiger));
}

Bildschirmlupe::~Bildschirmlupe() {
    ende(std::nullopt);
}

void Bildschirmlupe::zeigen() {
    for (const auto& f : fenster_) {
        f->show();
        f->raise();
    }
    // The pointer and the keyboard can only be taken by a window the X server shows already.
    QElapsedTimer uhr;
    uhr.start();
    // Waits at most 2 s for every window to be exposed, then goes on regardless.
    const auto sichtbar = [this] {
        for (const auto& f : fenster_)
            if (!f->windowHandle() || !f->windowHandle()->isExposed())
                return false;
        return true;
    };
    while (!sichtbar() && uhr.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    if (fenster_.empty())
        return;
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* verbindung = x11->connection()) {
            std::vector<xcb_window_t> ids;
            for (const auto& f : fenster_)
                ids.push_back(static_cast<xcb_window_t>(f->winId()));
            nativeMaus_ = std::make_unique<NativeMaus>(verbindung, std::move(ids));
            // vermessen writes into bilder_, while lagen_ is only a copy of their places, so
            // lagen_ is read again before the pointer is placed anew.
            nativeMaus_->vermessen(bilder_);
            lagenLesen();
            zeigerBewegt(QCursor::pos());
        }
    }
    Lupenfenster* haupt = fenster_[static_cast<std::size_t>(schirm_)].get();
    haupt->activateWindow();
    haupt->setFocus(Qt::OtherFocusReason);
    haupt->grabKeyboard();
    haupt->grabMouse();
    // Named only now that keys and pointer reach the loupe: whatever waits for the window by its title (a
    // script, an accessibility tool) cannot send keys that the loupe would still miss.
    for (const auto& f : fenster_)
        f->setWindowTitle(QStringLiteral("Farbe vom Bildschirm aufnehmen"));
}

// If ende has already run, for instance during zeigen's event handling, no loop is started and the
// stored result is returned. schleife_ is a QPointer, so it clears when the loop goes out of
// scope.
std::optional<Anteile> Bildschirmlupe::warten() {
    if (!fertig_) {
        QEventLoop schleife;
        schleife_ = &schleife;
        schleife.exec();
    }
    return ergebnis_;
}

void Bildschirmlupe::zeigerBei(QPointF global) {
    if (const std::optional<int> neu = bildschirmBei(lagen_, global.x(), global.y()))
        stellen(*neu, physischerPunkt(lagen_[static_cast<std::size_t>(*neu)], global.x(), global.y()));
    // between screens the loupe stays where it was
}

// On X11 the X server's answer wins and global is ignored.
void Bildschirmlupe::zeigerBewegt(QPointF global) {
    if (nativeMaus_) {
        if (const std::optional<QPoint> ort = nativeMaus_->zeiger()) {
            nativBei(ort->x(), ort->y());
            return;
        }
    }
    zeigerBei(global);
}

void Bildschirmlupe::nativBei(int x, int y) {
    if (const std::optional<int> neu = bildschirmBeiNativ(lagen_, x, y))
        stellen(*neu, nativerPunkt(lagen_[static_cast<std::size_t>(*neu)], x, y));
}

// The drag's end follows the pointer only while it stays on the drag's screen, so the rectangle
// never spans two screens. When the screen changes, the windows of both the old and the new screen
// are updated.
void Bildschirmlupe::stellen(int schirm, Pixelpunkt punkt) {
    const int alt = schirm_;
    schirm_ = schirm;
    punkt_ = punkt;
    if (ziehen_ && ziehen_->schirm == schirm)
        ziehen_->ende = punkt;
    neuZeichnen(alt);
}

void Bildschirmlupe::lagenLesen() {
    lagen_.clear();
    for (const Schirmbild& b : bilder_)
        lagen_.push_back(b.lage);
}

// Keys never change the screen: schirm_ stays as it is and only the pixel moves.
void Bildschirmlupe::schrittMachen(int dx, int dy) {
    if (bilder_.empty())
        return;
    punkt_ = schritt(bilder_[static_cast<std::size_t>(schirm_)].lage, punkt_, dx, dy);
    if (ziehen_ && ziehen_->schirm == schirm_)
        ziehen_->ende = punkt_;
    neuZeichnen(schirm_);
}

// Partial notches are kept with their sign, and the division truncates toward zero: -200 gives one
// notch, -1, and leaves -80.
void Bildschirmlupe::rad(int achtelGrad) {
    radAnteil_ += achtelGrad;
    const int rasten = radAnteil_ / 120;
    radAnteil_ -= rasten * 120;
    if (rasten == 0)
        return;
    vergroesserung_ = vergroesserungNach(vergroesserung_, rasten);
    neuZeichnen(schirm_);
}

Anteile Bildschirmlupe::farbeAmPunkt() const {
    if (bilder_.empty())
        return {};
    const QRgb farbe = bilder_[static_cast<std::size_t>(schirm_)].bild.pixel(punkt_.x, punkt_.y);
    return {qRed(farbe), qGreen(farbe), qBlue(farbe)};
}

void Bildschirmlupe::setzeQuadrat(int seite) {
    // A side of 1 or less means the single pixel, for which auswahl gives nothing.
    seite_ = std::max(seite, 1);
    neuZeichnen(schirm_);
}

void Bildschirmlupe::ziehenBeginnen() {
    if (bilder_.empty())
        return;
    // Start and end are both the current pixel, so the rectangle is one pixel until the pointer
    // moves.
    ziehen_ = Ziehen{schirm_, punkt_, punkt_};
    neuZeichnen(schirm_);
}

std::optional<Bildschirmlupe::Auswahl> Bildschirmlupe::auswahl() const {
    if (bilder_.empty())
        return std::nullopt;
    Auswahl a;
    if (ziehen_) {
        a.schirm = ziehen_->schirm;
        const Pixelpunkt& s = ziehen_->start;
        const Pixelpunkt& e = ziehen_->ende;
        // Both corners lie inside: start (10, 5) and end (7, 8) give x 7, y 5, width 4 and height
        // 4.
        a.flaeche = {std::min(s.x, e.x), std::min(s.y, e.y), std::abs(e.x - s.x) + 1,
                     std::abs(e.y - s.y) + 1};
    } else if (seite_ > 1) {
        a.schirm = schirm_;
        // Side 4 at pixel (10, 10) starts at (8, 8) and covers 8 to 11 in each direction.
        a.flaeche = {punkt_.x - seite_ / 2, punkt_.y - seite_ / 2, seite_, seite_};
    } else {
        return std::nullopt;
    }
    const QImage& bild = bilder_[static_cast<std::size_t>(a.schirm)].bild;
    // The area is cut to the picture: an area at the edge shrinks, and one wholly outside becomes
    // empty.
    const QRect r = QRect(a.flaeche.x, a.flaeche.y, a.flaeche.breite, a.flaeche.hoehe) & bild.rect();
    a.flaeche = {r.x(), r.y(), r.width(), r.height()};
    return a;
}

Anteile Bildschirmlupe::auswahlFarbe() const {
    const std::optional<Auswahl> a = auswahl();
    if (!a)
        return farbeAmPunkt();
    const QImage& bild = bilder_[static_cast<std::size_t>(a->schirm)].bild; // Format_RGB32
    // Describes the RGB32 picture's memory to mittelwert by its bits, size, row length, height and
    // depth.
    const Mittelwertbild speicher{{bild.constBits(), static_cast<std::size_t>(bild.sizeInBytes()),
                                   static_cast<std::size_t>(bild.bytesPerLine()),
                                   static_cast<std::size_t>(bild.height()), bild.depth()},
                                  static_cast<std::size_t>(bild.width()),
                                  nullptr,
                                  0};
    const Pixelflaeche& f = a->flaeche;
    // When mittelwert gives no value, the chosen pixel's colour is taken.
    return mittelwert(speicher, {f.x, f.y, f.breite, f.hoehe}).value_or(farbeAmPunkt());
}

void Bildschirmlupe::nehmen() {
    if (!bilder_.empty())
        ende(auswahlFarbe());
}

void Bildschirmlupe::abbrechen() {
    ende(std::nullopt);
}

void Bildschirmlupe::neuZeichnen(int alterSchirm) {
    if (fenster_.empty())
        return;
    fenster_[static_cast<std::size_t>(alterSchirm)]->lupeAktualisieren();
    if (schirm_ != alterSchirm)
        fenster_[static_cast<std::size_t>(schirm_)]->lupeAktualisieren();
}

void Bildschirmlupe::ende(std::optional<Anteile> ergebnis) {
    // Only the first call counts, so the destructor running after nehmen keeps the taken colour.
    if (fertig_)
        return;
    fertig_ = true;
    ergebnis_ = ergebnis;
    for (const auto& f : fenster_) {
        f->releaseKeyboard();
        f->releaseMouse();
        f->hide();
    }
    // The loop is quit only while warten runs it; otherwise warten sees fertig_ and returns at
    // once.
    if (schleife_)
        schleife_->quit();
}

} // namespace tintora
