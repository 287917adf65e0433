// Saves a picture of the whole X screen as a PNG file. scripts/run.sh uses it to show the program on a
// machine without a display, where the program runs under a virtual X server.
//
//   tintora_bildschirmfoto [--fenster] DATEI.png
//
// --fenster saves only what is drawn: the smallest rectangle that holds every pixel whose colour differs from
// the screen's bottom right corner (the empty screen beside a window placed at the top left).
//
// Exit status: 0 saved, and the screen shows something; 3 saved, but the screen is still one plain colour
// (nothing drawn yet); 1 the screen could not be read or the file not written; 2 wrong call.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

// True when the picture holds more than one colour, that is when a window has been drawn on the screen.
bool zeigtEtwas(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    if (rgb.isNull()) {
        return false;
    }
    const QRgb erste = rgb.pixel(0, 0);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (zeile[x] != erste) {
                return true;
            }
        }
    }
    return false;
}

// The smallest rectangle holding every pixel of another colour than the bottom right corner; empty when none.
QRect gezeichnet(const QImage& bild) {
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    const QRgb leer = rgb.pixel(rgb.width() - 1, rgb.height() - 1);
    int links = rgb.width(), oben = rgb.height(), rechts = -1, unten = -1;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if (zeile[x] != leer) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
                oben = std::min(oben, y);
                unten = std::max(unten, y);
            }
        }
    }
    return rechts < 0 ? QRect() : QRect(QPoint(links, oben), QPoint(rechts, unten));
}

} // namespace

int main(int argc, char* argv[]) {
    // The picture is taken from the X server named by DISPLAY, whatever platform the caller has set.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    QStringList argumente = QGuiApplication::arguments();
    argumente.removeFirst();
    const bool nurFenster = !argumente.isEmpty() && argumente.first() == QStringLiteral("--fenster");
    if (nurFenster)
        argumente.removeFirst();
    if (argumente.size() != 1 || argumente.first().isEmpty()) {
        std::fprintf(stderr, "Aufruf: tintora_bildschirmfoto [--fenster] DATEI.png\n");
        return 2;
    }
    const QString datei = argumente.first();

    QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr) {
        std::fprintf(stderr, "tintora_bildschirmfoto: kein Bildschirm\n");
        return 1;
    }
    QImage bild = bildschirm->grabWindow(0).toImage();
    if (bild.isNull()) {
        std::fprintf(stderr, "tintora_bildschirmfoto: der Bildschirm ließ sich nicht lesen\n");
        return 1;
    }
    const bool etwasDa = zeigtEtwas(bild);
    if (nurFenster && etwasDa)
        bild = bild.copy(gezeichnet(bild));
    if (!bild.save(datei, "PNG")) {
        std::fprintf(stderr, "tintora_bildschirmfoto: %s ließ sich nicht schreiben\n", qPrintable(datei));
        return 1;
    }
    return etwasDa ? 0 : 3;
}
