/*
 * Offers the colour sample's value in several text notations and reads one back. The Notationen
 * table fixes both the labels and the order: the lazily built right-click menu adds one copy entry
 * per row, relabels them with the current colour each time it opens, and passes the row index to
 * kopieren. The tooltip is rebuilt from the same rows whenever one is requested. The current
 * colour is always read from Farbprobe's fill. Reading text goes the other way: a parsed colour is
 * written as a decimal number into Text8, whose Change spreads it to the component fields.
 */
#include "colour/farbnotationen.h"

#include "colour/farbwerte.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/qt_text.h"
#include "widgets/zitierbar.h"
#include "window/form1_steuerelemente.h"
#include "window/twips.h"

#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QMenu>

namespace tintora {

namespace {

// Row order is the menu order: kopierEintraege_ is filled by walking this array, so entry i and
// Notationen[i] stay paired, and kopieren relies on that index.
constexpr Notation Notationen[] = {
    {Format::hex, "Hexadezimalcode"},
    {Format::dezimal, "Farbnummer"},
    {Format::rgb, "RGB-Text"},
    {Format::css, "CSS-Hexcode"},
    {Format::cssRgb, "CSS rgb()"},
    {Format::hsl, "HSL"},
    {Format::hsv, "HSV"},
    {Format::lab, "CIE Lab"},
    {Format::lch, "CIE LCh"},
    {Format::oklab, "OKLab"},
    {Format::oklch, "OKLCH"},
    {Format::name, "Nächster CSS-Name"},
};

const QString Titel = QStringLiteral("Farbe aufnehmen");
const QString Neu = QStringLiteral("\n");

// One line of the tooltip or of a menu label, such as the label, ": " and the colour in that
// format.
QString zeile(const Notation& n, Anteile farbe) {
    return QString::fromUtf8(n.bezeichnung) + QStringLiteral(": ") + qText(farbeSchreiben(farbe, n.format));
}

} // namespace

std::span<const Notation> notationen() {
    return Notationen;
}

Farbnotationen::Farbnotationen(Form1Steuerelemente& s, Platform& platform) : s_(s), platform_(platform) {
    // Connected after the picture pots' handler of the same event, so the label's own MouseUp runs first.
    bei(maus(s_.Label2), &MausEreignisse::hoch, this,
        [this](Qt::MouseButton knopf, QPointF twips) { Label2_MouseUp(knopf, twips); });
    // The tooltip is made when it is asked for: the colour changes far more often than anyone reads it.
    s_.Label2->installEventFilter(this);
}

Farbnotationen::~Farbnotationen() = default;

// Later calls return the same menu, so the entries and their connections are made exactly once.
QMenu& Farbnotationen::menue() {
    if (menue_)
        return *menue_;
    // Made at the first use: the window's start does not wait for a menu nobody may open.
    menue_ = std::make_unique<QMenu>();
    menue_->setObjectName(QStringLiteral("mnuFarbprobe"));
    menue_->setTitle(QStringLiteral("Farbprobe"));
    kopierenAls_ = menue_->addMenu(QStringLiteral("&Kopieren als"));
    kopierenAls_->setObjectName(QStringLiteral("mnuKopierenAls"));
    for (std::size_t i = 0; i < std::size(Notationen); ++i) {
        QAction* eintrag = kopierenAls_->addAction(QString::fromUtf8(Notationen[i].bezeichnung));
        // The index is captured by value so each entry keeps its own row after the loop ends.
        bei(eintrag, &QAction::triggered, this, [this, i] { kopieren(i); });
        kopierEintraege_.push_back(eintrag);
    }
    ausText_ = menue_->addAction(QStringLiteral("&Farbe aus Text..."));
    ausText_->setObjectName(QStringLiteral("mnuFarbeAusText"));
    bei(ausText_, &QAction::triggered, this, [this] { mnuFarbeAusText_Click(); });
    return *menue_;
}

Anteile Farbnotationen::aktuelleFarbe() const {
    return anteileVon(s_.Farbprobe->fuellfarbe());
}

QString Farbnotationen::tooltip() const {
    const Anteile farbe = aktuelleFarbe();
    QString text = Titel;
    for (const Notation& n : Notationen)
        text += Neu + zeile(n, farbe);
    return text;
}

// Runs on every right-click before the popup, so the labels never show the colour from an earlier
// opening.
void Farbnotationen::eintraegeBeschriften() {
    const Anteile farbe = aktuelleFarbe();
    for (std::size_t i = 0; i < kopierEintraege_.size(); ++i)
        // "&" would be read as a mnemonic; no notation contains one.
        kopierEintraege_[i]->setText(zeile(Notationen[i], farbe));
}

bool Farbnotationen::eventFilter(QObject* o, QEvent* e) {
    if (o == s_.Label2 && e->type() == QEvent::ToolTip)
        schritt([this] { s_.Label2->setToolTip(tooltip()); });
    return QObject::eventFilter(o, e); // the tooltip itself is shown as usual
}

void Farbnotationen::Label2_MouseUp(Qt::MouseButton knopf, QPointF twips) {
    if (knopf != Qt::RightButton)
        return;
    QMenu& m = menue();
    eintraegeBeschriften();
    // The position arrives in twips relative to Label2; dividing by TwipsProPixel gives label
    // pixels, which mapToGlobal turns into screen coordinates for popup.
    const QPoint punkt((twips / TwipsProPixel).toPoint());
    m.popup(s_.Label2->mapToGlobal(punkt));
}

// Any index past the table's end copies nothing.
void Farbnotationen::kopieren(std::size_t i) {
    if (i >= std::size(Notationen))
        return;
    QGuiApplication::clipboard()->setText(qText(farbeSchreiben(aktuelleFarbe(), Notationen[i].format)));
}

void Farbnotationen::mnuFarbeAusText_Click() {
    const QString text = platform_.eingabe(
        QStringLiteral("Eine Farbe in einer dieser Schreibweisen, etwa:") + Neu +
            QStringLiteral("#336699, 336699, 6723891, RGB(51, 102, 153), rgb(51 102 153), hsl(210 50% 40%), "
                           "oklch(0.4993 0.0987 250.43) oder ein CSS-Name wie rebeccapurple; auch hwb(), "
                           "lab(), lch() und oklab():"),
        QStringLiteral("Farbe aus Text"), qText(farbeSchreiben(aktuelleFarbe(), Format::css)));
    // Treats an empty answer as cancel, so empty input never reaches the reader.
    if (text.isEmpty())
        return; // cancelled
    const Farbleseergebnis gelesen = farbeLesen(text.toStdString());
    if (!gelesen.farbe) {
        platform_.meldung(QStringLiteral("„%1“ ist keine lesbare Farbe.").arg(zitierbar(text.trimmed())) +
                              Neu + Neu + qText(gelesen.fehler),
                          Platform::Knoepfe::Ok, Platform::Symbol::Information, 0, QString());
        return;
    }
    // Emptied first, so that the colour the field already shows is taken again as well.
    s_.Text8->clear();
    // Setting Text8 raises Farbeditor's Text8_Change, which splits the number into the red, green
    // and blue fields and from there updates every display.
    s_.Text8->setText(qDezimal(farbzahlAus(*gelesen.farbe)));
}

} // namespace tintora
