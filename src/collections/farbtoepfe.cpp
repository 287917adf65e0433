/*
 * Builds, removes and rebuilds the colour pot row, its buttons and the picture pots of the side
 * panel, using the counts and colours kept in Einstellungen. Pot 0 is taken as it is, while pots
 * and buttons from 1 up are created and removed through s_.Topf and s_.Topfschalter. Changing a
 * count stores it first and then removes and reloads the rows, because loading reads the counts
 * back from the store. Two handlers let waiting events run mid-way and guard with QPointer, since
 * the window may be gone afterwards. In this file only Topf_MouseUp stores a pot colour; emptying
 * and web-safe conversion change only what is shown.
 */
#include "collections/farbtoepfe.h"

#include "collections/farbtopf_regeln.h"
#include "colour/farbansage.h"
#include "colour/zahlen.h"
#include "pictures/bildtoepfe.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "system/toene.h"
#include "system/ton_namen.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/qt_text.h"
#include "widgets/schritt.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"
#include "window/seitenfeld.h"

#include <QCoreApplication>
#include <QPointer>
#include <algorithm>

namespace tintora {

Farbtoepfe::Farbtoepfe(Form1Steuerelemente& s, const Form1Mitglieder& m, Einstellungen& einstellungen,
                       Platform& platform, Toene& toene, Layoutsteuerung& layout, Seitenfeld& seitenfeld,
                       Bildtoepfe& bildtoepfe)
    : s_(s), m_(m), einstellungen_(einstellungen), platform_(platform), toene_(toene), layout_(layout),
      seitenfeld_(seitenfeld), bildtoepfe_(bildtoepfe) {
    // verbinde calls this for each pot with its index, so every pot, also one made later, gets the
    // mouse handler and its accessible role.
    s_.Topf.verbinde([this](Bildbox* topf, int n) {
        bei(maus(topf), &MausEreignisse::hoch, this, [this, n] { Topf_MouseUp(n); });
        // Keyboard and screen readers: a pot is a button that says its colour, counted from 1 as the user
        // sees the pots; any key that stands for a mouse button fills it, as any button's release does.
        const auto name = [topf, n] {
            return QString::fromStdString(farbansage("Topf " + std::to_string(n + 1), topf->hintergrund()));
        };
        zugaenglich(topf, QAccessible::Button, name(),
                    QStringLiteral("Eingabe: die Farbe der Pipette in den Topf legen"));
        // The accessible name is rebuilt after each background change, so a screen reader
        // announces the colour the pot shows now.
        bei(topf, &Bildbox::hintergrundGeaendert, this, [topf, name] { topf->setAccessibleName(name()); });
        tastbar(topf);
    });
    bei(s_.mnuAnzahlFarbtöpfe, &QAction::triggered, this, [this] { mnuAnzahlFarbtöpfe_Click(); });
    bei(s_.mnuAnzahlBildtöpfe, &QAction::triggered, this, [this] { mnuAnzahlBildtöpfe_Click(); });
    bei(s_.mnuFarbtöpfe, &QAction::triggered, this, [this] { mnuFarbtöpfe_Click(); });
    bei(s_.mnuInternetfarben, &QAction::triggered, this, [this] { mnuInternetfarben_Click(); });
}

void Farbtoepfe::FarbspeicherLaden() {
    auto& s = s_;
    auto& e = einstellungen_;
    // Both counts are read from the store and passed through geladeneTopfzahl before any pot is
    // made.
    const int bilder = geladeneTopfzahl(e.zahl(schluessel::AnzahlBilder));
    const int farben = geladeneTopfzahl(e.zahl(schluessel::AnzahlFarben));

    for (int n = 0; n < farben; ++n) {
        // Pot 0 already exists and is only looked up; the others are created.
        Bildbox* topf = n > 0 ? s.Topf.erzeuge(n) : s.Topf(0);
        if (topf) {
            topf->show();
            // If gespeicherteTopffarbe gives no colour, the pot keeps the background it has.
            if (const auto farbe =
                    gespeicherteTopffarbe(e.zahl(schluessel::Topf(n), schluessel::TopfStandard)))
                topf->setzeHintergrund(*farbe);
        }
        if (Schalter* schalter = s.Topfschalter.erzeuge(n)) {
            schalter->show();
            // Index 0 is labelled "F1", index 1 "F2", and so on.
            schalter->setText(QStringLiteral("F") + qDezimal(n + 1));
        }
    }
    // Picture pots run from 1 to the count, unlike colour pots, which start at 0. One is created
    // only while fewer than the count exist.
    for (int n = 1; n <= bilder; ++n) {
        if (s.Bild.anzahl() < bilder)
            s.Bild.erzeuge(n);
        if (Bildbox* bild = s.Bild(n))
            bild->show();
    }
    // The pictures are loaded after all picture boxes exist and are shown.
    bildtoepfe_.bilderLaden();
}

void Farbtoepfe::FarbspeicherLöschen() {
    auto& s = s_;
    // The upper bound is read once, before any removal changes it.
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
    toene_.TonAbspielen(ton::Blubb);
    const Farbzahl farbe = m_.Pipettenfarbe;
    if (Bildbox* topf = s_.Topf(n))
        topf->setzeHintergrund(farbe);
    // The colour is stored as a decimal number even when no pot exists at `n`.
    einstellungen_.speichern(schluessel::Topf(n), qDezimal(farbe));
}

void Farbtoepfe::mnuAnzahlFarbtöpfe_Click() {
    anzahlAendern(qText(anzahlFarbtoepfeAufforderung()), QStringLiteral("Anzahl Farbtöpfe"),
                  schluessel::AnzahlFarben.name,
                  qText(zahlText(einstellungen_.zahl(schluessel::AnzahlFarben))));
}

void Farbtoepfe::mnuAnzahlBildtöpfe_Click() {
    // The proposal is 8 when no count is stored, though the pots load 10 then.
    anzahlAendern(qText(anzahlBildtoepfeAufforderung()), QStringLiteral("Anzahl Bildtöpfe"),
                  schluessel::AnzahlBilder.name,
                  qText(zahlText(einstellungen_.zahl(schluessel::AnzahlBilder.name,
                                                     schluessel::AnzahlBilderVorschlag))));
}

void Farbtoepfe::anzahlAendern(const QString& aufforderung, const QString& titel, std::string_view schluessel,
                               const QString& vorschlag) {
    // An empty answer, whether cancelled or blank, changes nothing.
    const QString antwort = platform_.eingabe(aufforderung, titel, vorschlag);
    if (antwort.isEmpty())
        return;
    // Only the number at the start of the answer counts. An invalid one shows a message and stores
    // nothing.
    const double zahl = fuehrendeZahl(antwort.toStdString());
    if (!anzahlGueltig(zahl)) {
        platform_.meldung(qText(eingabeFehlerText(zahl)), Platform::Knoepfe::Ok,
                          Platform::Symbol::Information, 0, QStringLiteral("Tintora"));
        return;
    }
    // Stored before rebuilding, because FarbspeicherLaden takes the counts from the store.
    einstellungen_.speichern(schluessel, qText(zahlText(zahl)));
    // The window, and this controller with it, may go while the removal lets waiting events run.
    QPointer<Farbtoepfe> noch(this);
    FarbspeicherLöschen();
    if (!noch)
        return;
    FarbspeicherLaden();
    layout_.Form_Resize();
}

void Farbtoepfe::mnuFarbtöpfe_Click() {
    // Only what the pots show: the store keeps the colours.
    s_.Topf.fuerAlle([](Bildbox* topf, int) { topf->setzeHintergrund(Weiss); });
    if (s_.Pfeil->isVisible())
        seitenfeld_.Pfeil_Click();
    else
        layout_.Form_Resize();
}

void Farbtoepfe::mnuInternetfarben_Click() {
    // The click on the menu entry is no reason to stop; what the user does from now on is.
    platform_.eingabeVergessen();
    QPointer<Farbtoepfe> noch(this);
    // The upper bound is read anew on every pass, and indices without a pot are skipped. Pots
    // already converted keep their new colour when the loop stops.
    for (int i = 0; i <= s_.Topf.obergrenze(); ++i) {
        // Let the user's presses arrive, so that the probe sees them.
        QCoreApplication::processEvents();
        if (!noch || platform_.eingabeWartet())
            return;
        if (Bildbox* topf = s_.Topf(i))
            topf->setzeHintergrund(sichereInternetfarbe(topf->hintergrund()));
    }
}

void Farbtoepfe::topfreiheZeigen(const std::vector<std::optional<Farbzahl>>& farben) {
    auto& s = s_;
    // The larger of the two bounds is used, so a button without a pot is removed as well.
    const int toepfe = std::max(s.Topf.obergrenze(), s.Topfschalter.obergrenze());
    for (int n = 1; n <= toepfe; ++n) {
        s.Topf.entferne(n);
        s.Topfschalter.entferne(n);
    }
    for (int i = 0; i < static_cast<int>(farben.size()); ++i) {
        Bildbox* topf = i > 0 ? s.Topf.erzeuge(i) : s.Topf(0);
        if (topf) {
            topf->show();
            if (const auto& farbe = farben[static_cast<std::size_t>(i)])
                topf->setzeHintergrund(*farbe);
        }
        if (Schalter* schalter = s.Topfschalter.erzeuge(i)) {
            schalter->show();
            // The buttons read "<1>", "<2>", … instead of "F1", "F2", so the row can be told apart
            // from the working pots.
            schalter->setText(QStringLiteral("<") + qDezimal(i + 1) + QStringLiteral(">"));
        }
    }
}

} // namespace tintora
