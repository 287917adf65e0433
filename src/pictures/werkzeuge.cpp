#include "pictures/werkzeuge.h"

#include "colour/zahlen.h"
#include "pictures/bild_einpassen.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/qt_text.h"
#include "widgets/schritt.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"
#include "window/hervorhebung.h"

#include <QKeyEvent>
#include <optional>

namespace tintora {

namespace {
constexpr int WerkzeugRot = 0;
constexpr int KnopfOriginal = 2;
constexpr int KnopfAbbrechen = 3;
const QString Nur24Bit = QStringLiteral("Es werden nur 24-Bit Bitmaps unterstützt!");

// The leading number of a text as a whole number of the given range; nothing when it does not fit.
std::optional<std::int32_t> zahlIn(const QString& text) {
    return alsInt32(fuehrendeZahl(text.toStdString()));
}

// Keys that move the slider: their release applies the tool, as the mouse button's does.
bool schiebetaste(int taste) {
    switch (taste) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}
} // namespace

Werkzeuge::Werkzeuge(Form1Steuerelemente& s, Form1Mitglieder& m, Platform& platform,
                     Hervorhebung& hervorhebung)
    : s_(s), m_(m), platform_(platform), hervorhebung_(hervorhebung) {
    bei(maus(s_.ImageWB), &MausEreignisse::klick, this, [this] { ImageWB_Click(); });
    s_.CommandW.verbinde([this](Schalter* knopf, int i) {
        bei(knopf, &QPushButton::clicked, this, [this, i] { CommandW_Click(i); });
    });
    s_.Label10.verbinde([this](Bezeichnung* label, int i) {
        bei(maus(label), &MausEreignisse::klick, this, [this, i] { Label10_Click(i); });
        zugaenglich(label, QAccessible::Button, QStringLiteral("Werkzeug ") + label->text());
        label->setFocusPolicy(Qt::StrongFocus);
        label->installEventFilter(this);
        if (Bezeichnung* vorher = s_.Label10(i - 1))
            QWidget::setTabOrder(vorher, label);
    });
    bei(maus(s_.SliderW), &MausEreignisse::hoch, this, [this] { SliderW_MouseUp(); });
    bei(maus(s_.PictureW), &MausEreignisse::hoch, this,
        [this](Qt::MouseButton, QPointF twips) { PictureW_MouseUp(twips); });

    // From the keyboard: the idle symbol brings up the active one, which opens the panel; the slider applies
    // when its key is let go; the tools picture picks under the pointer or in its middle.
    zugaenglich(s_.ImageW, QAccessible::Button, QStringLiteral("Werkzeuge"),
                QStringLiteral("Leertaste: Symbol zum Öffnen der Werkzeuge zeigen"));
    zugaenglich(s_.ImageWB, QAccessible::Button, QStringLiteral("Werkzeuge öffnen"));
    if (Schalter* rot = s_.CommandW(WerkzeugRot))
        rot->setAccessibleName(QStringLiteral("Rotkanal (R)"));
    s_.SliderW->setAccessibleName(QStringLiteral("Werkzeug-Regler"));
    s_.SliderW->setAccessibleDescription(
        QStringLiteral("Loslassen wendet das gewählte Werkzeug auf das Bild der Bildansicht an"));
    zugaenglich(s_.PictureW, QAccessible::Graphic, QStringLiteral("Werkzeugbild (Pipette)"),
                QStringLiteral("Klick oder Eingabe: Farbe aufnehmen"));
    for (QWidget* w : {static_cast<QWidget*>(s_.ImageW), static_cast<QWidget*>(s_.ImageWB),
                       static_cast<QWidget*>(s_.PictureW)})
        w->setFocusPolicy(Qt::StrongFocus);
    for (QWidget* w : {static_cast<QWidget*>(s_.ImageW), static_cast<QWidget*>(s_.ImageWB),
                       static_cast<QWidget*>(s_.PictureW), static_cast<QWidget*>(s_.SliderW)})
        w->installEventFilter(this);
}

bool Werkzeuge::eventFilter(QObject* o, QEvent* e) {
    if (o == s_.SliderW) {
        if (e->type() == QEvent::KeyRelease) {
            const auto* k = static_cast<const QKeyEvent*>(e);
            if (!k->isAutoRepeat() && schiebetaste(k->key()))
                schritt([&] { SliderW_MouseUp(); });
        }
        return QObject::eventFilter(o, e);
    }
    if (tasteAlsKnopf(e) != Qt::LeftButton)
        return QObject::eventFilter(o, e);
    schritt([&] {
        if (o == s_.ImageW) {
            hervorhebung_.ImageW_MouseMove();
            s_.ImageWB->setFocus(Qt::TabFocusReason);
        } else if (o == s_.ImageWB) {
            ImageWB_Click();
        } else if (o == s_.PictureW) {
            PictureW_MouseUp(tastenpunkt(s_.PictureW));
        } else if (const int i = s_.Label10.nummerVon(o); i >= 0) {
            Label10_Click(i);
        }
    });
    return true;
}

void Werkzeuge::ImageWB_Click() {
    schritt([&] { hervorhebung_.Nullschalter(); });
    schritt([&] { s_.FrameW->show(); });
    schritt([&] {
        s_.PictureW->setzeBild(s_.Picture2->bild());
        s_.PictureW2->setzeBild(s_.PictureW->bild());
    });
    schritt([&] { s_.FarbeW->setzeHintergrund(m_.Pipettenfarbe); });
    schritt([&] {
        // The first opening keeps every label's design colour in its tag.
        if (Bezeichnung* erstes = s_.Label10(0); erstes && tag(erstes).isEmpty())
            s_.Label10.fuerAlle(
                [](Bezeichnung* label, int) { setzeTag(label, qDezimal(label->hintergrund())); });
    });
    schritt([&] { NullschalterW(); });
    schritt([&] { CommandW_Click(KnopfOriginal); });
}

void Werkzeuge::CommandW_Click(int i) {
    setzeTag(s_.SliderW, qDezimal(i));
    if (i == KnopfOriginal) {
        s_.PictureW->setzeBild(s_.Picture2->bild());
        bildOriginal(*s_.Picture2);
        // The new source of the tools. The copy shares the pixels until the pass writes the view's picture,
        // which then becomes its own.
        s_.Picture2b->setzeBild(s_.Picture2->bild());
    } else if (i == KnopfAbbrechen) {
        s_.FrameW->hide();
    }
}

void Werkzeuge::Label10_Click(int i) {
    Bezeichnung* label = s_.Label10(i);
    if (!label)
        return;
    NullschalterW();
    setzeTag(s_.SliderW, qDezimal(i));
    label->setzeDreidimensional(true);
    if (const auto farbe = zahlIn(tag(label)))
        label->setzeHintergrund(*farbe);
}

void Werkzeuge::NullschalterW() {
    s_.Label10.fuerAlle([](Bezeichnung* label, int) {
        schritt([&] {
            label->setzeDreidimensional(false);
            if (tag(label).isEmpty())
                setzeTag(label, qDezimal(label->hintergrund()));
            else if (const auto farbe = zahlIn(tag(label)))
                label->setzeHintergrund(*farbe);
            label->setzeVordergrund(Weiss);
            label->setzeRahmen(true);
        });
    });
}

void Werkzeuge::SliderW_MouseUp() {
    // The empty tag is tool 0, like a tag that holds no number.
    const int werkzeug = alsInt16(fuehrendeZahl(tag(s_.SliderW).toStdString())).value_or(WerkzeugRot);
    const int wert = s_.SliderW->value();
    s_.FarbeW->setzeText(qDezimal(wert));
    if (werkzeug != WerkzeugRot)
        return;
    s_.Text1->setText(qDezimal(wert));
    int q = wert;
    HelligkeitAnwenden(WerkzeugRot, q);
}

void Werkzeuge::HelligkeitAnwenden(int werkzeug, int& wert) {
    if (wert > HoechsteHelligkeit)
        wert = HoechsteHelligkeit;
    helligkeitsFaktor_ = helligkeitsFaktor(wert);
    helligkeitsTabelle_ = helligkeitsTabelle(helligkeitsFaktor_);
    KanalUmsetzen(werkzeug);
    // The view keeps a drawing of its picture: it is drawn again in the picture's own size, as "Original"
    // shows it, so that the change can be seen.
    bildOriginal(*s_.Picture2);
}

void Werkzeuge::KanalUmsetzen(int werkzeug) {
    // The window's 24-bit pictures hold their pixels as blue, green, red (see pictures/bilddatei.h).
    if (s_.Picture2->bild().depth() != 24) {
        platform_.meldung(Nur24Bit, Platform::Knoepfe::Ok, Platform::Symbol::Information, 0,
                          QStringLiteral("Tintora"));
        return;
    }
    const QImage& quelle = s_.Picture2b->bild();
    QImage& arbeit = s_.Picture2->bildZumAendern();
    const Arbeitsbild a{arbeit.bits(), static_cast<std::size_t>(arbeit.sizeInBytes()),
                        static_cast<std::size_t>(arbeit.bytesPerLine()),
                        static_cast<std::size_t>(arbeit.height()), arbeit.depth()};
    const Quellbild q{quelle.constBits(), static_cast<std::size_t>(quelle.sizeInBytes()),
                      static_cast<std::size_t>(quelle.bytesPerLine()),
                      static_cast<std::size_t>(quelle.height()), quelle.depth()};
    kanalUmsetzen(werkzeug, a, q, helligkeitsTabelle_);
}

void Werkzeuge::PictureW_MouseUp(QPointF twips) {
    const Farbzahl farbe = s_.PictureW->farbeBei(pixelBei(twips));
    m_.Pipettenfarbe = farbe;
    s_.Label4->setzeVordergrund(farbe);
    s_.Label4->setzeText(QStringLiteral("Farbe ") + qDezimal(farbe));
    s_.Text8->setText(qDezimal(farbe));
    s_.FarbeW->setzeHintergrund(farbe);
}

} // namespace tintora
