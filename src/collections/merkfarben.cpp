/*
 * Connects the memo-colour panel to the menu, the "M" and "W" controls and the palette buttons,
 * and moves colours between the text fields, the memo file and the palette. Remembering appends
 * one line to the file. Opening the palette reads the whole file into `datei_` and shows one field
 * per colour line. Saving rewrites the file from `datei_`, the fields still visible and the lines
 * added since that read (`seitDemLesen_`). `inhalt_` tells memo colours from a gradient history,
 * which is never saved; the tag of `Picture3` decides whether a click hides a field or takes its
 * colour, and `ganzGelesen_` keeps a partly read file from being overwritten.
 */
#include "collections/merkfarben.h"

#include "collections/palettendatei.h"
#include "colour/zahlen.h"
#include "system/dateien.h"
#include "system/platform.h"
#include "system/toene.h"
#include "widgets/ereignis.h"
#include "widgets/maus_ereignisse.h"
#include "widgets/qt_text.h"
#include "widgets/sanduhr.h"
#include "widgets/tastatur.h"
#include "widgets/zugang.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_mitglieder.h"
#include "window/form1_steuerelemente.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace tintora {

namespace {
const QString Dateiname = QStringLiteral("Farben.txt");
const QString Neu = QStringLiteral("\r\n");

bool unterSystemordner(const QString& ordner) {
    // The canonical path resolves symbolic links and is empty for a folder that does not exist,
    // which then matches nothing. The "/" check keeps "/usrx" from counting as "/usr".
    const QString pfad = QFileInfo(ordner).canonicalFilePath();
    for (const QString& system : {QStringLiteral("/usr"), QStringLiteral("/opt")})
        if (pfad == system || pfad.startsWith(system + QLatin1Char('/')))
            return true;
    return false;
}
} // namespace

QString merkDateiPfadWaehlen(const QString& programmOrdner, const QString& datenOrdner) {
    // An existing memo file beside the program wins even in a system folder. Otherwise the program
    // folder is used only when it is a writable folder outside /usr and /opt; otherwise the data
    // folder.
    if (!programmOrdner.isEmpty()) {
        const QDir ordner(programmOrdner);
        const QFileInfo info(programmOrdner);
        if (dateiExistiert(ordner.filePath(Dateiname)) ||
            (info.isDir() && info.isWritable() && !unterSystemordner(programmOrdner)))
            return ordner.filePath(Dateiname);
    }
    return QDir(datenOrdner).filePath(Dateiname);
}

Merkfarben::Merkfarben(Form1Steuerelemente& s, Form1Mitglieder& m, Platform& platform, Toene& toene,
                       Layoutsteuerung& layout)
    : s_(s), m_(m), platform_(platform), toene_(toene), layout_(layout) {
    bei(s_.mnuFarbeMerken, &QAction::triggered, this, [this] { mnuFarbeMerken_Click(); });
    bei(s_.mnuMFarben, &QAction::triggered, this, [this] { mnuMFarben_Click(); });
    bei(s_.mnuDateiöffnen, &QAction::triggered, this, [this] { mnuDateiöffnen_Click(); });
    bei(maus(s_.LabelMerken), &MausEreignisse::hoch, this,
        [this](Qt::MouseButton knopf) { LabelMerken_MouseUp(knopf); });
    bei(maus(s_.W2), &MausEreignisse::klick, this, [this] { W2_Click(); });
    // The callback runs once per palette button, with its index `n` passed on to `Command1_Click`.
    s_.Command1.verbinde([this](Schalter* knopf, int n) {
        bei(knopf, &QPushButton::clicked, this, [this, n] { Command1_Click(n); });
    });
    bei(s_.MFarbe, &Farbfelder::klick, this, [this](std::size_t i) { MFarbe_Click(i); });
    bei(s_.MFarbe, &Farbfelder::bewegt, this, [this](std::size_t i) { MFarbe_MouseMove(i); });

    s_.MFarbe->setzeVorlage(s_.MFarbe0);
    s_.MFarbe->setzeBeschriftung(
        [this](std::size_t i) { return inhalt_ == Inhalt::Merkfarben ? QString::number(i) : QString(); });
    s_.MFarbe->setzeTooltip([this](std::size_t i) { return feldTooltip(i); });

    // Keyboard and screen readers: the "M" remembers with Return or Space and opens the palette with the menu
    // key, the "W" opens it.
    zugaenglich(s_.LabelMerken, QAccessible::Button, QStringLiteral("Farbe merken"),
                QStringLiteral("Eingabe: Farbe merken; Menütaste: Merkfarben öffnen"), Menue::Ja);
    zugaenglich(s_.W2, QAccessible::Button, QStringLiteral("Merkfarben bearbeiten"));
    s_.MFarbe->setAccessibleName(QStringLiteral("Merkfarben"));
    s_.MFarbe->setAccessibleDescription(
        QStringLiteral("Pfeiltasten: Farbe wählen; Eingabe: übernehmen oder löschen"));
    s_.MFarbe->setzeFeldname([this](std::size_t i) {
        return (inhalt_ == Inhalt::Verlauf ? QStringLiteral("Verlaufsfarbe ")
                                           : QStringLiteral("Merkfarbe ")) +
               QString::number(i);
    });
    // Both controls take keyboard focus and pass their events through `eventFilter`, so keys act
    // on them like clicks.
    for (QWidget* w : {static_cast<QWidget*>(s_.LabelMerken), static_cast<QWidget*>(s_.W2)}) {
        w->setFocusPolicy(Qt::StrongFocus);
        w->installEventFilter(this);
    }
}

bool Merkfarben::eventFilter(QObject* o, QEvent* e) {
    const Qt::MouseButton knopf = tasteAlsKnopf(e);
    // Events that `tasteAlsKnopf` turns into no button go on to Qt unchanged.
    if (knopf == Qt::NoButton)
        return QObject::eventFilter(o, e);
    if (o == s_.LabelMerken) {
        // Any button on the "M" is consumed here: left remembers, any other opens the palette.
        schritt([&] { LabelMerken_MouseUp(knopf); });
        return true;
    }
    if (o == s_.W2 && knopf == Qt::LeftButton) {
        schritt([&] { W2_Click(); });
        return true;
    }
    return QObject::eventFilter(o, e);
}

QString Merkfarben::pfad() const {
    return m_.MerkDateiPfad.toString();
}

std::string Merkfarben::kopfzeile() const {
    // The header is built at each write, so it carries the time of that write.
    const QDateTime jetzt = platform_.jetzt();
    const QDate d = jetzt.date();
    const QTime z = jetzt.time();
    // The header goes through `merkzeileBytes` like every line, so the "ä" in its sentence is
    // written in Windows-1252.
    return merkzeileBytes(
        merkKopfzeile(d.dayOfWeek(), d.day(), d.month(), d.year(), z.hour(), z.minute(), z.second()));
}

void Merkfarben::schreibfehler(const QString& was) {
    platform_.meldung(was + Neu + Neu + QStringLiteral("Die Datei lässt sich nicht schreiben:") + Neu +
                          pfad(),
                      Platform::Knoepfe::Ok, Platform::Symbol::Kritisch, 0, QString());
}

QString Merkfarben::feldTooltip(std::size_t i) const {
    // Palette fields count from 1, file fields from 0: field 1 shows the tooltip of
    // `datei_.felder[0]`.
    if (inhalt_ == Inhalt::Merkfarben && i >= 1 && i <= datei_.felder.size())
        return QString::fromStdString(merkfeldTooltip(datei_, i - 1));
    if (inhalt_ == Inhalt::Verlauf && verlaufTooltip_)
        return verlaufTooltip_(i);
    return QString();
}

int Merkfarben::modus() const {
    // The tag's leading number: "0" makes a click hide a field, "1" takes its colour over.
    return static_cast<int>(fuehrendeZahl(tag(s_.Picture3).toStdString()));
}

void Merkfarben::mnuFarbeMerken_Click() {
    // The three texts are used as typed; reading parses their leading numbers later.
    const QString zeile = s_.Text1->text() + QLatin1Char(',') + s_.Text2->text() + QLatin1Char(',') +
                          s_.Text3->text() + QStringLiteral(",RGB-Farbe");
    const std::string text = zeile.toStdString();
    // Only a line remembered before in this run, whole, counts as the same colour.
    if (gemerkt_.count(text) && platform_.meldung(QStringLiteral("Die Farbe wurde schon gespeichert.") + Neu +
                                                      Neu + QStringLiteral("Wiederholen?") + Neu,
                                                  Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1,
                                                  QString()) != Platform::Antwort::Ok)
        return;

    const QString p = pfad();
    const std::string zeileBytes = merkzeileBytes(text);
    {
        Sanduhr sanduhr;
        const bool fehlt = !platform_.dateiExistiert(p);
        const std::string anhang =
            merkAnhang(fehlt, fehlt ? std::nullopt : letztesByte(p), kopfzeile(), zeileBytes);
        // A colour that could not be written is not counted as remembered.
        if (!platform_.bytesAnhaengen(p, QByteArray::fromStdString(anhang))) {
            schreibfehler(QStringLiteral("Die Farbe wurde nicht gemerkt."));
            return;
        }
    }
    s_.Labelmerkfarbe->setzeFuellfarbe(s_.Farbprobe->fuellfarbe());
    gemerkt_.insert(text);
    // Kept so that saving a palette opened before this remembering keeps the new line.
    seitDemLesen_.push_back(zeileBytes);
    // The counter stops at the int16_t maximum.
    if (m_.NeueMerkfarben < std::numeric_limits<std::int16_t>::max())
        ++m_.NeueMerkfarben;
    s_.Label9->setzeText(QLatin1Char('+') + QString::number(m_.NeueMerkfarben));
    toene_.TonAbspielen(3);
}

bool Merkfarben::zeilenAnfuegen(const std::vector<std::string>& zeilenUtf8) {
    const QString p = pfad();
    // Without a path nothing is written and the caller gets false.
    if (p.isEmpty())
        return false;
    Sanduhr sanduhr;
    const Dateiinhalt alt = platform_.dateiLesen(p, GroessteDatei);
    if (alt.gefunden && !alt.ganz) {
        // Replacing the file with what could be read would drop the rest of it.
        platform_.meldung(QStringLiteral("Die Farben wurden nicht angefügt.") + Neu + Neu +
                              QStringLiteral("Die Merkdatei konnte nicht ganz gelesen werden:") + Neu + p,
                          Platform::Knoepfe::Ok, Platform::Symbol::Kritisch, 0, QString());
        return false;
    }
    const std::string neu = merkImportInhalt(alt.bytes, kopfzeile(), zeilenUtf8);
    // The whole file is replaced rather than appended to.
    if (!platform_.dateiErsetzen(p, QByteArray::fromStdString(neu))) {
        schreibfehler(QStringLiteral("Die Farben wurden nicht angefügt."));
        return false;
    }
    // A save of a palette opened before keeps the new lines, as it keeps remembered colours.
    for (const std::string& zeile : zeilenUtf8)
        seitDemLesen_.push_back(merkzeileBytes(zeile));
    // The sum is formed in qsizetype, so it cannot overflow before the limit: 32760 plus 20 lines
    // gives 32767.
    const qsizetype neue = std::min<qsizetype>(qsizetype(m_.NeueMerkfarben) + qsizetype(zeilenUtf8.size()),
                                               std::numeric_limits<std::int16_t>::max());
    m_.NeueMerkfarben = static_cast<decltype(m_.NeueMerkfarben)>(neue);
    s_.Label9->setzeText(QLatin1Char('+') + QString::number(m_.NeueMerkfarben));
    return true;
}

void Merkfarben::LabelMerken_MouseUp(Qt::MouseButton knopf) {
    if (knopf == Qt::LeftButton)
        mnuFarbeMerken_Click();
    else
        mnuMFarben_Click();
}

void Merkfarben::panelZeigen() {
    // `Picture3` stays hidden while the fields are rebuilt; the callers show it at the end. The
    // tag "1" makes a click take a colour over.
    s_.Picture3->hide();
    s_.Frame3->setzeHintergrund(s_.Frame6Farbe->hintergrund());
    s_.Frame3->show();
    setzeTag(s_.Picture3, QStringLiteral("1"));
}

void Merkfarben::felderLeeren() {
    inhalt_ = Inhalt::Keiner;
    s_.MFarbe->setzeFelder({});
    s_.MFarbe0->hide();
}

void Merkfarben::mnuMFarben_Click() {
    panelZeigen();
    // Each button lookup may give null, so it is checked.
    if (Schalter* abbrechen = s_.Command1(3))
        s_.Picture3->setCursor(abbrechen->cursor());
    felderLeeren();
    // Re-enables the buttons that a gradient view or a partly read file turned off.
    s_.Command1.fuerAlle([](Schalter* knopf, int) { knopf->setEnabled(true); });
    MerkfarbenLesen(pfad());
    layout_.Form_Resize();
    s_.Picture3->show();
    s_.MFarbe->setFocus(Qt::OtherFocusReason);
}

void Merkfarben::MerkfarbenLesen(const QString& p) {
    Dateiinhalt gelesen = platform_.dateiLesen(p, GroessteDatei);
    seitDemLesen_.clear();
    // A missing file counts as read whole: saving then creates it.
    ganzGelesen_ = !gelesen.gefunden || gelesen.ganz;
    datei_ = merkdateiLesen(std::move(gelesen.bytes));

    std::vector<Farbfelder::Feld> felder;
    felder.reserve(datei_.felder.size());
    const Farbzahl vorlage = s_.MFarbe0->hintergrund();
    for (const Merkfeld& f : datei_.felder)
        felder.push_back({f.hatFarbe ? static_cast<Farbzahl>(f.farbe) : vorlage, f.hatFarbe, true});
    s_.MFarbe->setzeFelder(std::move(felder));
    inhalt_ = Inhalt::Merkfarben;

    if (!ganzGelesen_) {
        // Saving what was read would drop the rest of the file.
        if (Schalter* speichern = s_.Command1(2))
            speichern->setEnabled(false);
        platform_.meldung(QStringLiteral("Die Datei konnte nicht ganz gelesen werden:") + Neu + p + Neu +
                              Neu +
                              QStringLiteral("Die Farbpalette zeigt nur die Farben, die gelesen wurden. "
                                             "Speichern ist ausgeschaltet, damit nichts verloren geht."),
                          Platform::Knoepfe::Ok, Platform::Symbol::Warnung, 0, QString());
    }
}

void Merkfarben::Command1_Click(int index) {
    // The panel's cursor follows the button last pressed.
    if (Schalter* knopf = s_.Command1(index))
        s_.Picture3->setCursor(knopf->cursor());
    switch (index) {
    case 0:
        setzeTag(s_.Picture3, QStringLiteral("0"));
        break;
    case 1:
        setzeTag(s_.Picture3, QStringLiteral("1"));
        break;
    case 2:
        speichern();
        break;
    case 3:
        s_.Frame3->hide();
        break;
    default:
        break;
    }
}

void Merkfarben::speichern() {
    // Only the memo colours, read whole, are ever written back.
    if (inhalt_ != Inhalt::Merkfarben || !ganzGelesen_)
        return;
    const QString p = pfad();
    if (platform_.meldung(QStringLiteral("Farbpalette speichern?") + Neu + p + Neu +
                              QStringLiteral("Die Datei wird überschrieben.") + Neu,
                          Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1,
                          QString()) != Platform::Antwort::Ok)
        return;

    // Index 0 of `behalten` belongs to palette field 1. Fields past the palette's count stay kept.
    std::vector<bool> behalten(datei_.felder.size(), true);
    for (std::size_t i = 0; i < behalten.size() && i < s_.MFarbe->anzahl(); ++i)
        behalten[i] = s_.MFarbe->feld(i + 1).sichtbar;
    const std::string neu = merkSpeicherInhalt(datei_, behalten, kopfzeile(), seitDemLesen_);
    {
        Sanduhr sanduhr;
        if (!platform_.dateiErsetzen(p, QByteArray::fromStdString(neu))) {
            schreibfehler(QStringLiteral("Die Farbpalette wurde nicht gespeichert."));
            return;
        }
    }
    // Reading the file again makes the offsets in `datei_` match the new bytes and empties
    // `seitDemLesen_`, so the lines just written are not added again on the next save.
    mnuMFarben_Click();
    m_.NeueMerkfarben = 0;
    s_.Label9->setzeText(QStringLiteral("+0"));
    toene_.TonAbspielen(8);
}

void Merkfarben::MFarbe_Click(std::size_t i) {
    // Only palette fields 1 to `anzahl()` are handled.
    if (i < 1 || i > s_.MFarbe->anzahl())
        return;
    switch (modus()) {
    case 0:
        s_.MFarbe->verstecken(i);
        break;
    case 1:
        s_.Frame3->hide();
        // Emptied first, so that the colour is taken over even when the field already holds its number.
        s_.Text8->clear();
        // The colour number is written in decimal into `Text8`.
        s_.Text8->setText(qDezimal(s_.MFarbe->feld(i).farbe));
        break;
    default:
        break;
    }
}

void Merkfarben::MFarbe_MouseMove(std::size_t i) {
    const QString titel =
        QStringLiteral("M ") + QString::number(i) + QStringLiteral("  -  ") + feldTooltip(i);
    // The title is set only when it differs from the one shown.
    if (s_.Frame3->titel() != titel)
        s_.Frame3->setzeTitel(titel, true);
}

void Merkfarben::mnuDateiöffnen_Click() {
    MitProgrammOeffnen(QString(), pfad());
}

void Merkfarben::MitProgrammOeffnen(const QString& programm, const QString& p) {
    toene_.TonAbspielen(3);
    // When a program is given and starts, nothing else happens; otherwise the path is handed to
    // `platform_.oeffnen`. The menu passes no program, so it always takes that second way.
    if (!programm.isEmpty() &&
        platform_.programmStarten(programm, p.isEmpty() ? QStringList() : QStringList{p}))
        return;
    if (!p.isEmpty())
        platform_.oeffnen(p);
}

void Merkfarben::verlaufZeigen(std::vector<Farbfelder::Feld> felder,
                               std::function<QString(std::size_t)> tooltip) {
    panelZeigen();
    felderLeeren();
    verlaufTooltip_ = std::move(tooltip);
    s_.MFarbe->setzeFelder(std::move(felder));
    inhalt_ = Inhalt::Verlauf;
    // A gradient history can be neither deleted from nor saved; `mnuMFarben_Click` enables these
    // buttons again.
    if (Schalter* loeschen = s_.Command1(0))
        loeschen->setEnabled(false);
    if (Schalter* speichern = s_.Command1(2))
        speichern->setEnabled(false);
    layout_.Form_Resize();
    s_.Picture3->show();
}

} // namespace tintora
