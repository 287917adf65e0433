#include "window/textbeispiel.h"

#include "colour/zahlen.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/schritt.h"
#include "window/form1.h"

namespace tintora {

namespace {
constexpr std::int16_t Zieht = -1;
constexpr float SchattenAbstand = 30; // the shadow lies this far left of and below the sample
} // namespace

Textbeispiel::Textbeispiel(Form1& form) : QObject(&form), form_(form) {
    auto& s = form_.s();
    auto* maus4 = maus(s.Label4);
    connect(maus4, &MausEreignisse::runter, this,
            [this](Qt::MouseButton, QPointF t) { schritt([&] { Label4_MouseDown(t); }); });
    connect(maus4, &MausEreignisse::bewegt, this,
            [this](Qt::MouseButtons, QPointF t) { schritt([&] { Label4_MouseMove(t); }); });
    connect(maus4, &MausEreignisse::hoch, this,
            [this](Qt::MouseButton knopf, QPointF) { schritt([&] { Label4_MouseUp(knopf); }); });
    connect(s.Label4, &Bezeichnung::Change, this, [this] { schritt([&] { Label4_Change(); }); });
    connect(s.Text7, &QLineEdit::textChanged, this, [this] { schritt([&] { Text7_Change(); }); });
    s.Topfschalter.verbinde([this](Schalter* schalter, int n) {
        connect(schalter, &QPushButton::clicked, this,
                [this, n] { schritt([&] { Topfschalter_Click(n); }); });
    });
}

void Textbeispiel::Label4_MouseDown(QPointF twips) {
    auto& m = form_.m();
    m.TextZiehen = Zieht;
    m.ZiehStartX = static_cast<float>(twips.x());
    m.ZiehStartY = static_cast<float>(twips.y());
}

void Textbeispiel::Label4_MouseMove(QPointF maus) {
    auto& s = form_.s();
    auto& m = form_.m();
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
        form_.m().TextZiehen = 0;
    else
        TextbeispielEingabe();
}

void Textbeispiel::Label4_Change() {
    auto& s = form_.s();
    QFont schatten = s.Label4b->font();
    schatten.setFamily(s.Label4->font().family());
    schatten.setPointSizeF(s.Label4->font().pointSizeF());
    s.Label4b->setzeText(s.Label4->text());
    s.Label4b->setFont(schatten);
}

void Textbeispiel::Text7_Change() {
    auto& s = form_.s();
    // A text that is no number gives black; one that no colour number can hold changes nothing.
    const auto farbe = alsInt32(fuehrendeZahl(s.Text7->text().toStdString()));
    if (!farbe)
        return;
    s.FarbeW->setzeHintergrund(*farbe);
    s.Label4->setzeVordergrund(*farbe);
}

void Textbeispiel::Topfschalter_Click(int n) {
    auto& s = form_.s();
    const Bildbox* topf = s.Topf(n);
    if (!topf)
        return;
    const Farbzahl farbe = topf->hintergrund();
    // Emptying first applies the colour even when the field already holds its number.
    s.Text8->clear();
    s.Text8->setText(qText(dezimalText(farbe)));
    s.Label4->setzeVordergrund(farbe);
}

void Textbeispiel::TextbeispielEingabe() {
    auto& s = form_.s();
    auto& e = form_.einstellungen();
    const QString aufforderung = s.Label4->text() + QStringLiteral("\r\n\r\nEinen Text eingeben:");
    const QString antwort = form_.platform().eingabe(aufforderung, QStringLiteral("Textbeispiel eingeben"),
                                                     e.text(schluessel::Textbeispiel));
    form_.m().TextZiehen = 0;
    if (antwort.isEmpty())
        return;
    e.speichern(schluessel::Textbeispiel, antwort);
    s.Label4->setzeText(antwort);
}

} // namespace tintora
