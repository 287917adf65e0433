#include "window/form1.h"

#include "collections/farbtoepfe.h"
#include "colour/farbeditor.h"
#include "pictures/bild_einpassen.h"
#include "system/einstellungen.h"
#include "system/fensterposition.h"
#include "system/platform.h"
#include "system/schaltertoene.h"
#include "system/toene.h"
#include "window/beenden.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_bau.h"
#include "window/hervorhebung.h"
#include "window/ressourcen.h"
#include "window/seitenfeld.h"
#include "window/textbeispiel.h"
#include "window/zwischenablage.h"

#include <QIcon>
#include <algorithm>
#include <cmath>

namespace tintora {

namespace {
int pixel(float twipsWert) {
    return static_cast<int>(std::lround(twipsWert / TwipsProPixel));
}
} // namespace

Form1::Form1(Platform& platform, QWidget* eltern)
    : QMainWindow(eltern), platform_(platform), einstellungen_(std::make_unique<Einstellungen>(platform)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowIcon(QIcon(symbolPfad(QStringLiteral("tintora"))));
    // Design place and size; the caption is set by the start-up sequence.
    setWindowTitle(QStringLiteral(" Velmora"));
    setzeFensterLinks(1125);
    setzeFensterOben(450);
    setzeFensterBreite(12795);
    setzeFensterHoehe(8385);

    innen_ = new QWidget(this);
    innen_->setObjectName(QStringLiteral("innen"));
    setCentralWidget(innen_);
    steuerelementeErzeugen();

    farbeditor_ = std::make_unique<Farbeditor>(s_, m_);
    fensterposition_ = std::make_unique<FensterpositionSteuerung>(*this);
    beenden_ = std::make_unique<Beenden>(*this);
    schaltertoene_ = std::make_unique<SchaltertoeneSteuerung>(s_, *einstellungen_);
    toene_ = std::make_unique<Toene>(platform_, *einstellungen_);
    layout_ = new Layoutsteuerung(*this);
    seitenfeld_ = new Seitenfeld(*this);
    hervorhebung_ = new Hervorhebung(*this);
    farbtoepfe_ = new Farbtoepfe(*this);
    zwischenablage_ = new Zwischenablage(*this);
    textbeispiel_ = new Textbeispiel(*this);
}

Form1::~Form1() {
    // The controllers go first: while the widgets are torn down, none of them may still react to their
    // events.
    delete textbeispiel_;
    delete zwischenablage_;
    delete farbtoepfe_;
    delete hervorhebung_;
    delete seitenfeld_;
    delete layout_;
}

void Form1::steuerelementeErzeugen() {
    editorSteuerelementeErzeugen();
    seitenSteuerelementeErzeugen();
    menuesErzeugen();
    bau::fensterSteuerelementeNachVorn(innen_);
}

void Form1::Schieber() {
    farbeditor_->Schieber();
}

void Form1::FarbspeicherLaden() {
    farbtoepfe_->FarbspeicherLaden();
}

void Form1::FarbspeicherLöschen() {
    farbtoepfe_->FarbspeicherLöschen();
}

void Form1::Fensterposition() {
    fensterposition_->Fensterposition();
}

void Form1::beenden() {
    close();
}

void Form1::Form_Resize() {
    layout_->Form_Resize();
}

void Form1::BildEinpassen() {
    bildEinpassen(*s_.Picture2);
}

void Form1::Nullschalter() {
    hervorhebung_->Nullschalter();
}

void Form1::MFarben() {
    // The memo-colour panel is laid out here once it holds colours.
}

void Form1::TonAbspielen(int nummer) {
    toene_->TonAbspielen(nummer);
}

void Form1::Pfeil_Click() {
    seitenfeld_->Pfeil_Click();
}

void Form1::PfeilB_Click() {
    seitenfeld_->PfeilB_Click();
}

void Form1::TextbeispielEingabe() {
    textbeispiel_->TextbeispielEingabe();
}

std::int16_t Form1::File_Zwischenablage1txt2bmp3txtbmp4rtf() const {
    return zwischenablage_->File_Zwischenablage1txt2bmp3txtbmp4rtf();
}

namespace {
// The twips last asked for, as long as the window still stands at their pixels; otherwise the pixels.
float gehalten(float soll, int px) {
    return pixel(soll) == px ? soll : static_cast<float>(px) * TwipsProPixel;
}
bool festgelegt(const QWidget& w) {
    return w.isMaximized() || w.isMinimized() || w.isFullScreen();
}
} // namespace

namespace bau {

void fensterSteuerelementeNachVorn(QWidget* wurzel) {
    std::vector<QWidget*> vorn;
    for (QObject* kind : wurzel->children()) {
        auto* w = qobject_cast<QWidget*>(kind);
        if (!w || w->isWindow())
            continue;
        fensterSteuerelementeNachVorn(w);
        if (!qobject_cast<Bildelement*>(w) && !qobject_cast<Bezeichnung*>(w) && !qobject_cast<Figur*>(w))
            vorn.push_back(w);
    }
    // children() lists the widgets from back to front.
    for (QWidget* w : vorn)
        w->raise();
}

} // namespace bau

Twips Form1::fensterTwips() const {
    return {gehalten(fensterSoll_.links, x()), gehalten(fensterSoll_.oben, y()),
            gehalten(fensterSoll_.breite, width() + SeitenrahmenPixel),
            gehalten(fensterSoll_.hoehe, height())};
}

float Form1::innenBreite() const {
    return fensterTwips().breite - SeitenrahmenPixel * TwipsProPixel;
}

bool Form1::setzeFensterLinks(float t) {
    if (festgelegt(*this))
        return false;
    fensterSoll_.links = t;
    move(pixel(t), y());
    return true;
}

bool Form1::setzeFensterOben(float t) {
    if (festgelegt(*this))
        return false;
    fensterSoll_.oben = t;
    move(x(), pixel(t));
    return true;
}

bool Form1::setzeFensterBreite(float t) {
    if (festgelegt(*this) || t < 0)
        return false;
    fensterSoll_.breite = t;
    resize(std::max(pixel(t) - SeitenrahmenPixel, 0), height());
    return true;
}

bool Form1::setzeFensterHoehe(float t) {
    if (festgelegt(*this) || t < 0)
        return false;
    fensterSoll_.hoehe = t;
    resize(width(), pixel(t));
    return true;
}

} // namespace tintora
