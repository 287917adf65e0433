#include "widgets/regler.h"

#include "widgets/gemeinsam.h"

namespace tintora {

Regler::Regler(QWidget* eltern) : QSlider(Qt::Horizontal, eltern) {
    mausBleibtBeimSteuerelement(this);
    setRange(0, 10);
    setPageStep(5);
    setSingleStep(1);
    setTickPosition(QSlider::NoTicks);
    // Every move by the user (drag, keys, wheel, a click on the groove) runs through an action and then
    // sets the value; only that second step is a Scroll. Values set from code never are.
    connect(this, &QAbstractSlider::actionTriggered, this, [this](int) {
        if (ausCode_)
            return;
        nutzerAktion_ = true;
        aktionsZiel_ = sliderPosition(); // the value the action is about to set
    });
    connect(this, &QAbstractSlider::valueChanged, this, [this](int wert) {
        if (!nutzerAktion_ || ausCode_ || wert != aktionsZiel_)
            return;
        nutzerAktion_ = false;
        Q_EMIT scroll(wert);
    });
}

bool Regler::setzeWert(long long wert) {
    if (wert < minimum() || wert > maximum())
        return false;
    ausCode_ = true;
    nutzerAktion_ = false;
    setValue(static_cast<int>(wert));
    ausCode_ = false;
    return true;
}

void Regler::sliderChange(SliderChange aenderung) {
    // A range set from code may move the thumb; that is no Scroll either. An action that did not move the
    // value leaves no trace for the next change.
    if (aenderung == SliderRangeChange)
        nutzerAktion_ = false;
    QSlider::sliderChange(aenderung);
}

} // namespace tintora
