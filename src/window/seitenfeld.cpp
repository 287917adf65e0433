#include "window/seitenfeld.h"

#include "system/platform.h"
#include "system/ton_namen.h"
#include "widgets/maus_ereignisse.h"
#include "window/form1.h"

#include <QCoreApplication>

namespace tintora {

namespace {
const QString Raus = QStringLiteral("+");
const QString Rein = QStringLiteral("-");
constexpr float Schritt = 1000;
} // namespace

Seitenfeld::Seitenfeld(Form1& form) : QObject(&form), form_(form) {
    auto& s = form_.s();
    connect(maus(s.Pfeil), &MausEreignisse::klick, this, [this] { Pfeil_Click(); });
    connect(maus(s.PfeilB), &MausEreignisse::klick, this, [this] { PfeilB_Click(); });
    connect(s.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

void Seitenfeld::Pfeil_Click() {
    starten(ton::Einblenden, Raus);
}

void Seitenfeld::PfeilB_Click() {
    starten(ton::Ausblenden, Rein);
}

void Seitenfeld::starten(int ton, const QString& richtung) {
    auto& s = form_.s();
    form_.TonAbspielen(ton);
    s.Pfeil->setVisible(!s.Pfeil->isVisible());
    setzeTag(s.Timer1, richtung);
    // The click that started the slide is no reason to stop it.
    form_.platform().eingabeVergessen();
    s.Timer1->start();
}

void Seitenfeld::Timer1_Timer() {
    auto& s = form_.s();
    auto& m = form_.m();
    if (form_.platform().eingabeWartet()) {
        s.Timer1->stop();
        return;
    }
    const float w = form_.fensterTwips().breite;
    const auto aus = static_cast<float>(m.BreiteAusgefahren);
    const auto ein = static_cast<float>(m.BreiteEingefahren);
    if (tag(s.Timer1) == Raus) {
        if (w > aus - Schritt) {
            form_.setzeFensterBreite(aus);
            QCoreApplication::processEvents();
            form_.BildEinpassen();
            s.Timer1->stop();
        } else if (!form_.setzeFensterBreite(w + Schritt)) {
            s.Timer1->stop(); // a maximized window keeps its size: nothing left to slide
        }
    } else {
        if (ein + Schritt > w) {
            form_.setzeFensterBreite(ein);
            s.Timer1->stop();
        } else if (!form_.setzeFensterBreite(w - Schritt)) {
            s.Timer1->stop();
        }
    }
}

} // namespace tintora
