#include "window/textbeispiel.h"

#include "colour/zahlen.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/nach_zeichnung.h"
#include "widgets/qt_text.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

namespace {
constexpr std::int16_t Zieht = -1;
constexpr float SchattenAbstand = 30; // the shadow lies this far left of and below the sample
} // namespace

Textbeispiel::Textbeispiel(Form1Steuerelemente& s, Form1Mitglieder& m, Einstellungen& einstellungen,
                           Platform& platform)
    : s_(s), m_(m), einstellungen_(einstellungen), platform_(platform) {
    auto* maus4 = maus(s_.Label4);
    bei(maus4, &MausEreignisse::runter, this, [this](Qt::MouseButton, QPointF t) { Label4_MouseDown(t); });
    bei(maus4, &MausEreignisse::bewegt, this, [this](Qt::MouseButtons, QPointF t) { Label4_MouseMove(t); });
    bei(maus4, &MausEreignisse::hoch, this, [this](Qt::MouseButton knopf) { Label4_MouseUp(knopf); });
    bei(s_.Label4, &Bezeichnung::Change, this, [this] { Label4_Change(); });
    // The menu key (or Shift+F10) asks for the sample's text, as the right button does; the mouse drags it.
    zugaenglich(s_.Label4, QAccessible::StaticText, QStringLiteral("Textbeispiel"),
                QStringLiteral("Menütaste: Text eingeben; mit der Maus verschieben"), Menue::Nur);
    tastbar(s_.Label4);
    // Its shadow repeats the text: screen readers read it once.
    schmuck(s_.Label4b);
    // The sample and its shadow size themselves to their text in the large font. They lie in the side panel,
    // folded at the start unless the window was kept wide, and begin to do so just after the window's first
    // paint: setting up the large font is no work for the start.
    nachErsterZeichnung(s_.Frame6Farbe, this, [this] {
        s_.Label4->setzeGroesseNachText(true);
        s_.Label4b->setzeGroesseNachText(true);
    });
    bei(s_.Text7, &QLineEdit::textChanged, this, [this] { Text7_Change(); });
    s_.Topfschalter.verbinde([this](Schalter* schalter, int n) {
        bei(schalter, &QPushButton::clicked, this, [this, n] { Topfschalter_Click(n); });
    });
}

void Textbeispiel::Label4_MouseDown(QPointF twips) {
    auto& m = m_;
    m.TextZiehen = Zieht;
    m.ZiehStartX = static_cast<float>(twips.x());
    m.ZiehStartY = static_cast<float>(twips.y());
}

void Textbeispiel::Label4_MouseMove(QPointF maus) {
    auto& s = s_;
    auto& m = m_;
    if (m.TextZiehen != Zieht)
        return;
    // The sample follows the mouse and keeps the point where it was grabbed.
    setzeOben(s.Label4, twips(s.Label4).oben + static_cast<float>(maus.y()) - m.ZiehStartY.toFloat());
    setzeLinks(s.Label4, twips(s.Label4).links + static_cast<float>(maus.x()) - m.ZiehStartX.toFloat());
    const Twips t = twips(s.Label4);
    setzeTwips(s.Label4b, {t.links - SchattenAbstand, t.oben + SchattenAbstand, t.breite, t.hoehe});
}

void Textbeispiel::Label4_MouseUp(Qt::MouseButton knopf) {
    if (knopf == Qt::LeftButton)
        m_.TextZiehen = 0;
    else
        TextbeispielEingabe();
}

void Textbeispiel::Label4_Change() {
    auto& s = s_;
    QFont schatten = s.Label4b->font();
    schatten.setFamily(s.Label4->font().family());
    schatten.setPointSizeF(s.Label4->font().pointSizeF());
    s.Label4b->setzeText(s.Label4->text());
    s.Label4b->setFont(schatten);
}

void Textbeispiel::Text7_Change() {
    auto& s = s_;
    // A text that is no number gives black; one that no colour number can hold changes nothing.
    const auto farbe = alsInt32(fuehrendeZahl(s.Text7->text().toStdString()));
    if (!farbe)
        return;
    s.FarbeW->setzeHintergrund(*farbe);
    s.Label4->setzeVordergrund(*farbe);
}

void Textbeispiel::Topfschalter_Click(int n) {
    auto& s = s_;
    const Bildbox* topf = s.Topf(n);
    if (!topf)
        return;
    const Farbzahl farbe = topf->hintergrund();
    // Emptying first applies the colour even when the field already holds its number.
    s.Text8->clear();
    s.Text8->setText(qDezimal(farbe));
    s.Label4->setzeVordergrund(farbe);
}

void Textbeispiel::TextbeispielEingabe() {
    auto& s = s_;
    auto& e = einstellungen_;
    const QString aufforderung = s.Label4->text() + QStringLiteral("\r\n\r\nEinen Text eingeben:");
    const QString antwort = platform_.eingabe(aufforderung, QStringLiteral("Textbeispiel eingeben"),
                                              e.text(schluessel::Textbeispiel));
    m_.TextZiehen = 0;
    if (antwort.isEmpty())
        return;
    e.speichern(schluessel::Textbeispiel, antwort);
    s.Label4->setzeText(antwort);
}

} // namespace tintora
