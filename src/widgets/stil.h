#pragma once
// The program's style: the platform's own, with the menu bar's overflow arrow drawn in code. Qt would read
// that arrow from a picture file, which loads every picture-format plug-in while the window is still being
// built; the picture pots need them only after the first paint.
#include <QProxyStyle>

namespace tintora {

class Stil : public QProxyStyle {
    Q_OBJECT
public:
    Stil();
    QIcon standardIcon(StandardPixmap welches, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace tintora
