/*
 * Connects the preset colour fields (F1) and the gradient labels under them (W1) to mouse clicks
 * and to keys that stand for a left click, with accessible names, focus and Tab order. F1_Click
 * writes the preset's components into the shared members RotWert, GruenWert and BlauWert and then
 * has the editor follow them. W1_Click builds Verlaufsfelder gradient fields and hands them to the
 * memo palette with a tooltip lookup. Preset 9 stands for random colours in both.
 */
#include "colour/farbvorgaben.h"

#include "collections/merkfarben.h"
#include "colour/farbeditor.h"
#include "colour/farbwerte.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QEvent>
#include <vector>

namespace tintora {

namespace {
constexpr int ZufallsVorgabe = 9;
} // namespace

Farbvorgaben::Farbvorgaben(Form1Steuerelemente& s, Form1Mitglieder& m, Farbeditor& editor,
                           Merkfarben& merkfarben)
    : s_(s), m_(m), editor_(editor), merkfarben_(merkfarben) {
    // Runs for each F1 element with its number n; the event filter lets its keys act as clicks.
    s_.F1.verbinde([this](Bildelement* f, int n) {
        bei(maus(f), &MausEreignisse::klick, this, [this, n] { F1_Click(n); });
        zugaenglich(f, QAccessible::Button, QStringLiteral("Vorgabefarbe ") + f->toolTip());
        f->setFocusPolicy(Qt::StrongFocus);
        f->installEventFilter(this);
    });
    s_.W1.verbinde([this](Bezeichnung* w, int n) {
        bei(maus(w), &MausEreignisse::klick, this, [this, n] { W1_Click(n); });
        // With no F1 field at n, the label is named as the random one.
        const Bildelement* vorgabe = s_.F1(n);
        zugaenglich(w, QAccessible::Button,
                    n == ZufallsVorgabe || !vorgabe ? QStringLiteral("Zufällige Farben")
                                                    : QStringLiteral("Farbverlauf ") + vorgabe->toolTip());
        w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(this);
        // The "W" labels made at start-up follow each other in the Tab order.
        if (Bezeichnung* vorher = s_.W1(n - 1))
            QWidget::setTabOrder(vorher, w);
    });
}

bool Farbvorgaben::eventFilter(QObject* o, QEvent* e) {
    // Only a key event that counts as a left button is taken; anything else passes on.
    if (tasteAlsKnopf(e) != Qt::LeftButton)
        return QObject::eventFilter(o, e);
    if (const int n = s_.F1.nummerVon(o); n >= 0) {
        schritt([&] { F1_Click(n); });
        // Returning true consumes the key, so it is not handled twice.
        return true;
    }
    if (const int n = s_.W1.nummerVon(o); n >= 0) {
        schritt([&] { W1_Click(n); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

void Farbvorgaben::F1_Click(int n) {
    const Anteile farbe = n == ZufallsVorgabe ? zufall_.farbe() : vorgabeFarbe(n);
    // All three components are set before Schieber, which reads them.
    m_.RotWert = static_cast<std::int16_t>(farbe.rot);
    m_.GruenWert = static_cast<std::int16_t>(farbe.gruen);
    m_.BlauWert = static_cast<std::int16_t>(farbe.blau);
    editor_.Schieber();
}

void Farbvorgaben::W1_Click(int n) {
    const Anteile start = verlaufStart(n);
    // The components are kept apart from the fields so the tooltip can show them.
    std::vector<Anteile> werte(Verlaufsfelder);
    std::vector<Farbfelder::Feld> felder(Verlaufsfelder);
    for (int k = 1; k <= Verlaufsfelder; ++k) {
        Anteile a{verlaufAnteil(start.rot, k), verlaufAnteil(start.gruen, k), verlaufAnteil(start.blau, k)};
        if (n == ZufallsVorgabe)
            a = zufall_.farbe();
        werte[static_cast<std::size_t>(k - 1)] = a;
        felder[static_cast<std::size_t>(k - 1)] = {farbzahlAus(a), true, true};
    }
    merkfarben_.verlaufZeigen(std::move(felder), [werte = std::move(werte)](std::size_t i) {
        // The tooltip index is 1-based; 0 or past the end gives an empty text.
        if (i < 1 || i > werte.size())
            return QString();
        const Anteile& a = werte[i - 1];
        return QString::fromStdString(rgbTooltipText(a.rot, a.gruen, a.blau));
    });
}

} // namespace tintora
