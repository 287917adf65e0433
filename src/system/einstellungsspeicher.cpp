#include "system/einstellungsspeicher.h"

#include "system/dateien.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace tintora {

EinstellungsSpeicher::EinstellungsSpeicher(QString datei, Hinweis hinweis)
    : datei_(std::move(datei)), hinweis_(std::move(hinweis)) {
    QByteArray roh;
    dateiLesen(werte_, roh);
}

QString EinstellungsSpeicher::hinweisText(const QString& datei) {
    return QStringLiteral("Die Einstellungen konnten nicht in der Datei „%1“ gespeichert werden.\n\n"
                          "Tintora arbeitet mit den geänderten Einstellungen weiter, bis es beendet wird; "
                          "beim nächsten Start gelten wieder die zuletzt gespeicherten.")
        .arg(QDir::toNativeSeparators(datei));
}

EinstellungsSpeicher::Gelesen EinstellungsSpeicher::dateiLesen(IniAbschnitte& abschnitte, QByteArray& roh) {
    const QFileInfo info(datei_);
    if (!info.exists()) {
        abschnitte.clear();
        beschaedigteZeilen_.clear();
        return Gelesen::Fehlt;
    }
    QFile datei(datei_);
    if (info.isDir() || !datei.open(QIODevice::ReadOnly))
        return Gelesen::Unlesbar;
    roh = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return Gelesen::Unlesbar;
    IniInhalt inhalt = iniLesen(roh);
    abschnitte = std::move(inhalt.abschnitte);
    beschaedigteZeilen_ = std::move(inhalt.beschaedigteZeilen);
    return Gelesen::Gelesen;
}

std::optional<QString> EinstellungsSpeicher::lesen(const QString& abschnitt,
                                                   const QString& schluessel) const {
    const auto a = werte_.constFind(abschnitt);
    if (a == werte_.cend())
        return std::nullopt;
    const auto w = a->constFind(schluessel);
    if (w == a->cend())
        return std::nullopt;
    return *w;
}

void EinstellungsSpeicher::speichern(const QString& abschnitt, const QString& schluessel,
                                     const QString& wert) {
    werte_[abschnitt].insert(schluessel, wert);
    geaendert_[abschnitt].insert(schluessel, wert);
    schreiben();
}

void EinstellungsSpeicher::allesLoeschen() {
    werte_.clear();
    geaendert_.clear();
    geleert_ = true;
    schreiben();
}

bool EinstellungsSpeicher::schreiben() {
    const bool gut = [this] {
        QDir().mkpath(QFileInfo(datei_).absolutePath());
        // Another running Tintora may write the same file: the lock of QSettings keeps the two apart. When
        // it cannot be taken (a folder without write access), writing fails below anyway.
        QLockFile sperre(datei_ + QStringLiteral(".lock"));
        sperre.tryLock(1000);

        // The file as it is now, so that keys written by someone else since it was read stay.
        IniAbschnitte neu;
        QByteArray roh;
        const Gelesen gelesen = dateiLesen(neu, roh);
        if (gelesen == Gelesen::Unlesbar)
            return false; // what it holds cannot be known, so it is not replaced
        if (geleert_)
            neu.clear();
        for (auto a = geaendert_.cbegin(); a != geaendert_.cend(); ++a)
            for (auto w = a->cbegin(); w != a->cend(); ++w)
                neu[a.key()].insert(w.key(), w.value());

        // The damaged file is kept as it was, for what its damaged lines held.
        if (gelesen == Gelesen::Gelesen && !beschaedigteZeilen_.empty() &&
            !dateiErsetzen(datei_ + QStringLiteral(".bak"), roh))
            return false;
        if (!dateiErsetzen(datei_, iniSchreiben(neu)))
            return false;
        werte_ = std::move(neu);
        beschaedigteZeilen_.clear();
        return true;
    }();

    if (gut) {
        geaendert_.clear();
        geleert_ = false;
        ungeschrieben_ = false;
        return true;
    }
    ungeschrieben_ = true;
    if (!hinweisGegeben_) {
        hinweisGegeben_ = true;
        if (hinweis_)
            hinweis_(hinweisText(datei_));
    }
    return false;
}

} // namespace tintora
