#pragma once
// Slides the side panel out and in: the two arrows start a slide, `Timer1` grows or shrinks the window in
// steps of 1000 twips until it has the width of the panel's state; waiting input stops it half-way.
#include <QObject>

namespace tintora {

class Form1;

class Seitenfeld : public QObject {
    Q_OBJECT
public:
    explicit Seitenfeld(Form1& form);

    void Pfeil_Click();  // slide out
    void PfeilB_Click(); // slide in
    void Timer1_Timer(); // one step of the slide

private:
    void starten(int ton, const QString& richtung);
    Form1& form_;
};

} // namespace tintora
