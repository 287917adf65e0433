#pragma once
// The slider: `scroll` is a user's move only; a value from code outside the range is refused.
#include "widgets/eigenschaften.h"

#include <QSlider>

namespace tintora {

class Regler : public QSlider {
    Q_OBJECT
public:
    explicit Regler(QWidget* eltern = nullptr);
    // Sets the value without a Scroll; false (and the thumb stays) when the value is outside the range.
    bool setzeWert(long long wert);

Q_SIGNALS:
    void scroll(int wert);

protected:
    void sliderChange(SliderChange aenderung) override;

private:
    bool ausCode_ = false;
    bool nutzerAktion_ = false;
    int aktionsZiel_ = 0;
};

} // namespace tintora
