#pragma once
// The shape: a filled circle.
#include "widgets/anzeigefilter.h"
#include "widgets/eigenschaften.h"

#include <QWidget>
#include <optional>

namespace tintora {

class Figur : public QWidget {
    Q_OBJECT
public:
    explicit Figur(QWidget* eltern = nullptr);
    void setzeFuellfarbe(Farbzahl f);
    Farbzahl fuellfarbe() const { return fuellfarbe_; }
    void setzeRandfarbe(std::optional<Farbzahl> f); // nothing: no border line
    std::optional<Farbzahl> randfarbe() const { return randfarbe_; }
    // The fill is painted through this filter (nothing: as it is); the fill colour itself stays.
    void setzeAnzeigefilter(AnzeigefilterZeiger f);

Q_SIGNALS:
    // The fill colour became another one (a write of the same colour stays silent).
    void fuellfarbeGeaendert(Farbzahl farbe);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Farbzahl fuellfarbe_ = 0;
    std::optional<Farbzahl> randfarbe_;
    AnzeigefilterZeiger anzeigefilter_;
};

} // namespace tintora
