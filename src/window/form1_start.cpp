// The start-up sequence of the main window.
#include "collections/farbtoepfe.h"
#include "collections/merkfarben.h"
#include "collections/merkspeicher_regeln.h"
#include "pictures/bildtoepfe.h"
#include "system/fensterposition.h"
#include "system/platform.h"
#include "widgets/nach_zeichnung.h"
#include "widgets/schritt.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1.h"
#include "window/form1_bau.h"

#include <utility>

namespace tintora {

namespace {
const QString Produktname = QStringLiteral("Tintora");
const QString Titeltext = QStringLiteral("Velmora");
constexpr Farbzahl EditorHintergrund = 31 + 256 * 11 + 65536 * 143; // 9374495
constexpr int Verlaufsknoepfe = 10;

void merkspeicherEintrag(Steuerfeld<QAction>& feld, int n) {
    if (QAction* a = feld.erzeuge(n)) {
        a->setVisible(true);
        a->setText(QString::number(n) + QStringLiteral(". Merkspeicher"));
        setzeTag(a, a->text());
    }
}
} // namespace

void Form1::laden() {
    auto& s = s_;
    m_.LadenLaeuft = -1;

    schritt([&] { s.mnuMausMenu->menuAction()->setVisible(false); });
    schritt([&] { s.Label4b->setFont(s.Label4->font()); });
    schritt([&] {
        setzeTag(s.Label7, s.Label7->text());
        s.Label7->setToolTip(tag(s.Label7));
    });
    schritt([&] { setzeTag(s.Label4, QString::number(s.Label4->font().pointSizeF())); });
    schritt([&] { s.Label9->setzeText(QString()); });
    schritt([&] {
        const QCursor pipette = s.Command1(1) ? s.Command1(1)->cursor() : bau::pipettenCursor();
        s.Label2->setCursor(pipette);
        s.PictureW->setCursor(pipette);
        s.Picture2->setCursor(pipette);
        s.Picture3->setCursor(pipette);
    });
    schritt([&] {
        s.Text6->setText(QStringLiteral("RGB(") + s.Text1->text() + QStringLiteral(", ") + s.Text2->text() +
                         QStringLiteral(", ") + s.Text3->text() + QStringLiteral(")"));
    });
    schritt([&] {
        s.Frame6Farbe->setzeHintergrund(EditorHintergrund);
        s.Frame1->setzeHintergrund(s.Frame6Farbe->hintergrund());
        s.Frame2->setzeHintergrund(s.Frame1->hintergrund());
        s.FrameW->setzeHintergrund(s.Frame1->hintergrund());
    });
    schritt([&] { m_.Pipettenfarbe = s.Farbprobe->fuellfarbe(); });
    schritt([&] { setWindowTitle(Produktname + QStringLiteral("  -  ") + Titeltext); });
    // The menus are closed in the first paint: their memory entries are made just after it.
    nachholen_.push_back([this] {
        auto& s = s_;
        schritt([&] {
            for (int n = 1; n <= MerkspeicherAnzahl; ++n) {
                merkspeicherEintrag(s.mnuMerkspeicher, n);
                merkspeicherEintrag(s.mnuMerkspeicherÖffnen, n);
            }
        });
        schritt([&] {
            if (QAction* a = s.mnuMerkspeicher(0))
                a->setVisible(false);
            if (QAction* a = s.mnuMerkspeicherÖffnen(0))
                a->setVisible(false);
        });
    });
    schritt([&] {
        for (int n = 1; n < Verlaufsknoepfe; ++n)
            if (Bezeichnung* w = s.W1.erzeuge(n))
                w->show();
    });
    schritt([&] {
        if (Bezeichnung* w = s.W1(0))
            w->show();
        if (Bezeichnung* w = s.W1(Verlaufsknoepfe - 1))
            w->setToolTip(QStringLiteral("Zufällige Farben"));
    });
    // The tools panel is reached through its symbol, so the idle one is there from the start.
    schritt([&] { s.ImageW->show(); });
    schritt([&] { fensterposition_->Fensterposition(); });
    // The pots lie in the side panel. When the window starts as narrow as its editor panel, the panel lies
    // beyond its right edge and the first paint does not show them: they are made just after it.
    schritt([&] {
        if (platz_.maximiert() || platz_.innenBreite() > twips(s.Picture1).links)
            farbtoepfe_->FarbspeicherLaden();
        else
            nachholen_.push_back([this] {
                schritt([&] { farbtoepfe_->FarbspeicherLaden(); });
                schritt([&] { layout_->Form_Resize(); });
            });
    });
    schritt([&] { bildtoepfe_->startbildZeigen(); });
    m_.LadenLaeuft = 0;
    schritt([&] {
        m_.MerkDateiPfad = merkDateiPfadWaehlen(platform_.programmOrdner(),
                                                platform_.spezialOrdner(Platform::Ordner::Daten));
    });
    // The picture pots wait for the same paint; Qt asks the filter registered last first, so the pots are
    // made before their pictures are read.
    nachErsterZeichnung(s.Frame6Farbe, this, [this] { startNachholen(); });
}

void Form1::startNachholen() {
    for (const auto& arbeit : std::exchange(nachholen_, {}))
        arbeit();
}

} // namespace tintora
