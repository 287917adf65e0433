#include "window/zwischenablage.h"

#include "system/toene.h"
#include "system/ton_namen.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_steuerelemente.h"
#include "window/zwischenablage_art.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace tintora {

namespace {

void kopieren(const QString& text) {
    QClipboard* ablage = QGuiApplication::clipboard();
    ablage->clear();
    ablage->setText(text);
}

// The clipboard's text; the empty text when it holds none.
QString ablageText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

Zwischenablage::Zwischenablage(Form1Steuerelemente& s, Toene& toene) : s_(s), toene_(toene) {
    const auto beiKlick = [this](QWidget* w, auto aktion) {
        bei(maus(w), &MausEreignisse::klick, this, aktion);
    };
    beiKlick(s.OKB, [this] { hexKopieren(true); });
    beiKlick(s.Image6, [this] { hexKopieren(true); });
    beiKlick(s.Label1, [this] { hexKopieren(false); });
    beiKlick(s.Label5, [this] { dezimalKopieren(); });
    beiKlick(s.OK1B, [this] { hexEinfuegen(true); });
    beiKlick(s.Label3, [this] { hexEinfuegen(true); });
    beiKlick(s.Image5, [this] { hexEinfuegen(true); });
    beiKlick(s.Label6, [this] { dezimalEinfuegen(); });

    // Keyboard and screen readers: each copy or paste symbol and caption is a button that Return or Space
    // clicks; a caption is announced with what it does.
    const auto knopf = [](QWidget* w, const QString& name) {
        zugaenglich(w, QAccessible::Button, name);
        tastbar(w);
    };
    knopf(s.OKB, QStringLiteral("Hexcode kopieren"));
    knopf(s.Image6, QStringLiteral("Hexcode kopieren"));
    knopf(s.Label1, s.Label1->text() + QStringLiteral(" kopieren"));
    knopf(s.Label5, s.Label5->text() + QStringLiteral(" kopieren"));
    knopf(s.OK1B, QStringLiteral("Hexcode einfügen"));
    knopf(s.Label3, s.Label3->text() + QStringLiteral(" einfügen"));
    knopf(s.Image5, QStringLiteral("Hexcode einfügen"));
    knopf(s.Label6, s.Label6->text() + QStringLiteral(" einfügen"));
}

void Zwischenablage::hexKopieren(bool mitTon) {
    if (mitTon)
        toene_.TonAbspielen(ton::Ausblenden);
    kopieren(s_.Text4->text());
}

void Zwischenablage::dezimalKopieren() {
    kopieren(s_.Text7->text());
}

void Zwischenablage::hexEinfuegen(bool mitTon) {
    if (mitTon)
        toene_.TonAbspielen(ton::Einblenden);
    // Emptying first decodes even when the clipboard holds the code the field already shows.
    s_.Text5->clear();
    s_.Text5->setText(ablageText());
}

void Zwischenablage::dezimalEinfuegen() {
    s_.Text8->clear();
    s_.Text8->setText(ablageText());
}

std::int16_t Zwischenablage::File_Zwischenablage1txt2bmp3txtbmp4rtf() const {
    // An empty clipboard has no content at all. A picture on the clipboard is offered both as a bitmap and as
    // a device-independent bitmap, as a paint program's copy is; a vector picture is nothing the window
    // could paste.
    const QMimeData* inhalt = QGuiApplication::clipboard()->mimeData();
    const bool bild = inhalt && inhalt->hasImage();
    return zwischenablageArt({bild, bild, false});
}

} // namespace tintora
