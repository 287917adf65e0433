#include "colour/farbsehensteuerung.h"

#include "system/einstellungen.h"
#include "widgets/ereignis.h"
#include "widgets/nach_zeichnung.h"
#include "widgets/qt_text.h"
#include "widgets/schritt.h"
#include "window/form1_steuerelemente.h"

#include <QAction>
#include <QLabel>

namespace tintora {

namespace {

QRgb simuliertRgb(QRgb farbe, Sehweise weise) {
    const Anteile a = simuliert({qRed(farbe), qGreen(farbe), qBlue(farbe)}, weise);
    return qRgb(a.rot, a.gruen, a.blau);
}

} // namespace

Farbsehen::Farbsehen(Form1Steuerelemente& s, Einstellungen& einstellungen)
    : s_(s), einstellungen_(einstellungen), filter_(std::make_shared<Anzeigefilter>()) {
    for (Sehweise w : AlleSehweisen)
        bei(eintrag(w), &QAction::triggered, this, [this, w] { mnuFarbsehen_Click(w); });
    // After "Einstellungen löschen..." (whose handler runs first) the store may be empty: the view follows
    // it.
    bei(s_.mnuEinstellungen, &QAction::triggered, this, [this] { einstellungLesen(); });
    // The first paint does not wait for the store; a stored Normal changes nothing at all.
    nachErsterZeichnung(s_.Frame6Farbe, this, [this] {
        schritt([this] { einstellungLesen(); });
        eingelesen_ = true;
    });
}

QAction* Farbsehen::eintrag(Sehweise weise) const {
    switch (weise) {
    case Sehweise::Normal:
        return s_.mnuFarbsehenNormal;
    case Sehweise::Protanopie:
        return s_.mnuFarbsehenProtanopie;
    case Sehweise::Deuteranopie:
        return s_.mnuFarbsehenDeuteranopie;
    case Sehweise::Tritanopie:
        return s_.mnuFarbsehenTritanopie;
    case Sehweise::Graustufen:
        return s_.mnuFarbsehenGraustufen;
    }
    return s_.mnuFarbsehenNormal;
}

void Farbsehen::mnuFarbsehen_Click(Sehweise weise) {
    const bool anders = weise != sehweise_;
    anwenden(weise);
    if (anders)
        einstellungen_.speichern(schluessel::Farbsehen, qText(sehweiseName(weise)));
}

void Farbsehen::einstellungLesen() {
    const QString text = einstellungen_.text(schluessel::Farbsehen);
    const QByteArray bytes = text.toUtf8();
    anwenden(sehweiseAusText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

void Farbsehen::anwenden(Sehweise weise) {
    eintrag(weise)->setChecked(true);
    if (weise == sehweise_)
        return;
    sehweise_ = weise;
    if (weise == Sehweise::Normal)
        filter_->setze({});
    else
        filter_->setze([weise](QRgb farbe) { return simuliertRgb(farbe, weise); });

    // The controls that show a colour get the filter when a simulation is first shown; it stays with them.
    const AnzeigefilterZeiger zeiger = filter_;
    if (!statusfeld_) {
        for (Figur* f : {s_.Farbprobe, s_.Labelmerkfarbe})
            f->setzeAnzeigefilter(zeiger);
        s_.MFarbe->setzeAnzeigefilter(zeiger);
        // Pots made later (a larger number of pots) get it as they are made.
        s_.Topf.verbinde([zeiger](Bildbox* topf, int) { topf->setzeAnzeigefilter(zeiger); });
        statusfeld_ = new QLabel(s_.StatusBar1);
        statusfeld_->setObjectName(QStringLiteral("StatusBar1Farbsehen"));
        s_.StatusBar1->addPermanentWidget(statusfeld_);
    } else {
        for (QWidget* w : {static_cast<QWidget*>(s_.Farbprobe), static_cast<QWidget*>(s_.Labelmerkfarbe),
                           static_cast<QWidget*>(s_.MFarbe)})
            w->update();
        s_.Topf.fuerAlle([](Bildbox* topf, int) { topf->update(); });
    }
    statusfeld_->setText(weise == Sehweise::Normal
                             ? QString()
                             : QStringLiteral("Farbsehen: %1 (simuliert)").arg(qText(sehweiseName(weise))));
    statusfeld_->setVisible(weise != Sehweise::Normal);
}

} // namespace tintora
