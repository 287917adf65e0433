/*
 * Connects the entries of the "&Bearbeiten" menu to handlers that store the pots' colours under
 * numbered settings keys, read them back into the pot row, or return to the working colours.
 * Saving asks for a title and stores it. It then shows the title in Label7 and writes each pot's
 * background as a decimal number. Opening reads the keys 0 to HoechsteMerkTopfnummer, shows as
 * many pots as the highest non-empty key allows, and lays the window out again. Label7Anpassung
 * keeps the full title as the tooltip and cuts a caption that is too wide.
 */
#include "collections/merkspeicher.h"

#include "collections/farbtoepfe.h"
#include "collections/farbtopf_regeln.h"
#include "collections/merkspeicher_regeln.h"
#include "colour/zahlen.h"
#include "system/einstellungen.h"
#include "system/platform.h"
#include "system/toene.h"
#include "system/ton_namen.h"
#include "widgets/eigenschaften.h"
#include "widgets/ereignis.h"
#include "widgets/qt_text.h"
#include "widgets/schritt.h"
#include "window/fensterlayout_anwenden.h"
#include "window/form1_steuerelemente.h"
#include "window/seitenfeld.h"
#include "window/zwischenablage.h"

#include <QFontMetricsF>
#include <QPointer>
#include <optional>
#include <string>
#include <vector>

namespace tintora {

namespace {
// Counted in UTF-16 code units, as QString::left counts them.
constexpr qsizetype GekuerzteLaenge = 12;
} // namespace

QString gekuerzterTitel(const QString& titel) {
    QString anfang = titel.left(GekuerzteLaenge);
    // When the 12th unit is the first half of a surrogate pair, dropping it keeps the pair whole,
    // and the caption then has 11 units before the dots.
    if (anfang.size() == GekuerzteLaenge && anfang.back().isHighSurrogate())
        anfang.chop(1);
    return anfang + QStringLiteral("...");
}

Merkspeicher::Merkspeicher(Form1Steuerelemente& s, Einstellungen& einstellungen, Platform& platform,
                           Toene& toene, Layoutsteuerung& layout, Seitenfeld& seitenfeld,
                           Zwischenablage& zwischenablage, Farbtoepfe& farbtoepfe)
    : s_(s), einstellungen_(einstellungen), platform_(platform), toene_(toene), layout_(layout),
      seitenfeld_(seitenfeld), zwischenablage_(zwischenablage), farbtoepfe_(farbtoepfe) {
    // The menu is prepared again on every opening, so its titles and ticks follow the current
    // settings and Label7.
    bei(s_.mnuBearbeiten, &QMenu::aboutToShow, this, [this] { mnuBearbeiten_Click(); });
    // The lambda receives each action together with its memory number n, and the handler captures
    // that number.
    s_.mnuMerkspeicher.verbinde([this](QAction* a, int n) {
        bei(a, &QAction::triggered, this, [this, n] { mnuMerkspeicher_Click(n); });
    });
    s_.mnuMerkspeicherÖffnen.verbinde([this](QAction* a, int n) {
        bei(a, &QAction::triggered, this, [this, n] { mnuMerkspeicherÖffnen_Click(n); });
    });
    bei(s_.mnuArbeitsfarben, &QAction::triggered, this, [this] { mnuArbeitsfarben_Click(); });
}

void Merkspeicher::mnuBearbeiten_Click() {
    auto& s = s_;
    // "Bild einfügen" is enabled only when File_Zwischenablage1txt2bmp3txtbmp4rtf returns more
    // than 0.
    schritt([&] { s.mnuEinfügen->setEnabled(zwischenablage_.File_Zwischenablage1txt2bmp3txtbmp4rtf() > 0); });
    for (int n = 1; n <= MerkspeicherAnzahl; ++n) {
        schritt([&] {
            QAction* merken = s.mnuMerkspeicher(n);
            QAction* oeffnen = s.mnuMerkspeicherÖffnen(n);
            if (!merken)
                return;
            // The caption is the memory's stored title, and the action's tag is the fallback value
            // passed to the settings read.
            merken->setText(einstellungen_.text(schluessel::NameMerkspeicher(n), tag(merken).toStdString()));
            // The entry of the composition that the title shows is ticked, in both lists.
            merken->setChecked(s.Label7->toolTip() == merken->text());
            if (oeffnen) {
                oeffnen->setText(merken->text());
                oeffnen->setChecked(merken->isChecked());
            }
        });
    }
    // Letting waiting events run here, as the menu opens, would run the event loop inside the menu's own
    // show: the menu is simply prepared and shown.
}

void Merkspeicher::mnuMerkspeicher_Click(int n) {
    QAction* eintrag = s_.mnuMerkspeicher(n);
    // A missing action leaves the caption empty, and that empty text is then both the default
    // answer and the settings fallback.
    const QString beschriftung = eintrag ? eintrag->text() : QString();
    const std::string name = schluessel::NameMerkspeicher(n);
    const QString titel = platform_.eingabe(qText(merkspeicherAufforderung()), beschriftung,
                                            einstellungen_.text(name, beschriftung.toStdString()));
    // An empty title stores nothing: neither the title nor the pots are written.
    if (titel.isEmpty())
        return;
    einstellungen_.speichern(name, titel);
    schritt([&] {
        // Read back from the settings, so Label7 shows exactly the text that was stored.
        s_.Label7->setzeText(einstellungen_.text(name, beschriftung.toStdString()));
        Label7Anpassung();
    });
    // Each existing pot i is written under the key for memory n and pot i; keys above the current
    // pot count are not written here.
    const int toepfe = s_.Topf.anzahl();
    for (int i = 0; i < toepfe; ++i)
        if (Bildbox* topf = s_.Topf(i))
            einstellungen_.speichern(schluessel::MerkspeicherFarbtopf(n, i), qDezimal(topf->hintergrund()));
    toene_.TonAbspielen(ton::Standard);
}

void Merkspeicher::mnuMerkspeicherÖffnen_Click(int n) {
    // Reads 21 keys (0 to 20); a key that is not stored reads as an empty text.
    std::vector<std::string> gespeichert;
    for (int i = 0; i <= HoechsteMerkTopfnummer; ++i)
        gespeichert.push_back(einstellungen_.text(schluessel::MerkspeicherFarbtopf(n, i), "").toStdString());
    // With texts only for pots 0, 1 and 4, anzahl is 5, so pots 2 and 3 are shown with the
    // standard value.
    const int anzahl = gezeigteTopfzahl(gespeichert);

    schritt([&] {
        if (QAction* eintrag = s_.mnuMerkspeicherÖffnen(n))
            s_.Label7->setzeText(eintrag->text());
        Label7Anpassung();
    });

    // An empty memory changes no pot: it shows "Leer" with the caption and then runs the pot
    // menu's handler.
    if (anzahl == 0) {
        QAction* eintrag = s_.mnuMerkspeicher(n);
        platform_.meldung(qText(leerMeldung(eintrag ? eintrag->text().toStdString() : std::string())),
                          Platform::Knoepfe::Ok, Platform::Symbol::Keins, 0, QStringLiteral("Tintora"));
        farbtoepfe_.mnuFarbtöpfe_Click();
        return;
    }

    std::vector<std::optional<Farbzahl>> farben;
    for (int i = 0; i < anzahl; ++i) {
        const std::string& text = gespeichert[static_cast<std::size_t>(i)];
        // A pot without a key below the highest stored one is white.
        farben.push_back(gespeicherteTopffarbe(
            fuehrendeZahl(text.empty() ? schluessel::MerkspeicherFarbtopfStandard : std::string_view(text))));
    }
    // The pot row is replaced by these anzahl colours before the window is laid out for them.
    farbtoepfe_.topfreiheZeigen(farben);
    toepfeZeigen();
    toene_.TonAbspielen(ton::Standard);
}

void Merkspeicher::mnuArbeitsfarben_Click() {
    // The window, and this controller with it, may go while the removal lets waiting events run.
    QPointer<Merkspeicher> noch(this);
    farbtoepfe_.FarbspeicherLöschen();
    if (!noch)
        return;
    farbtoepfe_.FarbspeicherLaden();
    toepfeZeigen();
    schritt([&] {
        // Label7's tag holds the caption for the working colours; it becomes both text and
        // tooltip, without the cutting done by Label7Anpassung.
        s_.Label7->setzeText(tag(s_.Label7));
        s_.Label7->setToolTip(tag(s_.Label7));
    });
}

// The tooltip is set before any cutting, so it keeps the full text.
void Merkspeicher::Label7Anpassung() {
    Bezeichnung* titel = s_.Label7;
    const QString text = titel->text();
    titel->setToolTip(text);
    QString einzeilig = text;
    // The width test ignores line breaks, so a two-line title is measured as one line.
    einzeilig.remove(QStringLiteral("\r\n"));
    // Measured in the label's own font: the window's font stays as it is, so nothing else is restyled.
    const QFontMetricsF masse(titel->font());
    // The cut applies to the text with its breaks: "Sommerfarben Meer", when too wide, becomes
    // "Sommerfarben...".
    if (masse.horizontalAdvance(einzeilig) > titel->width())
        titel->setzeText(gekuerzterTitel(text));
}

void Merkspeicher::toepfeZeigen() {
    if (s_.Pfeil->isVisible())
        seitenfeld_.Pfeil_Click();
    else
        layout_.Form_Resize();
}

} // namespace tintora
