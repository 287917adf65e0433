#pragma once
// Slides the side panel out and in: the two arrows start a slide, `Timer1` grows or shrinks the window in
// steps of 1000 twips until it has the width of the panel's state; waiting input stops it half-way.
#include <QObject>

namespace tintora {

struct Form1Steuerelemente;
struct Form1Mitglieder;
class Fensterplatz;
class Platform;
class Toene;
class Layoutsteuerung;

class Seitenfeld : public QObject {
    Q_OBJECT
public:
    Seitenfeld(Form1Steuerelemente& s, const Form1Mitglieder& m, Fensterplatz& platz, Platform& platform,
               Toene& toene, Layoutsteuerung& layout);

    void Pfeil_Click();  // slide out
    void PfeilB_Click(); // slide in
    void Timer1_Timer(); // one step of the slide
    // Slides out as Pfeil_Click does, but without a sound: for a caller that has just played its own.
    void ausfahrenOhneTon();

private:
    void starten(int ton, const QString& richtung);
    void schieben(bool pfeilSichtbar, const QString& richtung);

    Form1Steuerelemente& s_;
    const Form1Mitglieder& m_;
    Fensterplatz& platz_;
    Platform& platform_;
    Toene& toene_;
    Layoutsteuerung& layout_;
};

} // namespace tintora
