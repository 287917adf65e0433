/*
 * Implements the command button. Its back colour goes into the palette's Button role only once Qt
 * has polished the widget; until then it is marked pending, and event() applies it right after the
 * Polish event. With a picture set, paintEvent draws the style's bevel alone and then the picture
 * centred above the caption. kopiere builds a copy from the template's common settings and its own
 * caption, colour and picture.
 */
#include "widgets/schalter.h"

#include "widgets/gemeinsam.h"

#include <QEvent>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace tintora {

Schalter::Schalter(QWidget* eltern) : QPushButton(eltern) {
    mausBleibtBeimSteuerelement(this);
    setAutoDefault(false);
    setzeHintergrund(hintergrund_);
}

void Schalter::setzeHintergrund(Farbzahl f) {
    hintergrund_ = f;
    farbeAnwenden();
}

bool Schalter::event(QEvent* e) {
    // Qt counts the widget as polished once its own handling of the event is done.
    const bool behandelt = QPushButton::event(e);
    if (e->type() == QEvent::Polish && farbeAusstehend_)
        farbeAnwenden();
    return behandelt;
}

void Schalter::farbeAnwenden() {
    // Before polish nothing is written and the flag makes event() apply the stored colour later;
    // the constructor's call always lands here, since a new widget is not yet polished.
    farbeAusstehend_ = !testAttribute(Qt::WA_WState_Polished);
    if (farbeAusstehend_)
        return;
    QPalette pal = palette();
    pal.setColor(QPalette::Button, qFarbe(hintergrund_));
    setPalette(pal);
    update();
}

void Schalter::setzeBild(const QIcon& bild) {
    bild_ = bild;
    update();
}

void Schalter::paintEvent(QPaintEvent* e) {
    if (bild_.isNull()) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton opt;
    initStyleOption(&opt);
    opt.text.clear();
    opt.icon = QIcon();
    p.drawControl(QStyle::CE_PushButtonBevel, opt);

    const QRect inhalt = style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this);
    const QFontMetrics fm(font());
    const int textHoehe = text().isEmpty() ? 0 : fm.height();
    // Example: a content rect 60 by 50 with a 14-pixel caption gives side min(32, 60, 34) = 32 and
    // a top offset of (50 - 32 - 14 - 2) / 2 = 1; the 2 is the gap between picture and caption.
    const int seite = std::max(0, std::min({32, inhalt.width(), inhalt.height() - textHoehe - 2}));
    const int oben = inhalt.top() + (inhalt.height() - seite - textHoehe - 2) / 2;
    const QRect symbol(inhalt.center().x() - seite / 2, oben, seite, seite);
    const bool gedrueckt = isDown() || isChecked();
    const QPoint versatz = gedrueckt ? QPoint(1, 1) : QPoint(0, 0);
    bild_.paint(&p, symbol.translated(versatz), Qt::AlignCenter,
                isEnabled() ? QIcon::Normal : QIcon::Disabled);
    if (textHoehe > 0) {
        const QRect textRect(inhalt.left(), symbol.bottom() + 2, inhalt.width(), textHoehe);
        style()->drawItemText(&p, textRect.translated(versatz),
                              Qt::AlignHCenter | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                              text(), QPalette::ButtonText);
    }
}

Schalter* kopiere(const Schalter& vorlage) {
    auto* k = new Schalter(vorlage.parentWidget());
    kopiereGemeinsames(vorlage, *k);
    k->setText(vorlage.text());
    k->setzeHintergrund(vorlage.hintergrund());
    k->setzeBild(vorlage.bild());
    platziereKopie(vorlage, *k);
    return k;
}

} // namespace tintora
