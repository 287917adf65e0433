#include "window/seitenfeld.h"

#include "system/platform.h"
#include "system/toene.h"
#include "system/ton_namen.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/fensterlayout_anwenden.h"
#include "window/fensterplatz.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QApplication>

namespace tintora {

namespace {
const QString Raus = QStringLiteral("+");
const QString Rein = QStringLiteral("-");
constexpr float Schritt = 1000;
} // namespace

Seitenfeld::Seitenfeld(Form1Steuerelemente& s, const Form1Mitglieder& m, Fensterplatz& platz,
                       Platform& platform, Toene& toene, Layoutsteuerung& layout)
    : s_(s), m_(m), platz_(platz), platform_(platform), toene_(toene), layout_(layout) {
    bei(maus(s_.Pfeil), &MausEreignisse::klick, this, [this] { Pfeil_Click(); });
    bei(maus(s_.PfeilB), &MausEreignisse::klick, this, [this] { PfeilB_Click(); });
    bei(s_.Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    zugaenglich(s_.Pfeil, QAccessible::Button, QStringLiteral("Seitenfeld ausfahren"));
    zugaenglich(s_.PfeilB, QAccessible::Button, QStringLiteral("Seitenfeld einfahren"));
    tastbar(s_.Pfeil);
    tastbar(s_.PfeilB);
    // The layout puts both arrows on the same place; the one in the back is hidden, not merely covered, so
    // that Tab and screen readers find only the arrow that can be clicked.
    s_.PfeilB->setVisible(s_.Pfeil->isHidden());
}

void Seitenfeld::Pfeil_Click() {
    starten(ton::Einblenden, Raus);
}

void Seitenfeld::PfeilB_Click() {
    starten(ton::Ausblenden, Rein);
}

void Seitenfeld::ausfahrenOhneTon() {
    schieben(false, Raus);
}

void Seitenfeld::starten(int ton, const QString& richtung) {
    toene_.TonAbspielen(ton);
    schieben(!s_.Pfeil->isVisible(), richtung);
}

void Seitenfeld::schieben(bool pfeilSichtbar, const QString& richtung) {
    // One arrow takes the other's place (and its focus, when it had it).
    const bool fokus = s_.Pfeil->hasFocus() || s_.PfeilB->hasFocus();
    QWidget* kommt = pfeilSichtbar ? s_.Pfeil : s_.PfeilB;
    QWidget* geht = pfeilSichtbar ? s_.PfeilB : s_.Pfeil;
    kommt->show();
    geht->hide();
    if (fokus)
        kommt->setFocus(Qt::OtherFocusReason);
    setzeTag(s_.Timer1, richtung);
    // The click that started the slide is no reason to stop it.
    platform_.eingabeVergessen();
    s_.Timer1->start();
}

void Seitenfeld::Timer1_Timer() {
    auto& s = s_;
    if (platform_.eingabeWartet()) {
        s.Timer1->stop();
        return;
    }
    const float w = platz_.fensterTwips().breite;
    const auto aus = static_cast<float>(m_.BreiteAusgefahren);
    const auto ein = static_cast<float>(m_.BreiteEingefahren);
    if (tag(s.Timer1) == Raus) {
        if (w > aus - Schritt) {
            platz_.setzeFensterBreite(aus);
            // The slide ends before the window catches up: a click on the other arrow handled while it
            // does starts a slide of its own, which runs to its end.
            s.Timer1->stop();
            QCoreApplication::processEvents();
            layout_.BildEinpassen();
        } else if (!platz_.setzeFensterBreite(w + Schritt)) {
            s.Timer1->stop(); // a maximized window keeps its size: nothing left to slide
        }
    } else {
        if (ein + Schritt > w) {
            platz_.setzeFensterBreite(ein);
            s.Timer1->stop();
            // A control of the panel that had the focus is now outside the window: the arrow takes it.
            if (const QWidget* fokus = QApplication::focusWidget(); fokus && s.Picture1->isAncestorOf(fokus))
                s.Pfeil->setFocus(Qt::OtherFocusReason);
        } else if (!platz_.setzeFensterBreite(w - Schritt)) {
            s.Timer1->stop();
        }
    }
}

} // namespace tintora
