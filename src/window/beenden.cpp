#include "window/beenden.h"

#include "widgets/maus_ereignisse.h"
#include "window/form1.h"

namespace tintora {

Beenden::Beenden(Form1& form) : form_(form) {
    auto& s = form_.s();
    connect(s.mnuBeenden, &QAction::triggered, this, [this] { form_.beenden(); });
    // Pointing at the exit symbol reveals the question and the active symbol; only its click ends.
    connect(maus(s.FrameFarbeAus), &MausEreignisse::bewegt, this, [&s] {
        s.Label8->show();
        s.FrameFarbeAus->hide();
        s.FrameFarbeAusB->show();
    });
    connect(maus(s.Label8), &MausEreignisse::bewegt, this, [&s] { s.Label8->show(); });
    connect(maus(s.FrameFarbeAusB), &MausEreignisse::klick, this, [this] { form_.beenden(); });
}

} // namespace tintora
