#include "collections/farbtoepfe.h"

#include "collections/farbtopf_regeln.h"
#include "colour/zahlen.h"
#include "pictures/bilddatei.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "system/ton_namen.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/schritt.h"
#include "window/form1.h"
#include "window/ressourcen.h"

#include <QCoreApplication>
#include <QPointer>

namespace tintora {

namespace {
constexpr int ErstesTopfbild = 100; // picture pot n shows the built-in picture 100 + n
constexpr Farbzahl Weiss = 0xFFFFFF;

QString dezimal(long long wert) {
    return qText(dezimalText(wert));
}
} // namespace

Farbtoepfe::Farbtoepfe(Form1& form) : QObject(&form), form_(form) {
    auto& s = form_.s();
    s.Topf.verbinde([this](Bildbox* topf, int n) {
        connect(maus(topf), &MausEreignisse::hoch, this, [this, n] { Topf_MouseUp(n); });
    });
    connect(s.mnuAnzahlFarbtöpfe, &QAction::triggered, this, [this] { mnuAnzahlFarbtöpfe_Click(); });
    connect(s.mnuFarbtöpfe, &QAction::triggered, this, [this] { mnuFarbtöpfe_Click(); });
    connect(s.mnuInternetfarben, &QAction::triggered, this, [this] { mnuInternetfarben_Click(); });
}

void Farbtoepfe::FarbspeicherLaden() {
    auto& s = form_.s();
    auto& e = form_.einstellungen();
    const int bilder = geladeneTopfzahl(e.zahl(schluessel::AnzahlBilder));
    const int farben = geladeneTopfzahl(e.zahl(schluessel::AnzahlFarben));

    for (int n = 0; n < farben; ++n) {
        Bildbox* topf = n > 0 ? s.Topf.erzeuge(n) : s.Topf(0);
        if (topf) {
            topf->show();
            // A stored colour that no 32-bit colour number can hold leaves the pot's colour as it is.
            if (const auto farbe = alsInt32(e.zahl(schluessel::Topf(n), schluessel::TopfStandard)))
                topf->setzeHintergrund(*farbe);
        }
        if (Schalter* schalter = s.Topfschalter.erzeuge(n)) {
            schalter->show();
            schalter->setText(QStringLiteral("F") + dezimal(n + 1));
        }
    }
    for (int n = 1; n <= bilder; ++n) {
        if (s.Bild.anzahl() < bilder)
            s.Bild.erzeuge(n);
        if (Bildbox* bild = s.Bild(n))
            bild->show();
    }
    bilderLaden();
}

void Farbtoepfe::bilderLaden() {
    auto& s = form_.s();
    auto& e = form_.einstellungen();
    for (int n = 0; n <= s.Bild.obergrenze(); ++n) {
        schritt([&] {
            Bildbox* bild = s.Bild(n);
            if (!bild)
                return;
            const QString pfad = e.text(schluessel::Bild(n), schluessel::BildStandard);
            if (pfad.isEmpty()) {
                // Pots without a built-in picture keep the picture they have.
                const QImage eingebaut = eingebautesBild(ErstesTopfbild + n);
                if (!eingebaut.isNull())
                    bild->setzeBild(eingebaut);
            } else {
                bild->setzeBild(bildDateiLaden(pfad));
            }
        });
    }
}

void Farbtoepfe::FarbspeicherLöschen() {
    auto& s = form_.s();
    const int toepfe = s.Topf.obergrenze();
    for (int n = 1; n <= toepfe; ++n) {
        s.Topf.entferne(n);
        s.Topfschalter.entferne(n);
    }
    const int bilder = s.Bild.obergrenze();
    for (int n = 1; n <= bilder; ++n)
        s.Bild.entferne(n);
    // A click waiting in the queue is handled between removing and loading the pots.
    QCoreApplication::processEvents();
}

void Farbtoepfe::Topf_MouseUp(int n) {
    schritt([&] {
        form_.TonAbspielen(ton::Blubb);
        const Farbzahl farbe = form_.m().Pipettenfarbe;
        if (Bildbox* topf = form_.s().Topf(n))
            topf->setzeHintergrund(farbe);
        form_.einstellungen().speichern(schluessel::Topf(n), dezimal(farbe));
    });
}

void Farbtoepfe::mnuAnzahlFarbtöpfe_Click() {
    schritt([&] {
        auto& e = form_.einstellungen();
        const QString antwort = form_.platform().eingabe(qText(anzahlFarbtoepfeAufforderung()),
                                                         QStringLiteral("Anzahl Farbtöpfe"),
                                                         qText(zahlText(e.zahl(schluessel::AnzahlFarben))));
        if (antwort.isEmpty())
            return;
        const double zahl = fuehrendeZahl(antwort.toStdString());
        if (!anzahlGueltig(zahl)) {
            form_.platform().meldung(qText(eingabeFehlerText(zahl)), Platform::Knoepfe::Ok,
                                     Platform::Symbol::Information, 0, QStringLiteral("Tintora"));
            return;
        }
        e.speichern(schluessel::AnzahlFarben, qText(zahlText(zahl)));
        // The window may go while the removal lets waiting events run.
        QPointer<Form1> fenster(&form_);
        FarbspeicherLöschen();
        if (!fenster)
            return;
        FarbspeicherLaden();
        form_.Form_Resize();
    });
}

void Farbtoepfe::mnuFarbtöpfe_Click() {
    schritt([&] {
        auto& s = form_.s();
        // Only what the pots show: the store keeps the colours.
        s.Topf.fuerAlle([](Bildbox* topf, int) { topf->setzeHintergrund(Weiss); });
        if (s.Pfeil->isVisible())
            form_.Pfeil_Click();
        else
            form_.Form_Resize();
    });
}

void Farbtoepfe::mnuInternetfarben_Click() {
    schritt([&] {
        auto& s = form_.s();
        Platform& platform = form_.platform();
        // The click on the menu entry is no reason to stop; what the user does from now on is.
        platform.eingabeVergessen();
        QPointer<Form1> fenster(&form_);
        for (int i = 0; i <= s.Topf.obergrenze(); ++i) {
            // Let the user's presses arrive, so that the probe sees them.
            QCoreApplication::processEvents();
            if (!fenster || platform.eingabeWartet())
                return;
            if (Bildbox* topf = s.Topf(i))
                topf->setzeHintergrund(sichereInternetfarbe(topf->hintergrund()));
        }
    });
}

} // namespace tintora
