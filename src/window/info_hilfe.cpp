/*
 * Serves the Info, Help, Homepage and Update entries of the main window's menu, and the
 * constructor connects each action to its handler. Info reads the program file's lowercased path,
 * change date and size and shows them with the current year in a message box. Help toggles the
 * text sample in the picture view between its sample caption and the help text, then slides the
 * side panel out or fits the picture. Update asks first, then closes the window and opens the
 * download address and the documents folder.
 */
#include "window/info_hilfe.h"

#include "colour/systemfarben.h"
#include "system/hersteller.h"
#include "system/info_texte.h"
#include "system/platform.h"
#include "system/toene.h"
#include "system/ton_namen.h"
#include "system/verknuepfungen.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "widgets/schritt.h"
#include "window/beenden.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_steuerelemente.h"
#include "window/ressourcen.h"
#include "window/seitenfeld.h"

#include <QWidget>

namespace tintora {

namespace {
constexpr int HilfeBild = 107;
constexpr double HilfeSchrift = 10;    // point size of the help text
constexpr double BeispielSchrift = 36; // point size of the text sample
const QString Beispieltext = QStringLiteral("Textbeispiel 123");
const QString UpdateTitel = QStringLiteral("Tintora - neuere Programm-Version installieren...");

// The company name in the texts is derived from the web address.
std::string firma() {
    return firmenname(hersteller::Webadresse);
}

// Only the point size changes; family and weight stay.
void schriftgroesse(Bezeichnung* b, double punkte) {
    QFont f = b->font();
    f.setPointSizeF(punkte);
    b->setFont(f);
}
} // namespace

QString webadresse() {
    return qText(hersteller::Webadresse);
}

// The archive name is appended directly to the download address.
QString updateAdresse() {
    return qText(hersteller::Downloadadresse) + qText(updateArchiv());
}

InfoHilfe::InfoHilfe(Form1Steuerelemente& s, QWidget& fenster, Platform& platform, Toene& toene,
                     Layoutsteuerung& layout, Seitenfeld& seitenfeld, Beenden& beenden,
                     Verknuepfungen& verknuepfungen)
    : s_(s), fenster_(fenster), platform_(platform), toene_(toene), layout_(layout), seitenfeld_(seitenfeld),
      beenden_(beenden), verknuepfungen_(verknuepfungen) {
    bei(s_.mnuInfo, &QAction::triggered, this, [this] { mnuInfo_Click(); });
    bei(s_.mnuHilfe2, &QAction::triggered, this, [this] { mnuHilfe2_Click(); });
    bei(s_.mnuHomepage, &QAction::triggered, this, [this] { mnuHomepage_Click(); });
    bei(s_.mnuUpdate, &QAction::triggered, this, [this] { mnuUpdate_Click(); });
}

void InfoHilfe::mnuInfo_Click() {
    Programmdatei datei;
    // Whatever cannot be read stays empty; the box is shown all the same.
    schritt([&] {
        const QString pfad = verknuepfungen_.ProgrammDatei();
        if (pfad.isEmpty())
            return;
        datei.pfad = pfad.toLower().toStdString();
        const QDateTime geaendert = platform_.letzteAenderung(pfad);
        // An invalid time leaves geaendert unset rather than storing a date built from it.
        if (geaendert.isValid()) {
            const QDate tag = geaendert.date();
            datei.geaendert = Datum{tag.day(), tag.month(), tag.year()};
        }
        if (const auto bytes = platform_.dateiGroesse(pfad))
            datei.bytes = *bytes;
    });
    const int jahr = platform_.jetzt().date().year();
    platform_.meldung(qText(infoText(jahr, firma(), datei)), Platform::Knoepfe::Ok,
                      Platform::Symbol::Information, 0, QStringLiteral("Info"));
}

void InfoHilfe::mnuHilfe2_Click() {
    auto& s = s_;
    schritt([&] { s.Picture2->setzeBild(eingebautesBild(HilfeBild)); });
    // The size goes first: the shadow takes the sample's size when its caption changes.
    schritt([&] {
        // The toggle depends on the caption. While it is the sample text, help is shown at 10
        // points in white; otherwise the sample returns at 36 points.
        if (s.Label4->text() == Beispieltext) {
            schriftgroesse(s.Label4, HilfeSchrift);
            s.Label4->setzeVordergrund(Weiss);
            s.Label4->setzeText(qText(hilfeText()));
        } else {
            schriftgroesse(s.Label4, BeispielSchrift);
            s.Label4->setzeText(Beispieltext);
        }
    });
    toene_.TonAbspielen(ton::Einblenden);
    // With the arrow symbol visible, the side panel slides out silently; otherwise the picture is
    // fitted.
    if (s.Pfeil->isVisible())
        seitenfeld_.ausfahrenOhneTon();
    else
        layout_.BildEinpassen();
}

void InfoHilfe::mnuHomepage_Click() {
    platform_.oeffnen(webadresse());
}

void InfoHilfe::mnuUpdate_Click() {
    UpdateHolen();
}

void InfoHilfe::UpdateHolen() {
    const QString pfad = verknuepfungen_.ProgrammDatei().toLower();
    const int jahr = platform_.jetzt().date().year();
    const QString text = qText(updateText(jahr, firma(), pfad.toStdString()));
    schritt([&] {
        fenster_.raise();
        fenster_.activateWindow();
    });
    // Any answer but Ok returns before anything is closed or opened.
    if (platform_.meldung(text, Platform::Knoepfe::OkAbbrechen, Platform::Symbol::Frage, 1, UpdateTitel) !=
        Platform::Antwort::Ok)
        return;
    // The documents folder is looked up before the window is closed.
    const QString dokumente = platform_.spezialOrdner(Platform::Ordner::Dokumente);
    // The window goes; the rest still runs, and the program ends after it.
    beenden_.mnuBeenden_Click();
    platform_.oeffnen(updateAdresse());
    verknuepfungen_.ExplorerZeigen(dokumente);
}

} // namespace tintora
