#pragma once
// The frame: a container with an optional caption.
#include "widgets/eigenschaften.h"

#include <QFrame>
#include <QString>

namespace tintora {

class Rahmen : public QFrame {
    Q_OBJECT
public:
    explicit Rahmen(QWidget* eltern = nullptr);
    void setzeTitel(const QString& titel, bool sichtbar); // a frame without border shows no caption
    QString titel() const { return titel_; }
    void setzeHintergrund(Farbzahl f);
    Farbzahl hintergrund() const { return hintergrund_; }
    void setzeVordergrund(Farbzahl f);
    Farbzahl vordergrund() const { return vordergrund_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString titel_;
    bool titelSichtbar_ = false;
    Farbzahl hintergrund_ = systemfarbReferenz(Schaltflaeche);
    Farbzahl vordergrund_ = systemfarbReferenz(Fenstertext);
};

} // namespace tintora
