// A window of known colours for the end-to-end tests of the screen pipette: 256 x 256 physical pixels whose
// pixel (x, y) has red x, green y and blue 128, so that a picked colour tells exactly which pixel was taken.
// Placed with its top left at the physical position given as two arguments (default 200 150), without a
// window manager's frame. Start it without a scale factor.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

namespace {

class Farbtafel : public QWidget {
public:
    Farbtafel() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint) {
        bild_ = QImage(256, 256, QImage::Format_RGB32);
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                bild_.setPixel(x, y, qRgb(x, y, 128));
        setWindowTitle(QStringLiteral("Farbtafel"));
        setFixedSize(256, 256);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(0, 0, bild_);
    }

private:
    QImage bild_;
};

} // namespace

int main(int argc, char* argv[]) {
    qputenv("QT_SCALE_FACTOR", "1");
    QApplication app(argc, argv);
    Farbtafel tafel;
    const QStringList args = QCoreApplication::arguments();
    const int x = args.size() > 2 ? args.at(1).toInt() : 200;
    const int y = args.size() > 2 ? args.at(2).toInt() : 150;
    tafel.move(x, y);
    tafel.show();
    return QApplication::exec();
}
