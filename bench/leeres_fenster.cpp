// The yardstick of the start-up measurement (bench/start_messen.sh): the smallest Qt Widgets program with a
// window, one label in a plain QWidget. Built with the same compiler and flags as Tintora.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("Leeres Fenster"));
    auto* layout = new QVBoxLayout(&fenster);
    layout->addWidget(new QLabel(QStringLiteral("Leeres Fenster"), &fenster));
    fenster.show();
    return QApplication::exec();
}
