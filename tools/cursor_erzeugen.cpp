// Draws the mouse cursors for the screens' usual scale factors and writes them as C++ arrays:
// tintora_cursor_erzeugen <svg folder> <output .cpp> <name>...
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {
// 32 x 32 logical pixels at the scale factors 1, 1.25, 1.5 and 2.
constexpr int Seiten[] = {32, 40, 48, 64};
} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "Aufruf: tintora_cursor_erzeugen <svg-ordner> <ausgabe.cpp> <name>...\n";
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString ordner = QString::fromLocal8Bit(argv[1]);
    std::string text = "// Made by tools/cursor_erzeugen.cpp from resources/cursors; do not edit.\n"
                       "#include \"window/cursor_bilder.h\"\n\nnamespace tintora {\n\nnamespace {\n";
    std::string tabelle;
    for (int i = 3; i < argc; ++i) {
        const std::string name = argv[i];
        QSvgRenderer zeichner(ordner + QLatin1Char('/') + QString::fromStdString(name) +
                              QStringLiteral(".svg"));
        if (!zeichner.isValid()) {
            std::cerr << "Cursor " << name << " ist kein lesbares SVG\n";
            return 1;
        }
        for (const int seite : Seiten) {
            QImage bild(seite, seite, QImage::Format_ARGB32_Premultiplied);
            bild.fill(Qt::transparent);
            {
                QPainter maler(&bild);
                maler.setRenderHint(QPainter::Antialiasing);
                zeichner.render(&maler, QRectF(0, 0, seite, seite));
            }
            const std::string feld = name + "_" + std::to_string(seite);
            text += "const std::uint32_t " + feld + "[] = {";
            for (int y = 0; y < seite; ++y) {
                const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
                for (int x = 0; x < seite; ++x) {
                    char zahl[16];
                    std::snprintf(zahl, sizeof zahl, "%s0x%08x", (x % 8 == 0) ? "\n    " : " ", zeile[x]);
                    text += zahl;
                    text += ',';
                }
            }
            text += "\n};\n";
            tabelle += "    {\"" + name + "\", " + std::to_string(seite) + ", " + feld + "},\n";
        }
    }
    text += "\nconst CursorBild Bilder[] = {\n" + tabelle +
            "};\n\n} // namespace\n\n"
            "std::span<const CursorBild> cursorBilder() {\n    return Bilder;\n}\n\n} // namespace tintora\n";
    std::ofstream aus(argv[2], std::ios::binary);
    aus << text;
    aus.close();
    if (!aus) {
        std::cerr << "Kann " << argv[2] << " nicht schreiben\n";
        return 1;
    }
    return 0;
}
