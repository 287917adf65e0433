// The sound module: QSoundEffect behind TonAbspieler. Built as a module of its own (tintora_ton) that the
// program opens at the first sound (src/system/ton_spieler.cpp).
#include "system/ton_abspieler.h"

#include <QEventLoop>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtGlobal>

namespace tintora {
namespace {

class SoundEffektAbspieler final : public TonAbspieler {
public:
    ~SoundEffektAbspieler() override {
        // A sound still loading when the player goes is left to Qt's loader thread, which may then still be
        // working on it when the program ends: wait for it, for a second at most.
        if (ton_.status() != QSoundEffect::Loading)
            return;
        QEventLoop schleife;
        QObject::connect(&ton_, &QSoundEffect::statusChanged, &schleife, &QEventLoop::quit);
        QTimer::singleShot(1000, &schleife, &QEventLoop::quit);
        schleife.exec();
    }

    void spielen(const QString& ressource) override {
        ton_.stop();
        ton_.setSource(QUrl(QStringLiteral("qrc") + ressource));
        ton_.play();
    }

private:
    QSoundEffect ton_;
};

} // namespace
} // namespace tintora

extern "C" Q_DECL_EXPORT tintora::TonAbspieler* tintora_ton_abspieler_erzeugen() {
    return new tintora::SoundEffektAbspieler;
}
