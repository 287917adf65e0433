#include "window/tabfolge.h"

#include "widgets/nach_zeichnung.h"
#include "window/form1_steuerelemente.h"

#include <QLabel>
#include <QWidget>
#include <algorithm>

namespace tintora {

namespace {
template <class T> void anhaengen(std::vector<QWidget*>& r, const Steuerfeld<T>& feld) {
    feld.fuerAlle([&r](T* e, int) { r.push_back(e); });
}
} // namespace

Tabfolge::Tabfolge(Form1Steuerelemente& s, QWidget* fenster) : s_(s) {
    // Qt gives a caption that takes the focus a text document of its own when the caption is polished, which
    // the window's first paint does not need: the captions of the window take the focus just after it.
    // Elements made before it (the gradient labels of the start, the pots of a window that starts wide) wait
    // for that order too, instead of each laying its own place.
    if (fenster && !fenster->isVisible()) {
        for (QWidget* w : reihe())
            zurueckhalten(w);
        vorErsterZeichnung_ = true;
        nachErsterZeichnung(fenster, this, [this] { fokusFreigeben(); });
    }
    ordnen();
    const auto spaeter = [this](QWidget* e, int) {
        einreihen(e);
    };
    s_.F1.verbinde(spaeter);
    s_.W1.verbinde(spaeter);
    s_.Topfschalter.verbinde(spaeter);
    s_.Topf.verbinde(spaeter);
    s_.Bild.verbinde(spaeter);
    s_.CommandW.verbinde(spaeter);
    s_.Label10.verbinde(spaeter);
    s_.Command1.verbinde(spaeter);
}

void Tabfolge::ordnen() {
    const std::vector<QWidget*> alle = reihe();
    for (std::size_t i = 1; i < alle.size(); ++i)
        QWidget::setTabOrder(alle[i - 1], alle[i]);
}

void Tabfolge::zurueckhalten(QWidget* w) {
    if (qobject_cast<QLabel*>(w) && w->focusPolicy() != Qt::NoFocus) {
        zurueckgehalten_.emplace_back(w, w->focusPolicy());
        w->setFocusPolicy(Qt::NoFocus);
    }
}

void Tabfolge::fokusFreigeben() {
    vorErsterZeichnung_ = false;
    for (const auto& [w, art] : zurueckgehalten_)
        if (w)
            w->setFocusPolicy(art);
    zurueckgehalten_.clear();
    // Qt leaves a control without focus out of the order it is given; now they all take part.
    ordnen();
}

std::vector<QWidget*> Tabfolge::reihe() const {
    auto& s = s_;
    std::vector<QWidget*> r;
    const auto dazu = [&r](std::initializer_list<QWidget*> ws) {
        for (QWidget* w : ws)
            r.push_back(w);
    };
    // The editor panel: the entry fields at the top with the arrows at the right, the component rows, the
    // pipette, tools and memo labels with the presets beside them, the output fields and the exit symbol.
    dazu({s.Text8, s.Pfeil, s.PfeilB, s.Label6, s.Image5, s.Text5, s.OK1, s.OK1B, s.Label3});
    dazu({s.Slider1, s.Text1, s.Slider2, s.Text2, s.Slider3, s.Text3, s.Slider4});
    dazu({s.Label2, s.ImageW, s.ImageWB, s.LabelMerken});
    anhaengen(r, s.F1);
    r.push_back(s.W2);
    anhaengen(r, s.W1);
    dazu({s.Image6, s.Text4, s.OK, s.OKB, s.Label1, s.Text7, s.Label5, s.Text6, s.FrameFarbeAus,
          s.FrameFarbeAusB});
    // The side panel: the pot column (each switch beside its pot), the picture pots above the picture view,
    // the view with the text sample in it.
    for (int n = 0; n <= std::max(s.Topfschalter.obergrenze(), s.Topf.obergrenze()); ++n)
        dazu({s.Topfschalter(n), s.Topf(n)});
    anhaengen(r, s.Bild);
    dazu({s.Picture2, s.Label4});
    // The tools panel and the memo panel, which open over the others.
    anhaengen(r, s.CommandW);
    r.push_back(s.SliderW);
    anhaengen(r, s.Label10);
    r.push_back(s.PictureW);
    r.push_back(s.MFarbe);
    anhaengen(r, s.Command1);
    r.push_back(s.StatusBar1Ordner);
    std::erase(r, nullptr);
    return r;
}

void Tabfolge::einreihen(QWidget* neu) {
    if (vorErsterZeichnung_) {
        zurueckhalten(neu);
        return;
    }
    // Right behind the nearest control before it that exists; the order of the others stays.
    const std::vector<QWidget*> alle = reihe();
    const auto hier = std::find(alle.begin(), alle.end(), neu);
    if (hier == alle.end())
        return;
    if (hier != alle.begin())
        QWidget::setTabOrder(*(hier - 1), neu);
    else if (hier + 1 != alle.end())
        QWidget::setTabOrder(neu, *(hier + 1));
}

} // namespace tintora
