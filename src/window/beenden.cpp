#include "window/beenden.h"

#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_steuerelemente.h"

namespace tintora {

Beenden::Beenden(Form1Steuerelemente& s, QWidget& fenster) : s_(s), fenster_(fenster) {
    bei(s_.mnuBeenden, &QAction::triggered, this, [this] { mnuBeenden_Click(); });
    bei(maus(s_.FrameFarbeAus), &MausEreignisse::bewegt, this, [this] { FrameFarbeAus_MouseMove(); });
    bei(maus(s_.Label8), &MausEreignisse::bewegt, this, [this] { Label8_MouseMove(); });
    bei(maus(s_.FrameFarbeAusB), &MausEreignisse::klick, this, [this] { FrameFarbeAusB_Click(); });

    // From the keyboard the exit symbol takes two presses, as it takes the mouse a second look: the idle one
    // reveals the question and the active symbol, which has the focus then and ends with the next press.
    zugaenglich(s_.FrameFarbeAus, QAccessible::Button, QStringLiteral("Beenden"),
                QStringLiteral("Eingabe: Symbol zum Beenden zeigen"));
    zugaenglich(s_.FrameFarbeAusB, QAccessible::Button, QStringLiteral("Programm beenden"));
    tastbar(s_.FrameFarbeAus);
    tastbar(s_.FrameFarbeAusB);
    bei(maus(s_.FrameFarbeAus), &MausEreignisse::klick, this, [this] {
        FrameFarbeAus_MouseMove();
        s_.FrameFarbeAusB->setFocus(Qt::OtherFocusReason);
    });
}

void Beenden::mnuBeenden_Click() {
    fenster_.close();
}

// Pointing at the exit symbol reveals the question and the active symbol; only its click ends.
void Beenden::FrameFarbeAus_MouseMove() {
    s_.Label8->show();
    s_.FrameFarbeAus->hide();
    s_.FrameFarbeAusB->show();
}

void Beenden::Label8_MouseMove() {
    s_.Label8->show();
}

void Beenden::FrameFarbeAusB_Click() {
    fenster_.close();
}

} // namespace tintora
