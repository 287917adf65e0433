/*
 * Builds and drives the contrast window. The dialog lays out the text colour, the background list,
 * the field for an own colour, a note line, a text sample and a grid of five verdict cells. After
 * that it only shows what its show and set methods are given. User actions leave as two signals: a
 * chosen list entry and each edit of the own-colour field. The flag fuellt_ keeps list changes
 * made through setzeEintraege and waehle from being reported as choices. The two painted widgets,
 * Farbflaeche and Kontrastbeispiel, hold their colours and repaint on each change.
 */
#include "colour/kontrastfenster.h"

#include "widgets/qt_text.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <algorithm>

namespace tintora {

namespace {

// Clamps each component to 0..255 before building the QColor, so a component of 256, as in the
// gradient starts, is painted as 255.
QColor qAnteile(Anteile a) {
    return QColor(std::clamp(a.rot, 0, 255), std::clamp(a.gruen, 0, 255), std::clamp(a.blau, 0, 255));
}

// Reads red from bits 16 to 23, green from bits 8 to 15 and blue from bits 0 to 7: 0x102030 gives
// red 16, green 32, blue 48.
QColor qRgbZahl(int rgb) {
    return QColor((rgb >> 16) & 255, (rgb >> 8) & 255, rgb & 255);
}

// Makes a 16 by 16 icon for the list. With a one-pixel pen, drawRect(0, 0, 15, 15) lays the grey
// outline on the outermost pixels, so even a white swatch shows its edge.
QIcon farbsymbol(Anteile farbe) {
    QPixmap bild(16, 16);
    bild.fill(qAnteile(farbe));
    QPainter p(&bild);
    p.setPen(QColor(96, 96, 96));
    p.drawRect(0, 0, 15, 15);
    return QIcon(bild);
}

// What a screen reader says of a verdict before its result: the level and the kind of content.
struct Urteilsname {
    const char* stufe;
    const char* gruppe;
};
// Indexed together with urteile_ and the pass flags in zeigeErgebnis, so its order must stay that
// of the Urteil enum: AA normal, AAA normal, AA large, AAA large, elements.
const Urteilsname Urteilsnamen[] = {
    {"AA", "normaler Text"},
    {"AAA", "normaler Text"},
    {"AA", "großer Text"},
    {"AAA", "großer Text"},
    {"3 : 1", "Bedienelemente und Grafiken"},
};

// The fill only shows because the constructor turns on autoFillBackground. The accessible name
// drops the first two characters of the shown text, the mark and its blank, so a screen reader
// hears, say, "AA, normaler Text: nicht bestanden".
void urteilZeigen(QLabel* feld, const Urteilsname& name, bool bestanden) {
    feld->setText(bestanden ? QStringLiteral("✓ bestanden") : QStringLiteral("✗ nicht bestanden"));
    QPalette farben = feld->palette();
    farben.setColor(QPalette::Window,
                    qRgbZahl(bestanden ? Kontrastfenster::Bestanden : Kontrastfenster::NichtBestanden));
    farben.setColor(QPalette::WindowText, Qt::white);
    feld->setPalette(farben);
    feld->setAccessibleName(QString::fromUtf8(name.stufe) + QStringLiteral(", ") +
                            QString::fromUtf8(name.gruppe) + QStringLiteral(": ") + feld->text().mid(2));
}

} // namespace

// Each component is clamped before hexCode gets it, so a component of 300 is written as 255 would
// be.
QString hexMitRaute(Anteile farbe) {
    return QLatin1Char('#') + qText(hexCode(std::clamp(farbe.rot, 0, 255), std::clamp(farbe.gruen, 0, 255),
                                            std::clamp(farbe.blau, 0, 255)));
}

// --- Farbflaeche -------------------------------------------------------------------------------------------

Farbflaeche::Farbflaeche(QWidget* eltern) : QWidget(eltern) {
    // Keeps the swatch visible even when the layout squeezes it below its 48 by 24 size hint.
    setMinimumSize(32, 20);
}

void Farbflaeche::setzeFarbe(Anteile farbe) {
    farbe_ = farbe;
    // update() only schedules a repaint, and paintEvent reads farbe_ at that time.
    update();
}

void Farbflaeche::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), qAnteile(farbe_));
    p.setPen(palette().color(QPalette::Mid));
    // Shrinking the rectangle by one pixel keeps the right and bottom edges of the outline inside
    // the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// --- Kontrastbeispiel
// ----------------------------------------------------------------------------------------

const QString Kontrastbeispiel::NormalerText =
    QStringLiteral("Normaler Text: Franz jagt im Taxi durch Bayern.");
const QString Kontrastbeispiel::GrosserText = QStringLiteral("Großer Text: Zwölf Boxkämpfer");

namespace {
// The margin around both sample lines and the gap between them. sizeHint and paintEvent share
// them, so the painted lines fit the size that is asked for.
constexpr int Innenrand = 12;
constexpr int Zeilenabstand = 8;
} // namespace

Kontrastbeispiel::Kontrastbeispiel(QWidget* eltern) : QWidget(eltern) {
    // The vertical policy is fixed and minimumSizeHint equals sizeHint, so the sample keeps
    // exactly the height of its two lines.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Copies the widget's own font and changes only the size, so family and weight follow the window.
// GrossPunkte matches the 18 pt of large text in the verdict rules.
QFont Kontrastbeispiel::schrift(qreal punkte) const {
    QFont f = font();
    f.setPointSizeF(punkte);
    return f;
}

// The width is the wider line plus both margins. The height adds both line heights, the gap and
// both margins: lines of 16 and 24 pixels give 16 + 24 + 8 + 24 = 72.
QSize Kontrastbeispiel::sizeHint() const {
    const QFontMetrics normal(schrift(NormalPunkte));
    const QFontMetrics gross(schrift(GrossPunkte));
    const int breite =
        std::max(normal.horizontalAdvance(NormalerText), gross.horizontalAdvance(GrosserText)) +
        2 * Innenrand;
    return {breite, normal.height() + gross.height() + Zeilenabstand + 2 * Innenrand};
}

void Kontrastbeispiel::setzeFarben(Anteile text, Anteile hintergrund) {
    text_ = text;
    hintergrund_ = hintergrund;
    update();
}

void Kontrastbeispiel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole rectangle is filled first, so the background colour also shows around and between
    // the lines.
    p.fillRect(rect(), qAnteile(hintergrund_));
    p.setPen(qAnteile(text_));
    const QFont normal = schrift(NormalPunkte);
    const QFont gross = schrift(GrossPunkte);
    const int hoeheNormal = QFontMetrics(normal).height();
    const int hoeheGross = QFontMetrics(gross).height();
    const int breite = width() - 2 * Innenrand;
    p.setFont(normal);
    p.drawText(QRect(Innenrand, Innenrand, breite, hoeheNormal), Qt::AlignLeft | Qt::AlignVCenter,
               NormalerText);
    p.setFont(gross);
    // The large line starts below the normal one plus the gap: with a 16-pixel normal line it
    // starts at 12 + 16 + 8 = 36.
    p.drawText(QRect(Innenrand, Innenrand + hoeheNormal + Zeilenabstand, breite, hoeheGross),
               Qt::AlignLeft | Qt::AlignVCenter, GrosserText);
}

// --- Hintergrundwahl
// -----------------------------------------------------------------------------------------

void Hintergrundwahl::showPopup() {
    // The signal goes out before the base class opens the list, so a slot can refill the entries
    // and the user sees the fresh list.
    Q_EMIT listeOeffnetSich();
    QComboBox::showPopup();
}

// --- Kontrastfenster
// -----------------------------------------------------------------------------------------

Kontrastfenster::Kontrastfenster(QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("Kontrastfenster"));
    setWindowTitle(QStringLiteral("Kontrast prüfen"));
    // Not modal, so the main window stays usable and its colour changes reach this window while it
    // is open.
    setModal(false);
    setSizeGripEnabled(true);

    auto* raster = new QGridLayout;
    int zeile = 0;

    auto* textfarbeTitel = new QLabel(QStringLiteral("Textfarbe (aktuelle Farbe):"), this);
    textfarbe_ = new Farbflaeche(this);
    textfarbe_->setAccessibleName(QStringLiteral("Textfarbe"));
    textfarbeCode_ = new QLabel(this);
    // The code can be selected with the mouse, so it can be copied.
    textfarbeCode_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    textfarbeCode_->setAccessibleName(QStringLiteral("Textfarbe als Hexadezimalcode"));
    auto* textfarbeZeile = new QHBoxLayout;
    textfarbeZeile->addWidget(textfarbe_);
    textfarbeZeile->addWidget(textfarbeCode_);
    textfarbeZeile->addStretch();
    raster->addWidget(textfarbeTitel, zeile, 0);
    raster->addLayout(textfarbeZeile, zeile++, 1);

    auto* hintergrundTitel = new QLabel(QStringLiteral("&Hintergrund:"), this);
    hintergrund_ = new Hintergrundwahl(this);
    hintergrund_->setObjectName(QStringLiteral("Hintergrund"));
    hintergrund_->setAccessibleName(QStringLiteral("Hintergrund"));
    // The width is set for 24 characters plus the icon rather than for the longest entry, so long
    // memo captions do not widen the window.
    hintergrund_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    hintergrund_->setMinimumContentsLength(24);
    // The & in the title lets Alt+H move focus to the list through this buddy.
    hintergrundTitel->setBuddy(hintergrund_);
    raster->addWidget(hintergrundTitel, zeile, 0);
    raster->addWidget(hintergrund_, zeile++, 1);

    auto* eigeneTitel = new QLabel(QStringLiteral("&Eigene Farbe:"), this);
    eigeneFarbe_ = new QLineEdit(this);
    eigeneFarbe_->setObjectName(QStringLiteral("EigeneFarbe"));
    eigeneFarbe_->setAccessibleName(QStringLiteral("Eigene Hintergrundfarbe"));
    eigeneFarbe_->setAccessibleDescription(
        QStringLiteral("Jede Farbschreibweise, zum Beispiel #1E90FF, RGB(30, 144, 255), hsl(210 100% 56%) "
                       "oder dodgerblue"));
    eigeneFarbe_->setPlaceholderText(QStringLiteral("z. B. #1E90FF, hsl(210 100% 56%), dodgerblue"));
    eigeneTitel->setBuddy(eigeneFarbe_);
    raster->addWidget(eigeneTitel, zeile, 0);
    raster->addWidget(eigeneFarbe_, zeile++, 1);

    meldung_ = new QLabel(this);
    meldung_->setObjectName(QStringLiteral("Meldung"));
    meldung_->setWordWrap(true);
    meldung_->setAccessibleName(QStringLiteral("Hinweis zur eigenen Farbe"));
    // Notes about the own colour are drawn in dark red.
    QPalette rot = meldung_->palette();
    rot.setColor(QPalette::WindowText, QColor(160, 0, 0));
    meldung_->setPalette(rot);
    raster->addWidget(meldung_, zeile++, 1);

    beispiel_ = new Kontrastbeispiel(this);
    beispiel_->setAccessibleName(QStringLiteral("Beispieltext in der Textfarbe auf dem Hintergrund"));
    // The sample spans both columns, under titles and controls alike.
    raster->addWidget(beispiel_, zeile++, 0, 1, 2);

    auto* verhaeltnisTitel = new QLabel(QStringLiteral("Kontrastverhältnis:"), this);
    verhaeltnis_ = new QLabel(this);
    verhaeltnis_->setObjectName(QStringLiteral("Verhaeltnis"));
    verhaeltnis_->setAccessibleName(QStringLiteral("Kontrastverhältnis"));
    verhaeltnis_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont gross = verhaeltnis_->font();
    gross.setBold(true);
    // The ratio is shown bold at one and a half times the window's size.
    gross.setPointSizeF(gross.pointSizeF() * 1.5);
    verhaeltnis_->setFont(gross);
    raster->addWidget(verhaeltnisTitel, zeile, 0);
    raster->addWidget(verhaeltnis_, zeile++, 1);

    // The verdicts: a row per kind of content, a column per level.
    auto* urteile = new QGridLayout;
    urteile->addWidget(new QLabel(QStringLiteral("AA"), this), 0, 1, Qt::AlignHCenter);
    urteile->addWidget(new QLabel(QStringLiteral("AAA"), this), 0, 2, Qt::AlignHCenter);
    urteile->addWidget(new QLabel(QStringLiteral("Normaler Text"), this), 1, 0);
    urteile->addWidget(new QLabel(QStringLiteral("Großer Text (ab 18 pt oder 14 pt fett)"), this), 2, 0);
    urteile->addWidget(new QLabel(QStringLiteral("Bedienelemente und Grafiken (3 : 1)"), this), 3, 0);
    // The row and column of each verdict cell, in Urteil order. The AAA cell of the elements row
    // stays empty.
    const std::pair<int, int> plaetze[] = {{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}};
    const QString breitester = QStringLiteral("✗ nicht bestanden");
    for (std::size_t i = 0; i < urteile_.size(); ++i) {
        auto* feld = new QLabel(this);
        feld->setObjectName(QStringLiteral("Urteil%1").arg(i));
        feld->setAutoFillBackground(true);
        feld->setAlignment(Qt::AlignCenter);
        feld->setMargin(3);
        // Sized for the longer of the two texts plus room for the margin, so a cell does not
        // change width when its verdict flips.
        feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(breitester) + 16);
        urteile_[i] = feld;
        urteile->addWidget(feld, plaetze[i].first, plaetze[i].second);
    }
    // Column 0 takes the spare width, so the verdict cells keep their minimum width.
    urteile->setColumnStretch(0, 1);

    schliessen_ = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen_->setAccessibleName(QStringLiteral("Schließen"));
    // Return in the field for the own colour must not close the window.
    schliessen_->setAutoDefault(false);
    schliessen_->setDefault(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(schliessen_);

    auto* ganz = new QVBoxLayout(this);
    ganz->addLayout(raster);
    ganz->addLayout(urteile);
    ganz->addStretch();
    ganz->addLayout(knoepfe);

    setTabOrder(hintergrund_, eigeneFarbe_);
    setTabOrder(eigeneFarbe_, schliessen_);

    // QDialog::close hides the window here. The controller keeps it and shows it again at the next
    // opening.
    connect(schliessen_, &QPushButton::clicked, this, &QDialog::close);
    // While fuellt_ is set, the change comes from setzeEintraege or waehle and is not passed on.
    connect(hintergrund_, &QComboBox::activated, this, [this](int i) {
        if (!fuellt_)
            Q_EMIT hintergrundGewaehlt(i);
    });
    // textEdited fires only for the user's edits, not for setText, so only typing reports a new
    // own colour.
    connect(eigeneFarbe_, &QLineEdit::textEdited, this,
            [this](const QString& text) { Q_EMIT eigeneFarbeBearbeitet(text); });
}

void Kontrastfenster::setzeEintraege(const std::vector<Eintrag>& eintraege, int gewaehlt) {
    // fuellt_ stays set for the whole refill, including the clear and the final selection, so none
    // of these steps is reported as a choice.
    fuellt_ = true;
    hintergrund_->clear();
    for (const Eintrag& e : eintraege) {
        // Only an entry that has a colour and mitSymbol gets a swatch; the controller passes false
        // for the own-colour entry.
        if (e.farbe && e.mitSymbol)
            hintergrund_->addItem(farbsymbol(*e.farbe), e.text);
        else
            hintergrund_->addItem(e.text);
        // With the combo box's standard model, the row just added is disabled, which greys it out
        // and keeps it from being picked. With any other model the controller's click handler
        // still refuses notes.
        if (!e.farbe) {
            // A note: shown, not chosen.
            if (auto* modell = qobject_cast<QStandardItemModel*>(hintergrund_->model()))
                if (QStandardItem* eintrag = modell->item(hintergrund_->count() - 1))
                    eintrag->setEnabled(false);
        }
    }
    hintergrund_->setCurrentIndex(gewaehlt);
    fuellt_ = false;
}

// Puts the selection back on, or moves it to, an entry the controller chose, with fuellt_ set so
// no choice is reported.
void Kontrastfenster::waehle(int eintrag) {
    fuellt_ = true;
    hintergrund_->setCurrentIndex(eintrag);
    fuellt_ = false;
}

void Kontrastfenster::zeigeTextfarbe(Anteile farbe) {
    textfarbe_->setzeFarbe(farbe);
    textfarbeCode_->setText(hexMitRaute(farbe));
}

void Kontrastfenster::zeigeErgebnis(Anteile text, Anteile hintergrund, double verhaeltnis) {
    beispiel_->setzeFarben(text, hintergrund);
    // The ratio arrives already computed; only its text and the verdicts are derived here.
    verhaeltnis_->setText(qText(kontrastText(verhaeltnis)));
    const Kontrasturteil u = kontrastUrteil(verhaeltnis);
    // Same order as Urteilsnamen and urteile_. A mismatch would label one verdict with another's
    // result.
    const bool bestanden[] = {u.aaNormal, u.aaaNormal, u.aaGross, u.aaaGross, u.elemente};
    for (std::size_t i = 0; i < urteile_.size(); ++i)
        urteilZeigen(urteile_[i], Urteilsnamen[i], bestanden[i]);
}

void Kontrastfenster::zeigeMeldung(const QString& meldung) {
    // An empty string clears the label.
    meldung_->setText(meldung);
}

} // namespace tintora
