#include "colour/farbeditor.h"

#include "colour/farbwerte.h"
#include "colour/zahlen.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"

#include <algorithm>

namespace tintora {

namespace {
const Farbzahl Knopfflaeche = systemfarbReferenz(Schaltflaeche);
constexpr int FeldGrenze = 256; // a component field lets 256 through

std::int16_t begrenzt(int wert) {
    return static_cast<std::int16_t>(std::clamp(wert, -32768, 32767));
}
} // namespace

Farbeditor::Farbeditor(Form1Steuerelemente& s, Form1Mitglieder& m) : s_(s), m_(m) {
    bei(s_.Text1, &QLineEdit::textChanged, this, [this] { Text1_Change(); });
    bei(s_.Text2, &QLineEdit::textChanged, this, [this] { Text2_Change(); });
    bei(s_.Text3, &QLineEdit::textChanged, this, [this] { Text3_Change(); });
    bei(s_.Slider1, &Regler::scroll, this, [this](int v) { Slider1_Scroll(v); });
    bei(s_.Slider2, &Regler::scroll, this, [this](int v) { Slider2_Scroll(v); });
    bei(s_.Slider3, &Regler::scroll, this, [this](int v) { Slider3_Scroll(v); });
    bei(s_.Slider4, &Regler::scroll, this, [this](int v) { Slider4_Scroll(v); });
    bei(s_.Text8, &QLineEdit::textChanged, this, [this] { Text8_Change(); });
    bei(s_.Text5, &QLineEdit::textChanged, this, [this] { Text5_Change(); });
}

void Farbeditor::Farbenzahl() {
    // Each write raises that field's Change at once when the text differs.
    s_.Text1->setText(qDezimal(m_.RotWert));
    s_.Text2->setText(qDezimal(m_.GruenWert));
    s_.Text3->setText(qDezimal(m_.BlauWert));
}

void Farbeditor::Schieber() {
    Farbenzahl();

    // A slider refuses a value outside 0..255 and keeps its position.
    s_.Slider1->setzeWert(m_.RotWert);
    s_.Text1->setCursorPosition(static_cast<int>(s_.Text1->text().size()));
    s_.Slider2->setzeWert(m_.GruenWert);
    s_.Text2->setCursorPosition(static_cast<int>(s_.Text2->text().size()));
    s_.Slider3->setzeWert(m_.BlauWert);
    s_.Text3->setCursorPosition(static_cast<int>(s_.Text3->text().size()));

    const int helligkeit = helligkeitsBezug(m_.RotWert, m_.GruenWert, m_.BlauWert);
    m_.HelligkeitWert = helligkeit;
    s_.Slider4->setzeWert(helligkeit);

    const Farbzahl probe = farbzahlAus(m_.RotWert, m_.GruenWert, m_.BlauWert);
    s_.Farbprobe->setzeFuellfarbe(probe);

    const std::string hex = hexAnteilAusFeld(s_.Text1->text().toStdString()) +
                            hexAnteilAusFeld(s_.Text2->text().toStdString()) +
                            hexAnteilAusFeld(s_.Text3->text().toStdString());
    s_.Text4->setText(QString::fromStdString(hex));
    s_.Text7->setText(qDezimal(probe));
    s_.Text6->setText(QString::fromStdString(rgbText(m_.RotWert, m_.GruenWert, m_.BlauWert)));
    m_.Pipettenfarbe = probe;
}

void Farbeditor::komponenteGeaendert(Textfeld* feld, std::int16_t& wert) {
    if (fuehrendeZahl(feld->text().toStdString()) < 0)
        feld->clear(); // its own Change finds the field empty and stops
    if (feld->text().isEmpty())
        return; // member and displays keep their values
    if (fuehrendeZahl(feld->text().toStdString()) > FeldGrenze)
        feld->setText(QStringLiteral("256"));

    // A text that is not a number leaves the member as it was; the apply step then writes it back.
    if (const auto zahl = ganzerTextAlsZahl(feld->text().toStdString())) {
        // The leading number is at most 256 here; a text such as "1,5e3" that only reads larger as a whole
        // still stays within the field's range.
        wert = begrenzt(
            static_cast<int>(rundeHalbGerade(std::clamp(*zahl, 0.0, static_cast<double>(FeldGrenze)))));
    }
    Schieber();
}

void Farbeditor::reglerGescrollt(std::int16_t& wert, int neu) {
    wert = begrenzt(neu);
    Schieber();
}

void Farbeditor::Slider4_Scroll(int neu) {
    const int differenz = neu - m_.HelligkeitWert.toInt();
    m_.HelligkeitWert = neu;
    // Only the top is limited: with the smallest component as reference no component goes below 0.
    m_.RotWert = begrenzt(std::min(m_.RotWert + differenz, 255));
    m_.BlauWert = begrenzt(std::min(m_.BlauWert + differenz, 255));
    m_.GruenWert = begrenzt(std::min(m_.GruenWert + differenz, 255));
    Schieber();
}

void Farbeditor::Text8_Change() {
    s_.Text8->setzeHintergrund(Weiss);
    s_.Text5->setzeHintergrund(Knopfflaeche);
    s_.Text4->setzeHintergrund(Weiss);
    s_.Text7->setzeHintergrund(Knopfflaeche);
    setzeOben(s_.Image5, twips(s_.Text8).oben);

    // A number that does not fit in 32 bits changes nothing.
    const auto zahl = alsInt32(fuehrendeZahl(s_.Text8->text().toStdString()));
    if (!zahl)
        return;
    s_.Text1->setText(qDezimal(Farbanteil(*zahl, 0xFF)));
    s_.Text2->setText(qDezimal(Farbanteil(*zahl, 0xFF00)));
    s_.Text3->setText(qDezimal(Farbanteil(*zahl, 0xFF0000)));
}

void Farbeditor::Text5_Change() {
    s_.Text5->setzeHintergrund(Weiss);
    s_.Text8->setzeHintergrund(Knopfflaeche);
    s_.Text4->setzeHintergrund(Knopfflaeche);
    s_.Text7->setzeHintergrund(Weiss);
    setzeOben(s_.Image5, twips(s_.Text5).oben);

    // Emptied component fields stop in their own Change: the members keep their values.
    s_.Text1->clear();
    s_.Text2->clear();
    s_.Text3->clear();

    // Cleaning: a write-back that changes the text runs this Change again on the cleaned text, which
    // finishes the whole job; this run then has nothing left to do.
    for (const QChar zeichen : {QLatin1Char('#'), QLatin1Char(' '), QLatin1Char('=')}) {
        QString text = s_.Text5->text();
        if (text.contains(zeichen)) {
            s_.Text5->setText(text.remove(zeichen));
            return;
        }
    }
    Hexadezimal();
}

void Farbeditor::Hexadezimal() {
    // The result is the decoding rule; writing the three fields in order leaves every display as trying
    // 0..255 for each pair would.
    const Anteile a = hexEntschluesseln(s_.Text5->text().toStdString());
    s_.Text1->setText(qDezimal(a.rot));
    s_.Text2->setText(qDezimal(a.gruen));
    s_.Text3->setText(qDezimal(a.blau));
}

} // namespace tintora
