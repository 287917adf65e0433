// Saves a picture of the whole X screen as a PNG file. scripts/run.sh uses it to show the program on a
// machine without a display, where the program runs under a virtual X server.
//
//   tintora_bildschirmfoto DATEI.png
//
// Exit status: 0 saved, and the screen shows something; 3 saved, but the screen is still one plain colour
// (nothing drawn yet); 1 the screen could not be read or the file not written; 2 wrong call.

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QStringList>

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

} // namespace

int main(int argc, char* argv[]) {
    // The picture is taken from the X server named by DISPLAY, whatever platform the caller has set.
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);

    const QStringList argumente = QGuiApplication::arguments();
    if (argumente.size() != 2 || argumente.at(1).isEmpty()) {
        std::fprintf(stderr, "Aufruf: tintora_bildschirmfoto DATEI.png\n");
        return 2;
    }
    const QString datei = argumente.at(1);

    QScreen* bildschirm = QGuiApplication::primaryScreen();
    if (bildschirm == nullptr) {
        std::fprintf(stderr, "tintora_bildschirmfoto: kein Bildschirm\n");
        return 1;
    }
    const QImage bild = bildschirm->grabWindow(0).toImage();
    if (bild.isNull()) {
        std::fprintf(stderr, "tintora_bildschirmfoto: der Bildschirm ließ sich nicht lesen\n");
        return 1;
    }
    if (!bild.save(datei, "PNG")) {
        std::fprintf(stderr, "tintora_bildschirmfoto: %s ließ sich nicht schreiben\n", qPrintable(datei));
        return 1;
    }
    return zeigtEtwas(bild) ? 0 : 3;
}
