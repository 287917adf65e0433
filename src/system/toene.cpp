/*
 * Plays a switch sound by number through the platform, only while the Schaltertoene setting is 1;
 * a number without its own resource replays the last sound found.
 */
#include "system/toene.h"

#include "system/einstellungen.h"
#include "system/platform.h"
#include "system/ton_namen.h"

#include <QFile>

namespace tintora {

QString tonRessource(const QString& name) {
    // The name is lowercased, so "Blubb" becomes ":/sounds/blubb.wav".
    return QStringLiteral(":/sounds/%1.wav").arg(name.toLower());
}

void Toene::TonAbspielen(int nummer) {
    if (einstellungen_.zahl(schluessel::Schaltertoene) != 1)
        return;
    const QString name = qText(tonName(nummer));
    if (QFile::exists(tonRessource(name)))
        tonDaten_ = name;
    if (!tonDaten_.isEmpty())
        platform_.tonSpielen(tonDaten_);
}

} // namespace tintora
