// The sound module: QSoundEffect behind TonAbspieler. Built as a module of its own (tintora_ton) that the
// program opens at the first sound (src/system/ton_spieler.cpp).
#include "system/ton_abspieler.h"

#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>

namespace tintora {
namespace {

class SoundEffektAbspieler final : public TonAbspieler {
public:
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
