#include "pictures/bildtoepfe.h"

#include "colour/farbwerte.h"
#include "pictures/bild_einpassen.h"
#include "pictures/bilddatei.h"
#include "pictures/flaechenpipette.h"
#include "system/dateien.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/nach_zeichnung.h"
#include "widgets/qt_text.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"
#include "window/ressourcen.h"
#include "window/seitenfeld.h"
#include "window/zwischenablage.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <cmath>

namespace tintora {

namespace {
constexpr int ErstesTopfbild = 100; // picture pot n shows the built-in picture 100 + n
constexpr float TopfHoehe = 500;    // the layout gives every picture pot this height
const QString Fehlertitel = QStringLiteral("Tintora  -  Fehler");
} // namespace

Bildtoepfe::Bildtoepfe(Form1Steuerelemente& s, Form1Mitglieder& m, Einstellungen& einstellungen,
                       Platform& platform, Layoutsteuerung& layout, Seitenfeld& seitenfeld,
                       Zwischenablage& zwischenablage)
    : s_(s), m_(m), einstellungen_(einstellungen), platform_(platform), layout_(layout),
      seitenfeld_(seitenfeld), zwischenablage_(zwischenablage) {
    s_.Bild.verbinde([this](Bildbox* bild, int n) {
        bei(maus(bild), &MausEreignisse::hoch, this,
            [this, n](Qt::MouseButton knopf) { Bild_MouseUp(n, knopf); });
        // From the keyboard: Enter or Space shows the pot large, the menu key chooses its picture.
        zugaenglich(bild, QAccessible::Button, QStringLiteral("Bildtopf ") + qDezimal(n + 1),
                    QStringLiteral("Eingabe: groß zeigen; Menütaste: Bild auswählen"), Menue::Ja);
        bild->setFocusPolicy(Qt::StrongFocus);
        bild->installEventFilter(this);
    });
    ziehrahmen_ = new Ziehrahmen(s_.Picture2);
    bei(maus(s_.Picture2), &MausEreignisse::hoch, this, [this](Qt::MouseButton knopf, QPointF twips) {
        if (const std::optional<QRect> flaeche = ziehrahmen_->loslassen(knopf, pixelBei(twips)))
            flaechenpipette(*flaeche);
        else
            Picture2_MouseUp(knopf, twips);
    });
    bei(maus(s_.Label2), &MausEreignisse::hoch, this, [this] { Label2_MouseUp(); });
    bei(s_.mnuBildeinfügen, &QAction::triggered, this, [this] { mnuBildeinfügen_Click(); });
    bei(s_.mnuEinfügen, &QAction::triggered, this, [this] { mnuEinfügen_Click(); });
    bei(s_.mnuBildanBoxgroße, &QAction::triggered, this, [this] { mnuBildanBoxgroße_Click(); });
    bei(s_.mnuBildoriginal, &QAction::triggered, this, [this] { mnuBildoriginal_Click(); });
    bei(s_.mnuAbbrechen, &QAction::triggered, this, [this] { mnuAbbrechen_Click(); });
    zugaenglich(s_.Picture2, QAccessible::Graphic, QStringLiteral("Bildansicht (Pipette)"),
                QStringLiteral("Klick oder Eingabe: Farbe aufnehmen; Menütaste: Bild einfügen, Bildgröße"),
                Menue::Ja);
    s_.Picture2->setFocusPolicy(Qt::StrongFocus);
    s_.Picture2->installEventFilter(this);
    zugaenglich(s_.Label2, QAccessible::Button, QStringLiteral("Farbe aufnehmen"), {}, Menue::Ja);
    // The colour sample's circles lie behind the label, which takes their clicks and speaks for them.
    schmuck(s_.Farbprobe);
    schmuck(s_.FarbprobeB);
    // The tools' copy of the picture lies behind the picture view, never to be seen.
    schmuck(s_.Picture2b);
    s_.Label2->setFocusPolicy(Qt::StrongFocus);
    s_.Label2->installEventFilter(this);
    // The first paint of the editor panel, which every width of the window shows, lets waiting pots load.
    nachErsterZeichnung(s_.Frame6Farbe, this, [this] { ausstehendeLaden(); });
}

void Bildtoepfe::ausstehendeLaden() {
    if (startbildAusstehend_) {
        startbildAusstehend_ = false;
        schritt([&] {
            s_.Picture2->setzeBild(eingebautesBild(ErstesTopfbild));
            layout_.BildEinpassen();
        });
    }
    const std::vector<int> pots = std::move(ausstehend_);
    ausstehend_.clear();
    for (int n : pots)
        schritt([&] { bildLaden(n); });
}

QSize Bildtoepfe::groessteEcke() const {
    // A pot is at most as wide as the screen and always as high as the layout makes it.
    const QSizeF schirm = platform_.bildschirmGroesse();
    const int breite = std::max(1, static_cast<int>(std::ceil(schirm.width() / TwipsProPixel)));
    return {breite, static_cast<int>(std::ceil(TopfHoehe / TwipsProPixel))};
}

void Bildtoepfe::bilderLaden() {
    dateien_.assign(static_cast<std::size_t>(std::max(s_.Bild.obergrenze() + 1, 0)), QString());
    ausstehend_.clear();
    for (int n = 0; n <= s_.Bild.obergrenze(); ++n) {
        schritt([&] {
            // The window's first paint needs no pot: while it starts, the pictures are read after it.
            if (m_.LadenLaeuft == -1)
                ausstehend_.push_back(n);
            else
                bildLaden(n);
        });
    }
}

void Bildtoepfe::bildLaden(int n) {
    Bildbox* bild = s_.Bild(n);
    if (!bild)
        return;
    const QString pfad = einstellungen_.text(schluessel::Bild(n), schluessel::BildStandard);
    if (pfad.isEmpty()) {
        // Pots without a built-in picture keep the picture they have.
        const QImage eingebaut = eingebautesBild(ErstesTopfbild + n);
        if (!eingebaut.isNull())
            bild->setzeBild(eingebaut);
        return;
    }
    // A file that cannot be read leaves the pot without a picture; the window comes up all the same.
    bild->setzeBild(bildEckeLesen(pfad, groessteEcke()).bild);
    dateien_[static_cast<std::size_t>(n)] = pfad;
}

void Bildtoepfe::startbildZeigen() {
    if (m_.LadenLaeuft == -1) {
        startbildAusstehend_ = true;
        return;
    }
    s_.Picture2->setzeBild(eingebautesBild(ErstesTopfbild));
}

bool Bildtoepfe::eventFilter(QObject* o, QEvent* e) {
    if (const Qt::MouseButton knopf = tasteAlsKnopf(e); knopf != Qt::NoButton) {
        bool genommen = false;
        schritt([&] {
            if (o == s_.Label2) {
                genommen = true;
                // As the mouse's release: every handler of the label hears it (the colour sample's menu too).
                Q_EMIT maus(s_.Label2)->hoch(knopf, tastenpunkt(s_.Label2));
                return;
            }
            if (o == s_.Picture2) {
                genommen = true;
                Picture2_MouseUp(knopf, tastenpunkt(s_.Picture2));
                return;
            }
            if (const int n = s_.Bild.nummerVon(o); n >= 0) {
                genommen = true;
                Bild_MouseUp(n, knopf);
            }
        });
        if (genommen)
            return true;
    }
    return QObject::eventFilter(o, e);
}

void Bildtoepfe::Bild_MouseUp(int n, Qt::MouseButton knopf) {
    if (knopf == Qt::LeftButton)
        grossZeigen(n);
    else
        waehlen(n);
}

void Bildtoepfe::grossZeigen(int n) {
    Bildbox* bild = s_.Bild(n);
    if (!bild)
        return;
    const QString datei =
        n < static_cast<int>(dateien_.size()) ? dateien_[static_cast<std::size_t>(n)] : QString();
    if (datei.isEmpty()) {
        s_.Picture2->setzeBild(bild->bild());
    } else {
        // The pot keeps only its corner: the whole picture comes from the file again.
        Bildergebnis ganz = bildDateiLesen(datei);
        if (ganz.bild.isNull()) {
            platform_.meldung(ganz.fehler, Platform::Knoepfe::Ok, Platform::Symbol::Keins, 0, Fehlertitel);
            return;
        }
        s_.Picture2->setzeBild(ganz.bild);
    }
    layout_.BildEinpassen();
}

void Bildtoepfe::waehlen(int n) {
    Bildbox* bild = s_.Bild(n);
    if (!bild)
        return;
    const QString dokumente = platform_.spezialOrdner(Platform::Ordner::Dokumente);
    const QString gespeichert = einstellungen_.text(schluessel::Bild(n), schluessel::BildStandard);
    const QString beschreibung =
        gespeichert.isEmpty() ? QStringLiteral("Standard-Bild") : QStringLiteral("Datei = ") + gespeichert;
    const Platform::Antwort antwort = platform_.meldung(
        beschreibung + QStringLiteral("\r\n\r\nJa = Standdard-Bild\r\n\r\nNein = neues Bild auswählen\r\n"),
        Platform::Knoepfe::JaNeinAbbrechen, Platform::Symbol::Frage, 2, QStringLiteral("Tintora"));
    if (dateien_.size() <= static_cast<std::size_t>(n))
        dateien_.resize(static_cast<std::size_t>(n) + 1);
    QString& datei = dateien_[static_cast<std::size_t>(n)];

    if (antwort == Platform::Antwort::Ja) {
        bild->setzeBild(QImage());
        einstellungen_.speichern(schluessel::Bild(n), QString());
        datei.clear();
        // Pots 9 and up have no built-in picture and stay empty.
        bild->setzeBild(eingebautesBild(ErstesTopfbild + n));
        grossZeigen(n);
        return;
    }
    if (antwort != Platform::Antwort::Nein)
        return;

    const QString start = gespeichert.isEmpty() ? dokumente : gespeichert;
    const QString name = dateiName(einstellungen_.text(schluessel::Bild(n), schluessel::BildStandard));
    const std::optional<QString> gewaehlt =
        platform_.dateiOeffnen(QStringLiteral("Ein Bild auswählen..."),
                               QStringLiteral("Bilder (*.bmp *.jpg);;Alle Dateien (*)"), start, name);
    if (!gewaehlt || gewaehlt->isEmpty())
        return;
    // The choice is kept even when the picture cannot be loaded.
    einstellungen_.speichern(schluessel::Bild(n), *gewaehlt);
    Bildergebnis ganz = bildDateiLesen(*gewaehlt);
    if (ganz.bild.isNull()) {
        platform_.meldung(ganz.fehler, Platform::Knoepfe::Ok, Platform::Symbol::Keins, 0, Fehlertitel);
        // The pot keeps its former picture, and the view shows it.
        grossZeigen(n);
        return;
    }
    const QSize ecke = ganz.bild.size().boundedTo(groessteEcke());
    bild->setzeBild(ecke == ganz.bild.size() ? ganz.bild : ganz.bild.copy(QRect(QPoint(0, 0), ecke)));
    datei = *gewaehlt;
    s_.Picture2->setzeBild(ganz.bild);
    layout_.BildEinpassen();
}

std::int32_t Bildtoepfe::ansichtsfarbe(QPointF twips) const {
    return s_.Picture2->farbeBei(pixelBei(twips));
}

void Bildtoepfe::Picture2_MouseUp(Qt::MouseButton knopf, QPointF twips) {
    if (knopf == Qt::LeftButton)
        pipette(twips);
    else
        kontextmenue();
}

void Bildtoepfe::pipette(QPointF twips) {
    pipettenfarbe(ansichtsfarbe(twips));
}

void Bildtoepfe::flaechenpipette(QRect pixel) {
    if (const std::optional<Anteile> mittel = ansichtsmittel(*s_.Picture2, pixel))
        pipettenfarbe(farbzahlAus(*mittel));
}

void Bildtoepfe::pipettenfarbe(std::int32_t farbe) {
    schritt([&] {
        bool ok = false;
        const double groesse = tag(s_.Label4).toDouble(&ok);
        if (ok && groesse > 0) {
            QFont schrift = s_.Label4->font();
            schrift.setPointSizeF(groesse);
            s_.Label4->setFont(schrift);
        }
    });
    m_.Pipettenfarbe = farbe;
    s_.Label4->setzeVordergrund(farbe);
    s_.Text8->setText(qDezimal(s_.Label4->vordergrund()));
    s_.FarbeW->setzeHintergrund(farbe);
}

void Bildtoepfe::kontextmenue() {
    s_.mnuBildeinfügen->setEnabled(zwischenablage_.File_Zwischenablage1txt2bmp3txtbmp4rtf() > 0);
    QCoreApplication::processEvents();
    s_.mnuMausMenu->popup(QCursor::pos());
}

void Bildtoepfe::mnuBildeinfügen_Click() {
    const QImage bild = ansichtsformat(QGuiApplication::clipboard()->image());
    // Without a picture on the clipboard the view keeps what it shows.
    if (bild.isNull())
        return;
    if (s_.Pfeil->isVisible())
        seitenfeld_.Pfeil_Click();
    s_.Picture2->setzeBild(bild);
    layout_.BildEinpassen();
}

void Bildtoepfe::mnuBildanBoxgroße_Click() {
    layout_.BildEinpassen();
}

void Bildtoepfe::mnuBildoriginal_Click() {
    bildOriginal(*s_.Picture2);
}

void Bildtoepfe::mnuAbbrechen_Click() {
    s_.Picture2->setFocus();
}

void Bildtoepfe::Label2_MouseUp() {
    m_.Pipettenfarbe = s_.Farbprobe->fuellfarbe();
}

} // namespace tintora
